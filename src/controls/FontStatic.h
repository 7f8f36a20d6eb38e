#pragma once
// The text label of the skinned screens: one line, vertically centred, left, centred or
// right, in Arial (Liberation Sans) of a pixel height and colour, over the parent's
// picture or over a solid background. A click tells the parent (EVT_STATIC_CLICKED,
// sent). Setters repaint the parent's area under the label first, widened by 5 pixels
// on either side for the text setter, so a shorter text leaves no remains.
// User-interface thread only.

#include <wx/colour.h>
#include <wx/string.h>

#include "controls/SkinControl.h"
#include "controls/TextCache.h"

// Style bits of SetStyleFlags.
constexpr unsigned long FS_NOT_BOLD = 0x01;
constexpr unsigned long FS_ITALIC = 0x02;
constexpr unsigned long FS_UNDERLINE = 0x04;
constexpr unsigned long FS_STRIKEOUT = 0x08;
constexpr unsigned long FS_FIFTH = 0x10;
constexpr unsigned long FS_CENTER = 0x20;
constexpr unsigned long FS_LEFT = 0x40;
constexpr unsigned long FS_RIGHT = 0x80;

class CFontStatic : public CSkinControl {
public:
    CFontStatic(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    void SetText(const wxString& text);
    void SetTextColor(const wxColour& colour);
    // Turns a solid background of that colour on.
    void SetBackColor(const wxColour& colour);
    void SetFontHeight(int pixels);
    // The face is kept but the label always paints in Arial.
    void SetFontStyle(const wxString& face, int pixels, const wxColour& colour, unsigned long styleBits);
    void SetStyleFlags(unsigned long bits);
    void SetAlignLeft(bool on) { m_bLeft = on; }
    void SetAlignRight(bool on) { m_bRight = on; }
    // Has the parent paint its picture under the label again.
    void InvalidateUnder();
    void SetNumberFormat(int min, int max, int offset, const wxString& unit);
    // "%d" of value - offset, followed by the unit.
    void ShowNumber(int value);

    void Render(wxDC& dc) override;

private:
    void OnLeftDown(wxMouseEvent& event);

    bool m_bBold = true;  // style bits: stored only
    bool m_bItalic = false;
    bool m_bUnderline = false;
    bool m_bStrikeOut = false;
    bool m_bFifth = false;
    bool m_bFill = false;
    bool m_bCentre = true;
    bool m_bLeft = false;
    bool m_bRight = false;
    wxString m_face = "Arial";
    wxColour m_textColour{0, 0, 0};
    wxColour m_backColour;
    int m_nFontHeight = 14;
    int m_nNumberMin = 0;
    int m_nNumberMax = 0;
    int m_nNumberOffset = 0;
    wxString m_numberUnit;
    CTextCache m_textPicture;
};
