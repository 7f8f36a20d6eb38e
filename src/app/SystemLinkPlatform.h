#pragma once
// The link platform of the running program: hidapi for the HID interfaces, udev for
// their arrival and removal (handed to the user-interface thread through the
// application's CallAfter), the per-user settings over wxConfig and the steady clock.

#include "app/ConfigSettingsStore.h"
#include "app/LinkPlatform.h"
#include "link/SteadyClock.h"
#include "link/transport/HidApiBackend.h"
#include "link/transport/UdevHidMonitor.h"

class CSystemLinkPlatform : public ILinkPlatform {
public:
    CSystemLinkPlatform();

    IHidBackend& HidBackend() override { return m_Backend; }
    IDeviceEvents& DeviceEvents() override { return m_DeviceEvents; }
    ISettingsStore& Settings() override { return m_Settings; }
    IClock& Clock() override { return m_Clock; }

private:
    CSteadyClock m_Clock;
    CHidApiBackend m_Backend;
    CConfigSettingsStore m_Settings;
    CUdevHidMonitor m_DeviceEvents;
};
