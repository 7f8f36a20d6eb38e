#pragma once
// The contents and places of the popup menus of the main view and the preset screens:
// plain decisions, so that each language's items and each menu's point are checked
// without a window.

#include <vector>

#include <wx/gdicmn.h>

#include "controls/PopupMenu.h"

// The main view's menu commands.
constexpr int ID_LANGUAGE_COMMAND = 32774;
constexpr int ID_MODEL_SELECT_COMMAND = 32775;
constexpr int ID_ABOUT_COMMAND = 32776;
constexpr int ID_FIRMWARE_COMMAND = 32777;
constexpr int ID_PRESET_RECALL_CN = 32771;
constexpr int ID_PRESET_SAVE_CN = 32772;
constexpr int ID_PRESET_SAVE_EN = 32826;
constexpr int ID_PRESET_RECALL_EN = 32827;
// The slot menu of the preset load and save dialogs.
constexpr int ID_SLOT_MENU_LOAD = 3001;
constexpr int ID_SLOT_MENU_SAVE = 3002;
constexpr int ID_SLOT_MENU_DELETE = 3003;
// The preset palette's menu: load, save and delete of preset n are 697 + 3n, 698 + 3n and
// 699 + 3n (700..711 for presets 1..4).
constexpr int ID_PALETTE_MENU_FIRST = 700;
constexpr int PALETTE_PRESETS = 4;

// The settings popup: firmware update and about, with the language toggle between them in
// Chinese.
std::vector<PopupMenuItem> SettingsMenuItems(bool chinese);
// The preset popup: recall and save, with each language's own command ids.
std::vector<PopupMenuItem> PresetMenuItems(bool chinese);
// Both open below the settings button (its screen rectangle): the settings popup 10 px left
// of its left edge, the preset popup 50 px right of it, 5 px below its bottom.
wxPoint SettingsMenuPoint(const wxRect& settingsButton);
wxPoint PresetMenuPoint(const wxRect& settingsButton);

// The preset dialogs' slot menu: load, save, delete.
std::vector<PopupMenuItem> SlotMenuItems(bool chinese);
// The palette's menu of preset 1..4, in Chinese in both languages.
std::vector<PopupMenuItem> PaletteMenuItems(int preset);
// The palette's command back to its preset (1..4) and action (0 load, 1 save, 2 delete);
// preset 0 for another id.
struct PaletteCommand {
    int preset = 0;
    int action = 0;
};
PaletteCommand PaletteCommandOf(int id);

// A menu that is centred on the point as a menu tracked left-aligned: its left edge half
// its width to the left.
wxPoint CentredMenuPoint(const wxPoint& point, int menuWidth);
