/*
 * Builds the popup menus' item lists and positions from plain arguments, with no state, so a
 * palette command id carries preset and action by itself.
 */
#include "editing/ViewMenus.h"

std::vector<PopupMenuItem> SettingsMenuItems(bool chinese)
{
    if (chinese)
        return {{ID_FIRMWARE_COMMAND, "固件更新"}, {ID_LANGUAGE_COMMAND, "英文"}, {ID_ABOUT_COMMAND, "关于"}};
    return {{ID_FIRMWARE_COMMAND, "Firmware Update"}, {ID_ABOUT_COMMAND, "About"}};
}

std::vector<PopupMenuItem> PresetMenuItems(bool chinese)
{
    if (chinese)
        return {{ID_PRESET_RECALL_CN, "音效调用"}, {ID_PRESET_SAVE_CN, "音效保存"}};
    return {{ID_PRESET_RECALL_EN, "Open"}, {ID_PRESET_SAVE_EN, "Save"}};
}

wxPoint SettingsMenuPoint(const wxRect& settingsButton)
{
    // GetBottom is the last pixel row inside the button, so + 1 steps past it and + 5 is the gap.
    return {settingsButton.GetLeft() - 10, settingsButton.GetBottom() + 1 + 5};
}

wxPoint PresetMenuPoint(const wxRect& settingsButton)
{
    return {settingsButton.GetLeft() + 50, settingsButton.GetBottom() + 1 + 5};
}

std::vector<PopupMenuItem> SlotMenuItems(bool chinese)
{
    if (chinese)
        return {{ID_SLOT_MENU_LOAD, "读取"}, {ID_SLOT_MENU_SAVE, "保存"}, {ID_SLOT_MENU_DELETE, "删除"}};
    return {{ID_SLOT_MENU_LOAD, "Load"}, {ID_SLOT_MENU_SAVE, "Save"}, {ID_SLOT_MENU_DELETE, "Delete"}};
}

std::vector<PopupMenuItem> PaletteMenuItems(int preset)
{
    // Preset 3 gets 706, 707 and 708.
    const int first = ID_PALETTE_MENU_FIRST + 3 * (preset - 1);
    return {{first, "读取"}, {first + 1, "保存"}, {first + 2, "删除"}};
}

PaletteCommand PaletteCommandOf(int id)
{
    const int offset = id - ID_PALETTE_MENU_FIRST;
    // Tested before dividing, since offset -1 / 3 is 0 and would pass for preset 1. Id 707 gives
    // offset 7, hence preset 3, action 1.
    if (offset < 0 || offset >= 3 * PALETTE_PRESETS)
        return {};
    return {offset / 3 + 1, offset % 3};
}

wxPoint CentredMenuPoint(const wxPoint& point, int menuWidth)
{
    return {point.x - menuWidth / 2, point.y};
}
