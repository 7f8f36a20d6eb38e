// The frames of a firmware update, as the sequence queues them, and the loading of
// firmware files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/FirmwareTestRig.h"

namespace {

// Values copied out of a queued item, so that a test can still inspect the frame after RemoveHead
// has taken it off the queue.
struct QueuedFrame {
    int code;
    // Position within one NextUpgradeStep call, counted from 1; the end frame repeats the position
    // of the last data packet.
    int batchPos;
    // Size of the whole frame: the payload plus 14 bytes in front of it, a check byte and an end
    // byte. A 296-byte payload gives 312.
    int length;
    std::vector<std::uint8_t> payload;
};

// Drives the sequence as the firmware write does: whenever the queue is empty it asks
// for the next frames; every frame is then taken off as if acknowledged.
std::vector<QueuedFrame> RunSequence(CUpgradeSequence& sequence, CKTVCommand& command, int* idleRounds = nullptr)
{
    std::vector<QueuedFrame> frames;
    // The upper bound only keeps a sequence that never goes idle from hanging the test; normally
    // the break below ends the loop.
    for (int round = 0; round < 10000; ++round) {
        sequence.NextUpgradeStep(command);
        if (command.GetCount() == 0) {
            if (idleRounds)
                ++*idleRounds;
            // The first call after a load queues nothing, so an empty queue in round 0 does not
            // yet mean the end. From round 1 on it does.
            if (round > 0)
                break;
        }
        while (CSendData* head = command.GetHead()) {
            const std::uint8_t* bytes = head->GetFrame();
            // The payload length is stored low byte first: 296 is 0x0128, so byte 12 holds 0x28
            // and byte 13 holds 0x01.
            const int n = bytes[12] | (bytes[13] << 8);
            frames.push_back({head->GetCommand(), head->GetBatchPos(), head->GetLength(),
                              std::vector<std::uint8_t>(bytes + 14, bytes + 14 + n)});
            command.RemoveHead();
        }
    }
    return frames;
}

// Reduces the frames to their command codes, so that a test can compare the order of a whole
// update in one line.
std::vector<int> Codes(const std::vector<QueuedFrame>& frames)
{
    std::vector<int> codes;
    for (const QueuedFrame& f : frames)
        codes.push_back(f.code);
    return codes;
}

// Owns the sequence and the queue it fills. Load takes an image through the whole path: write it
// to a file, load that file, then drain every frame the sequence produces.
class UpgradeSequenceTest : public ::testing::Test {
protected:
    std::vector<QueuedFrame> Load(const std::string& name, const std::vector<std::uint8_t>& image)
    {
        // LoadFirmwareFile takes no argument; it reads the path from this global, which therefore
        // has to be set first.
        g_strFirmwarePath = rig.WriteFile(name, image);
        EXPECT_EQ(sequence.LoadFirmwareFile(), 1);
        return RunSequence(sequence, command);
    }

