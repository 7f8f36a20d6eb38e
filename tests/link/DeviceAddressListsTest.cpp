// The device-address dialog's lists: every address, the proposed new address, the known
// devices with their free slots left out, and the address read back from an item.

#include <gtest/gtest.h>

#include "link/DeviceAddressLists.h"

namespace {

std::array<std::int16_t, 250> NoDevices()
{
    // Zero marks a free slot, so value-initialising all 250 entries gives a table with no known
    // device.
    std::array<std::int16_t, 250> ids{};
    return ids;
}

TEST(DeviceAddressLists, OffersEveryAddressAndProposesOneOtherThanTheCurrent)
{
    // The proposal is address 1 unless the device already has it, and then 2: current 250 gives 1,
    // current 1 gives 2.
    for (const auto& [current, proposed] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{250, 1}}) {
        const DeviceAddressLists lists = MakeDeviceAddressLists(current, 250, NoDevices());
        ASSERT_EQ(lists.addresses.size(), 250u);
        EXPECT_EQ(lists.addresses.front(), "1");
        EXPECT_EQ(lists.addresses.back(), "250");
        EXPECT_EQ(lists.newAddress, proposed) << "current " << current;
        // addressSelected is an index and newAddress a number: address 2 sits at index 1.
        EXPECT_EQ(lists.addresses[lists.addressSelected], std::to_string(proposed));
    }
}

TEST(DeviceAddressLists, KnownDevicesInOrderWithFreeSlotsLeftOut)
{
    std::array<std::int16_t, 250> ids = NoDevices();
    ids[0] = 7;
    ids[3] = 250;
    ids[249] = 3;
    const DeviceAddressLists lists = MakeDeviceAddressLists(1, 250, ids);
    // Slot order decides, not value: slots 0, 3 and 249 give 7, 250, 3, and the first one is
    // selected.
    EXPECT_EQ(lists.devices, (std::vector<std::string>{"7", "250", "3"}));
    EXPECT_EQ(lists.deviceSelected, 0);
    EXPECT_EQ(lists.device, 7);
}

TEST(DeviceAddressLists, NoKnownDeviceSelectsNothingAndGivesDeviceZero)
{
    const DeviceAddressLists lists = MakeDeviceAddressLists(1, 250, NoDevices());
    EXPECT_TRUE(lists.devices.empty());
    // With nothing to select the index is -1, which must not be used to index the empty list.
    EXPECT_EQ(lists.deviceSelected, -1);
    EXPECT_EQ(lists.device, 0);
}

TEST(DeviceAddressLists, AnItemNamesItsLeadingNumber)
{
    EXPECT_EQ(AddressOfItem("17"), 17);
    EXPECT_EQ(AddressOfItem("250"), 250);
    EXPECT_EQ(AddressOfItem(""), 0);
    EXPECT_EQ(AddressOfItem("NULL"), 0);
    // Eleven digits overflow a 32-bit int; the result is 0, as for text without a number, and not
    // a cut-off address.
    EXPECT_EQ(AddressOfItem("99999999999"), 0);
}

}  // namespace
