#pragma once
// The serial ports of this machine, for the lists of the update and connection dialogs:
// every entry of the kernel's tty class that belongs to a device (a UART that is
// present, a USB serial adapter), with its device node, name, a USB mark and a
// description. Runs on the calling thread; no state outside the list.

#include <functional>
#include <string>
#include <vector>

struct SComPortInfo {
    std::string devicePath;   // the node to open the port with
    std::string portName;     // the kernel's name of the port (ttyS0, ttyUSB0)
    std::string displayName;  // shown in lists and used for g_strComPort; never empty
    bool usb = false;         // the port belongs to a USB device
    std::string description;  // never empty
};

// Where the listing looks; tests point it at a tree of their own.
struct ComPortSource {
    std::string sysRoot = "/sys";
    std::string devRoot = "/dev";
    // true when the port at the device path opens now; asked only for skip-busy.
    std::function<bool(const std::string& devicePath)> canOpen;
};

// Empties ports and fills it in name order; with skipBusy, ports that do not open at this
// moment are left out. Returns the entry count. When the tty class cannot be read, the
// list stays empty and failure (when given) receives the text.
int ListComPorts(std::vector<SComPortInfo>& ports, bool skipBusy, const ComPortSource& source = {},
                 std::string* failure = nullptr);

// The description completed as the lists show it: the display name when empty, and a
// trailing " (…)" cut off (Communications Port (COM1) -> Communications Port).
std::string CompleteDescription(std::string description, const std::string& displayName);
