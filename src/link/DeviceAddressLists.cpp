/*
 * Builds the dialog's address lists as text together with their preselections, and turns a chosen
 * item back into its number.
 */
#include "link/DeviceAddressLists.h"

#include <charconv>

DeviceAddressLists MakeDeviceAddressLists(int currentAddress, int highestAddress,
                                          const std::array<std::int16_t, 250>& knownDevices)
{
    DeviceAddressLists lists;
    for (int address = 1; address <= highestAddress; ++address)
        lists.addresses.push_back(std::to_string(address));
    lists.newAddress = currentAddress == 1 ? 2 : 1;
    // The list starts at address 1, so address 2 sits at index 1.
    lists.addressSelected = lists.newAddress - 1;
    for (const std::int16_t device : knownDevices)
        if (device != 0)
            lists.devices.push_back(std::to_string(device));
    if (!lists.devices.empty()) {
        lists.deviceSelected = 0;
        lists.device = AddressOfItem(lists.devices.front());
    }
    return lists;
}

int AddressOfItem(const std::string& text)
{
    int address = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), address);
    // Trailing text is ignored, so "12 abc" gives 12; a leading space or an out-of-range number
    // gives 0.
    return read.ec == std::errc() ? address : 0;
}
