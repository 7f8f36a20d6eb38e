#include "app/ModalLoopCount.h"

#include <utility>

#include <wx/app.h>
#include <wx/defs.h>

int CModalLoopCount::Enter(wxDialog* /*dialog*/)
{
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
