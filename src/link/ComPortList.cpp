/*
 * Lists serial ports from the tty class directory under the given system root. ListComPorts
 * gathers and sorts the entries, ReadPort drops those without a device or UART and fills in names
 * and description, and CompleteDescription tidies the text last. File system calls report through
 * an error code instead of throwing, as a port can vanish midway.
 */
#include "link/ComPortList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// 8250-style UARTs are listed for every possible port; type 0 means no chip answers.
constexpr const char* NO_UART_TYPE = "0";

// A file that cannot be read gives an empty line, the same as an empty file.
std::string FirstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

// The product text of the USB device the port hangs off, or the interface text.
std::string UsbDescription(const fs::path& device)
{
    std::error_code error;
    // Climbs from the port's own directory towards the root, so the nearest text wins; an empty
    // interface text lets the search go on, while a product file ends it.
    for (fs::path dir = device; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (fs::exists(dir / "interface", error)) {
            const std::string text = FirstLine(dir / "interface");
            if (!text.empty())
                return text;
        }
        if (fs::exists(dir / "product", error))
            return FirstLine(dir / "product");
    }
    return {};
}

bool ReadPort(const fs::path& entry, const ComPortSource& source, SComPortInfo& port)
{
    std::error_code error;
    const fs::path deviceLink = entry / "device";
    if (!fs::exists(deviceLink, error))
        return false;  // a virtual terminal, the console, a pseudo-terminal
    if (fs::exists(entry / "type", error) && FirstLine(entry / "type") == NO_UART_TYPE)
        return false;
    const fs::path device = fs::canonical(deviceLink, error);
    const std::string name = entry.filename().string();
    port.portName = name;
    port.displayName = name;
    port.devicePath = (fs::path(source.devRoot) / name).string();
    // error must still be that of canonical here, so no other call that sets it may come between.
    port.usb = !error && device.string().find("/usb") != std::string::npos;
    if (port.usb)
        port.description = UsbDescription(device);
    else if (fs::exists(deviceLink / "driver", error))
        port.description = fs::canonical(deviceLink / "driver", error).filename().string();
    return true;
}

}  // namespace

std::string CompleteDescription(std::string description, const std::string& displayName)
{
    if (description.empty())
        description = displayName;
    const std::size_t open = description.find(" (");
    // Cuts only a bracket that closes the text: "USB Serial (COM3)" becomes "USB Serial", while
    // "Port (A) left" stays.
    if (open != std::string::npos && open > 0 && description.find(')') == description.size() - 1)
        description.erase(open);
    return description;
}

int ListComPorts(std::vector<SComPortInfo>& ports, bool skipBusy, const ComPortSource& source, std::string* failure)
{
    ports.clear();
    const fs::path ttyClass = fs::path(source.sysRoot) / "class" / "tty";
    std::error_code error;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(ttyClass, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    if (error) {
        // Zero is also the result when no port is found; only the failure text tells the two
        // apart.
        if (failure)
            *failure = "Could not read from " + ttyClass.string();
        return 0;
    }
    // Directory order is unspecified; sorting is by text, so ttyS10 comes before ttyS2.
    std::sort(entries.begin(), entries.end());
    for (const fs::path& entry : entries) {
        SComPortInfo port;
        if (!ReadPort(entry, source, port))
            continue;
        if (skipBusy && source.canOpen && !source.canOpen(port.devicePath))
            continue;
        if (port.displayName.empty())
            port.displayName = port.portName;
        port.description = CompleteDescription(port.description, port.displayName);
        ports.push_back(port);
    }
    return int(ports.size());
}
