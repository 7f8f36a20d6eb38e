// The HID transport over the HID library, with a stand-in linked in the library's place:
// what it lists, how it opens and closes, and the reports it writes and reads (313
// bytes, the report id 0 in byte 0, the frame from byte 1).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "link/FrameBuilder.h"
#include "link/HidBackend.h"
#include "link/transport/DeviceNodeLock.h"
#include "link/transport/HidApiBackend.h"
#include "sim/SimFrame.h"
#include "support/LinkTestRig.h"
#include "support/OwnCharDevice.h"
#include "transport/HidApiDouble.h"

namespace {

namespace hid = hidapi_double;

// Each test runs the real backend against the double, using device nodes the fixture owns.
// Backends and devices are locals of the test body, so they are destroyed before TearDown counts
// the library's initialisations, while the nodes outlive them as members.
class HidApiTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hid::Reset();
        ResetProgramState();
        // An empty path means the node could not be set up; a fatal failure here keeps the test
        // body from running.
        ASSERT_FALSE(other.path.empty());
        ASSERT_FALSE(processor.path.empty());
    }
    void TearDown() override { EXPECT_EQ(hid::InitialisedCount(), 0) << "the library is left again"; }

    // Another maker's interface with two collections, the processor, an entry without a
    // path, and an interface of the processor's maker with another version.
    void AddMachine()
    {
        hid::AddInterface({other.path, 0x046D, 0xC52B, 0x1201, true, 2, true});
        hid::AddInterface({processor.path, 0x0483, 0x5750, 0x0200, true, 1, true});
        hid::AddUnnamedEntry();
        hid::AddInterface({olderProcessor.path, 0x0483, 0x5750, 0x0100, true, 1, true});
    }
    void AddProcessor() { hid::AddInterface({processor.path, 0x0483, 0x5750, 0x0200, true, 1, true}); }

    OwnCharDevice other, processor, olderProcessor;
};

// The double lists five entries for this machine: one without a path, the first interface twice
// for its two collections, and the other two once each. The backend must drop the null path and
// the repeat, which leaves three.
TEST_F(HidApiTransportTest, ListsEachInterfaceOnceInTheLibrarysOrder)
{
    AddMachine();
    CHidApiBackend backend;
    const std::vector<HidDeviceInfo> listed = backend.Enumerate();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].path, other.path);
    EXPECT_EQ(listed[0].vendorId, 0x046D);
    EXPECT_EQ(listed[0].productId, 0xC52B);
    EXPECT_EQ(listed[0].version, 0x1201) << "the version is the release number";
    EXPECT_EQ(listed[1].path, processor.path);
    EXPECT_EQ(listed[2].path, olderProcessor.path);
    EXPECT_FALSE(IsProcessorInterface(listed[0]));
    EXPECT_TRUE(IsProcessorInterface(listed[1]));
    // The ids equal those of listed[1]; only the version differs, 0x0100 against 0x0200, so the
    // version must be part of the test for a processor.
    EXPECT_FALSE(IsProcessorInterface(listed[2]));
    ASSERT_EQ(hid::CallsOf("hid_enumerate").size(), 1u);
    // The logged length packs both ids, so zero means both were zero, which the library takes as a
    // wildcard.
    EXPECT_EQ(hid::CallsOf("hid_enumerate")[0].length, 0u) << "every maker, every product";
    EXPECT_EQ(hid::LiveEnumerations(), 0) << "the listing is freed";

    HidDeviceInfo info;
    ASSERT_TRUE(backend.GetAttributes(processor.path, info));
    EXPECT_EQ(info.vendorId, 0x0483);
    EXPECT_EQ(info.productId, 0x5750);
    EXPECT_EQ(info.version, 0x0200);
    HidDeviceInfo untouched;
    // A marker value: a lookup of a path that is not listed must return false and leave the
    // caller's structure alone.
    untouched.vendorId = 7;
    EXPECT_FALSE(backend.GetAttributes("/dev/hidraw-gone", untouched));
    EXPECT_EQ(untouched.vendorId, 7);
    EXPECT_EQ(hid::LiveEnumerations(), 0);
}

