// The simulated processor's own codec against hand-computed bytes, and its memory.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "support/LinkTestRig.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads lines of a name followed by hex bytes, skipping blank lines and those starting with #. A
// file that cannot be opened gives an empty map, which the size check in the caller catches. Text
// that is not hex makes stoi throw.
std::map<std::string, Bytes> LoadGolden()
{
    std::map<std::string, Bytes> golden;
    std::ifstream in(std::string(TEST_DATA_DIR) + "/sim_golden_frames.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name, hex;
        fields >> name;
        while (fields >> hex)
            golden[name].push_back(std::uint8_t(std::stoi(hex, nullptr, 16)));
    }
    return golden;
}

// Leaves the payload empty for the caller to fill; the numbers are narrowed to one byte each.
sim::SimFrame Header(std::uint8_t command, int type, int channel, int index = 0)
{
    sim::SimFrame f;
    f.command = command;
    f.type = std::uint8_t(type);
    f.channel = std::uint8_t(channel);
    f.index = std::uint8_t(index);
    return f;
}

TEST(SimFrame, EncodesAndDecodesGoldenBytes)
{
    const auto golden = LoadGolden();
    // Four entries match the four cases below, so a vector added to the file without a case fails
    // here.
    ASSERT_EQ(golden.size(), 4u);
    sim::SimFrame status = Header(sim::kRead, 4, 3);
    status.payload.assign(8, 0);
    sim::SimFrame identify = Header(sim::kRead, 4, 136);
    identify.payload.assign(8, 0);
    sim::SimFrame reply = Header(sim::kData, 4, 3);
    reply.payload = {0x20, 0x01, 0x02, 0, 0, 0, 0, 0};
    const std::pair<const char*, sim::SimFrame> cases[] = {
        {"status_request", status},
        {"identify_request", identify},
        {"ack_output_item", Header(sim::kAck, 3, 3, 5)},
        {"status_reply", reply},
    };
    for (const auto& [name, frame] : cases) {
        SCOPED_TRACE(name);
        const Bytes& bytes = golden.at(name);
        EXPECT_EQ(sim::EncodeFrame(frame), bytes);
        sim::SimFrame decoded;
        ASSERT_TRUE(sim::DecodeFrame(bytes.data(), bytes.size(), decoded));
        // Encoding the decoded frame again compares the fields that reach the wire without needing
        // an equality operator for the frame.
        EXPECT_EQ(sim::EncodeFrame(decoded), bytes);
        Bytes broken = bytes;
        // A single flipped bit in the second to last byte must be enough for the decoder to refuse
        // the frame.
        broken[broken.size() - 2] ^= 1;
        EXPECT_FALSE(sim::DecodeFrame(broken.data(), broken.size(), decoded));
    }
}

// Talks to the simulated processor directly through its HID backend, one request and one answer at
// a time, with no worker thread and a virtual clock.
class SimProcessorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Done in SetUp rather than the constructor because a fatal ASSERT returns from its
        // function, which a constructor does not permit.
        ResetProgramState();
        backend.AddDevice("/dev/sim", processor);
        device = backend.Open("/dev/sim");
        ASSERT_TRUE(device);
    }
    // Sends one production-built request; returns the decoded answer.
    bool Ask(std::unique_ptr<CSendData> request, sim::SimFrame& answer)
    {
        HidReport out{};
        // Takes a single report, so a request passed to Ask has to fit into one.
        request->NextReport(out);
        device->SendOutputReport(out.data());
        HidReport in{};
        device->GetInputReport(in.data());
        // Skips the leading report byte, as the frame starts at position 1. The results of sending
        // and receiving are not checked; what counts is whether the answer decodes.
        return sim::DecodeFrame(in.data() + 1, HID_REPORT_DATA, answer);
    }

    CVirtualClock clock;
    sim::CSimProcessor processor{clock};
    sim::CSimHidBackend backend;
    std::unique_ptr<IHidDevice> device;
};

