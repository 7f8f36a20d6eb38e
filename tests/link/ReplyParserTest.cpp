// The reply parser over chunked input, what it stores where, and what it posts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "link/DeviceMessages.h"
#include "support/LinkTestRig.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Frame(std::uint8_t kind, int type, int channel, Bytes payload = {}, int slot = 0, int index = 0)
{
    sim::SimFrame f;
    f.command = kind;
    f.slot = std::uint8_t(slot);
    f.type = std::uint8_t(type);
    f.channel = std::uint8_t(channel);
    f.index = std::uint8_t(index);
    f.payload = std::move(payload);
    return sim::EncodeFrame(f);
}

Bytes Ack()
{
    return Frame(sim::kAck, TYPE_OUTPUT, 3);
}

Bytes Cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A report whose frame bytes start with `bytes` (the rest zero).
HidReport ReportOf(const Bytes& bytes)
{
    HidReport report{};
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), HID_REPORT_DATA), report.begin() + 1);
    return report;
}

// A report whose frame bytes end with `bytes`: a frame that starts in a report's last
// bytes and goes on in the next one.
HidReport TailReportOf(const Bytes& bytes)
{
    HidReport report{};
    std::copy(bytes.begin(), bytes.end(), report.end() - bytes.size());
    return report;
}

class ReplyParserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        command.SetOwner(&posts);
    }
    void QueueHead() { command.AddCommand(BuildItemFrame(TYPE_OUTPUT, 3, 5)); }
    int Feed(const Bytes& bytes)
    {
        HidReport report = ReportOf(bytes);
        return command.ReceiveHid(report);
    }
    // Queues a read head, feeds one data reply, returns whether it was accepted.
    int FeedData(int type, int channel, Bytes payload, int slot = 0, int index = 0)
    {
        command.RemoveAll();
        command.AddCommand(BuildReadFrame(0, TYPE_OUTPUT, 0, LIVE_BLOCK));
        return Feed(Frame(sim::kData, type, channel, std::move(payload), slot, index));
    }

    CPostRecorder posts;
    CKTVCommand command;
};

struct ChunkCase {
    const char* name;
    std::vector<HidReport> reports;
    int acceptedAt;  // the report that completes a valid frame, -1 for none
};

TEST_F(ReplyParserTest, AssemblesFramesFromChunkedReports)
{
    const Bytes ack = Ack();
    Bytes badXor = ack;
    badXor[badXor.size() - 2] ^= 0x01;
    Bytes badEnd = ack;
    badEnd.back() = 0xAB;
    Bytes single = Cat({0xEE}, Bytes(ack.begin() + 4, ack.end()));
    Bytes tooLong = ack;
    tooLong[12] = 0x90;  // claims 400 payload bytes
    tooLong[13] = 0x01;
    const Bytes junk = {0x00, 0x13, 0xA2, 0xA2, 0x07, 0xA2, 0x55};

    const ChunkCase cases[] = {
        {"whole frame", {ReportOf(ack)}, 0},
        {"frame split over two reports",
         {TailReportOf(Bytes(ack.begin(), ack.begin() + 7)), ReportOf(Bytes(ack.begin() + 7, ack.end()))},
         1},
        {"single 0xEE start", {ReportOf(single)}, 0},
        {"0xEE after junk", {ReportOf(Cat(junk, single))}, 0},
        {"four 0xA2 before 0xA3 start nothing", {ReportOf(Cat({0xA2}, ack))}, -1},
        {"bad checksum", {ReportOf(badXor)}, -1},
        {"bad end byte", {ReportOf(badEnd)}, -1},
        {"bad checksum, then a good frame", {ReportOf(badXor), ReportOf(ack)}, 1},
        {"garbage before the start", {ReportOf(Cat(junk, ack))}, 0},
        {"length beyond the buffer, then a good frame", {ReportOf(tooLong), ReportOf(ack)}, 1},
        {"a split frame padded with zeros does not survive",
         {ReportOf(Bytes(ack.begin(), ack.begin() + 7)), ReportOf(Bytes(ack.begin() + 7, ack.end()))},
         -1},
    };
    for (const ChunkCase& c : cases) {
        SCOPED_TRACE(c.name);
        command.RemoveAll();
        QueueHead();
        for (std::size_t i = 0; i < c.reports.size(); ++i) {
            HidReport report = c.reports[i];
            EXPECT_EQ(command.ReceiveHid(report), int(i) == c.acceptedAt ? 1 : 0) << "report " << i;
        }
        // The acknowledgement retires the head exactly when a frame was accepted.
        EXPECT_EQ(command.GetCount(), c.acceptedAt >= 0 ? 0 : 1);
    }
}

