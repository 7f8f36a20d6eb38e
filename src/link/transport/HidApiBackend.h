#pragma once
// The HID subsystem as the HID library shows it: every hidraw interface, by the device
// node path that the library and the device notices both use.

#include <memory>
#include <string>
#include <vector>

#include "link/HidBackend.h"
#include "link/transport/HidApiLibrary.h"

class CHidApiBackend : public IHidBackend {
public:
    std::vector<HidDeviceInfo> Enumerate() override;
    bool GetAttributes(const std::string& path, HidDeviceInfo& info) override;
    std::unique_ptr<IHidDevice> Open(const std::string& path) override;

private:
    CHidApiLibrary m_library;
};
