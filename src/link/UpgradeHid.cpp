/*
 * Finds the processor among the listed interfaces, opens it and publishes its path. Only the path
 * is guarded by the mutex, so other threads may ask for it during a search but must not touch the
 * device pointer.
 */
#include "link/UpgradeHid.h"

namespace {

bool IsProcessor(const HidDeviceInfo& info)
{
    return info.vendorId == CUpgradeHid::HID_VENDOR_ID && info.productId == CUpgradeHid::HID_PRODUCT_ID &&
           info.version == CUpgradeHid::HID_VERSION;
}

} // namespace

int CUpgradeHid::FindHidDevice()
{
    // The old device goes first: with the HID library backend its lock on the node would make a
    // second open of that node fail.
    CloseHid();
    for (const HidDeviceInfo& listed : m_Backend.Enumerate()) {
        HidDeviceInfo info;
        if (!m_Backend.GetAttributes(listed.path, info) || !IsProcessor(info))
            continue;
        m_pDevice = m_Backend.Open(listed.path);
        // A matching interface that does not open ends the search; later matches are not tried.
        if (!m_pDevice)
            return 0;
        SetPath(listed.path);
        return 1;
    }
    return 0;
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
