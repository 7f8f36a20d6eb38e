/*
 * Sends each printout to wxPrinter, or to a replacement runner while one is set.
 */
#include "dialogs/PrintRunner.h"

#include <wx/print.h>

namespace {

class CToolkitPrintRunner : public IPrintRunner {
public:
    PrintResult Print(wxWindow* parent, wxPrintout& printout) override
    {
        wxPrinter printer;
        if (printer.Print(parent, &printout, true))
            return PrintResult::Printed;
        // Print returns false for a cancelled dialog as well as for an error, so the last error
        // decides.
        return wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? PrintResult::Cancelled : PrintResult::Failed;
    }
};

IPrintRunner* g_pPrintRunner = nullptr;

}  // namespace

IPrintRunner& ThePrintRunner()
{
    static CToolkitPrintRunner toolkit;
    return g_pPrintRunner ? *g_pPrintRunner : toolkit;
}

void SetPrintRunner(IPrintRunner* runner)
{
    g_pPrintRunner = runner;
}
