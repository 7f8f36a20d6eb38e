#pragma once
// A group box that draws its own frame (etched, double or flat lines in two colours of a
// chosen width) and its own caption on the top line, over the parent's picture or a fill.
// Disabled, it draws its frame in the system colours and no caption. Like every group
// box it is a sibling of the controls it frames. User-interface thread only.

#include <optional>

#include <wx/colour.h>
#include <wx/font.h>

#include "controls/SkinControl.h"
#include "controls/SxLogFont.h"

constexpr int SXFRAME_ETCHED = 11;
constexpr int SXFRAME_DOUBLE = 12;
constexpr int SXFRAME_FLAT = 0x8000;

constexpr int SXGB_LEFT = 0x100;
constexpr int SXGB_RIGHT = 0x200;
constexpr int SXGB_CENTER = 0x300;

class CSxGroupBox : public CSkinControl {
public:
    // hideCaption: a box that never draws its caption.
    CSxGroupBox(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, bool hideCaption = false);

    void SetText(const wxString& text, bool redraw = true);
    // An invalid colour (the 0 of the classic interface) takes the system colour.
    void SetColours(const wxColour& shadow, const wxColour& highlight, bool redraw = true);
    void GetColours(wxColour& shadow, wxColour& highlight) const;
    void SetTextColor(const wxColour& colour, bool redraw = true);
    // Null gives the classic 8-point dialog font.
    void SetFont(const CSxLogFont* font);
    // SXGB_LEFT, SXGB_RIGHT or SXGB_CENTER; anything else is left.
    void SetAlignment(int alignment);
    void SetTextOffset(int xMargin, int yOffset);
    // SXFRAME_ETCHED, SXFRAME_DOUBLE or SXFRAME_FLAT; anything else is etched.
    void SetFrameStyle(int style);
    void SetLineWidth(int width);
    // Fills the frame's inside with colour, or not.
    void SetFill(const std::optional<wxColour>& colour);
    // Takes the caption and the frame rectangle from the window again and repaints.
    void RefreshFromWindow();

    void Render(wxDC& dc) override;

private:
    void DrawFrame(wxDC& dc, int x1, int x2, int y) const;

    wxColour m_shadow;
    wxColour m_highlight;
    const wxColour m_systemShadow;
    const wxColour m_systemHighlight;
    bool m_bCaptionHidden;
    int m_nLineWidth = 1;
    wxColour m_captionColour{0, 0, 0};
    wxFont m_captionFont;
    wxString m_caption;
    int m_nAlignment = SXGB_LEFT;
    int m_nXMargin = 8;
    int m_nYOffset = 0;
    int m_nFrameStyle = SXFRAME_ETCHED;
    wxRect m_frame;
    wxColour m_fillColour{167, 198, 239};
    bool m_bFill = false;
};
