#pragma once
// The about dialog (template 528): its picture, which is the dialog's whole client area,
// and its three text lines on the picture's dark right half. The template's 232 x 105
// dialog units would cut the 471 x 211 picture, and its 19 x 8 unit statics every line,
// so the client takes the picture's size and each line keeps its template's left and top
// but reaches across the dark half.

#include <wx/gdicmn.h>

#include "res/DialogUnits.h"

inline constexpr int IDD_ABOUT_DLG = 528;
inline constexpr int IDB_ABOUT_BACK = 529;
inline constexpr int ABOUT_PICTURE_WIDTH = 471;
inline constexpr int ABOUT_PICTURE_HEIGHT = 211;

inline constexpr int IDC_ABOUT_DEVICE = 2590;
inline constexpr int IDC_ABOUT_VERSION = 2591;
inline constexpr int IDC_ABOUT_NOTICE = 2592;

// Where the dark half of the picture begins.
inline constexpr int ABOUT_TEXT_AREA_LEFT = 226;
inline constexpr int ABOUT_LINE_HEIGHT = 20;  // a line of the 16-pixel font
inline constexpr int ABOUT_LINE_MARGIN = 10;  // kept clear at the picture's right edge

// The template's top-left corner of each line, in dialog units.
inline constexpr DialogUnitRect ABOUT_LINES[] = {
    {159, 32, 19, 8},  // device
    {159, 48, 19, 8},  // version
    {159, 64, 19, 8},  // notice
};

// The pixel rectangle of line 0 (device), 1 (version) or 2 (notice).
inline wxRect AboutLineRect(int line)
{
    const wxPoint at = PositionOf(ABOUT_LINES[line]);
    return {at.x, at.y, ABOUT_PICTURE_WIDTH - ABOUT_LINE_MARGIN - at.x, ABOUT_LINE_HEIGHT};
}
