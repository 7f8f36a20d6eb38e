#pragma once
// The HID report the processor speaks in: report id 0, then 312 frame bytes.

#include <array>
#include <cstdint>

constexpr int HID_REPORT_SIZE = 313;
constexpr int HID_REPORT_DATA = HID_REPORT_SIZE - 1;
using HidReport = std::array<std::uint8_t, HID_REPORT_SIZE>;
