#pragma once
// A static text that behaves as a hyperlink: its text in the normal colour, in the hover
// colour while the pointer is over it, the hand pointer, and a click that opens its text
// (a web or mail address) in the default browser. The text is laid out by its static
// style (StaticText.h) on a light solid field. User-interface thread only.

#include <wx/colour.h>

#include "controls/SkinControl.h"

class CHyLink : public CSkinControl {
public:
    CHyLink(wxWindow* parent, wxWindowID id, const wxString& address, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long staticStyle = 0);

    bool IsHovered() const { return m_bHover; }

    void Render(wxDC& dc) override;

private:
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnClick(wxMouseEvent& event);

    bool m_bHover = false;
    wxColour m_normal{0, 0, 0};
    wxColour m_hover{255, 0, 0};
    wxColour m_back{229, 229, 229};
    long m_staticStyle;
};
