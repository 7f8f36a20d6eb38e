#pragma once
// One open HID interface of the processor. Reports are always HID_REPORT_SIZE bytes,
// byte 0 the report id 0, the frame bytes from byte 1.

#include <cstddef>
#include <cstdint>

#include "link/HidReport.h"
#include "link/LinkTrace.h"

inline constexpr std::size_t kHidReportSize = HID_REPORT_SIZE;

class IHidDevice {
public:
    virtual ~IHidDevice() = default;
    // Sends one output report of HID_REPORT_SIZE bytes. false when the device is gone.
    virtual bool SendOutputReport(const std::uint8_t* report) = 0;
    // Reads the current input report into HID_REPORT_SIZE bytes; report[0] is set to
    // the report id 0 before the read. On failure (or when the device has nothing to
    // say) the frame bytes are left zero, which the reply parser skips.
    virtual bool GetInputReport(std::uint8_t* report) = 0;
};

// The two HID steps of a transaction, traced in debug builds. Their results are not looked
// at on purpose: a report that does not go out, or an input report that does not come,
// shows as a missing reply, and the transaction's reply time-out reports the lost link.
inline void SendReportUnchecked(IHidDevice& device, const std::uint8_t* report)
{
    LinkTrace("HID: output report sent");
    (void)device.SendOutputReport(report);
}
inline void ReadReportUnchecked(IHidDevice& device, std::uint8_t* report)
{
    (void)device.GetInputReport(report);
    LinkTrace("HID: input report read");
}
