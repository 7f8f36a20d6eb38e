// The serial port listing over a sysfs tree of the test's own (and, for the busy test,
// real pseudo-terminals): which tty entries are ports, their device nodes, names, USB mark
// and description, skip-busy, and an unreadable tree.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "link/ComPortList.h"
#include "link/transport/AsioSerialDevice.h"
#include "sim/SimProcessor.h"
#include "sim/SimStreamPeer.h"
#include "sim/VirtualClock.h"
#include "support/CaseName.h"

namespace {

namespace fs = std::filesystem;

// Creates the missing parent directories, so callers can name a file deep in the tree straight
// away. An empty text still creates the file, holding only a newline.
void WriteText(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text << "\n";
}

// class/tty as the kernel shows it: a present UART, an absent one, a USB adapter, a
// virtual terminal and the pseudo-terminal master, none of them real.
class ComPortListing : public ::testing::Test {
protected:
    ComPortListing()
    {
        // The process number keeps simultaneous runs apart. Tests within one process share the
        // path, which is why the tree is removed both before it is built and in the destructor.
        root = fs::temp_directory_path() / ("comports-" + std::to_string(::getpid()));
        fs::remove_all(root);
        const fs::path tty = root / "class" / "tty";
        const fs::path platform = root / "devices" / "platform" / "serial8250";
        const fs::path driver = root / "bus" / "platform" / "drivers" / "serial8250";
        fs::create_directories(driver);
        fs::create_directories(platform);
        fs::create_symlink(driver, platform / "driver");
        // Both UARTs link to the same platform device, so only their type files can tell the
        // present one from the absent one.
        for (const char* uart : {"ttyS0", "ttyS1"}) {
            fs::create_directories(tty / uart);
            fs::create_directory_symlink(platform, tty / uart / "device");
        }
        WriteText(tty / "ttyS0" / "type", "4");
        WriteText(tty / "ttyS1" / "type", "0");
        // The device link of ttyUSB0 ends inside the interface directory, so the interface text
        // lies one level above its target and the product text two levels above. The two texts
        // differ, which lets a test see which one became the description.
        const fs::path usb = root / "devices" / "pci0000:00" / "usb1" / "1-1";
        WriteText(usb / "product", "CP2102 USB to UART Bridge Controller");
        WriteText(usb / "1-1:1.0" / "interface", "USB Serial Port (COM5)");
        fs::create_directories(usb / "1-1:1.0" / "ttyUSB0");
        fs::create_directories(tty / "ttyUSB0");
        fs::create_directory_symlink(usb / "1-1:1.0" / "ttyUSB0", tty / "ttyUSB0" / "device");
        // Unlike the other entries, these two get no device link, and the listing is expected to
        // leave them out.
        fs::create_directories(tty / "tty0");
        fs::create_directories(tty / "ptmx");
        source.sysRoot = root.string();
        source.devRoot = "/dev";
    }
    ~ComPortListing() override { fs::remove_all(root); }

