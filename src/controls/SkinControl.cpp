#include "controls/SkinControl.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

#include "controls/SkinParent.h"

CSkinControl::CSkinControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           bool takesFocus)
    : m_bTakesFocus(takesFocus)
{
    // The background is never erased: Render paints every pixel.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style | wxBORDER_NONE);
    Bind(wxEVT_PAINT, &CSkinControl::OnPaint, this);
}

void CSkinControl::SetTakesFocus(bool takesFocus)
{
    m_bTakesFocus = takesFocus;
    // The toolkit settles whether the native window can hold the focus when it is made;
    // without this a SetFocus of the control would leave the focus where it was.
    SetCanFocus(takesFocus);
}

wxBitmap CSkinControl::RenderToBitmap()
{
    const wxSize size = GetClientSize();
    wxBitmap picture(std::max(size.x, 1), std::max(size.y, 1), 24);
    wxMemoryDC dc(picture);
    Render(dc);
    dc.SelectObject(wxNullBitmap);
    return picture;
}

wxVisualAttributes CSkinControl::GetDefaultAttributes() const
{
    // Every skinned control is the same kind of toolkit widget, so the theme gives them all
    // the same attributes: read once for the program, from the first control that asks.
    // Never destroyed: its font and colours must not be released after the toolkit's end.
    static const auto* attributes = new wxVisualAttributes(wxControl::GetDefaultAttributes());
    return *attributes;
}

void CSkinControl::PaintParentUnder(wxDC& dc) const
{
    PaintParentBackground(*this, dc);
}

void CSkinControl::Redraw()
{
    Refresh(false);
}

namespace {

int g_nRedrawBatches = 0;  // user-interface thread only

}  // namespace

CSkinControl::BatchedRedraws::BatchedRedraws(wxWindow& window) : m_window(window)
{
    ++g_nRedrawBatches;
}

CSkinControl::BatchedRedraws::~BatchedRedraws()
{
    if (--g_nRedrawBatches == 0)
        m_window.Update();
}

void CSkinControl::RedrawNow()
{
    Refresh(false);
    if (g_nRedrawBatches == 0)
        Update();
}

void CSkinControl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
}
