/*
 * Lists the HID interfaces by node path and looks up or opens one by that path. Nothing is cached:
 * GetAttributes enumerates afresh on each call, so an interface that has gone is reported as
 * absent. Opening is left to CHidApiDevice, which also takes the lock.
 */
#include "link/transport/HidApiBackend.h"

#include <hidapi/hidapi.h>

#include <algorithm>

#include "link/transport/HidApiDevice.h"

std::vector<HidDeviceInfo> CHidApiBackend::Enumerate()
{
    std::vector<HidDeviceInfo> found;
    if (!m_library.IsReady())
        return found;
    // Zero for both ids matches every vendor and product.
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* entry = list; entry != nullptr; entry = entry->next) {
        if (entry->path == nullptr)
            continue;
        // The library lists an interface once per top-level collection; callers want
        // each interface once.
        const std::string path = entry->path;
        // The first entry for a path is kept: three collections on one node give one result.
        const bool listed =
            std::any_of(found.begin(), found.end(), [&](const HidDeviceInfo& info) { return info.path == path; });
        if (!listed)
            found.push_back({path, entry->vendor_id, entry->product_id, entry->release_number});
    }
    // The entries may go now, since found holds its own copies of the paths.
    hid_free_enumeration(list);
    return found;
}

bool CHidApiBackend::GetAttributes(const std::string& path, HidDeviceInfo& info)
{
    for (HidDeviceInfo& present : Enumerate()) {
        if (present.path == path) {
            info = std::move(present);
            return true;
        }
    }
    return false;
}

std::unique_ptr<IHidDevice> CHidApiBackend::Open(const std::string& path)
{
    return CHidApiDevice::Open(path);
}
