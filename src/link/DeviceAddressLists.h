#pragma once
// What the device-address dialog's two lists offer: every address a processor may take,
// with a new address other than the current one preselected, and the known device
// addresses with the first one preselected. Plain functions, any thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct DeviceAddressLists {
    std::vector<std::string> addresses;  // "1" .. the highest address
    int addressSelected = 0;             // index into addresses
    int newAddress = 0;                  // the address at addressSelected
    std::vector<std::string> devices;    // the known addresses, in list order
    int deviceSelected = -1;             // index into devices; -1 when there is none
    int device = 0;                      // the address at deviceSelected, 0 when none
};

// currentAddress is the address the frames carry now: the new address proposed is 2 when
// that is 1, else 1. Zero entries of the device list are free slots and are left out.
DeviceAddressLists MakeDeviceAddressLists(int currentAddress, int highestAddress,
                                          const std::array<std::int16_t, 250>& knownDevices);

// The address a list item names: its leading decimal number, 0 when it has none.
int AddressOfItem(const std::string& text);
