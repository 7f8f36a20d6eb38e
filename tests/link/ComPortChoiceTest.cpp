// The serial port list of the connection dialogs: its items, and which port it preselects
// for a remembered name, with USB ports preferred and "NULL" on a machine without ports.

#include <gtest/gtest.h>

#include "link/ComPortChoice.h"
#include "support/CaseName.h"

namespace {

SComPortInfo Port(const std::string& name, bool usb = false)
{
    SComPortInfo port;
    port.portName = name;
    port.displayName = name;
    port.devicePath = "/dev/" + name;
    port.usb = usb;
    port.description = name;
    return port;
}

const std::vector<SComPortInfo> MACHINE_PORTS{Port("ttyS0"), Port("ttyS1"), Port("ttyUSB0", true),
                                              Port("ttyUSB1", true)};

struct PreselectCase {
    const char* remembered;
    int firstSearched;
    int selected;
    const char* port;
};

class ComPortPreselection : public testing::TestWithParam<PreselectCase> {};

TEST_P(ComPortPreselection, SelectsTheItemAndReturnsItsWholeText)
{
    const PreselectCase& c = GetParam();
    const ComPortChoice choice = ChooseComPort(MACHINE_PORTS, c.remembered, c.firstSearched);
    EXPECT_EQ(choice.items, (std::vector<std::string>{"ttyS0", "ttyS1", "ttyUSB0", "ttyUSB1"}));
    EXPECT_EQ(choice.selected, c.selected);
    EXPECT_EQ(choice.port, c.port);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComPortPreselection,
                         testing::Values(
                             // The remembered port itself, in any case.
                             PreselectCase{"ttyS1", 0, 1, "ttyS1"}, PreselectCase{"TTYusb1", 0, 3, "ttyUSB1"},
                             // A prefix selects the first item it begins, and the port is that item's whole text.
                             PreselectCase{"ttyS", 0, 0, "ttyS0"}, PreselectCase{"ttyU", 0, 2, "ttyUSB0"},
                             // The search may start further down the list and wrap round to its top.
                             PreselectCase{"ttyS", 1, 1, "ttyS1"}, PreselectCase{"ttyS0", 2, 0, "ttyS0"},
                             // A name that no item begins, and no name at all, take the first USB port.
                             PreselectCase{"ttyACM0", 0, 2, "ttyUSB0"}, PreselectCase{"", 0, 2, "ttyUSB0"},
                             PreselectCase{"NULL", 0, 2, "ttyUSB0"}),
                         [](const testing::TestParamInfo<PreselectCase>& row) {
                             return TestNameOf(row.param.remembered) + "_From" +
                                    std::to_string(row.param.firstSearched);
                         });

TEST(ComPortChoice, WithoutUsbPortsTheFirstPortIsTaken)
{
    const ComPortChoice choice = ChooseComPort({Port("ttyS4"), Port("ttyS5")}, "ttyACM0");
    EXPECT_EQ(choice.selected, 0);
    EXPECT_EQ(choice.port, "ttyS4");
}

TEST(ComPortChoice, NoPortGivesTheSingleItemNull)
{
    for (const auto& ports : {std::vector<SComPortInfo>{}, std::vector<SComPortInfo>{Port("")}}) {
        const ComPortChoice choice = ChooseComPort(ports, "ttyS0");
        EXPECT_EQ(choice.items, std::vector<std::string>{"NULL"});
        EXPECT_EQ(choice.selected, 0);
        EXPECT_EQ(choice.port, "NULL");
    }
}

TEST(ComPortChoice, PortsWithoutDisplayNameAreLeftOutAndTheUsbPortStillFound)
{
    std::vector<SComPortInfo> ports{Port("ttyS0"), Port("", true), Port("ttyUSB3", true)};
    const ComPortChoice choice = ChooseComPort(ports, "");
    EXPECT_EQ(choice.items, (std::vector<std::string>{"ttyS0", "ttyUSB3"}));
    EXPECT_EQ(choice.selected, 1);
    EXPECT_EQ(choice.port, "ttyUSB3");
}

}  // namespace