    FirmwareRig rig;
    CUpgradeSequence sequence;
    CKTVCommand command;
};

TEST_F(UpgradeSequenceTest, ProcessorImageOfOneFullPacket)
{
    std::vector<std::uint8_t> image = CountingImage(296);
    // The first four bytes are not all the same, so the header frame's payload of 8, 8, 8, 8 can
    // only come from repeating the first byte, not from copying four.
    image[0] = 0x08, image[1] = 0x00, image[2] = 0x50, image[3] = 0x00;
    const auto frames = Load("one.MVA", image);
    ASSERT_EQ(Codes(frames), (std::vector<int>{176, 177, 178, 179}));
    EXPECT_EQ(frames[0].payload, std::vector<std::uint8_t>(16, 0));
    EXPECT_EQ(frames[0].length, 32);
    EXPECT_EQ(frames[1].payload, (std::vector<std::uint8_t>{8, 8, 8, 8})) << "the first byte four times";
    EXPECT_EQ(frames[1].length, 20);
    EXPECT_EQ(frames[2].payload, image) << "no fill, and the header did not consume the image";
    EXPECT_EQ(frames[2].length, 312);
    EXPECT_EQ(frames[3].payload, std::vector<std::uint8_t>{CUpgradeSequence::FirmwareChecksum(image)});
    EXPECT_EQ(frames[3].length, 17);
    // Positions count up from 1 within the call; the end frame shares the last packet's.
    EXPECT_EQ(frames[0].batchPos, 1);
    EXPECT_EQ(frames[1].batchPos, 2);
    EXPECT_EQ(frames[2].batchPos, 3);
    EXPECT_EQ(frames[3].batchPos, 3);
    EXPECT_EQ(sequence.GetDspStep(), CUpgradeSequence::STEP_FINISHED);
}

TEST_F(UpgradeSequenceTest, ProcessorImageOneByteOverAPacketFillsTheLastWith0xFF)
{
    // 297 is 296 + 1: the second data packet carries one image byte and 295 bytes of fill.
    const std::vector<std::uint8_t> image = CountingImage(297);
    const auto frames = Load("two.MVA", image);
    ASSERT_EQ(Codes(frames), (std::vector<int>{176, 177, 178, 178, 179}));
    EXPECT_EQ(frames[2].payload, std::vector<std::uint8_t>(image.begin(), image.begin() + 296));
    std::vector<std::uint8_t> last(296, 0xFF);
    last[0] = image[296];
    EXPECT_EQ(frames[3].payload, last);
    EXPECT_EQ(frames[2].length, 312);
    EXPECT_EQ(frames[3].length, 312);
    EXPECT_EQ(frames[3].batchPos, 1) << "a later call counts from 1 again";
    EXPECT_EQ(frames[4].batchPos, 1);
}

TEST_F(UpgradeSequenceTest, ControllerImageOfFortyNineBytes)
{
    // 49 is 48 + 1, so the controller image also needs a second, filled packet. Its frames are 48
    // + 16 = 64 bytes long, and its header frame carries sixteen zeros where the processor's
    // carries four image bytes.
    const std::vector<std::uint8_t> image = CountingImage(49);
    const auto frames = Load("hand.contr", image);
    ASSERT_EQ(Codes(frames), (std::vector<int>{224, 225, 226, 226, 227}));
    EXPECT_EQ(frames[0].payload, std::vector<std::uint8_t>(16, 0));
    EXPECT_EQ(frames[1].payload, std::vector<std::uint8_t>(16, 0));
    EXPECT_EQ(frames[2].payload, std::vector<std::uint8_t>(image.begin(), image.begin() + 48));
    std::vector<std::uint8_t> last(48, 0xFF);
    last[0] = image[48];
    EXPECT_EQ(frames[3].payload, last);
    EXPECT_EQ(frames[3].length, 64);
    EXPECT_EQ(frames[4].payload, std::vector<std::uint8_t>{CUpgradeSequence::FirmwareChecksum(image)});
    // The first productive call queues start, header and first packet as 1, 2, 3. The last packet
    // comes from a later call at position 1, and the end frame repeats that 1.
    EXPECT_EQ((std::vector<int>{frames[0].batchPos, frames[1].batchPos, frames[2].batchPos, frames[3].batchPos,
                                frames[4].batchPos}),
              (std::vector<int>{1, 2, 3, 1, 1}));
}

TEST_F(UpgradeSequenceTest, FirstRoundAfterLoadingQueuesNothing)
{
    g_strFirmwarePath = rig.WriteFile("idle.MVA", CountingImage(10));
    ASSERT_EQ(sequence.LoadFirmwareFile(), 1);
    sequence.NextUpgradeStep(command);
    EXPECT_EQ(command.GetCount(), 0);
    sequence.NextUpgradeStep(command);
    // Ten bytes fit in one packet, so a single call queues the start, header, data and end frames
    // together.
    EXPECT_EQ(command.GetCount(), 4);
}

TEST_F(UpgradeSequenceTest, EveryFrameIsASystemWriteToAddressOne)
{
    const std::vector<std::uint8_t> payload = {1, 2, 3};
    const std::unique_ptr<CSendData> item = CUpgradeSequence::BuildUpgradeFrame(UPG_DSP_DATA, payload, 7);
    ASSERT_TRUE(item);
    const std::vector<std::uint8_t> frame(item->GetFrame(), item->GetFrame() + item->GetLength());
    // A2 A2 A2 A3, B3, address 1, slot 0, type 4, code, index 0, linked 0, 0, length 3.
    const std::vector<std::uint8_t> head = {0xA2, 0xA2, 0xA2, 0xA3, 0xB3, 1, 0, 4, 178, 0, 0, 0, 3, 0, 1, 2, 3};
    EXPECT_EQ(std::vector<std::uint8_t>(frame.begin(), frame.begin() + 17), head);
    std::uint8_t check = 0;
    // The check byte is the XOR from byte 4, just after the four lead bytes, through the last
    // payload byte. Here B3, 1, 4 and B2 give 04, the length byte 3 makes it 07, and the payload
    // 1, 2, 3 cancels itself out, leaving 07.
    for (std::size_t i = 4; i < 17; ++i)
        check ^= frame[i];
    EXPECT_EQ(frame[17], check);
    EXPECT_EQ(frame[18], 0xAA);
    EXPECT_EQ(item->GetCommand(), UPG_DSP_DATA);
    EXPECT_EQ(item->GetBatchPos(), 7);
}

TEST(FirmwareChecksumTest, SeedXorEveryByteFromTheFifth)
{
    const std::vector<std::uint8_t> six = {1, 2, 3, 4, 5, 6};
    // The first four bytes are skipped: the seed 0x12 XOR 5 is 0x17, and XOR 6 is 0x11. With four
    // bytes or fewer nothing is mixed in and the seed itself is the result, as the next check
    // shows.
    EXPECT_EQ(CUpgradeSequence::FirmwareChecksum(six), 0x11);
    const std::vector<std::uint8_t> four = {0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(CUpgradeSequence::FirmwareChecksum(four), 0x12);
}

// ---- loading ----------------------------------------------------------------------------------

struct LoadCase {
    const char* name;
    std::size_t size;
    bool write;  // false: no such file
    int result;
    int dspLoaded;
    int ctrlLoaded;
    // Whole chunks in the file plus 6, with the division rounding down: 1000 / 296 + 6 is 9 and
    // 100 / 48 + 6 is 8. A refused file that could be opened leaves 0.
    int packetCount;
    std::vector<std::string> notices;
};

const char* const kWrongType = "升级文件类型错误！";
// Shown when a controller image loads successfully; a processor image loads without any notice.
const char* const kWarning =
    "          手控器升级之前请断开蓝牙、退出U盘，\n    并且升级过程中请勿触碰任何设备防止断电！！！";

TEST_F(UpgradeSequenceTest, FileChecks)
{
    // The type is the text after the last point, compared with exact case: "mva" and "CONTR" are
    // refused, and "fw.MVA.bak" counts as "bak".
    const std::vector<LoadCase> cases = {
        {"fw.MVA", 1000, true, 1, 1, 0, 1000 / 296 + 6, {}},
        {"fw.mva", 1000, true, 0, 0, 0, 0, {kWrongType}},
        {"fw.Mva", 10, true, 0, 0, 0, 0, {kWrongType}},
        {"fw.contr", 100, true, 1, 0, 1, 100 / 48 + 6, {kWarning}},
        {"fw.CONTR", 100, true, 0, 0, 0, 0, {kWrongType}},
        {"fw.bin", 100, true, 0, 0, 0, 0, {kWrongType}},
        {"MVA", 100, true, 1, 1, 0, 100 / 296 + 6, {}},  // no point: the whole name counts
        {"fw.MVA.bak", 100, true, 0, 0, 0, 0, {kWrongType}},
        {"empty.MVA", 0, true, 0, 0, 0, 0, {"Hex File error!"}},
        {"empty.contr", 0, true, 0, 0, 0, 0, {"Hex File error!"}},
        {"missing.MVA", 0, false, 0, 0, 0, 0, {"Hex File error!"}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A previous good load must not survive a failed one.
        g_strFirmwarePath = rig.WriteFile("good.MVA", CountingImage(300));
        ASSERT_EQ(sequence.LoadFirmwareFile(), 1);
        // The rig is shared by all cases, so notices of earlier loads have to go before this
        // case's list is compared.
        rig.notices.clear();

        g_strFirmwarePath = c.write ? rig.WriteFile(c.name, CountingImage(c.size)) : (rig.dir / c.name).string();
        const std::string chosen = g_strFirmwarePath;
        EXPECT_EQ(sequence.LoadFirmwareFile(), c.result);
        EXPECT_EQ(rig.notices, c.notices);
        // The two kinds of failure differ. A file that opens but is refused clears the image
        // loaded before it, while a file that cannot be opened leaves that image in place and
        // clears only the path.
        if (c.write) {
            EXPECT_EQ(g_strFirmwarePath, chosen);
            EXPECT_EQ(sequence.IsDspImageLoaded(), c.dspLoaded);
            EXPECT_EQ(sequence.IsCtrlImageLoaded(), c.ctrlLoaded);
            EXPECT_EQ(sequence.GetPacketCount(), c.packetCount);
            CKTVCommand queue;
            EXPECT_EQ(RunSequence(sequence, queue).empty(), c.result == 0) << "a refused file queues nothing";
        } else {
            EXPECT_EQ(g_strFirmwarePath, "") << "the path of a file that does not open is forgotten";
            EXPECT_EQ(sequence.IsDspImageLoaded(), 1) << "nothing else changes";
        }
    }
}

TEST_F(UpgradeSequenceTest, AnImageLoadsUpToThePacketCountTheUpdateCanShow)
{
    struct SizeCase {
        const char* name;
        int chunk;
    };
    for (const SizeCase& c : {SizeCase{"fw.MVA", DSP_CHUNK}, SizeCase{"fw.contr", CTRL_CHUNK}}) {
        SCOPED_TRACE(c.name);
        // A count of 0xFFFF means that size / chunk is 65529, since 6 is added to the quotient.
        // The size tried here is the last one accepted; one byte more is refused.
        const std::size_t largest = LargestFirmwareImage(c.chunk);
        // Files of that size hold nothing but zeros: they take no room on the disk.
        g_strFirmwarePath = rig.WriteFile(c.name, {});
        std::filesystem::resize_file(g_strFirmwarePath, largest);
        ASSERT_EQ(sequence.LoadFirmwareFile(), 1);
        EXPECT_EQ(sequence.GetPacketCount(), 0xFFFF);

        rig.notices.clear();
        std::filesystem::resize_file(g_strFirmwarePath, largest + 1);
        EXPECT_EQ(sequence.LoadFirmwareFile(), 0);
        EXPECT_EQ(rig.notices, std::vector<std::string>{"Hex File error!"});
        // Neither flag may be left over from the good load just before.
        EXPECT_EQ(sequence.IsDspImageLoaded() + sequence.IsCtrlImageLoaded(), 0);
        EXPECT_TRUE(RunSequence(sequence, command).empty()) << "a refused file queues nothing";
    }
}

TEST_F(UpgradeSequenceTest, FileMessagesFollowTheLanguage)
{
    g_bChinese = 1;
    g_strFirmwarePath = (rig.dir / "none.MVA").string();
    EXPECT_EQ(sequence.LoadFirmwareFile(), 0);
    // The wrong-type notice has the same text in both languages, so only the message for a file
    // that cannot be read changes with the flag.
    g_strFirmwarePath = rig.WriteFile("none.mva", CountingImage(4));
    EXPECT_EQ(sequence.LoadFirmwareFile(), 0);
    EXPECT_EQ(rig.notices, (std::vector<std::string>{"固件文件错误!", kWrongType}));
}

}  // namespace
