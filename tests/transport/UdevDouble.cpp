/*
 * Stands in for libudev by defining its functions under their own names, so a test can send device
 * notices without hardware. Send puts a notice on the queue of each monitor that is receiving and
 * whose filters let it through, and raises that monitor's eventfd, so code polling the descriptor
 * wakes up. Receiving takes one count and one notice and hands out a device object that the caller
 * must release. One mutex guards the monitor list, the queues and the logs, and a single live
 * count covers contexts, monitors and devices.
 */
#include "transport/UdevDouble.h"

#include <libudev.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <mutex>

struct udev {
    int refs = 1;
};

struct udev_monitor {
    int refs = 1;
    int fd = -1;
    // Until this is set, Send skips the monitor and the notice is lost to it, not kept for later.
    bool receiving = false;
    std::vector<std::string> subsystems;
    std::deque<udev_double::Notice> queue;
};

struct udev_device {
    int refs = 1;
    udev_double::Notice notice;
};

namespace udev_double {
namespace {

std::mutex g_mutex;
// Does not own the monitors: udev_monitor_unref takes one out of the list before deleting it, so
// Send never meets a freed monitor.
std::vector<udev_monitor*> g_monitors;
std::vector<std::string> g_sources;
std::vector<std::string> g_filters;
int g_received = 0;
int g_live = 0;

bool Passes(const udev_monitor& monitor, const Notice& notice)
{
    if (monitor.subsystems.empty())
        return true;
    for (const std::string& subsystem : monitor.subsystems)
        if (subsystem == notice.subsystem)
            return true;
    return false;
}

// Drops one reference; the last one frees the object.
template <class Object>
void Unref(Object* object)
{
    std::lock_guard lock(g_mutex);
    if (object && --object->refs == 0) {
        --g_live;
        delete object;
    }
}

}  // namespace

// Clears the logs only. Live monitors and the live count stay, since the code under test still
// holds those objects and will release them itself.
void Reset()
{
    std::lock_guard lock(g_mutex);
    g_sources.clear();
    g_filters.clear();
    g_received = 0;
}

// True when at least one monitor was given the notice and its descriptor was raised.
bool Send(const Notice& notice)
{
    std::lock_guard lock(g_mutex);
    bool delivered = false;
    for (udev_monitor* monitor : g_monitors) {
        if (!monitor->receiving || !Passes(*monitor, notice))
            continue;
        monitor->queue.push_back(notice);
        const std::uint64_t one = 1;
        // The write stands left of the || so that it runs for each monitor; the other way round,
        // the first success would skip the rest.
        delivered = ::write(monitor->fd, &one, sizeof one) == sizeof one || delivered;
    }
    return delivered;
}

std::vector<std::string> Sources()
{
    std::lock_guard lock(g_mutex);
    return g_sources;
}

std::vector<std::string> SubsystemFilters()
{
    std::lock_guard lock(g_mutex);
    return g_filters;
}

int Received()
{
    std::lock_guard lock(g_mutex);
    return g_received;
}

int LiveObjects()
{
    std::lock_guard lock(g_mutex);
    return g_live;
}

}  // namespace udev_double

using namespace udev_double;

extern "C" {

struct udev* udev_new(void)
{
    std::lock_guard lock(g_mutex);
    ++g_live;
    return new udev;
}

struct udev* udev_unref(struct udev* handle)
{
    Unref(handle);
    return nullptr;
}

struct udev_monitor* udev_monitor_new_from_netlink(struct udev*, const char* name)
{
    std::lock_guard lock(g_mutex);
    g_sources.push_back(name ? name : "");
    auto* monitor = new udev_monitor;
    // A counter: each notice adds one, each receive takes one, so the descriptor stays
    // readable while notices wait.
    monitor->fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK | EFD_SEMAPHORE);
    g_monitors.push_back(monitor);
    ++g_live;
    return monitor;
}

// Does not use Unref, because the monitor must also leave the list and close its descriptor under
// the same lock.
struct udev_monitor* udev_monitor_unref(struct udev_monitor* monitor)
{
    std::lock_guard lock(g_mutex);
    if (monitor && --monitor->refs == 0) {
        std::erase(g_monitors, monitor);
        ::close(monitor->fd);
        --g_live;
        delete monitor;
    }
    return nullptr;
}

int udev_monitor_filter_add_match_subsystem_devtype(struct udev_monitor* monitor, const char* subsystem, const char*)
{
    std::lock_guard lock(g_mutex);
    // This log spans all monitors and is for the tests; the monitor's own list on the next line is
    // what decides delivery.
    g_filters.push_back(subsystem ? subsystem : "");
    monitor->subsystems.push_back(subsystem ? subsystem : "");
    return 0;
}

int udev_monitor_enable_receiving(struct udev_monitor* monitor)
{
    std::lock_guard lock(g_mutex);
    monitor->receiving = true;
    return 0;
}

int udev_monitor_get_fd(struct udev_monitor* monitor)
{
    std::lock_guard lock(g_mutex);
    return monitor->fd;
}

struct udev_device* udev_monitor_receive_device(struct udev_monitor* monitor)
{
    std::lock_guard lock(g_mutex);
    std::uint64_t count = 0;
    // The descriptor does not block, so with no notice waiting the read fails and the caller gets
    // null at once. After two sends the count is 2, and one receive leaves it at 1.
    if (::read(monitor->fd, &count, sizeof count) != sizeof count || monitor->queue.empty())
        return nullptr;
    // The notice is copied into the device, which therefore stays valid after the queue entry or
    // the monitor is gone.
    auto* device = new udev_device{1, monitor->queue.front()};
    monitor->queue.pop_front();
    ++g_received;
    ++g_live;
    return device;
}

const char* udev_device_get_action(struct udev_device* device)
{
    // An empty string in the notice stands for a property the device does not have, reported as
    // null. The pointer is good only until the device is released.
    return device->notice.action.empty() ? nullptr : device->notice.action.c_str();
}

const char* udev_device_get_devnode(struct udev_device* device)
{
    return device->notice.devnode.empty() ? nullptr : device->notice.devnode.c_str();
}

struct udev_device* udev_device_unref(struct udev_device* device)
{
    Unref(device);
    return nullptr;
}

}  // extern "C"
