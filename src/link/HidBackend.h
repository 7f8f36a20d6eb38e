#pragma once
// The HID subsystem: lists the present HID interfaces and opens one by path.
// Opening is exclusive: a path that another program holds does not open.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "link/HidDevice.h"

struct HidDeviceInfo {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t version = 0;
};

// The processor's interface: vendor id, product id and HID version number.
inline constexpr int g_nHidVendorId = 0x0483;
inline constexpr int g_nHidProductId = 0x5750;
inline constexpr int g_nHidVersion = 0x0200;

inline bool IsProcessorInterface(const HidDeviceInfo& info)
{
    return info.vendorId == g_nHidVendorId && info.productId == g_nHidProductId && info.version == g_nHidVersion;
}

class IHidBackend {
public:
    virtual ~IHidBackend() = default;
    // Every present HID interface, in the system's enumeration order.
    virtual std::vector<HidDeviceInfo> Enumerate() = 0;
    // Attributes of one interface; false when the path is not present.
    virtual bool GetAttributes(const std::string& path, HidDeviceInfo& info) = 0;
    // Opens the interface for exclusive reading and writing; null on failure.
    virtual std::unique_ptr<IHidDevice> Open(const std::string& path) = 0;
};

// Opens the first present processor interface and sets `path` to its path. Only the
// first is tried: when another program holds it the search ends with null, `path`
// unchanged.
std::unique_ptr<IHidDevice> OpenFirstProcessor(IHidBackend& backend, std::string& path);
