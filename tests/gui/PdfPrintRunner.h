#pragma once
// Prints a job to a PDF file without a print dialog, as the print dialog's "print to
// file" does: each page of the printout drawn through the toolkit's graphics context at a
// printer's resolution onto an A4 page of a PDF document. Tests put it in place of the
// toolkit's printer, whose dialog they cannot answer.

#include <functional>
#include <string>

#include "dialogs/PrintRunner.h"

class CPdfPrintRunner : public IPrintRunner {
public:
    explicit CPdfPrintRunner(std::string path) : m_path(std::move(path)) { SetPrintRunner(this); }
    ~CPdfPrintRunner() override { SetPrintRunner(nullptr); }

    PrintResult Print(wxWindow* parent, wxPrintout& printout) override;

    int dpi = 600;
    PrintResult answer = PrintResult::Printed;  // anything else: the job prints nothing
    // Called once the printout has laid itself out for the page.
    std::function<void(wxPrintout&)> onPrepared;
    int runs = 0;
    int pageCount = 0;  // as the printout gives it
    int pagesPrinted = 0;
    bool parentEnabledDuring = false;

private:
    std::string m_path;
};
