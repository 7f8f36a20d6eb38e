#pragma once
// One print job outside any document: the job prepares itself, the print dialog follows
// and then the pages (wxPrintout's OnPrintPage). A job that the printer refuses is
// reported with the program's message box. The job leaves the enabled state of every
// window as it found it: a job started from a modal dialog keeps the main window locked.
// User-interface thread only.

#include <string>

#include <wx/print.h>

class CPrinterJob : public wxPrintout {
public:
    CPrinterJob();

    // Runs the whole job; nothing when OnPrepareJob declines, or when the user cancels.
    void OnFilePrint(wxWindow* parent);

protected:
    // Before the print dialog: false ends the job without a word.
    virtual bool OnPrepareJob() { return true; }
};
