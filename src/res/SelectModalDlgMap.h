#pragma once
// The model-select dialog (template 521, 243 x 111 dialog units): two picture buttons over
// a background that labels them, the centre-and-sub layout on the left (2415) and the
// left-and-right sub layout on the right (2416). The dialog takes its background's size
// and the buttons their pictures' size, at the template's places scaled to the picture:
// the template's 50 x 14 units would squeeze the 154 x 155 pictures to a strip.

#include <array>

#include "res/DialogControlMap.h"

inline constexpr int IDD_SELECT_MODAL_DLG = 521;
inline constexpr DialogUnitRect SELECT_MODAL_DLG_SIZE{0, 0, 243, 111};

inline constexpr int IDC_CENTRE_MODE = 2415;
inline constexpr int IDC_SUB_MODE = 2416;

inline constexpr int IDB_SELECT_MODAL_BACK_CN = 555;
inline constexpr int IDB_SELECT_MODAL_BACK_EN = 556;
inline constexpr int SELECT_MODAL_BACK_WIDTH = 500;
inline constexpr int SELECT_MODAL_BACK_HEIGHT = 228;
inline constexpr int SELECT_MODE_PICTURE_WIDTH = 154;
inline constexpr int SELECT_MODE_PICTURE_HEIGHT = 155;
// Normal, hover, pressed; the pressed picture also shows the layout in force.
inline constexpr int IDB_CENTRE_MODE[3] = {523, 522, 524};
inline constexpr int IDB_SUB_MODE[3] = {526, 525, 527};

inline constexpr std::array<DialogControl, 2> SELECT_MODAL_DLG_CONTROLS = {{
    {IDC_CENTRE_MODE, {31, 9, 50, 14}, true},
    {IDC_SUB_MODE, {145, 8, 50, 14}, true},
}};

// Where a button stands in the background: its template corner scaled from the template to
// the picture.
constexpr int SelectModeButtonX(int dialogUnitsX)
{
    return dialogUnitsX * SELECT_MODAL_BACK_WIDTH / SELECT_MODAL_DLG_SIZE.width;
}
constexpr int SelectModeButtonY(int dialogUnitsY)
{
    return dialogUnitsY * SELECT_MODAL_BACK_HEIGHT / SELECT_MODAL_DLG_SIZE.height;
}

inline const DialogControl& SelectModalDlgControlOf(int id)
{
    return DialogControlOf(SELECT_MODAL_DLG_CONTROLS, id);
}

// The labels of the background under each button.
inline constexpr const char* SELECT_CENTRE_LABEL_EN = "Center + Sub";
inline constexpr const char* SELECT_CENTRE_LABEL_CN = "中置 + 超低";
inline constexpr const char* SELECT_SUB_LABEL_EN = "L-Sub + R-Sub";
inline constexpr const char* SELECT_SUB_LABEL_CN = "左超低 + 右超低";
