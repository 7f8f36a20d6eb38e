#pragma once
// The parameter report dialog (template 102, 377 x 247 dialog units): its print and export
// buttons above the report list, by id with their template rectangles, and the list's
// columns and colours.

#include <array>

#include "model/RecordSupport.h"
#include "res/DialogUnits.h"

inline constexpr int IDD_DATA_VIEW_DLG = 102;
inline constexpr DialogUnitRect DATA_VIEW_DLG_SIZE{0, 0, 377, 247};

inline constexpr int IDC_DATA_VIEW_PRINT = 1366;
inline constexpr int IDC_DATA_VIEW_LIST = 1367;
inline constexpr int IDC_DATA_VIEW_EXPORT = 1369;

struct DataViewDlgControl {
    int id;
    DialogUnitRect rect;
};

inline constexpr std::array<DataViewDlgControl, 3> DATA_VIEW_DLG_CONTROLS = {{
    {IDC_DATA_VIEW_PRINT, {16, 7, 50, 12}},
    {IDC_DATA_VIEW_EXPORT, {130, 7, 50, 12}},
    {IDC_DATA_VIEW_LIST, {7, 21, 365, 218}},
}};

// The rectangle of an id; the dialog asks only for ids of the table.
constexpr DialogUnitRect DataViewDlgRectOf(int id)
{
    for (const DataViewDlgControl& control : DATA_VIEW_DLG_CONTROLS)
        if (control.id == id)
            return control.rect;
    return {};
}

inline constexpr int DATA_VIEW_COLUMN_WIDTH = 100;  // pixels, every column
inline constexpr COLORREF DATA_VIEW_LIST_BACK = MakeColorRef(247, 247, 255);
inline constexpr COLORREF DATA_VIEW_LIST_TEXT = MakeColorRef(0, 0, 255);