TEST_F(ReplyParserTest, EverySplitPointOfOneFrameCompletesInTheSecondReport)
{
    const Bytes reply = Frame(sim::kData, TYPE_SYSTEM, SYS_STATUS, {0x20, 0x01, 0x02, 0, 0, 0, 0, 0});
    for (std::size_t cut = 1; cut < reply.size(); ++cut) {
        SCOPED_TRACE(cut);
        command.RemoveAll();
        QueueHead();
        HidReport first = TailReportOf(Bytes(reply.begin(), reply.begin() + cut));
        HidReport second = ReportOf(Bytes(reply.begin() + cut, reply.end()));
        EXPECT_EQ(command.ReceiveHid(first), 0);
        EXPECT_EQ(command.ReceiveHid(second), 1);
        EXPECT_EQ(command.GetReplyKind(), REPLY_DATA);
        EXPECT_EQ(command.GetPayloadLength(), 8);
    }
}

TEST_F(ReplyParserTest, ReportIsClearedOnceParsed)
{
    QueueHead();
    QueueHead();
    HidReport report = ReportOf(Ack());
    EXPECT_EQ(command.ReceiveHid(report), 1);
    EXPECT_EQ(command.ReceiveHid(report), 0);
    EXPECT_EQ(command.GetCount(), 1);
}

TEST_F(ReplyParserTest, ReplyKindsActOnTheHead)
{
    // Send again: the head stays and goes out again from its first byte.
    QueueHead();
    CSendData* head = command.GetHead();
    while (head->NextReport()) {
    }
    ASSERT_EQ(head->GetSendOffset(), head->GetLength());
    EXPECT_EQ(Feed(Frame(sim::kResend, TYPE_OUTPUT, 3)), 1);
    ASSERT_EQ(command.GetCount(), 1);
    EXPECT_EQ(command.GetHead()->GetSendOffset(), 0);

    // An unknown reply kind is accepted and changes nothing.
    EXPECT_EQ(Feed(Frame(0x70, TYPE_OUTPUT, 3)), 1);
    EXPECT_EQ(command.GetCount(), 1);

    // An acknowledgement with an empty queue neither fails nor changes anything.
    command.RemoveAll();
    EXPECT_EQ(Feed(Ack()), 1);
    EXPECT_EQ(command.GetCount(), 0);
}

TEST_F(ReplyParserTest, EmptyDataReplyStopsTrafficAndKeepsTheHead)
{
    EXPECT_EQ(FeedData(TYPE_OUTPUT, 0, {}), 1);
    EXPECT_EQ(g_bNoDataReply.load(), 1);
    EXPECT_EQ(command.GetCount(), 1);
    ASSERT_EQ(posts.Posts().size(), 1u);
    EXPECT_EQ(posts.Posts()[0].message, WM_DEVICE_NO_DATA);
}

struct StoreCase {
    const char* name;
    int type, channel, slot, index;
    std::uint8_t* target;  // where the payload must land; null: nothing may change
    unsigned message;      // expected post, 0 for none
    WPARAM_T wParam;
};

// How many bytes of `now` differ from `before` outside [keep, keep + n): the device images
// are plain byte arrays, so each is compared as the bytes it is.
template <class Image>
std::size_t ChangedOutside(const Image& now, const Image& before, const std::uint8_t* keep, std::size_t n)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(&now);
    const auto* q = reinterpret_cast<const std::uint8_t*>(&before);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < sizeof(Image); ++i)
        if (p[i] != q[i] && !(p + i >= keep && p + i < keep + n))
            ++changed;
    return changed;
}

