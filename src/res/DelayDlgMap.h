#pragma once
// The delay manager's map (template 361, 270 x 228 dialog units): the six channel delay
// edits with their spins (channel 5's spin is hidden, so that delay is typed only), the
// four listening-position buttons, the unit button, the mode-file buttons and OK and
// Cancel, with their places and pictures. Read on the user-interface thread.

#include <array>

#include "res/DialogUnits.h"

inline constexpr int IDD_DELAY_DLG = 361;
inline constexpr DialogUnitRect DELAY_DLG_SIZE{0, 0, 270, 228};

inline constexpr int IDC_DELAY_EDIT = 9110;  // + channel 0..5
inline constexpr int IDC_DELAY_SPIN = 9120;
inline constexpr int DELAY_DLG_CHANNELS = 6;
inline constexpr int IDC_DELAY_SEAT = 2066;  // + listening position 0..3
inline constexpr int DELAY_DLG_SEATS = 4;
inline constexpr int IDC_DELAY_UNIT = 2260;
inline constexpr int IDC_DELAY_LOAD = 2269;
inline constexpr int IDC_DELAY_SAVE = 2270;
inline constexpr int IDC_DELAY_OK = 1;
inline constexpr int IDC_DELAY_CANCEL = 2;

// The edits' places, channel 0..5 (FL, FR, SL, SR, Center, ULF); each spin stands at the
// edit's right.
inline constexpr std::array<DialogUnitRect, 6> DELAY_EDIT_RECTS = {{
    {18, 87, 41, 12},
    {212, 87, 41, 12},
    {18, 148, 41, 12},
    {212, 148, 41, 12},
    {116, 41, 41, 12},
    {158, 183, 41, 12},
}};
inline constexpr int DELAY_SPIN_UNITS_W = 8;
inline constexpr int DELAY_HIDDEN_SPIN_CHANNEL = 5;
// Front left, front centre, front right, rear centre.
inline constexpr std::array<DialogUnitRect, 4> DELAY_SEAT_RECTS = {{
    {118, 108, 10, 10},
    {134, 108, 10, 10},
    {149, 108, 10, 10},
    {134, 135, 10, 10},
}};
inline constexpr DialogUnitRect DELAY_UNIT_RECT{201, 22, 38, 14};
inline constexpr DialogUnitRect DELAY_LOAD_RECT{9, 211, 38, 14};
inline constexpr DialogUnitRect DELAY_SAVE_RECT{74, 211, 38, 14};
inline constexpr DialogUnitRect DELAY_OK_RECT{139, 211, 38, 14};
inline constexpr DialogUnitRect DELAY_CANCEL_RECT{204, 211, 38, 14};

// Pictures: the grounds, and each button's normal, hover and pressed pictures per language.
inline constexpr int IDB_DELAY_BACK_EN = 362;
inline constexpr int IDB_DELAY_BACK_CN = 363;
inline constexpr int DELAY_BUTTON_WIDTH = 57;  // 38 x 14 units
inline constexpr int DELAY_BUTTON_HEIGHT = 24;
inline constexpr int DELAY_SEAT_WIDTH = 15;  // 10 x 10 units
inline constexpr int DELAY_SEAT_HEIGHT = 18;

struct DelayButtonArt {
    int id;
    std::array<int, 3> chinese;
    std::array<int, 3> english;
};
inline constexpr std::array<DelayButtonArt, 4> DELAY_BUTTON_ART = {{
    {IDC_DELAY_LOAD, {3372, 3371, 3370}, {3362, 3361, 3360}},
    {IDC_DELAY_SAVE, {3375, 3374, 3373}, {3365, 3364, 3363}},
    {IDC_DELAY_OK, {3387, 3385, 3385}, {3383, 3381, 3381}},
    {IDC_DELAY_CANCEL, {3386, 3384, 3384}, {3382, 3380, 3380}},
}};
// The unit button of unit u (0 ms, 1 cm, 2 inch): normal, and hover and pressed.
inline constexpr int IDB_DELAY_UNIT_EN = 8970;  // + u
inline constexpr int IDB_DELAY_UNIT_EN_HOVER = 8973;
inline constexpr int IDB_DELAY_UNIT_CN = 8976;
inline constexpr int IDB_DELAY_UNIT_CN_HOVER = 8979;
// The seat buttons: on in every state; off normal and hover.
inline constexpr int IDB_DELAY_SEAT_ON = 379;
inline constexpr int IDB_DELAY_SEAT_OFF = 381;
inline constexpr int IDB_DELAY_SEAT_OFF_HOVER = 380;

inline wxRect DelayDlgRect(const DialogUnitRect& place)
{
    return PixelRectOf(place);
}

inline wxRect DelaySpinRect(int ch)
{
    const DialogUnitRect& edit = DELAY_EDIT_RECTS[std::size_t(ch)];
    return PixelRectOf({edit.x + edit.width, edit.y, DELAY_SPIN_UNITS_W, edit.height});
}
