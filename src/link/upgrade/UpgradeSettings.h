#pragma once
// What the firmware update remembers per user under "Software\KRM-910-PRO.exe\USB":
// "Name", the last firmware file chosen (g_strFirmwarePath), and "Path", a folder
// pattern written after each choice and read back at start-up, used for nothing else.

#include <string>

#include "link/SettingsStore.h"

class CUpgradeSettings {
public:
    static constexpr const char* KEY = "Software\\KRM-910-PRO.exe\\USB";
    static constexpr const char* NAME_VALUE = "Name";
    static constexpr const char* PATH_VALUE = "Path";

    explicit CUpgradeSettings(ISettingsStore& store) : m_Store(store) {}

    // At start-up, with the program folder: reads both values, or creates the key with
    // the current ones when it does not exist yet. Returns 1.
    int LoadUpgradeSettings(const std::string& appDir);
    // Writes both values when the key exists. Returns 1.
    int SaveUpgradeSettings();
    // The user chose a firmware file (the Browse action's OK), with the process's
    // current folder at that moment. Returns 1.
    int OnFirmwareFileChosen(const std::string& path, const std::string& currentDir);

    const std::string& GetFirmwareDir() const { return m_szFirmwareDir; }

private:
    ISettingsStore& m_Store;
    std::string m_szFirmwareDir;
};