// The bytes a block reply stores: output blocks the 296 it carries, input blocks 112,
// effect blocks 152.
std::size_t StoredSize(int type)
{
    return type == TYPE_OUTPUT ? 296 : type == TYPE_EFFECT ? 152 : 112;
}

TEST_F(ReplyParserTest, DataRepliesGoWhereTheirAddressSaysAndOnlyThere)
{
    const int rts = READ_TO_STORE;
    const StoreCase cases[] = {
        {"live output 2", TYPE_OUTPUT, 2, 0, rts, OutputBlockOf(g_CurImage, 2).data(), 0, 0},
        {"live output 7 ends the read-back", TYPE_OUTPUT, 7, 0, rts, OutputBlockOf(g_CurImage, 7).data(),
         WM_LIVE_SETTINGS_READ, 0},
        {"recall of preset 4", TYPE_OUTPUT, 7, 4, 0, OutputBlockOf(g_CurImage, 7).data(), WM_LIVE_SETTINGS_READ, 4},
        {"stored preset 3, output 7, posts nothing", TYPE_OUTPUT, 7, 3, rts, OutputBlockOf(*StoredPreset(3), 7).data(),
         0, 0},
        {"stored preset 6, output 7, ends the bank", TYPE_OUTPUT, 7, 6, rts, OutputBlockOf(*StoredPreset(6), 7).data(),
         WM_PRESET_STORE_READ, 6},
        {"microphone of preset 20", TYPE_MIC, 0, 20, rts, MicBlockOf(*StoredPreset(20)).data(), 0, 0},
        {"music, channel byte 2", TYPE_MUSIC, 2, 0, rts, MusicBlockOf(g_CurImage).data(), 0, 0},
        {"effect of stored preset 3", TYPE_EFFECT, 0, 3, rts, EffectBlockOf(*StoredPreset(3)).data(), 0, 0},
        {"effect of stored preset 20", TYPE_EFFECT, 0, 20, rts, EffectBlockOf(*StoredPreset(20)).data(), 0, 0},
        {"live effect", TYPE_EFFECT, 0, 0, rts, EffectBlockOf(g_CurImage).data(), 0, 0},
        {"effect preset 40", TYPE_EFFECT, 0, 40, rts, EffectBlockOf(*StoredEffectPreset(40)).data(),
         WM_EFFECT_STORE_READ, 40},
        {"effect preset 25 recalled", TYPE_EFFECT, 0, 25, 0, EffectBlockOf(g_CurImage).data(), WM_EFFECT_PRESET_READ,
         25},
        {"output channel 8", TYPE_OUTPUT, 8, 0, rts, nullptr, 0, 0},
        {"output of slot 21", TYPE_OUTPUT, 0, 21, rts, nullptr, 0, 0},
        {"recall of slot 21", TYPE_OUTPUT, 7, 21, 0, nullptr, 0, 0},
        {"microphone on channel 1", TYPE_MIC, 1, 0, rts, nullptr, 0, 0},
        {"music on channel 0", TYPE_MUSIC, 0, 0, rts, nullptr, 0, 0},
        {"effect of slot 41", TYPE_EFFECT, 0, 41, rts, nullptr, 0, 0},
        {"name of slot 21", TYPE_SYSTEM, SYS_PRESET_NAME, 21, 0, nullptr, 0, 0},
        {"data type 5", 5, 0, 0, 0, nullptr, 0, 0},
    };
    const Bytes payload(296, 0x5A);
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        posts.Clear();
        const PresetImage live = g_CurImage;
        const auto presets = g_PresetImage;
        const auto effects = g_EffectPreset;

        EXPECT_EQ(FeedData(c.type, c.channel, payload, c.slot, c.index), 1);
        const auto postsSeen = posts.Posts();
        if (c.target) {
            const std::size_t n = StoredSize(c.type);
            EXPECT_EQ(std::count(c.target, c.target + n, 0x5A), std::ptrdiff_t(n));
            EXPECT_EQ(ChangedOutside(g_CurImage, live, c.target, n), 0u) << "the live set";
            EXPECT_EQ(ChangedOutside(g_PresetImage, presets, c.target, n), 0u) << "the stored presets";
            EXPECT_EQ(ChangedOutside(g_EffectPreset, effects, c.target, n), 0u) << "the effect presets";
            EXPECT_EQ(command.GetCount(), 0);
        } else {
            EXPECT_EQ(g_CurImage, live);
            EXPECT_EQ(g_PresetImage, presets);
            EXPECT_EQ(g_EffectPreset, effects);
            EXPECT_EQ(command.GetCount(), 1) << "an unstored reply keeps its head";
        }
        if (c.message) {
            ASSERT_EQ(postsSeen.size(), 1u);
            EXPECT_EQ(postsSeen[0].message, c.message);
            EXPECT_EQ(postsSeen[0].wParam, c.wParam);
        } else {
            EXPECT_TRUE(postsSeen.empty());
        }
    }
}

