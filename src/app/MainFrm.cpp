#include "app/MainFrm.h"

#include <wx/region.h>

#include "app/CarvelaView.h"
#include "app/ChildFrm.h"
#include "model/SharedDefine.h"

namespace {

// The system menu and the minimise and maximise boxes stay so that the task bar can
// still minimise, maximise, restore and close the window; the shape needs wxFRAME_SHAPED.
constexpr long FRAME_STYLE =
    wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxBORDER_NONE | wxFRAME_SHAPED | wxCLIP_CHILDREN;

}  // namespace

CMainFrame::CMainFrame()
    // The caption it is created with only shows in the task bar and switcher.
    : wxFrame(nullptr, wxID_ANY, APP_TITLE, wxPoint(0, 0), wxSize(FRAME_WIDTH, FRAME_HEIGHT), FRAME_STYLE)
{
    // The child frame and its form cover the window whole: the toolkit need not make a
    // device context and ask the theme for its font and colours to erase it on each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_SIZE, &CMainFrame::OnSize, this);
    Bind(wxEVT_DISPLAY_CHANGED, &CMainFrame::OnDisplayChange, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    CutWindowRegion();
    Centre(wxBOTH);
}

CChildFrame* CMainFrame::CreateChildFrame(CCarvelaDoc& document, ILinkPlatform& platform)
{
    m_pChildFrame = new CChildFrame(this);
    m_pChildFrame->CreateView(document, platform);
    return m_pChildFrame;
}

void CMainFrame::MaximizeChildFrame()
{
    if (!m_pChildFrame)
        return;
    wxRect visible = GetClientRect();
    visible.Deflate(REGION_INSET);
    m_pChildFrame->SetSize(visible);
}

void CMainFrame::OnSize(wxSizeEvent& /*event*/)
{
    if (!IsIconized())
        SetTitle(wxString::FromUTF8(g_strTitle));
    CutWindowRegion();
    MaximizeChildFrame();
    Refresh();
}

void CMainFrame::CutWindowRegion()
{
    wxRect shape(wxPoint(0, 0), GetSize());
    shape.Deflate(REGION_INSET);
    SetShape(wxRegion(shape));
}

void CMainFrame::OnDisplayChange(wxDisplayChangedEvent& /*event*/)
{
    SetSize(0, 0, FRAME_WIDTH, FRAME_HEIGHT);
    Raise();
    Show();
    // The toolkit tells of no change of the work area alone; a change of the screens
    // changes it too, so the view hears of one then.
    if (CCarvelaView* view = m_pChildFrame ? m_pChildFrame->GetView() : nullptr)
        view->OnSettingChange(CCarvelaView::SPI_SETWORKAREA, wxEmptyString);
}

void CMainFrame::OnClose(wxCloseEvent& /*event*/)
{
    // The communication thread must be gone before the view and the link objects are.
    if (g_pMainView) {
        g_pMainView->BeginClose();
        g_pMainView->StopCommThread(KEEP_LINK_OPEN);
    }
    Destroy();
}
