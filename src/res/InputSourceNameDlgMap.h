#pragma once
// The preset name entry (template 520, 94 x 53 dialog units): a label, the name edit, OK
// and Cancel.

#include <array>

#include "res/DialogControlRow.h"

inline constexpr DialogUnitRect INPUT_NAME_DLG_SIZE{0, 0, 94, 53};

inline constexpr int IDC_NAME_OK = 1;
inline constexpr int IDC_NAME_CANCEL = 2;
inline constexpr int IDC_NAME_LABEL = 2413;
inline constexpr int IDC_NAME_EDIT = 2412;

inline constexpr std::array<DialogControlRow, 4> INPUT_NAME_DLG_CONTROLS = {{
    {IDC_NAME_OK, {5, 31, 28, 13}, true},
    {IDC_NAME_CANCEL, {46, 30, 28, 14}, true},
    {IDC_NAME_LABEL, {2, 3, 81, 10}, true},
    {IDC_NAME_EDIT, {3, 16, 81, 12}, true},
}};
