#pragma once
// The preset save dialog (template 457, 249 x 114 dialog units): six slot buttons in a row,
// the Save button and the two choice buttons of the file kind; an edit and a button of the
// template stay hidden. Its pictures: the backgrounds and the Save button's per language,
// the choice buttons'; the slot buttons share the load dialog's.

#include <array>

#include "res/DialogControlRow.h"

inline constexpr DialogUnitRect SOURCE_SAVE_DLG_SIZE{0, 0, 249, 114};

inline constexpr int IDC_SAVE_SLOT_FIRST = 2401;  // slots 1..6: 2401..2406
inline constexpr int IDC_SAVE_FILE = 2410;
inline constexpr int IDC_SAVE_MULTIPLE = 2409;
inline constexpr int IDC_SAVE_SINGLE = 2411;
inline constexpr int IDC_SAVE_HIDDEN_EDIT = 2407;
inline constexpr int IDC_SAVE_HIDDEN_BUTTON = 2408;

inline constexpr std::array<DialogControlRow, 11> SOURCE_SAVE_DLG_CONTROLS = {{
    {IDC_SAVE_SLOT_FIRST, {25, 25, 21, 12}, true},
    {IDC_SAVE_SLOT_FIRST + 1, {60, 25, 21, 12}, true},
    {IDC_SAVE_SLOT_FIRST + 2, {95, 25, 21, 12}, true},
    {IDC_SAVE_SLOT_FIRST + 3, {130, 25, 21, 12}, true},
    {IDC_SAVE_SLOT_FIRST + 4, {165, 25, 21, 12}, true},
    {IDC_SAVE_SLOT_FIRST + 5, {200, 25, 21, 12}, true},
    {IDC_SAVE_FILE, {178, 85, 21, 12}, true},
    {IDC_SAVE_MULTIPLE, {30, 87, 8, 7}, true},
    {IDC_SAVE_SINGLE, {105, 87, 8, 7}, true},
    {IDC_SAVE_HIDDEN_EDIT, {0, 0, 1, 1}, false},
    {IDC_SAVE_HIDDEN_BUTTON, {0, 0, 1, 1}, false},
}};

inline constexpr int IDB_SAVE_BACK_CN = 480;
inline constexpr int IDB_SAVE_BACK_EN = 481;
inline constexpr std::array<int, 3> IDB_SAVE_FILE_CN = {483, 482, 484};  // normal, hover, pressed
inline constexpr std::array<int, 3> IDB_SAVE_FILE_EN = {486, 485, 487};
inline constexpr std::array<int, 3> IDB_SAVE_CHOICE = {575, 574, 576};  // the selected look is 576
inline constexpr int SAVE_CHOICE_SIZE = 13;
