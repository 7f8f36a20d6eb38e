/*
 * Owns the one open HID device and its path. The mutex guards the path alone, so the device
 * pointer is left to one thread at a time.
 */
#include "link/upgrade/UpgradeHid.h"

int CUpgradeHid::FindHidDevice()
{
    // Closing first means a failed search leaves no device and an empty path.
    CloseHid();
    std::string path;
    m_pDevice = OpenFirstProcessor(m_Backend, path);
    if (!m_pDevice)
        return 0;
    SetPath(path);
    return 1;
}

int CUpgradeHid::ReopenHid()
{
    return FindHidDevice();
}

void CUpgradeHid::CloseHid()
{
    m_pDevice.reset();
    SetPath(std::string());
}

std::string CUpgradeHid::GetHidPath() const
{
    std::lock_guard lock(m_PathMutex);
    return m_strPath;
}

void CUpgradeHid::SetPath(const std::string& path)
{
    std::lock_guard lock(m_PathMutex);
    m_strPath = path;
}
