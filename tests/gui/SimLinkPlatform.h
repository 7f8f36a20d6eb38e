#pragma once
// The view's link over the simulated processor, in real time as in the program: a HID
// subsystem that holds no processor until the test plugs one in, device notices that
// the test delivers itself on the user-interface thread, and per-user settings in
// memory that keep a log of what was done to them.

#include <string>
#include <vector>

#include "app/LinkPlatform.h"
#include "link/SteadyClock.h"
#include "sim/SimProcessor.h"
#include "support/MemorySettingsStore.h"
#include "support/SessionTestRig.h"

class CTestDeviceEvents : public IDeviceEvents {
public:
    bool Start(IDeviceEventSink* sink) override;
    void Stop() override { m_pSink = nullptr; }

    // The notices as the view receives them; nothing while no one listens.
    void Arrive(const std::string& path);
    void Remove(const std::string& path);
    bool IsListening() const { return m_pSink != nullptr; }

private:
    IDeviceEventSink* m_pSink = nullptr;
};

// Each operation as "read|write|delete|exists key name".
class CLoggingSettingsStore : public CMemorySettingsStore {
public:
    bool KeyExists(const std::string& key) override;
    bool ReadString(const std::string& key, const std::string& name, std::string& value) override;
    bool WriteString(const std::string& key, const std::string& name, const std::string& value) override;
    bool DeleteValue(const std::string& key, const std::string& name) override;

    // The operations on one key since the last ClearLog, without the key.
    std::vector<std::string> LogOf(const std::string& key) const;
    void ClearLog() { m_log.clear(); }

private:
    struct Operation {
        std::string what, key, name;
    };
    std::vector<Operation> m_log;
};

class CSimLinkPlatform : public ILinkPlatform {
public:
    static constexpr const char* kPath = "/dev/hidraw-sim0";

    IHidBackend& HidBackend() override { return counted; }
    IDeviceEvents& DeviceEvents() override { return events; }
    ISettingsStore& Settings() override { return settings; }
    IClock& Clock() override { return clock; }

    // The processor appears in the HID subsystem (no notice is sent).
    void PlugIn() { backend.AddDevice(kPath, processor); }

    CSteadyClock clock;
    sim::CSimProcessor processor{clock};
    sim::CSimHidBackend backend;
    CCountingBackend counted{backend};  // what the link opens goes through here
    CTestDeviceEvents events;
    CLoggingSettingsStore settings;
};