TEST_F(ReplyParserTest, BlockPayloadsAreCutToTheirTarget)
{
    // An output block reply carries 296 bytes; a longer one must not reach the next block.
    // Such a frame exceeds one report, so it comes in as one chunk of another transport.
    const std::uint8_t nextBlock = OutputBlockOf(g_CurImage, 3)[0];
    command.AddCommand(BuildReadFrame(0, TYPE_OUTPUT, 2, LIVE_BLOCK));
    const Bytes reply = Frame(sim::kData, TYPE_OUTPUT, 2, Bytes(310, 0x77), 0, READ_TO_STORE);
    EXPECT_EQ(command.AssembleFrame(reply.data(), int(reply.size())), 1);
    EXPECT_EQ(OutputBlockOf(g_CurImage, 2)[297], 0x77);
    EXPECT_EQ(OutputBlockOf(g_CurImage, 3)[0], nextBlock);
}

TEST_F(ReplyParserTest, SystemRepliesCopyOnlyWhatTheyCarry)
{
    // Identification: a short text leaves no trace of the old one.
    std::memcpy(g_DeviceIdText.data(), "KRM-810-31EQ-V3.5", 17);
    EXPECT_EQ(FeedData(TYPE_SYSTEM, SYS_DEVICE_ID, {'A', 'B', 'C'}), 1);
    EXPECT_EQ(std::string(g_DeviceIdText.data()), "ABC");
    EXPECT_EQ(g_DeviceIdText[16], 0);
    EXPECT_EQ(posts.Of(WM_DEVICE_ID_READ).size(), 1u);

    // A long identification keeps 17 bytes and the terminator.
    EXPECT_EQ(FeedData(TYPE_SYSTEM, SYS_DEVICE_ID, Bytes(30, 'X')), 1);
    EXPECT_EQ(std::string(g_DeviceIdText.data()), std::string(17, 'X'));

    // Name: the first 13 characters, then two spaces; byte 15 untouched.
    std::uint8_t* name = StoredPreset(2)->data() + IMG_NAME;
    name[15] = 0x42;
    const std::string letters = "ABCDEFGHIJKLMNO";
    EXPECT_EQ(FeedData(TYPE_SYSTEM, SYS_PRESET_NAME, Bytes(letters.begin(), letters.end()), 2), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name), 15), "ABCDEFGHIJKLM  ");
    EXPECT_EQ(name[15], 0x42);
    // A short name zeroes the rest of its 13 characters.
    EXPECT_EQ(FeedData(TYPE_SYSTEM, SYS_PRESET_NAME, {'Z', 'Y'}, 2), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name), 15), std::string("ZY") + std::string(11, '\0') + "  ");
    EXPECT_EQ(posts.Of(WM_PRESET_NAME_READ).size(), 2u);

    // Master, channel types and extra levels land at their offsets of the system block.
    EXPECT_EQ(FeedData(TYPE_SYSTEM, SYS_CHANNEL_TYPES, Bytes(20, 9)), 1);
    EXPECT_EQ(g_SysBlock[SB_CHANNEL_TYPES + 11], 9);
    EXPECT_NE(g_SysBlock[SB_CHANNEL_TYPES + 12], 9);
    EXPECT_EQ(FeedData(TYPE_SYSTEM, SYS_EXTRA_LEVELS, Bytes(8, 7)), 1);
    EXPECT_EQ(g_SysBlock[SB_EXTRA_LEVELS + 7], 7);
    EXPECT_EQ(FeedData(TYPE_SYSTEM, SYS_AUX, Bytes(8, 6)), 1);
    EXPECT_EQ(g_SysAux[7], 6);
    EXPECT_EQ(posts.Of(WM_SYS_AUX_READ).size(), 1u);
}