// The processor is neither first in the listing nor the only interface with its ids. The single
// logged open shows that the others were passed over by their attributes and not by trying to open
// them.
TEST_F(HidApiTransportTest, TheFirstProcessorListedIsTheOneOpened)
{
    AddMachine();
    CHidApiBackend backend;
    std::string path;
    std::unique_ptr<IHidDevice> device = OpenFirstProcessor(backend, path);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(path, processor.path);
    const auto opens = hid::CallsOf("hid_open_path");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].path, processor.path);
}

TEST_F(HidApiTransportTest, SendsTheOutputReportWithReportIdZeroBeforeTheFrame)
{
    AddProcessor();
    CHidApiBackend backend;
    std::unique_ptr<IHidDevice> device = backend.Open(processor.path);
    ASSERT_NE(device, nullptr);

    std::unique_ptr<CSendData> item = BuildSystemFrame(0, SYS_MASTER);
    HidReport report;
    // With a filler other than zero, a report id that nobody wrote would show as 0xEE in byte 0.
    report.fill(0xEE);  // whatever the buffer held before
    ASSERT_TRUE(item->NextReport(report));
    EXPECT_TRUE(device->SendOutputReport(report.data()));

    const auto writes = hid::CallsOf("hid_write");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].path, processor.path);
    // Fatal, because the lines below index into the bytes: one for the report id and 312 for the
    // frame area.
    ASSERT_EQ(writes[0].length, 313u);
    ASSERT_EQ(writes[0].bytes.size(), 313u);
    EXPECT_EQ(writes[0].bytes[0], 0) << "report id 0";
    const std::vector<std::uint8_t> frame(item->GetFrame(), item->GetFrame() + item->GetLength());
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), writes[0].bytes.begin() + 1));
    sim::SimFrame decoded;
    // Decoding starts at byte 1, so a frame placed one byte off would fail here even if the length
    // were right.
    ASSERT_TRUE(sim::DecodeFrame(writes[0].bytes.data() + 1, 312, decoded));
    EXPECT_EQ(decoded.command, sim::kWrite);
    EXPECT_EQ(decoded.type, TYPE_SYSTEM);
    EXPECT_EQ(decoded.channel, SYS_MASTER);

    // A write the kernel takes only in part, or not at all, is a failed send.
    hid::SetWriteResult(100);
    // 100 is positive but short of 313, so the transport has to compare with the full length; a
    // check for negative results alone would pass this write.
    EXPECT_FALSE(device->SendOutputReport(report.data()));
    hid::SetWriteResult(-1);
    EXPECT_FALSE(device->SendOutputReport(report.data()));
}

