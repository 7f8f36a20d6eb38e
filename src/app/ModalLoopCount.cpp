#include "app/ModalLoopCount.h"

#include <utility>

#include <wx/app.h>
#include <wx/defs.h>

#include "model/SharedDefine.h"

int CModalLoopCount::Enter(wxDialog* /*dialog*/)
{
    // Every modal loop of the program passes here, file dialogs included: the
    // communication thread would wait for g_csComm behind the box (debug builds stop).
    AssertNoCommLockHeld();
    ++m_nRunning;
    return wxID_NONE;  // the dialog runs as usual
}

void CModalLoopCount::Exit(wxDialog* /*dialog*/)
{
    if (--m_nRunning > 0 || !m_afterLoops)
        return;
    if (wxTheApp)
        wxTheApp->CallAfter(std::exchange(m_afterLoops, nullptr));
}
