#pragma once
// What the main view's link runs on: the HID subsystem, the arrival and removal
// notices of HID interfaces, the per-user settings and the clock. The program passes
// hidapi, udev, wxConfig and the steady clock; the GUI tests pass the simulated
// processor. The platform outlives every view made over it.

#include "link/Clock.h"
#include "link/DeviceEvents.h"
#include "link/HidBackend.h"
#include "link/SettingsStore.h"

class ILinkPlatform {
public:
    virtual ~ILinkPlatform() = default;
    virtual IHidBackend& HidBackend() = 0;
    // Delivers its notices on the user-interface thread.
    virtual IDeviceEvents& DeviceEvents() = 0;
    virtual ISettingsStore& Settings() = 0;
    virtual IClock& Clock() = 0;
};
