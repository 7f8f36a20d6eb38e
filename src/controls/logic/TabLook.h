// The look of the owner-drawn tab controls, decided without a window: the colour helpers,
// the tab and text colours for the class-wide look flags, the edges of one tab, the page
// border's two colours, the gradient of a tab face and the strips the erase fills.
// Colours are COLORREF values (red in the low byte); `face` is the system button face.
#pragma once

#include <vector>

#include "model/ColorRefType.h"
#include "model/Rect.h"

inline constexpr unsigned TABLOOK_FLAT = 0x01;
inline constexpr unsigned TABLOOK_COLOUR = 0x02;
inline constexpr unsigned TABLOOK_SELECTION = 0x04;
inline constexpr unsigned TABLOOK_GRADIENT = 0x08;
inline constexpr unsigned TABLOOK_BACKTABS = 0x10;
inline constexpr unsigned TABLOOK_ALL = 0x1F;

// -1: the strip around the tab row takes the system button face.
inline constexpr COLORREF TAB_BACK_SYSTEM = static_cast<COLORREF>(-1);
// The tab index that never shows the hand cursor and gets no edges of its own.
inline constexpr int TAB_PLAIN_INDEX = 3;

// Each component times the factor (limited to 0..1), truncated.
COLORREF DarkenColour(COLORREF colour, double factor);
// Each component times the factor (at least 1), truncated, at most 255.
COLORREF LightenColour(COLORREF colour, double factor);

// What a tab's colours depend on besides whether it is selected.
struct TabLookState {
    unsigned flags = 0;
    int currentItem = TAB_PLAIN_INDEX;  // the index of the last tab drawn
    COLORREF back = TAB_BACK_SYSTEM;    // the control's background colour
    COLORREF face = MakeColorRef(240, 240, 240);

    COLORREF Background() const { return back == TAB_BACK_SYSTEM ? face : back; }
};

COLORREF TabColour(const TabLookState& look, bool selected);
COLORREF TabTextColour(bool selected);

// The page border: top and left, bottom and right.
struct BorderColours {
    COLORREF topLeft = 0;
    COLORREF bottomRight = 0;
};
BorderColours MainBorderColours(const TabLookState& look);

// A filled rectangle of one colour.
struct ColourRect {
    CRect rect;
    COLORREF colour = 0;
    friend bool operator==(const ColourRect&, const ColourRect&) = default;
};
// The edges of tab `index` drawn in `rect` (right and bottom just outside).
std::vector<ColourRect> TabEdges(const TabLookState& look, int index, bool selected, CRect rect);

// The face colour at row y of a face `height` rows high, running from `from` to `to`.
COLORREF GradientRowColour(COLORREF from, COLORREF to, int y, int height);
// The colour a tab face runs to with the gradient look.
COLORREF TabGradientEnd(const TabLookState& look, bool selected);

// The strips the erase fills with the background colour, for the union of the tab
// rectangles `tabs` (empty when there are no tabs) in a client area `client`.
std::vector<CRect> TabStripRects(const CRect& client, const CRect& tabs);