TEST_F(SimProcessorTest, StoreThenRecallAndReadBack)
{
    sim::SimFrame answer;
    // Store live output 4 into preset 3, then change the live set.
    OutputBlockOf(g_CurImage, 4)[10] = 0x3C;
    ASSERT_TRUE(Ask(BuildBlockFrame(3, TYPE_OUTPUT, 4, LIVE_BLOCK, PRESET_EFFECT), answer));
    EXPECT_EQ(answer.command, sim::kAck);
    // The live value now differs from the stored one, 0x01 against 0x3C, so each later check can
    // tell which copy was answered.
    OutputBlockOf(g_CurImage, 4)[10] = 0x01;
    ASSERT_TRUE(Ask(BuildBlockFrame(0, TYPE_OUTPUT, 4, LIVE_BLOCK, PRESET_EFFECT), answer));

    // Read-to-store of preset 3 answers the stored block and recalls nothing.
    ASSERT_TRUE(Ask(BuildReadFrame(3, TYPE_OUTPUT, 4, STORED_BLOCK), answer));
    EXPECT_EQ(answer.command, sim::kData);
    EXPECT_EQ(answer.index, READ_TO_STORE);
    ASSERT_EQ(answer.payload.size(), 296u);
    EXPECT_EQ(answer.payload[10], 0x3C);
    // Reading the stored block must leave the live set alone, so 0x01 is still there, at byte 10
    // of the fifth output block.
    EXPECT_EQ(processor.Memory().live[sim::kOutputAt + 4 * sim::kOutputSize + 10], 0x01);

    // A live read of slot 3 recalls it into the live set.
    ASSERT_TRUE(Ask(BuildReadFrame(3, TYPE_OUTPUT, 4, LIVE_BLOCK), answer));
    EXPECT_EQ(answer.index, 0);
    EXPECT_EQ(answer.payload[10], 0x3C);
    EXPECT_EQ(processor.Memory().live[sim::kOutputAt + 4 * sim::kOutputSize + 10], 0x3C);

    // An item write changes one item of the live block.
    SetU16(ItemOf(OutputBlockOf(g_CurImage, 1), 7).data(), 1234);
    ASSERT_TRUE(Ask(BuildItemFrame(TYPE_OUTPUT, 1, 7), answer));
    // Items take 8 bytes each, so item 7 starts at 7 * 8 = 56 within the block of output 1.
    EXPECT_EQ(GetU16(processor.Memory().live.data() + sim::kOutputAt + sim::kOutputSize + 56), 1234);

    // System blocks, names and identification.
    g_SysBlock[SB_CHANNEL_TYPES + 3] = 17;
    // The write takes its data from the program's block and the read asks the processor for it, so
    // the 17 has made the round trip.
    ASSERT_TRUE(Ask(BuildSystemFrame(0, SYS_CHANNEL_TYPES), answer));
    ASSERT_TRUE(Ask(BuildSystemReadFrame(0, SYS_CHANNEL_TYPES, 1), answer));
    ASSERT_EQ(answer.payload.size(), 12u);
    EXPECT_EQ(answer.payload[3], 17);
    ASSERT_TRUE(Ask(BuildSystemReadFrame(0, SYS_DEVICE_ID, 1), answer));
    EXPECT_EQ(std::string(answer.payload.begin(), answer.payload.end()), sim::kDeviceIdText);
}

TEST_F(SimProcessorTest, RestartsAfterFirmwareCode176)
{
    processor.SetRestartTime(std::chrono::seconds(2));
    FrameHeader header;
    header.type = TYPE_SYSTEM;
    header.channel = 176;
    sim::SimFrame answer;
    ASSERT_TRUE(Ask(BuildFrame(header, Bytes(8, 0)), answer));
    // The restart request is still acknowledged; the processor disappears after answering.
    EXPECT_EQ(answer.command, sim::kAck);
    EXPECT_FALSE(processor.IsPresent());
    EXPECT_TRUE(backend.Enumerate().empty());
    HidReport report{};
    EXPECT_FALSE(device->SendOutputReport(report.data()));
    // The clock is virtual, so the two seconds pass without real waiting.
    clock.SleepFor(std::chrono::seconds(2));
    EXPECT_TRUE(processor.IsPresent());
    EXPECT_FALSE(device->SendOutputReport(report.data())) << "a handle of the old boot stays dead";
    // Presence alone does not revive a handle, so a caller has to open the device again after a
    // restart.
    auto reopened = backend.Open("/dev/sim");
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(reopened->SendOutputReport(report.data()));
}

TEST_F(SimProcessorTest, WrongIdentificationAndOutOfRangeAddressing)
{
    // Both rules match any request and apply once. The first request gets the wrong identification
    // and leaves the second rule for the next one, which is asked for output 2 and answered as 10.
    processor.AddRule({sim::SimFault::WrongId, {}, 1, 0});
    processor.AddRule({sim::SimFault::BadChannel, {}, 1, 0});
    sim::SimFrame answer;
    ASSERT_TRUE(Ask(BuildSystemReadFrame(0, SYS_DEVICE_ID, 1), answer));
    // Compares the first 15 characters, the length of the expected text.
    EXPECT_NE(std::string(answer.payload.begin(), answer.payload.begin() + 15), "KRM-810-31EQ-V3");
    ASSERT_TRUE(Ask(BuildReadFrame(0, TYPE_OUTPUT, 2, LIVE_BLOCK), answer));
    EXPECT_EQ(answer.channel, 10);
}

}  // namespace
