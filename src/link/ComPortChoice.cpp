/*
 * Builds the list of port names and picks one in falling preference: the remembered name, a USB
 * port, the first item. Each search returns -1 for no match, which moves the choice on to the
 * next.
 */
#include "link/ComPortChoice.h"

#include <algorithm>
#include <cctype>

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (prefix.size() > text.size())
        return false;
    // tolower is undefined for negative char values, hence the unsigned char parameters.
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

int FindPrefix(const std::vector<std::string>& items, const std::string& prefix, int firstSearched)
{
    if (prefix.empty())
        return -1;
    const int count = int(items.size());
    // clamp needs count to be at least 1; ChooseComPort returns before this for an empty list.
    // With 3 items and start 2 the order is 2, 0, 1.
    const int start = std::clamp(firstSearched, 0, count - 1);
    for (int k = 0; k < count; ++k) {
        const int index = (start + k) % count;
        if (StartsWithNoCase(items[index], prefix))
            return index;
    }
    return -1;
}

int FindFirstUsbPort(const std::vector<SComPortInfo>& ports, const std::vector<std::string>& items)
{
    for (const SComPortInfo& port : ports) {
        if (!port.usb || port.displayName.empty())
            continue;
        // Looked up by text, because items leaves out nameless ports and its indexes can differ
        // from those of ports.
        const auto found = std::find(items.begin(), items.end(), port.displayName);
        if (found != items.end())
            return int(found - items.begin());
    }
    return -1;
}

}  // namespace

ComPortChoice ChooseComPort(const std::vector<SComPortInfo>& ports, const std::string& remembered, int firstSearched)
{
    ComPortChoice choice;
    for (const SComPortInfo& port : ports)
        if (!port.displayName.empty())
            choice.items.push_back(port.displayName);
    if (choice.items.empty()) {
        choice.items.push_back(NO_COM_PORT);
        choice.port = NO_COM_PORT;
        return choice;
    }
    int selected = FindPrefix(choice.items, remembered, firstSearched);
    if (selected < 0)
        selected = FindFirstUsbPort(ports, choice.items);
    choice.selected = std::max(selected, 0);
    choice.port = choice.items[choice.selected];
    return choice;
}
