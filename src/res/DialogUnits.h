#pragma once
// Dialog units to pixels, the same for every dialog and the form whatever the toolkit's
// font metrics say: base units of 6 x 14 pixels, so x * 6 / 4 and y * 14 / 8, to the
// nearest pixel as the template's own mapping does (the EQ host's top, 249 units, falls
// on pixel 436 where its panel's art expects it).

#include <wx/gdicmn.h>

// Dialog units are never negative, so adding half the divisor rounds to the nearest pixel.
constexpr int DialogUnitsToPixelsX(int x)
{
    return (x * 6 + 2) / 4;
}

constexpr int DialogUnitsToPixelsY(int y)
{
    return (y * 14 + 4) / 8;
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

    friend bool operator==(const DialogUnitRect&, const DialogUnitRect&) = default;
};

inline wxPoint PositionOf(const DialogUnitRect& place)
{
    return DialogUnitsToPixels(place.x, place.y);
}

// The far corner is mapped as well and the size taken between the two, so that controls
// that meet in dialog units meet in pixels too.
inline wxSize SizeOf(const DialogUnitRect& place)
{
    return {DialogUnitsToPixelsX(place.x + place.width) - DialogUnitsToPixelsX(place.x),
            DialogUnitsToPixelsY(place.y + place.height) - DialogUnitsToPixelsY(place.y)};
}

inline wxRect PixelRectOf(const DialogUnitRect& place)
{
    return {PositionOf(place), SizeOf(place)};
}

// The pixel height of Arial 10, the small dialogs' font, on a 96-dpi screen.
constexpr int DIALOG_FONT_HEIGHT = 13;
