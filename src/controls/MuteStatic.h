#pragma once
// A two-state indicator: "On" in white on a dark field, or "OFF" in red on a light one.
// A click tells the parent (EVT_STATIC_CLICKED, sent); the parent sets the state. The
// pointer over it is the hand. User-interface thread only.

#include <wx/colour.h>
#include <wx/string.h>

#include "controls/SkinControl.h"
#include "controls/TextCache.h"

class CMuteStatic : public CSkinControl {
public:
    CMuteStatic(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    void SetState(bool on);
    bool GetState() const { return m_bOn; }
    void SetTexts(const wxString& on, const wxString& off);
    void SetTextColors(const wxColour& on, const wxColour& off);
    void SetBackColors(const wxColour& on, const wxColour& off);
    void SetFontStyle(int pixels, int weight);
    // Stored; the texts stay "On" and "OFF" in either language.
    void SetLanguage(int chinese);

    void Render(wxDC& dc) override;

private:
    void OnLeftDown(wxMouseEvent& event);

    wxColour m_backOn{100, 105, 109};
    wxColour m_backOff{200, 202, 205};
    wxColour m_textOn{255, 255, 255};
    wxColour m_textOff{255, 0, 0};
    wxString m_on = "On";
    wxString m_off = "OFF";
    bool m_bOn = true;
    int m_nFontHeight = 16;
    int m_nFontWeight = 900;
    int m_nLanguage = 0;
    CTextCache m_textPicture;
};