struct StatusCase {
    const char* name;
    int volume, mute, source;  // the device's values
    Bytes payload;             // empty: volume, mute, source
    unsigned message;
    WPARAM_T wParam;
};

TEST_F(ReplyParserTest, StatusReplyPostsTheFirstDifferenceOnly)
{
    ResetProgramState();
    const int volume = GetU16(g_SysBlock.data() + SB_MASTER_VOLUME);
    const int mute = g_SysBlock[SB_MASTER_MUTE];
    const int source = g_InputSource;
    const StatusCase cases[] = {
        {"no difference", volume, mute, source, {}, 0, 0},
        {"source and volume differ", volume + 1, mute, source + 1, {}, WM_DEVICE_INPUT_SOURCE, WPARAM_T(source + 1)},
        {"volume and mute differ", volume + 2, mute ^ 1, source, {}, WM_DEVICE_MASTER_VOLUME, WPARAM_T(volume + 2)},
        {"mute differs", volume, mute ^ 1, source, {}, WM_DEVICE_MASTER_MUTE, WPARAM_T(mute ^ 1)},
        // A short reply counts the bytes it lacks as zero.
        {"one byte only",
         0,
         0,
         0,
         {std::uint8_t(volume)},
         source ? WM_DEVICE_INPUT_SOURCE
         : mute ? WM_DEVICE_MASTER_MUTE
                : 0u,
         0},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        posts.Clear();
        Bytes payload = c.payload;
        if (payload.empty())
            payload = {std::uint8_t(c.volume), std::uint8_t(c.mute), std::uint8_t(c.source), 0, 0, 0, 0, 0};
        EXPECT_EQ(FeedData(TYPE_SYSTEM, SYS_STATUS, payload), 1);
        const auto seen = posts.Posts();
        if (!c.message) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].message, c.message);
        EXPECT_EQ(seen[0].wParam, c.wParam);
        EXPECT_EQ(GetU16(g_SysBlock.data() + SB_MASTER_VOLUME), volume) << "the view stores, not the parser";
    }
}

// The poll's reply tells the state from before an edit made while it was under way:
// it must not bring the old volume back into the form, neither while a slider's master
// block waits for the poll nor while a typed one is queued behind it.
TEST_F(ReplyParserTest, AStatusReplyToAPollSentBeforeAnEditPostsNothing)
{
    const int volume = GetU16(g_SysBlock.data() + SB_MASTER_VOLUME);
    const Bytes older = {std::uint8_t(volume + 5), g_SysBlock[SB_MASTER_MUTE], std::uint8_t(g_InputSource.load()),
                         0, 0, 0, 0, 0};

    g_bMasterDirty = 1;
    EXPECT_EQ(FeedData(TYPE_SYSTEM, SYS_STATUS, older), 1);
    EXPECT_TRUE(posts.Posts().empty()) << "a master block marked for the poll";
    EXPECT_EQ(g_bMasterDirty.load(), 1);
    g_bMasterDirty = 0;

    command.RemoveAll();
    command.AddCommand(BuildReadFrame(0, TYPE_OUTPUT, 0, LIVE_BLOCK));
    command.AddCommand(BuildSystemFrame(0, SYS_MASTER));
    EXPECT_EQ(Feed(Frame(sim::kData, TYPE_SYSTEM, SYS_STATUS, older)), 1);
    EXPECT_TRUE(posts.Posts().empty()) << "a master block queued behind the poll";
    EXPECT_EQ(command.GetCount(), 1) << "the poll is answered, the edit still goes out";

    // Once the edit is out, the next poll reports the processor's own change.
    EXPECT_EQ(FeedData(TYPE_SYSTEM, SYS_STATUS, older), 1);
    ASSERT_EQ(posts.Posts().size(), 1u);
    EXPECT_EQ(posts.Posts()[0].message, WM_DEVICE_MASTER_VOLUME);
}