    fs::path root;
    ComPortSource source;
};

TEST_F(ComPortListing, ListsThePortsThatBelongToADevice)
{
    std::vector<SComPortInfo> ports(3);  // emptied first
    // Of the five tty entries only ttyS0 and ttyUSB0 remain. The assertion ends the test on any
    // other count, before the elements are indexed below.
    ASSERT_EQ(ListComPorts(ports, false, source), 2);
    EXPECT_EQ(ports[0].devicePath, "/dev/ttyS0");
    EXPECT_EQ(ports[0].portName, "ttyS0");
    EXPECT_EQ(ports[0].displayName, "ttyS0");
    EXPECT_FALSE(ports[0].usb);
    EXPECT_EQ(ports[0].description, "serial8250");
    EXPECT_EQ(ports[1].devicePath, "/dev/ttyUSB0");
    EXPECT_TRUE(ports[1].usb);
    // The interface text is preferred to the product text, and its trailing "(COM5)" is cut.
    EXPECT_EQ(ports[1].description, "USB Serial Port");
}

TEST_F(ComPortListing, SkipBusyLeavesOutThePortsThatDoNotOpen)
{
    // Stands in for a real open, so the result does not depend on the ports of the machine running
    // the test.
    source.canOpen = [](const std::string& path) { return path != "/dev/ttyS0"; };
    std::vector<SComPortInfo> ports;
    ASSERT_EQ(ListComPorts(ports, true, source), 1);
    EXPECT_EQ(ports[0].portName, "ttyUSB0");
    EXPECT_EQ(ListComPorts(ports, false, source), 2) << "without skip-busy every port stays";
}

TEST(ComPortList, UnreadableTreeGivesAnEmptyListAndTheFailureText)
{
    ComPortSource source;
    source.sysRoot = "/nonexistent-sysfs";
    // Starts with one element to show that the list is emptied on failure too.
    std::vector<SComPortInfo> ports(1);
    std::string failure;
    EXPECT_EQ(ListComPorts(ports, false, source, &failure), 0);
    EXPECT_TRUE(ports.empty());
    EXPECT_EQ(failure, "Could not read from /nonexistent-sysfs/class/tty");
}

TEST_F(ComPortListing, EveryPortHasItsDeviceNodeANameAndADescription)
{
    // The device nodes of the two ports in a /dev of the test's own.
    const fs::path dev = root / "dev";
    // The virtual terminal gets a node as well, yet the count stays at two: having a device node
    // does not make an entry a port.
    for (const char* node : {"ttyS0", "ttyUSB0", "tty0"})
        WriteText(dev / node, "");
    source.devRoot = dev.string();
    std::vector<SComPortInfo> ports;
    std::string failure;
    ASSERT_EQ(ListComPorts(ports, false, source, &failure), 2);
    EXPECT_TRUE(failure.empty()) << failure;
    for (const SComPortInfo& port : ports) {
        EXPECT_TRUE(fs::exists(port.devicePath)) << port.devicePath;
        EXPECT_EQ(fs::path(port.devicePath).parent_path(), dev) << port.devicePath;
        EXPECT_FALSE(port.displayName.empty());
        EXPECT_FALSE(port.description.empty());
    }
}

struct DescriptionCase {
    const char* description;
    const char* expected;
};

class CompleteDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(CompleteDescriptionTest, TrailingParenthesisIsCutAndEmptyTakesTheName)
{
    EXPECT_EQ(CompleteDescription(GetParam().description, "COM1"), GetParam().expected);
}

// Only a single parenthesis at the very end is cut, together with the space before it. Text that
// is nothing but a parenthesis, has words after it or holds two of them stays whole.
INSTANTIATE_TEST_SUITE_P(Texts, CompleteDescriptionTest,
                         ::testing::Values(DescriptionCase{"Communications Port (COM1)", "Communications Port"},
                                           DescriptionCase{"", "COM1"}, DescriptionCase{"(COM1)", "(COM1)"},
                                           DescriptionCase{"Port (A) spare", "Port (A) spare"},
                                           DescriptionCase{"Port (A) (B)", "Port (A) (B)"}),
                         [](const testing::TestParamInfo<DescriptionCase>& row) {
                             return TestNameOf(row.param.description);
                         });

TEST(SerialPortProbe, APortHeldByAnotherOpenIsBusy)
{
    // Each object is built on the one before it, so the order of declaration matters; destruction
    // runs in reverse.
    CVirtualClock clock;
    sim::CSimProcessor processor{clock};
    sim::CSimPtyPeer peer{processor};
    ASSERT_TRUE(peer.IsReady());
    // The probe must let go of the port again, or the open by the holder just below would fail.
    EXPECT_TRUE(CAsioSerialDevice::CanOpen(peer.SlavePath()));
    CAsioSerialDevice holder;
    ASSERT_TRUE(holder.Open(peer.SlavePath()));
    // The same path could be opened a moment ago, so the refusal comes from the holder, which
    // stays open until the test ends.
    EXPECT_FALSE(CAsioSerialDevice::CanOpen(peer.SlavePath()));
    // A missing node gives the same answer as a busy port; the result does not tell them apart.
    EXPECT_FALSE(CAsioSerialDevice::CanOpen("/dev/no-such-port"));
}

}  // namespace
