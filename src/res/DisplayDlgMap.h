#pragma once
// The transfer-progress popup (template 104): its size, its one bar and its pictures.
//
// The template is 219 x 30 dialog units (329 x 53 px) with the bar at 23, 9 units; the
// bar takes the size of its track picture (303 x 25 px), so from x 35 it would run 9 px
// past the template's right edge. The popup is therefore as large as its background
// picture (400 x 60 px), which is drawn for it with room for the whole bar.

#include <algorithm>

#include <wx/gdicmn.h>

#include "res/DialogUnits.h"

inline constexpr int IDD_DISPLAY_DLG = 104;
inline constexpr DialogUnitRect DISPLAY_DLG_SIZE{0, 0, 219, 30};

inline constexpr int IDC_DISPLAY_PROGRESS = 1414;
inline constexpr DialogUnitRect DISPLAY_PROGRESS_RECT{23, 9, 137, 12};

inline constexpr int IDB_DISPLAY_BACK = 775;      // the popup's ground
inline constexpr int IDB_DISPLAY_BAR_BACK = 411;  // the bar's track
inline constexpr int IDB_DISPLAY_BAR_FILL = 410;  // the bar's fill
inline constexpr int DISPLAY_BACK_WIDTH = 400;    // the ground picture's size
inline constexpr int DISPLAY_BACK_HEIGHT = 60;
inline constexpr int DISPLAY_BAR_WIDTH = 303;  // the track picture's size
inline constexpr int DISPLAY_BAR_HEIGHT = 25;

// The bar's top-left corner in the popup; the bar keeps it when it takes its picture's size.
inline wxPoint DisplayBarPosition()
{
    return PositionOf(DISPLAY_PROGRESS_RECT);
}

// The popup's client size: the template's, widened to its picture.
inline wxSize DisplayDlgClientSize()
{
    const wxSize templateSize = SizeOf(DISPLAY_DLG_SIZE);
    return {std::max(templateSize.x, DISPLAY_BACK_WIDTH), std::max(templateSize.y, DISPLAY_BACK_HEIGHT)};
}
