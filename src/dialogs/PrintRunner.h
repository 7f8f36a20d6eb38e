#pragma once
// How a print job reaches the printer, behind one seam: the program hands the printout to
// the toolkit's printer, which shows the print dialog (on Linux it can also print to a
// PDF file) and prints the pages; tests put a runner in place that prints without a
// dialog. User-interface thread only; a run may hold a modal loop, so no lock may be held.

class wxPrintout;
class wxWindow;

enum class PrintResult { Printed, Cancelled, Failed };

class IPrintRunner {
public:
    virtual ~IPrintRunner() = default;
    virtual PrintResult Print(wxWindow* parent, wxPrintout& printout) = 0;
};

// The runner the program asks: the toolkit's printer unless a test put another in place.
IPrintRunner& ThePrintRunner();
// Puts a runner in place; null restores the toolkit's. It must outlive its use.
void SetPrintRunner(IPrintRunner* runner);
