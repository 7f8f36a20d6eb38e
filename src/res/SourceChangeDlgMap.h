#pragma once
// The preset palette (template 396, 187 x 96 dialog units, shown at its picture's size): the
// four style buttons for stored presets 1..4 and the close button over the background.

#include <array>

#include "res/DialogControlRow.h"

inline constexpr int IDC_PALETTE_STYLE_FIRST = 2389;  // Pop, Jazz, Rock, Dance: 2389..2392
inline constexpr int IDC_PALETTE_CLOSE = 2393;

inline constexpr std::array<DialogControlRow, 5> SOURCE_CHANGE_DLG_CONTROLS = {{
    {IDC_PALETTE_STYLE_FIRST, {10, 23, 28, 10}, true},
    {IDC_PALETTE_STYLE_FIRST + 1, {66, 23, 28, 10}, true},
    {IDC_PALETTE_STYLE_FIRST + 2, {10, 48, 28, 10}, true},
    {IDC_PALETTE_STYLE_FIRST + 3, {66, 48, 28, 10}, true},
    {IDC_PALETTE_CLOSE, {114, 4, 12, 10}, true},
}};

inline constexpr int IDB_PALETTE_BACK = 401;
inline constexpr int IDB_PALETTE_STYLE = 400;  // hover and pressed: 399
inline constexpr int IDB_PALETTE_STYLE_HOVER = 399;
inline constexpr int IDB_PALETTE_CLOSE = 398;  // hover and pressed: 397
inline constexpr int IDB_PALETTE_CLOSE_HOVER = 397;
inline constexpr int PALETTE_BACK_WIDTH = 258;
inline constexpr int PALETTE_BACK_HEIGHT = 148;
inline constexpr int PALETTE_STYLE_WIDTH = 78;
inline constexpr int PALETTE_STYLE_HEIGHT = 28;
inline constexpr int PALETTE_CLOSE_SIZE = 18;
// The strip at the top by which the palette is dragged.
inline constexpr int PALETTE_DRAG_HEIGHT = 30;
