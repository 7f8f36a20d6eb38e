/*
 * Keeps a string and draws it on one line over the parent's picture; the text is stored before the
 * redraw is asked for.
 */
#include "controls/Edit.h"

CEdit::CEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSkinControl(parent, id, pos, size)
{
}

void CEdit::ChangeValue(const wxString& text)
{
    m_text = text;
    Redraw();
}

void CEdit::Render(wxDC& dc)
{
    PaintParentUnder(dc);
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(m_text, 2, 0);
}
