/*
 * Mouse events change the hover flag or open the link, and Render turns that flag into the text
 * colour. The window's label holds the address, so the text drawn and the text opened come from
 * one place.
 */
#include "controls/HyLink.h"

#include "controls/HandCursor.h"
#include "controls/LinkOpener.h"
#include "controls/StaticText.h"

CHyLink::CHyLink(wxWindow* parent, wxWindowID id, const wxString& address, const wxPoint& pos, const wxSize& size,
                 long staticStyle)
    : CSkinControl(parent, id, pos, size),
      m_staticStyle(staticStyle)
{
    wxControl::SetLabel(address);
    UseHandCursor(*this);
    Bind(wxEVT_ENTER_WINDOW, &CHyLink::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &CHyLink::OnLeave, this);
    Bind(wxEVT_LEFT_UP, &CHyLink::OnClick, this);
}

void CHyLink::OnEnter(wxMouseEvent& event)
{
    m_bHover = true;
    RedrawNow();
    event.Skip();
}

void CHyLink::OnLeave(wxMouseEvent& event)
{
    m_bHover = false;
    RedrawNow();
    event.Skip();
}

void CHyLink::OnClick(wxMouseEvent& event)
{
    // The link keeps its hover colour until the pointer moves off.
    RedrawNow();
    OpenLink(GetLabel());
    event.Skip();
}

void CHyLink::Render(wxDC& dc)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The whole client area is filled before the text, because the text is drawn with a
    // transparent background and its old edges would otherwise show through in the previous
    // colour.
    dc.SetBrush(wxBrush(m_back));
    dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
    dc.SetFont(GetFont());
    dc.SetTextForeground(m_bHover ? m_hover : m_normal);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawStaticText(dc, GetLabel(), wxRect(GetClientSize()), m_staticStyle);
}
