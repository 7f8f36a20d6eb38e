#pragma once
// Arrival and removal notices of HID interfaces. The source delivers them to the sink
// on the user-interface thread.

#include <string>

class IDeviceEventSink {
public:
    virtual ~IDeviceEventSink() = default;
    virtual void OnHidArrival(const std::string& path) = 0;
    virtual void OnHidRemoval(const std::string& path) = 0;
};

class IDeviceEvents {
public:
    virtual ~IDeviceEvents() = default;
    // Starts delivering notices to sink until Stop; false when notices are unavailable.
    virtual bool Start(IDeviceEventSink* sink) = 0;
    virtual void Stop() = 0;
};
