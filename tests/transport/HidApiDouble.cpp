/*
 * Plays the HID library from a script and keeps a log of what was asked of it. Tests fill one
 * shared state through the hidapi_double functions, and the extern "C" functions below carry the
 * library's own names, so the linker binds the transport's calls to them. Each takes the mutex,
 * logs the call with its arguments and then answers from the script. The ioctl replacement
 * consults the same list of interfaces, so a node passes the hidraw check once a test has added
 * its path. Counters of opens, initialisations and listings go up and down with the paired calls,
 * which lets a test find a leak.
 */
#include "transport/HidApiDouble.h"

#include <hidapi/hidapi.h>
#include <linux/hidraw.h>
#include <linux/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

// The library's header only declares this type, so the double can give it a body. It carries the
// path so that writes, reads and closes can be logged under their interface.
struct hid_device_ {
    std::string path;
};

namespace hidapi_double {
namespace {

struct State {
    std::vector<Interface> interfaces;
    int unnamedEntries = 0;
    std::deque<InputReport> inputs;
    // The marker cannot be -1, which a test scripts as a failed write.
    int writeResult = -2;  // -2: the length given
    std::vector<Call> calls;
    int openDevices = 0;
    // There is no floor at zero: one hid_exit too many shows as a negative count.
    int initialised = 0;
    int liveEnumerations = 0;
};

std::mutex g_mutex;
State g_state;

// The caller must hold g_mutex. The mutex is not recursive, so taking it here as well would
// deadlock.
void Record(Call call)
{
    g_state.calls.push_back(std::move(call));
}

// The caller must hold g_mutex. The pointer goes into the vector and is good until the next
// AddInterface or Reset; with duplicate paths the first one added wins.
const Interface* Find(const std::string& path)
{
    for (const Interface& info : g_state.interfaces)
        if (info.path == path)
            return &info;
    return nullptr;
}

// Turns a descriptor back into the path it was opened by, through the kernel's link for it,
// because ioctl is given no path. A failed readlink gives an empty string.
std::string PathOfFd(int fd)
{
    char target[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    // readlink writes no terminator, so the string is built from the length it returned.
    return n > 0 ? std::string(target, std::size_t(n)) : std::string();
}

hid_device_info* NewEntry(const char* path, const Interface* info, hid_device_info* next)
{
    auto* entry = new hid_device_info{};
    // The path is allocated with strdup and the entry with new; hid_free_enumeration must release
    // them with free and delete to match.
    entry->path = path ? ::strdup(path) : nullptr;
    if (info) {
        entry->vendor_id = info->vendorId;
        entry->product_id = info->productId;
        entry->release_number = info->releaseNumber;
    }
    entry->next = next;
    return entry;
}

}  // namespace

void Reset()
{
    std::lock_guard lock(g_mutex);
    // The counters go back to zero too, so a device left open across a Reset would take
    // openDevices to -1 when it closes.
    g_state = State{};
}

void AddInterface(const Interface& info)
{
    std::lock_guard lock(g_mutex);
    g_state.interfaces.push_back(info);
}

void AddUnnamedEntry()
{
    std::lock_guard lock(g_mutex);
    ++g_state.unnamedEntries;
}

void QueueInputReport(const InputReport& report)
{
    std::lock_guard lock(g_mutex);
    g_state.inputs.push_back(report);
}

void SetWriteResult(int result)
{
    std::lock_guard lock(g_mutex);
    g_state.writeResult = result;
}

std::vector<Call> Calls()
{
    std::lock_guard lock(g_mutex);
    return g_state.calls;
}

std::vector<Call> CallsOf(const std::string& function)
{
    std::vector<Call> found;
    // Calls() locks for itself and returns a copy, so this function must not hold the mutex, and
    // moving out of the copy leaves the log whole.
    for (Call& call : Calls())
        if (call.function == function)
            found.push_back(std::move(call));
    return found;
}

int OpenDevices()
{
    std::lock_guard lock(g_mutex);
    return g_state.openDevices;
}

int InitialisedCount()
{
    std::lock_guard lock(g_mutex);
    return g_state.initialised;
}

int LiveEnumerations()
{
    std::lock_guard lock(g_mutex);
    return g_state.liveEnumerations;
}

}  // namespace hidapi_double

using namespace hidapi_double;

// ---- the library's functions -----------------------------------------------------------------

extern "C" {

int HID_API_EXPORT hid_init(void)
{
    std::lock_guard lock(g_mutex);
    ++g_state.initialised;
    Record({"hid_init", "", 0, {}});
    return 0;
}

int HID_API_EXPORT hid_exit(void)
{
    std::lock_guard lock(g_mutex);
    --g_state.initialised;
    Record({"hid_exit", "", 0, {}});
    return 0;
}

struct hid_device_info HID_API_EXPORT* HID_API_CALL hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    std::lock_guard lock(g_mutex);
    // Both ids are packed into the length field, so 0x0483 and 0x5750 log as 0x04835750. They are
    // logged only and do not narrow the listing.
    Record({"hid_enumerate", "", std::size_t(vendor_id) << 16 | product_id, {}});
    // Null pointers stand for the unnamed entries, which come first whatever order the test added
    // things in. One unnamed entry and an interface with two collections give three entries: null,
    // info, info.
    std::vector<const Interface*> entries(std::size_t(g_state.unnamedEntries), nullptr);
    for (const Interface& info : g_state.interfaces)
        if (info.listed)
            entries.insert(entries.end(), std::size_t(info.collections), &info);
    // Built back to front, so the list reads in the order above.
    hid_device_info* head = nullptr;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        head = NewEntry(*it ? (*it)->path.c_str() : nullptr, *it, head);
    // An empty listing is a null pointer and is not counted, which matches the null check in
    // hid_free_enumeration.
    if (head)
        ++g_state.liveEnumerations;
    return head;
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info* devs)
{
    std::lock_guard lock(g_mutex);
    Record({"hid_free_enumeration", "", 0, {}});
    if (devs)
        --g_state.liveEnumerations;
    while (devs) {
        hid_device_info* next = devs->next;
        std::free(devs->path);
        delete devs;
        devs = next;
    }
}

HID_API_EXPORT hid_device* HID_API_CALL hid_open_path(const char* path)
{
    std::lock_guard lock(g_mutex);
    // Logged before the checks, so refused opens can be counted as well.
    Record({"hid_open_path", path ? path : "", 0, {}});
    const Interface* info = path ? Find(path) : nullptr;
    if (!info || !info->opens)
        return nullptr;
    ++g_state.openDevices;
    return new hid_device_{path};
}

int HID_API_EXPORT HID_API_CALL hid_write(hid_device* dev, const unsigned char* data, size_t length)
{
    std::lock_guard lock(g_mutex);
    Record({"hid_write", dev->path, length, std::vector<std::uint8_t>(data, data + length)});
    return g_state.writeResult == -2 ? int(length) : g_state.writeResult;
}

int HID_API_EXPORT HID_API_CALL hid_get_input_report(hid_device* dev, unsigned char* data, size_t length)
{
    std::lock_guard lock(g_mutex);
    // The buffer is copied before the answer overwrites it, which is how a test sees the report id
    // the transport put in byte 0.
    Record({"hid_get_input_report", dev->path, length, std::vector<std::uint8_t>(data, data + length)});
    if (g_state.inputs.empty())
        return 0;
    const InputReport report = g_state.inputs.front();
    g_state.inputs.pop_front();
    // The bytes are copied even when the scripted result is -1, so a test can check what the
    // transport does with a buffer that a failed read has dirtied. A report shorter than the
    // buffer leaves the rest as it was.
    std::copy_n(report.bytes.begin(), std::min(report.bytes.size(), length), data);
    return report.result;
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device* dev)
{
    std::lock_guard lock(g_mutex);
    Record({"hid_close", dev ? dev->path : "", 0, {}});
    if (dev) {
        --g_state.openDevices;
        delete dev;
    }
}

// The transport asks a device node for its report-descriptor size before the library may
// open it; the nodes of the test's interfaces answer as hidraw nodes do. Every other call
// goes to the kernel.
int ioctl(int fd, unsigned long request, ...)
{
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    if (request == HIDIOCGRDESCSIZE) {
        std::lock_guard lock(g_mutex);
        // A descriptor that belongs to no added interface falls through to the kernel, and the
        // lock is released on the way.
        if (Find(PathOfFd(fd))) {
            *static_cast<int*>(argument) = kDescriptorSize;
            return 0;
        }
    }
    // Goes straight to the system call, since calling ioctl by name would come back into this
    // function.
    return int(::syscall(SYS_ioctl, fd, request, argument));
}

}  // extern "C"
