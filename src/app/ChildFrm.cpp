#include "app/ChildFrm.h"

#include <wx/sizer.h>

#include "app/CarvelaView.h"

CChildFrame::CChildFrame(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxPoint(0, 0), wxSize(START_WIDTH, START_HEIGHT), wxBORDER_NONE)
{
    // The view covers it whole, so nothing of its own is ever seen to erase.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetSizer(new wxBoxSizer(wxVERTICAL));
}

CCarvelaView* CChildFrame::CreateView(CCarvelaDoc& document, ILinkPlatform& platform)
{
    m_pView = new CCarvelaView(this, document, platform);
    GetSizer()->Add(m_pView, 1, wxEXPAND);
    Layout();
    return m_pView;
}
