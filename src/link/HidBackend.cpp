/*
 * Takes the first enumerated interface that matches and returns whatever opening it gives, so null
 * also covers no match.
 */
#include "link/HidBackend.h"

std::unique_ptr<IHidDevice> OpenFirstProcessor(IHidBackend& backend, std::string& path)
{
    for (const HidDeviceInfo& info : backend.Enumerate()) {
        if (!IsProcessorInterface(info))
            continue;
        std::unique_ptr<IHidDevice> device = backend.Open(info.path);
        if (device)
            path = info.path;
        return device;
    }
    return nullptr;
}
