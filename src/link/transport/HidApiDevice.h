#pragma once
// One processor interface opened through the HID library, held exclusively by this
// copy of the program through the lock on its device node.

#include <cstdint>
#include <memory>
#include <string>

#include "link/HidDevice.h"
#include "link/transport/DeviceNodeLock.h"
#include "link/transport/HidApiLibrary.h"

struct hid_device_;

class CHidApiDevice : public IHidDevice {
public:
    ~CHidApiDevice() override;
    CHidApiDevice(const CHidApiDevice&) = delete;
    CHidApiDevice& operator=(const CHidApiDevice&) = delete;

    // Locks and opens the interface at path; null when it is not present, is no HID
    // device node, or another copy holds it.
    static std::unique_ptr<CHidApiDevice> Open(const std::string& path);

    bool SendOutputReport(const std::uint8_t* report) override;
    bool GetInputReport(std::uint8_t* report) override;

private:
    CHidApiDevice(CDeviceNodeLock lock, hid_device_* device);

    CHidApiLibrary m_library;
    CDeviceNodeLock m_lock;
    hid_device_* m_device;
};
