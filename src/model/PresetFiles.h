// The preset and mode file operations that the main view and the preset dialogs call once
// their file dialog has given a path: the extension rules, the texts shown for a file, the
// messages, and each load and save with what follows it in the model.
//
// Every operation shows its own message through the notice function when it fails
// (language by g_bChineseMsg) and returns 1 on success, 0 otherwise. What follows a load
// outside the model (sending to the processor, refreshing the form, showing the title) is
// the caller's.
#pragma once

#include <functional>
#include <string>

class CArchive;
class CCarvelaDoc;

// ---- extensions ------------------------------------------------------------------------
inline constexpr const char* EXT_PRESET = ".dsps";       // single preset
inline constexpr const char* EXT_ALL_PRESETS = ".dspa";  // all presets, from the preset dialogs
inline constexpr const char* EXT_PRESET_BANK = ".sxba";  // all presets, from the view's own dialogs
inline constexpr const char* EXT_MODE = ".klac";         // listening position

// The path with ext appended unless ext already occurs somewhere in it (letter case
// counts): "abc" -> "abc.dsps"; "abc.dsps" and "x.dsps.bak" stay; "ABC.DSPS" ->
// "ABC.DSPS.dsps". Applied before the overwrite question, so the file asked about is the
// file written. Applying it twice changes nothing more.
std::string WithFileExtension(const std::string& path, const char* ext);

// The preset load dialog's choice of routine by the text after the path's last point
// (exact): "dsps" a single preset, "dspa" all presets, anything else (or no point) none.
enum class PresetFileKind { none, preset, allPresets };
PresetFileKind PresetFileKindOf(const std::string& path);

// The file title of a path: its file name without folder and without the last extension.
std::string FileTitleOf(const std::string& path);

// ---- texts shown for a preset -------------------------------------------------------------
constexpr int PRESET_TITLE_MAX = 13;  // bytes of a file title shown as the preset name
// The preset-name edit's text for a file title: its first 13 bytes (never half a character).
std::string PresetFileNameText(const std::string& title);
// The preset label's text for a shown name: the model prefix, then the name.
std::string PresetLabelText(const std::string& name);
// The live set's name as the preset-name edit shows it.
std::string LivePresetNameText();

// ---- messages ----------------------------------------------------------------------------
enum class PresetFileMessage { savePreset, loadPreset, saveAllPresets, loadAllPresets, saveMode, loadMode };
// The message of a failed operation in the current message language.
const char* PresetFileMessageText(PresetFileMessage message);

// ---- loads and saves -----------------------------------------------------------------------
// Opens path in the direction, runs the routine, closes (a save takes the target's place
// only then), and on any failure shows the message. Returns 1 on success.
using FileRoutine = std::function<int(CArchive&)>;
int RunLoadRoutine(const std::string& path, const FileRoutine& routine, PresetFileMessage message);
int RunSaveRoutine(const std::string& path, const FileRoutine& routine, PresetFileMessage message);

// Single preset: the live set and the records unpacked from it (the effect record stays).
// After a load the caller sends the live set as it is, shows the title, refreshes the form.
int LoadPresetFromFile(CCarvelaDoc& doc, const std::string& path);
// Appends ".dsps" as WithFileExtension does, then packs the records and writes.
int SavePresetToFile(CCarvelaDoc& doc, const std::string& chosenPath);

// All presets: system block, stored presets, live set and listening positions, then the
// records unpacked and the current listening position limited to 3. After a load the caller
// sends all presets, refreshes the form and shows the title.
int LoadAllPresetsFromFile(CCarvelaDoc& doc, const std::string& path);
// Writes to g_strSaveAllPath as chosen (its extension was added when it was chosen).
int SaveAllPresetsToFile(CCarvelaDoc& doc);
// The save-all choice: g_strSaveAllPath := the chosen path with ext (".sxba" from the
// view, ".dspa" from the preset save dialog), g_strSaveAllTitle := its file title.
void ChooseAllPresetsFile(const std::string& chosenPath, const char* ext);

// Mode file: the current listening position and its six delays. After a load the caller
// sends the auxiliary system block.
int LoadModeFromFile(CCarvelaDoc& doc, const std::string& path);
// Appends ".klac" as WithFileExtension does, then writes.
int SaveModeToFile(CCarvelaDoc& doc, const std::string& chosenPath);