TEST_F(ReplyParserTest, BatchMarksMoveTheProgressAndEndTheTransfer)
{
    CProgressRecorder progress;
    g_pDisplayProgress = &progress;
    struct Mark {
        int pos;
        int readEnd, writeEnd, closeOnReply;
        int expectPos;
        LPARAM_T doneParam;  // -1: no WM_TRANSFER_DONE
    } marks[] = {
        {3, 0, 0, 0, 3, -1}, {0, 1, 0, 0, 3, -1},                      // position 0 moves nothing, even as a batch end
        {7, 1, 0, 0, 7, 0},  {8, 0, 1, 0, 8, 1},  {9, 0, 0, 1, 8, 0},  // close on reply: done at once, no move
    };
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.pos);
        posts.Clear();
        auto item = BuildItemFrame(TYPE_OUTPUT, 1, 1);
        item->SetInBatch(1);
        item->SetBatchPos(m.pos);
        item->SetReadBatchEnd(m.readEnd);
        item->SetWriteBatchEnd(m.writeEnd);
        item->SetCloseOnReply(m.closeOnReply);
        while (item->NextReport()) {
        }
        command.RemoveAll();
        command.AddCommand(std::move(item));
        EXPECT_EQ(Feed(Ack()), 1);
        EXPECT_EQ(progress.GetPos(), m.expectPos);
        const auto done = posts.Of(WM_TRANSFER_DONE);
        if (m.doneParam < 0) {
            EXPECT_TRUE(done.empty());
        } else {
            ASSERT_EQ(done.size(), 1u);
            EXPECT_EQ(done[0].lParam, m.doneParam);
        }
    }
    g_pDisplayProgress = nullptr;
}

// ---- the serial and socket feeds --------------------------------------------------------------

TEST_F(ReplyParserTest, SerialBytesAndSocketPiecesCompleteTheSameFrame)
{
    const Bytes reply = Cat({0x11, 0x22}, Ack());
    QueueHead();
    ClearCommFlags();
    for (std::size_t i = 0; i + 1 < reply.size(); ++i)
        ASSERT_EQ(command.ReceiveByte(reply[i]), 0) << i;
    EXPECT_EQ(g_CommFlags[1], 0) << "not complete before its last byte";
    EXPECT_EQ(command.ReceiveByte(reply.back()), 1);
    EXPECT_EQ(command.GetCount(), 0) << "the acknowledgement took the head";
    EXPECT_EQ(g_CommFlags[1], 0) << "and with it the serial sender's state";

    QueueHead();
    std::copy(reply.begin(), reply.end(), g_SocketRxBuf.begin());
    EXPECT_EQ(command.ReceiveSocket(int(reply.size())), 1);
    EXPECT_EQ(command.GetCount(), 0);
    EXPECT_TRUE(std::all_of(g_SocketRxBuf.begin(), g_SocketRxBuf.end(), [](std::uint8_t b) { return b == 0; }))
        << "a piece is parsed once";
    EXPECT_EQ(command.ReceiveSocket(SOCKET_RX_SIZE * 10), 0) << "a count beyond the buffer reads the buffer only";
}

TEST_F(ReplyParserTest, GarbledSerialFrameIsMarkedInvalid)
{
    Bytes reply = Ack();
    reply[reply.size() - 2] ^= 0xFF;
    QueueHead();
    ClearCommFlags();
    for (const std::uint8_t b : reply)
        EXPECT_EQ(command.ReceiveByte(b), 0);
    EXPECT_EQ(g_CommFlags[1], 1);
    EXPECT_EQ(g_CommFlags[5], 1);
    EXPECT_EQ(command.GetCount(), 1);
}

}  // namespace
