/*
 * Moves the firmware file path and folder pattern between memory and the settings store. Loading
 * creates a missing key, whereas saving only updates an existing one, so LoadUpgradeSettings has
 * to run first.
 */
#include "link/upgrade/UpgradeSettings.h"

#include "link/LinkGlobals.h"

int CUpgradeSettings::LoadUpgradeSettings(const std::string& appDir)
{
    m_szFirmwareDir = appDir;
    if (!m_Store.KeyExists(KEY)) {
        m_Store.WriteString(KEY, NAME_VALUE, g_strFirmwarePath);
        m_Store.WriteString(KEY, PATH_VALUE, m_szFirmwareDir);
        return 1;
    }
    std::string name;
    m_Store.ReadString(KEY, NAME_VALUE, name);
    g_strFirmwarePath = name;
    m_Store.ReadString(KEY, PATH_VALUE, m_szFirmwareDir);
    return 1;
}

int CUpgradeSettings::SaveUpgradeSettings()
{
    if (m_Store.KeyExists(KEY)) {
        m_Store.WriteString(KEY, NAME_VALUE, g_strFirmwarePath);
        m_Store.WriteString(KEY, PATH_VALUE, m_szFirmwareDir);
    }
    return 1;
}

int CUpgradeSettings::OnFirmwareFileChosen(const std::string& path, const std::string& currentDir)
{
    g_strFirmwarePath = path;
    // A current folder of D:\App is stored as D:\App\DataFile\*.bin, whatever folder the chosen
    // file is in.
    m_szFirmwareDir = currentDir + "\\DataFile\\*.bin";
    return SaveUpgradeSettings();
}
