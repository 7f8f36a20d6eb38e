/*
 * Draws a label over its parent's picture; the setters store the change and then have the parent's
 * area repainted too, so that the new text doesn't land on the old.
 */
#include "controls/TransparentStatic.h"

#include "controls/SkinParent.h"
#include "controls/StaticText.h"

CTransparentStatic::CTransparentStatic(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
                                       const wxSize& size, long staticStyle)
    : CSkinControl(parent, id, pos, size),
      m_staticStyle(staticStyle)
{
    wxControl::SetLabel(text);
}

void CTransparentStatic::SetTextColor(const wxColour& colour)
{
    m_textColour = colour;
    RefreshParentUnder(*this);
}

void CTransparentStatic::SetLabel(const wxString& text)
{
    wxControl::SetLabel(text);
    RefreshParentUnder(*this);
}

void CTransparentStatic::Render(wxDC& dc)
{
    // The ground must come first, as the text is drawn with a transparent background and covers
    // only its own strokes.
    PaintParentUnder(dc);
    dc.SetFont(GetFont());
    dc.SetTextForeground(m_textColour);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawStaticText(dc, GetLabel(), wxRect(GetClientSize()), m_staticStyle);
}
