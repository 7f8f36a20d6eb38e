/*
 * Turns udev's hidraw events into arrival and removal calls on a sink. Start opens the monitor and
 * starts a thread that waits on udev and on a wake descriptor; it reduces each event to a
 * direction and a path and hands that to the dispatcher. Stop wakes and joins the thread, then
 * clears the sink in the shared target, so that notices still queued find nothing to call.
 */
#include "link/transport/UdevHidMonitor.h"

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

void CUdevHidMonitor::UdevDeleter::operator()(udev* handle) const
{
    udev_unref(handle);
}

void CUdevHidMonitor::MonitorDeleter::operator()(udev_monitor* handle) const
{
    udev_monitor_unref(handle);
}

CUdevHidMonitor::CUdevHidMonitor(Dispatcher dispatch) : m_dispatch(std::move(dispatch)) {}

CUdevHidMonitor::~CUdevHidMonitor()
{
    Stop();
}

bool CUdevHidMonitor::Start(IDeviceEventSink* sink)
{
    // A thread whose loop has ended on an error is still joinable, so Stop has to come before
    // another Start.
    if (m_thread.joinable() || sink == nullptr || !m_dispatch)
        return false;
    if (!OpenMonitor()) {
        // Releases whatever OpenMonitor had opened before it failed; there is no thread to join
        // yet.
        Stop();
        return false;
    }
    m_target = std::make_shared<Target>();
    m_target->sink = sink;
    m_thread = std::thread([this] { Run(); });
    return true;
}

bool CUdevHidMonitor::OpenMonitor()
{
    m_wake.Reset(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!m_wake.IsValid())
        return false;
    m_udev.reset(udev_new());
    if (!m_udev)
        return false;
    // The "udev" source announces a device after its rules have run, so the node
    // already carries the permissions the packaged rule gives it.
    m_monitor.reset(udev_monitor_new_from_netlink(m_udev.get(), "udev"));
    if (!m_monitor)
        return false;
    // The filter is set before receiving starts, so that events of other subsystems are not
    // queued.
    return udev_monitor_filter_add_match_subsystem_devtype(m_monitor.get(), "hidraw", nullptr) >= 0 &&
           udev_monitor_enable_receiving(m_monitor.get()) >= 0 && udev_monitor_get_fd(m_monitor.get()) >= 0;
}

void CUdevHidMonitor::Stop()
{
    if (m_thread.joinable()) {
        const std::uint64_t one = 1;
        // Raises the eventfd's counter, which stays readable, so the wake is not lost if the
        // thread has yet to reach its poll.
        while (::write(m_wake.Get(), &one, sizeof one) < 0 && errno == EINTR) {
        }
        m_thread.join();
    }
    if (m_target) {
        // Waits for a notice that is using the sink on another thread to finish.
        std::lock_guard lock(m_target->mutex);
        m_target->sink = nullptr;
    }
    m_target.reset();
    // Released only after the join, because Run polls and reads through these handles.
    m_monitor.reset();
    m_udev.reset();
    m_wake.Reset();
}

void CUdevHidMonitor::Run()
{
    pollfd waits[2] = {
        {udev_monitor_get_fd(m_monitor.get()), POLLIN, 0},
        {m_wake.Get(), POLLIN, 0},
    };
    for (;;) {
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Checked first, so that a stop wins over events still waiting.
        if (waits[1].revents != 0)
            return;
        if (waits[0].revents & (POLLHUP | POLLNVAL))
            return;
        // An overrun of the socket shows as an error that the next receive clears.
        if (waits[0].revents & (POLLIN | POLLERR))
            ReceiveOne();
    }
}

void CUdevHidMonitor::ReceiveOne()
{
    udev_device* device = udev_monitor_receive_device(m_monitor.get());
    if (device == nullptr)
        return;
    const char* action = udev_device_get_action(device);
    const char* node = udev_device_get_devnode(device);
    if (action != nullptr && node != nullptr) {
        // Other actions, such as "change", are dropped.
        if (std::strcmp(action, "add") == 0)
            Post(true, node);
        else if (std::strcmp(action, "remove") == 0)
            Post(false, node);
    }
    // The action and node strings belong to the device; Post has copied the path by now.
    udev_device_unref(device);
}

void CUdevHidMonitor::Post(bool arrival, std::string path)
{
    // Captures the target and not this, as the call may run after the monitor is gone. The lock is
    // held through the sink's call, so Stop cannot clear the sink midway.
    m_dispatch([target = m_target, arrival, path = std::move(path)] {
        std::lock_guard lock(target->mutex);
        if (target->sink == nullptr)
            return;
        if (arrival)
            target->sink->OnHidArrival(path);
        else
            target->sink->OnHidRemoval(path);
    });
}
