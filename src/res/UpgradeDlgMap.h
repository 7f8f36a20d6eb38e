#pragma once
// The controls of the firmware update dialog (template 270, 286 x 114 dialog units) by id,
// with their template rectangles and whether they show: the interface choice, the COM
// port list, the labels, the groups, the status line and two of the buttons exist and
// keep their state but stay hidden. Skinned buttons take their picture's size at the
// template's top-left corner.

#include <array>

#include "res/DialogUnits.h"

inline constexpr int IDD_UPGRADE_DLG = 270;
inline constexpr DialogUnitRect UPGRADE_DLG_SIZE{0, 0, 286, 114};

inline constexpr int IDC_UPG_CANCEL = 2412;
inline constexpr int IDC_UPG_FACTORY_RESET = 2411;
inline constexpr int IDC_UPG_COM_PORTS = 1898;
inline constexpr int IDC_UPG_CLOSE = 1891;
inline constexpr int IDC_UPG_FILE_GROUP = 1889;
inline constexpr int IDC_UPG_INTERFACE_GROUP = 1890;
inline constexpr int IDC_UPG_TOOL_LABEL = 1887;
inline constexpr int IDC_UPG_STATUS = 1886;
inline constexpr int IDC_UPG_PROGRESS = 1414;
inline constexpr int IDC_UPG_FILE_LABEL = 1878;
inline constexpr int IDC_UPG_PATH = 1882;
inline constexpr int IDC_UPG_START = 1881;
inline constexpr int IDC_UPG_BROWSE = 1883;
inline constexpr int IDC_UPG_USB = 1798;
inline constexpr int IDC_UPG_WIFI = 1880;
inline constexpr int IDC_UPG_COM = 1888;

struct UpgradeDlgControl {
    int id;
    DialogUnitRect rect;
    bool visible;
};

inline constexpr std::array<UpgradeDlgControl, 16> UPGRADE_DLG_CONTROLS = {{
    {IDC_UPG_CANCEL, {250, 73, 24, 10}, false},
    {IDC_UPG_FACTORY_RESET, {218, 91, 35, 12}, true},
    {IDC_UPG_COM_PORTS, {165, 74, 44, 159}, false},
    {IDC_UPG_CLOSE, {249, 72, 22, 9}, false},
    {IDC_UPG_FILE_GROUP, {16, 11, 187, 29}, false},
    {IDC_UPG_INTERFACE_GROUP, {26, 62, 187, 29}, false},
    {IDC_UPG_TOOL_LABEL, {8, 80, 27, 8}, false},
    {IDC_UPG_STATUS, {195, 72, 79, 8}, false},
    {IDC_UPG_PROGRESS, {21, 48, 180, 10}, true},
    {IDC_UPG_FILE_LABEL, {7, 82, 45, 10}, false},
    {IDC_UPG_PATH, {22, 24, 181, 12}, true},
    {IDC_UPG_START, {218, 48, 35, 12}, true},
    {IDC_UPG_BROWSE, {218, 23, 38, 14}, true},
    {IDC_UPG_USB, {34, 76, 31, 10}, false},
    {IDC_UPG_WIFI, {79, 76, 31, 10}, false},
    {IDC_UPG_COM, {124, 76, 30, 10}, false},
}};

// The row of an id; the dialog asks only for ids of the table.
constexpr const UpgradeDlgControl& UpgradeDlgControlOf(int id)
{
    for (const UpgradeDlgControl& control : UPGRADE_DLG_CONTROLS)
        if (control.id == id)
            return control;
    return UPGRADE_DLG_CONTROLS[0];
}

// The pixel rectangle of an id's template rectangle.
inline wxRect UpgradeDlgRectOf(int id)
{
    const DialogUnitRect& place = UpgradeDlgControlOf(id).rect;
    return wxRect(PositionOf(place), SizeOf(place));
}

// The pictures of the dialog: the backgrounds, and each skinned button's normal, hover
// and pressed pictures per language.
inline constexpr int IDB_UPGRADE_BACK_CN = 488;
inline constexpr int IDB_UPGRADE_BACK_EN = 489;

struct UpgradeButtonArt {
    int id;
    std::array<int, 3> chinese;
    std::array<int, 3> english;
};

inline constexpr std::array<UpgradeButtonArt, 5> UPGRADE_BUTTON_ART = {{
    {IDC_UPG_FACTORY_RESET, {500, 499, 501}, {515, 514, 516}},
    {IDC_UPG_CANCEL, {497, 496, 498}, {512, 511, 513}},
    {IDC_UPG_BROWSE, {494, 493, 495}, {509, 508, 510}},
    {IDC_UPG_START, {503, 502, 504}, {518, 517, 519}},
    {IDC_UPG_CLOSE, {491, 490, 492}, {506, 505, 507}},
}};
