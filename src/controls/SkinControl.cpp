#include "controls/SkinControl.h"

#include <memory>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "controls/SkinParent.h"
#include "res/ArtPalette.h"

CSkinControl::CSkinControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           bool takesFocus)
    : m_bTakesFocus(takesFocus)
{
    // The background is never erased: Render paints every pixel.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style | wxBORDER_NONE);
    Bind(wxEVT_PAINT, &CSkinControl::OnPaint, this);
    Bind(wxEVT_SET_FOCUS, &CSkinControl::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &CSkinControl::OnFocusChange, this);
    // The program's first skinned control reads the theme's attributes now, before a font
    // or colour of its own is set: read later, they would carry that control's own and so
    // depend on which control happened to ask first.
    GetDefaultAttributes();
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
    // the same attributes: read once for the program, by the first control as it is made.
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
    if (ShowsFocusMark() && HasFocus())
        DrawFocusMark(dc);
}

void CSkinControl::OnFocusChange(wxFocusEvent& event)
{
    if (ShowsFocusMark())
        Refresh(false);
    event.Skip();
}

void CSkinControl::DrawFocusMark(wxDC& dc) const
{
    const wxSize size = GetClientSize();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc || size.x < 3 || size.y < 3)
        return;
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    gc->DisableOffset();
    gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(ART_ACCENT).Width(1)));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    gc->DrawRoundedRectangle(0.5, 0.5, size.x - 1, size.y - 1, ART_BUTTON_CORNER);
    // A dark line inside the mark keeps it apart from a face in the accent colour (the
    // current channel's select button).
    if (size.x < 7 || size.y < 7)
        return;
    gc->SetPen(
        gc->CreatePen(wxGraphicsPenInfo(wxColour(ART_GROUND.Red(), ART_GROUND.Green(), ART_GROUND.Blue(), 200))));
    gc->DrawRoundedRectangle(1.5, 1.5, size.x - 3, size.y - 3, ART_BUTTON_CORNER - 1);
}
