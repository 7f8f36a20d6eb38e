/*
 * Runs a print job in order: preparation, printing, and a message only on failure.
 */
#include "dialogs/PrinterJob.h"

#include "controls/Messages.h"
#include "dialogs/PrintRunner.h"
#include "model/SharedDefine.h"

namespace {

// The name the spooler lists the job under.
constexpr const char* DOCUMENT_NAME = "senza nome";

}  // namespace

CPrinterJob::CPrinterJob() : wxPrintout(DOCUMENT_NAME) {}

void CPrinterJob::OnFilePrint(wxWindow* parent)
{
    if (!OnPrepareJob())
        return;
    // Checked after preparation, directly before the print dialog can block.
    AssertNoCommLockHeld();
    if (ThePrintRunner().Print(parent, *this) == PrintResult::Failed)
        TheMessages().Notify("Could not start print job.");
}
