/*
 * Draws one line of text over the parent's picture or a solid ground, and reports presses to the
 * parent. The text, text colour and font setters store their value and then have the parent's area
 * painted again, because a label without a ground of its own cannot wipe out its old text.
 * Alignment and number format are only stored, and show when something else causes a paint.
 */
#include "controls/FontStatic.h"

#include "controls/ControlEvents.h"
#include "controls/SkinParent.h"
#include "model/SharedDefine.h"
#include "res/SharedObjects.h"

namespace {

constexpr int TEXT_OVERHANG = 5;  // pixels a text may reach beyond the label at either side

}  // namespace

CFontStatic::CFontStatic(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos, const wxSize& size)
    : CSkinControl(parent, id, pos, size)
{
    wxControl::SetLabel(text);
    Bind(wxEVT_LEFT_DOWN, &CFontStatic::OnLeftDown, this);
}

void CFontStatic::SetText(const wxString& text)
{
    wxControl::SetLabel(text);
    RefreshParentUnder(*this, TEXT_OVERHANG);
}

void CFontStatic::SetTextColor(const wxColour& colour)
{
    m_textColour = colour;
    RedrawNow();
    InvalidateUnder();
}

void CFontStatic::SetBackColor(const wxColour& colour)
{
    m_backColour = colour;
    // No setter clears this again: a label once given a back colour stays opaque.
    m_bFill = true;
    RedrawNow();
}

void CFontStatic::SetFontHeight(int pixels)
{
    m_nFontHeight = pixels;
    InvalidateUnder();
}

void CFontStatic::SetFontStyle(const wxString& face, int pixels, const wxColour& colour, unsigned long styleBits)
{
    m_face = face;
    m_nFontHeight = pixels;
    m_textColour = colour;
    SetStyleFlags(styleBits);
    InvalidateUnder();
}

void CFontStatic::SetStyleFlags(unsigned long bits)
{
    // These bits only switch one way: leaving one out does not undo an earlier call.
    if (bits & FS_NOT_BOLD)
        m_bBold = false;
    if (bits & FS_ITALIC)
        m_bItalic = true;
    if (bits & FS_UNDERLINE)
        m_bUnderline = true;
    if (bits & FS_STRIKEOUT)
        m_bStrikeOut = true;
    if (bits & FS_FIFTH)
        m_bFifth = true;
    // Alignment is replaced as a whole, and one bit wins in the order centre, right, left: FS_LEFT
    // | FS_RIGHT aligns right. With none of them all three are false, which Render treats as
    // centred.
    m_bCentre = m_bLeft = m_bRight = false;
    if (bits & FS_CENTER)
        m_bCentre = true;
    else if (bits & FS_RIGHT)
        m_bRight = true;
    else if (bits & FS_LEFT)
        m_bLeft = true;
}

void CFontStatic::InvalidateUnder()
{
    RefreshParentUnder(*this);
}

void CFontStatic::SetNumberFormat(int min, int max, int offset, const wxString& unit)
{
    m_nNumberMin = min;
    m_nNumberMax = max;
    m_nNumberOffset = offset;
    m_numberUnit = unit;
}

void CFontStatic::ShowNumber(int value)
{
    // With an offset of 12 and the unit " dB", the value 10 shows as "-2 dB".
    SetText(wxString::Format("%d", value - m_nNumberOffset) + m_numberUnit);
}

void CFontStatic::Render(wxDC& dc)
{
    const wxSize size = GetClientSize();
    if (m_bFill) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_backColour));
        dc.DrawRectangle(wxPoint(0, 0), size);
    } else {
        PaintParentUnder(dc);
    }
    // The label paints in normal weight whatever its stored style bits say.
    const wxFont font = FontOfHeight(m_nFontHeight);
    // The ground is painted by now, so without a font the label is left blank.
    if (!font.IsOk()) {
        ShowNotice(MsgText("字体不能创建!", "Font could not be created!"));
        return;
    }
    dc.SetFont(font);
    dc.SetTextForeground(m_textColour);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString text = GetLabel();
    const wxSize extent = m_textPicture.Extent(dc, text);
    // Left is tested first and wins if both setters are on. A centred text may be wider than the
    // label: 110 pixels in 100 start at x = -5 and reach 5 pixels beyond either side.
    const int x = m_bLeft ? 0 : m_bRight ? size.x - extent.x : (size.x - extent.x) / 2;
    m_textPicture.Draw(dc, text, x, (size.y - extent.y) / 2);
}

void CFontStatic::OnLeftDown(wxMouseEvent& event)
{
    SendToParent(*this, EVT_STATIC_CLICKED);
    // Skipping lets the press go on to further handlers after the parent has been told.
    event.Skip();
}
