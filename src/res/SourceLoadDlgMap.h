#pragma once
// The preset load dialog (template 456, 249 x 113 dialog units): six slot buttons in a row
// and the Import button; an edit and a button of the template stay hidden. Its pictures:
// the backgrounds per language, the Import button's per language and the slot buttons'.

#include <array>

#include "res/DialogControlRow.h"

inline constexpr DialogUnitRect SOURCE_LOAD_DLG_SIZE{0, 0, 249, 113};

inline constexpr int IDC_LOAD_SLOT_FIRST = 2419;  // slots 1..6: 2419..2424
inline constexpr int IDC_LOAD_IMPORT = 2409;
inline constexpr int IDC_LOAD_HIDDEN_EDIT = 2407;
inline constexpr int IDC_LOAD_HIDDEN_BUTTON = 2408;

inline constexpr std::array<DialogControlRow, 9> SOURCE_LOAD_DLG_CONTROLS = {{
    {IDC_LOAD_SLOT_FIRST, {25, 25, 21, 12}, true},
    {IDC_LOAD_SLOT_FIRST + 1, {60, 25, 21, 12}, true},
    {IDC_LOAD_SLOT_FIRST + 2, {95, 25, 21, 12}, true},
    {IDC_LOAD_SLOT_FIRST + 3, {130, 25, 21, 12}, true},
    {IDC_LOAD_SLOT_FIRST + 4, {165, 25, 21, 12}, true},
    {IDC_LOAD_SLOT_FIRST + 5, {200, 25, 21, 12}, true},
    {IDC_LOAD_IMPORT, {178, 89, 21, 12}, true},
    {IDC_LOAD_HIDDEN_EDIT, {0, 0, 1, 1}, false},
    {IDC_LOAD_HIDDEN_BUTTON, {0, 0, 1, 1}, false},
}};

inline constexpr int IDB_LOAD_BACK_CN = 457;
inline constexpr int IDB_LOAD_BACK_EN = 458;
inline constexpr std::array<int, 3> IDB_LOAD_IMPORT_CN = {475, 474, 476};  // normal, hover, pressed
inline constexpr std::array<int, 3> IDB_LOAD_IMPORT_EN = {478, 477, 479};
// The slot buttons of both preset dialogs: normal, hover, pressed.
inline constexpr std::array<int, 3> IDB_PRESET_SLOT = {463, 459, 464};
inline constexpr int PRESET_DLG_BACK_WIDTH = 500;
inline constexpr int PRESET_DLG_BACK_HEIGHT = 228;
// The slot pictures fill the step from one slot to the next, so that "Source6" fits.
inline constexpr int PRESET_SLOT_WIDTH = 52;
inline constexpr int PRESET_SLOT_HEIGHT = 22;
inline constexpr int PRESET_FILE_BUTTON_WIDTH = 64;
inline constexpr int PRESET_FILE_BUTTON_HEIGHT = 24;
