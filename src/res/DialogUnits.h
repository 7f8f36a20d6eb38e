#pragma once
// Dialog units to pixels, the same for every dialog and the form whatever the toolkit's
// font metrics say: base units of 6 x 14 pixels, so x * 6 / 4 and y * 14 / 8.

#include <wx/gdicmn.h>

constexpr int DialogUnitsToPixelsX(int x)
{
    return x * 6 / 4;
}

constexpr int DialogUnitsToPixelsY(int y)
{
    return y * 14 / 8;
}

inline wxPoint DialogUnitsToPixels(int x, int y)
{
    return {DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y)};
}

inline wxSize DialogUnitsToPixelsSize(int width, int height)
{
    return {DialogUnitsToPixelsX(width), DialogUnitsToPixelsY(height)};
}

// A control's place in a dialog template, in dialog units.
struct DialogUnitRect {
    int x, y, width, height;
};

inline wxPoint PositionOf(const DialogUnitRect& place)
{
    return DialogUnitsToPixels(place.x, place.y);
}

inline wxSize SizeOf(const DialogUnitRect& place)
{
    return DialogUnitsToPixelsSize(place.width, place.height);
}

// The pixel height of Arial 10, the small dialogs' font, on a 96-dpi screen.
constexpr int DIALOG_FONT_HEIGHT = 13;
