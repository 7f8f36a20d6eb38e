#pragma once
// A stand-in for libudev, linked into the transport tests in place of the real one: a
// monitor whose descriptor becomes readable when the test sends it a notice, which
// delivers the notices that pass the subsystem filter the monitor asked for, as the
// library does, and records how the monitor was set up.

#include <string>
#include <vector>

namespace udev_double {

struct Notice {
    std::string subsystem;  // "hidraw", "input", "usb", ...
    std::string action;     // "add", "remove", "change", ...; empty: none
    std::string devnode;    // empty: none
};

void Reset();
// Hands one notice from the kernel to every monitor that receives; false when none does.
bool Send(const Notice& notice);
// The netlink source and the subsystem filters of the monitors made so far.
std::vector<std::string> Sources();
std::vector<std::string> SubsystemFilters();
// Notices taken from a monitor (received), and devices not yet unreferenced.
int Received();
int LiveObjects();

}  // namespace udev_double