TEST_F(HidApiTransportTest, ReadsTheInputReportWithReportIdZeroIntoTheParser)
{
    AddProcessor();
    CHidApiBackend backend;
    std::unique_ptr<IHidDevice> device = backend.Open(processor.path);
    ASSERT_NE(device, nullptr);

    // The processor's acknowledgement, as the library hands it over: report id, frame.
    sim::SimFrame ack;
    ack.command = sim::kAck;
    ack.type = TYPE_SYSTEM;
    ack.channel = SYS_MASTER;
    // Zero-filled, so byte 0 already holds the report id and the bytes after the frame are zero
    // padding.
    std::vector<std::uint8_t> input(313, 0);
    const std::vector<std::uint8_t> frame = sim::EncodeFrame(ack);
    std::copy(frame.begin(), frame.end(), input.begin() + 1);
    hid::QueueInputReport({input, 313});
    // Answers are taken in the order queued, so this one serves the second read. It fails but
    // still fills the buffer with 0x77, which tells clearing after the failure from clearing only
    // before the call.
    hid::QueueInputReport({std::vector<std::uint8_t>(313, 0x77), -1});

    HidReport report;
    report.fill(0xEE);
    EXPECT_TRUE(device->GetInputReport(report.data()));
    const auto reads = hid::CallsOf("hid_get_input_report");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].length, 313u);
    // The log holds the buffer as it was on entry. Zero in place of the 0xEE filler shows that the
    // transport set the report id before it called the library.
    EXPECT_EQ(reads[0].bytes.at(0), 0) << "the report id asked for";
    EXPECT_EQ(std::vector<std::uint8_t>(report.begin(), report.end()), input);

    CKTVCommand command;
    CPostRecorder posts;
    command.SetOwner(&posts);
    // The queued command has the type and channel that the acknowledgement names, so the parser
    // has a head entry to match and remove.
    command.AddCommand(BuildSystemFrame(0, SYS_MASTER));
    EXPECT_EQ(command.ReceiveHid(report), 1) << "the frame is where the parser reads it";
    EXPECT_EQ(command.GetCount(), 0) << "the acknowledged head is gone";

    // A failed read leaves nothing the parser could take for a reply.
    report.fill(0xEE);
    EXPECT_FALSE(device->GetInputReport(report.data()));
    // Neither the 0xEE from before the call nor the 0x77 from the failed read may survive.
    EXPECT_TRUE(std::all_of(report.begin(), report.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST_F(HidApiTransportTest, ClosingGivesBackTheDeviceTheNodeAndTheLibrary)
{
    AddProcessor();
    auto backend = std::make_unique<CHidApiBackend>();
    std::unique_ptr<IHidDevice> device = backend->Open(processor.path);
    ASSERT_NE(device, nullptr);
    // The first device still holds the node's lock, so this open must fail before it gets to the
    // library; the count of opens stays at one.
    EXPECT_EQ(backend->Open(processor.path), nullptr) << "the node is held";
    EXPECT_EQ(hid::CallsOf("hid_open_path").size(), 1u) << "the second open never reached the library";

    // The backend goes first on purpose: a device may outlive the backend that opened it, and the
    // library must stay initialised until that device is closed too.
    backend.reset();
    EXPECT_EQ(hid::InitialisedCount(), 1) << "the open device keeps the library";
    device.reset();
    const auto closes = hid::CallsOf("hid_close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].path, processor.path);
    EXPECT_EQ(hid::OpenDevices(), 0);
    EXPECT_EQ(hid::InitialisedCount(), 0);
    CDeviceNodeLock lock;
    // A fresh lock can be taken only if closing the device released the one it held.
    EXPECT_TRUE(lock.Acquire(processor.path));
}

TEST_F(HidApiTransportTest, OnlyHidrawNodesReachTheLibrary)
{
    // A character device that is no hidraw node, and an interface the library cannot open.
    OwnCharDevice plain;
    // The last value makes hid_open_path refuse. The node still passes the hidraw check, because
    // the double answers for each added interface whether or not it opens.
    hid::AddInterface({processor.path, 0x0483, 0x5750, 0x0200, true, 1, false});
    CHidApiBackend backend;
    // This node was never added as an interface, so its descriptor-size request goes on to the
    // kernel, and the open must stop there without a call to the library.
    EXPECT_EQ(backend.Open(plain.path), nullptr);
    EXPECT_TRUE(hid::CallsOf("hid_open_path").empty());
    EXPECT_EQ(backend.Open(processor.path), nullptr);
    EXPECT_EQ(hid::CallsOf("hid_open_path").size(), 1u);
    // A refused open returns no handle, so there is nothing to close.
    EXPECT_TRUE(hid::CallsOf("hid_close").empty());
    CDeviceNodeLock lock;
    EXPECT_TRUE(lock.Acquire(processor.path)) << "a failed open leaves the node unlocked";
}

}  // namespace
