#include "link/transport/HidApiDevice.h"

#include <hidapi/hidapi.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>

#include <cstring>
#include <utility>

namespace {

// Only a hidraw node answers the report descriptor size. The HID library asks the same
// on its own open, but its failure path there corrupts memory, so it is never handed
// a node that would fail.
bool IsHidrawNode(int fd)
{
    int descriptorSize = 0;
    return ::ioctl(fd, HIDIOCGRDESCSIZE, &descriptorSize) == 0;
}

}  // namespace

std::unique_ptr<CHidApiDevice> CHidApiDevice::Open(const std::string& path)
{
    CHidApiLibrary library;
    if (!library.IsReady())
        return nullptr;
    CDeviceNodeLock lock;
    if (!lock.Acquire(path) || !IsHidrawNode(lock.Fd()))
        return nullptr;
    hid_device* device = hid_open_path(path.c_str());
    if (device == nullptr)
        return nullptr;
    return std::unique_ptr<CHidApiDevice>(new CHidApiDevice(std::move(lock), device));
}

CHidApiDevice::CHidApiDevice(CDeviceNodeLock lock, hid_device_* device) : m_lock(std::move(lock)), m_device(device) {}

CHidApiDevice::~CHidApiDevice()
{
    hid_close(m_device);
}

bool CHidApiDevice::SendOutputReport(const std::uint8_t* report)
{
    // The kernel counts the report id byte in what it reports as written.
    const int written = hid_write(m_device, report, kHidReportSize);
    return written == static_cast<int>(kHidReportSize);
}

bool CHidApiDevice::GetInputReport(std::uint8_t* report)
{
    std::memset(report, 0, kHidReportSize);
    const int read = hid_get_input_report(m_device, report, kHidReportSize);
    if (read <= 0) {
        std::memset(report, 0, kHidReportSize);
        return false;
    }
    return true;
}
