#pragma once
// Arrival and removal notices of hidraw interfaces from udev, named by the device node
// path that the HID backend lists. A thread of the monitor's own waits for udev and
// hands each notice to the dispatcher, which runs it on the user-interface thread
// (the application passes its CallAfter); the sink sees notices only there.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "link/DeviceEvents.h"
#include "link/transport/UniqueFd.h"

struct udev;
struct udev_monitor;

class CUdevHidMonitor : public IDeviceEvents {
public:
    // Runs a callable on the user-interface thread, later; callable from any thread.
    using Dispatcher = std::function<void(std::function<void()>)>;

    explicit CUdevHidMonitor(Dispatcher dispatch);
    ~CUdevHidMonitor() override;
    CUdevHidMonitor(const CUdevHidMonitor&) = delete;
    CUdevHidMonitor& operator=(const CUdevHidMonitor&) = delete;

    // false when udev is unavailable or the monitor already runs.
    bool Start(IDeviceEventSink* sink) override;
    // Ends the thread and releases udev. Notices already handed to the dispatcher
    // reach no sink after this returns. Call it on the user-interface thread, never
    // from the sink.
    void Stop() override;

private:
    // Shared with the notices in the dispatcher's queue, which may outlive the monitor.
    struct Target {
        std::recursive_mutex mutex;
        IDeviceEventSink* sink = nullptr;
    };
    struct UdevDeleter {
        void operator()(udev* handle) const;
    };
    struct MonitorDeleter {
        void operator()(udev_monitor* handle) const;
    };

    bool OpenMonitor();
    void Run();
    void ReceiveOne();
    void Post(bool arrival, std::string path);

    Dispatcher m_dispatch;
    std::unique_ptr<udev, UdevDeleter> m_udev;
    std::unique_ptr<udev_monitor, MonitorDeleter> m_monitor;
    CUniqueFd m_wake;  // written by Stop to end the thread's wait
    std::thread m_thread;
    std::shared_ptr<Target> m_target;
};
