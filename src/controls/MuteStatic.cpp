/*
 * The setters store a part of the look and most repaint at once, and Render picks the field
 * colour, text colour and text by m_bOn. A press leaves m_bOn alone: it reaches the parent as an
 * event, and the look changes when SetState is called.
 */
#include "controls/MuteStatic.h"

#include "controls/ControlEvents.h"
#include "controls/HandCursor.h"
#include "model/SharedDefine.h"
#include "res/SharedObjects.h"

CMuteStatic::CMuteStatic(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSkinControl(parent, id, pos, size)
{
    UseHandCursor(*this);
    Bind(wxEVT_LEFT_DOWN, &CMuteStatic::OnLeftDown, this);
}

void CMuteStatic::SetState(bool on)
{
    m_bOn = on;
    RedrawNow();
}

void CMuteStatic::SetTexts(const wxString& on, const wxString& off)
{
    m_on = on;
    m_off = off;
    RedrawNow();
}

void CMuteStatic::SetTextColors(const wxColour& on, const wxColour& off)
{
    m_textOn = on;
    m_textOff = off;
    RedrawNow();
}

void CMuteStatic::SetBackColors(const wxColour& on, const wxColour& off)
{
    m_backOn = on;
    m_backOff = off;
    RedrawNow();
}

void CMuteStatic::SetFontStyle(int pixels, int weight)
{
    m_nFontHeight = pixels;
    m_nFontWeight = weight;
    RedrawNow();
}

void CMuteStatic::SetLanguage(int chinese)
{
    // No repaint follows, since Render does not read this value.
    m_nLanguage = chinese;
}

void CMuteStatic::Render(wxDC& dc)
{
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_bOn ? m_backOn : m_backOff));
    dc.DrawRectangle(wxPoint(0, 0), size);
    wxFont font = FontOfHeight(m_nFontHeight);
    // The field is already filled here, so without a font the control shows its state by colour
    // alone.
    if (!font.IsOk()) {
        ShowNotice(MsgText("字体不能创建!", "Font could not be created!"));
        return;
    }
    font.SetNumericWeight(m_nFontWeight);
    dc.SetFont(font);
    dc.SetTextForeground(m_bOn ? m_textOn : m_textOff);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString& text = m_bOn ? m_on : m_off;
    // The font must be set in dc before this, because the measured size depends on it.
    const wxSize extent = m_textPicture.Extent(dc, text);
    // In a field 60 wide, a text 24 wide starts at x = 18. A text wider than the field gets a
    // negative start and loses about as much on either side.
    m_textPicture.Draw(dc, text, (size.x - extent.x) / 2, (size.y - extent.y) / 2);
}

void CMuteStatic::OnLeftDown(wxMouseEvent& event)
{
    SendToParent(*this, EVT_STATIC_CLICKED);
    event.Skip();
}
