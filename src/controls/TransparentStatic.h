#pragma once
// A static text that draws no background of its own: the parent's picture shows around
// its text, which is laid out by its static style (StaticText.h). When its text or
// colour changes, the parent's area under it is painted again first, so no remains of
// the old text stay. User-interface thread only.

#include "controls/SkinControl.h"

class CTransparentStatic : public CSkinControl {
public:
    CTransparentStatic(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long staticStyle = 0);

    void SetTextColor(const wxColour& colour);
    wxColour GetTextColor() const { return m_textColour; }
    void SetLabel(const wxString& text) override;

    void Render(wxDC& dc) override;

private:
    wxColour m_textColour{0, 0, 0};
    long m_staticStyle;
};
