#include "app/CarvelaView.h"

#include <wx/toplevel.h>

#include "app/Carvela.h"
#include "model/CarvelaDoc.h"

CCarvelaView* g_pMainView = nullptr;

CCarvelaView::CCarvelaView(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE)
{
    SetBackgroundColour(g_brDialogBack.GetColour());
}

CCarvelaView::~CCarvelaView()
{
    // Closing other than by the close button (the frame's close, the task bar): the
    // thread must be gone before anything of the view, and the claim goes exactly once.
    if (!m_bClosing) {
        StopCommThread(0);
        ReleaseDeviceClaim();
    }
    if (g_pMainView == this)
        g_pMainView = nullptr;
}

void CCarvelaView::OnInitialUpdate()
{
    m_bClosing = 0;
    g_pMainView = this;
    m_pKtvData = m_pDocument ? &m_pDocument->m_KtvData : nullptr;
}

int CCarvelaView::StopCommThread(int bClose)
{
    return m_pLinkControl ? m_pLinkControl->StopCommThread(bClose) : 0;
}

int CCarvelaView::ReleaseDeviceClaim()
{
    return m_pLinkControl ? m_pLinkControl->ReleaseDeviceClaim() : 1;
}

void CCarvelaView::SetLinkControl(std::unique_ptr<ILinkControl> link)
{
    m_pLinkControl = std::move(link);
}

void CCarvelaView::OnCloseButton()
{
    StopCommThread(0);
    ReleaseDeviceClaim();
    m_bClosing = 1;
    // The view may be gone once the close request has been handled: touch nothing after.
    if (wxWindow* mainWindow = wxGetTopLevelParent(this))
        mainWindow->Close();
}
