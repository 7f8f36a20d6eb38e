// The batch operations: exactly which frames they queue, in which order, with which batch
// positions and marks, and what they do to the progress display; then a store and a
// recall through the simulated processor.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/SessionTestRig.h"

namespace {

using namespace std::chrono_literals;

// One queued item as the tests see it: the frame's header and its batch marks.
struct Queued {
    sim::SimFrame frame;
    int pos = -1;     // -1: not a batch member
    char mark = '-';  // R read-batch end, W write-batch end, C close on reply
};

// Empties the queue from the front and records what the worker would have sent. An item's frame
// and marks are read before it is removed, as head is not used after that.
std::vector<Queued> DrainQueue(CKTVCommand& command)
{
    std::vector<Queued> items;
    while (CSendData* head = command.GetHead()) {
        Queued q;
        EXPECT_TRUE(sim::DecodeFrame(head->GetFrame(), std::size_t(head->GetLength()), q.frame));
        // The end marks count once the item has gone out in full.
        HidReport report{};
        // Runs through the reports without looking at them, which puts the item in the state it
        // has after sending.
        while (head->NextReport(report)) {
        }
        q.pos = head->IsInBatch() ? head->GetBatchPos() : -1;
        // The close mark is tested first, so an item that also ended a batch would show up as C.
        if (head->GetCloseOnReply())
            q.mark = 'C';
        else if (head->IsReadBatchEnd())
            q.mark = 'R';
        else if (head->IsWriteBatchEnd())
            q.mark = 'W';
        items.push_back(std::move(q));
        command.RemoveHead();
    }
    return items;
}

// The expected header of one item: command, slot, type, channel or system code, index.
struct Want {
    std::uint8_t command;
    int slot, type, code, index;
    int pos;
    char mark;
};

constexpr std::uint8_t W = sim::kWrite, R = sim::kRead;

// A short write of index 31 of an output. Its first payload byte is the on flag, so the batches
// use it to switch an output off before a larger write and back on after it.
Want GainGroup(int channel, int pos)
{
    return {W, 0, TYPE_OUTPUT, channel, 31, pos, '-'};
}
// The master write has no batch position (-1) even when it is queued around a batch, so it does
// not shift the positions of the members.
Want MasterWrite()
{
    return {W, 0, TYPE_SYSTEM, SYS_MASTER, 0, -1, '-'};
}
Want NameWrite(int slot, int pos)
{
    return {W, slot, TYPE_SYSTEM, SYS_PRESET_NAME, 0, pos, '-'};
}
// Index 0 addresses the whole output block, unlike the short group write above. In these cases the
// end and close marks of writes fall on such blocks or on an effect record.
Want OutputWrite(int slot, int channel, int pos, char mark = '-')
{
    return {W, slot, TYPE_OUTPUT, channel, 0, pos, mark};
}
Want MusicWrite(int slot, int pos)
{
    return {W, slot, TYPE_MUSIC, MUSIC_CHANNEL, 0, pos, '-'};
}
Want MicPartA()
{
    return {W, 0, TYPE_MIC, 0, IN_ITEM_PART_A, -1, '-'};
}
Want MusicPartA()
{
    return {W, 0, TYPE_MUSIC, MUSIC_CHANNEL, IN_ITEM_PART_A, -1, '-'};
}

// One row of the table. run may prepare the rig before it calls the batch, and the other fields
// describe the queue, the progress bars and the screen right after the call, before any reply.
struct BatchCase {
    const char* name;
    std::function<void(SessionRig&)> run;
    std::function<std::vector<Want>()> want;
    int range;  // the progress range; -1 when no progress is opened
    // The screen calls in the order they were made. An empty list means that the batch did not
    // touch the screen.
    std::vector<std::string> screen;
    // The link's busy flag after queueing. It is 1 for a batch with an end mark or a close mark,
    // and 0 where nothing is left to clear it.
    int busy;
};
// Lets the test framework print a case by its name when it fails.
void PrintTo(const BatchCase& c, std::ostream* out)
{
    *out << c.name;
}

// The name takes position 0 and the eight outputs take 1 to 8, so output 7 ends the batch at 8,
// which is also the progress range.
std::vector<Want> StorePreset3()
{
    std::vector<Want> w = {NameWrite(3, 0)};
    for (int ch = 0; ch < 8; ++ch)
        w.push_back(OutputWrite(3, ch, ch + 1, ch == 7 ? 'W' : '-'));
    return w;
}

// The same nine members for slot 0, between two master writes. The closing master write comes
// after the end mark, so it is still queued when the batch counts as complete.
std::vector<Want> ResendLiveSetUnmuted()
{
    std::vector<Want> w = {MasterWrite(), NameWrite(0, 0)};
    for (int ch = 0; ch < 8; ++ch)
        w.push_back(OutputWrite(0, ch, ch + 1, ch == 7 ? 'W' : '-'));
    w.push_back(MasterWrite());
    return w;
}

// 86 items: 8 switch-offs, the live music block, 8 live outputs, the aux write, 60 for the six
// presets and 8 switch-ons. The aux write has no position, so the positions run from 0 to 83 under
// a range of 84.
std::vector<Want> AllPresets()
{
    std::vector<Want> w;
    for (int ch = 0; ch < 8; ++ch)
        w.push_back(GainGroup(ch, ch));
    w.push_back(MusicWrite(0, 8));
    for (int ch = 0; ch < 8; ++ch)
        w.push_back(OutputWrite(0, ch, 9 + ch));
    w.push_back({W, 0, TYPE_SYSTEM, SYS_AUX, 0, -1, '-'});
    // Positions 0 to 7 went to the switch-offs, 8 to the music block and 9 to 16 to the live
    // outputs.
    int pos = 17;
    for (int preset = 1; preset <= 6; ++preset) {
        w.push_back(NameWrite(preset, pos++));
        w.push_back(MusicWrite(preset, pos++));
        for (int ch = 0; ch < 8; ++ch) {
            // Output 7 of preset 6 carries the end mark. Ten items per preset put it at 17 + 59 =
            // 76.
            const bool end = preset == 6 && ch == 7;
            // The end item does not advance the position, so the first switch-on below takes 76
            // once more.
            w.push_back(OutputWrite(preset, ch, end ? pos : pos++, end ? 'W' : '-'));
        }
    }
    // The switch-ons come after the end mark but still have positions, 76 to 83, so the bar goes
    // on moving behind the batch end.
    for (int ch = 0; ch < 8; ++ch)
        w.push_back(GainGroup(ch, 76 + ch));
    return w;
}

// Eight output reads at 0 to 7, the last with the read end mark. The two master writes are there
// only when the recall mutes, and they leave the positions as they are.
std::vector<Want> Recall(int slot, bool withMute)
{
    std::vector<Want> w;
    if (withMute)
        w.push_back(MasterWrite());
    for (int ch = 0; ch < 8; ++ch)
        w.push_back({R, slot, TYPE_OUTPUT, ch, 0, ch, ch == 7 ? 'R' : '-'});
    if (withMute)
        w.push_back(MasterWrite());
    return w;
}

// Nine reads for each of six presets: 54 items at 0 to 53. READ_TO_STORE travels in the index
// field, where a recall sends 0.
std::vector<Want> PresetBank()
{
    std::vector<Want> w;
    int pos = 0;
    for (int preset = 1; preset <= 6; ++preset) {
        w.push_back({R, preset, TYPE_MUSIC, MUSIC_CHANNEL, READ_TO_STORE, pos++, '-'});
        for (int ch = 0; ch < 8; ++ch)
            w.push_back({R, preset, TYPE_OUTPUT, ch, READ_TO_STORE, pos++, preset == 6 && ch == 7 ? 'R' : '-'});
    }
    return w;
}

std::vector<BatchCase> BatchCases()
{
    return {
        {"StorePreset",
         [](SessionRig& r) { r.session->Batches().SendPreset(3, PACK_RECORDS); },
         StorePreset3,
         8,
         {"show 1"},
         1},
        {"ResendLiveSet",
         [](SessionRig& r) { r.session->Batches().SendPreset(0, IMAGE_AS_IS); },
         ResendLiveSetUnmuted,
         8,
         {"show 1"},
         1},
        {"SendAllPresets", [](SessionRig& r) { r.session->Batches().SendAllPresets(); }, AllPresets, 84, {"show 1"}, 1},
        {"RecallPreset",
         [](SessionRig& r) { r.session->Batches().ReadChannelBlocks(2, MUTE_WHILE_READING); },
         [] { return Recall(2, true); },
         7,
         {"show 1"},
         1},
        {"RecallPresetWithoutMute",
         [](SessionRig& r) { r.session->Batches().ReadChannelBlocks(2, SKIP_MUTE); },
         [] { return Recall(2, false); },
         7,
         {"show 1"},
         1},
        {"ReadPresetBank",
         [](SessionRig& r) { EXPECT_EQ(r.session->Batches().ReadDevicePresets(), 1); },
         PresetBank,
         54,
         {"choose file", "show 1"},
         1},
        {"ReadPresetBankCancelled",
         [](SessionRig& r) {
             // Makes the file dialog report a cancel. The batch then stops before it queues a
             // frame, shows the popup or sets the busy flag.
             r.screen.fileChosen = 0;
             EXPECT_EQ(r.session->Batches().ReadDevicePresets(), 0);
         },
         [] { return std::vector<Want>{}; },
         -1,
         {"choose file"},
         0},
        {"ChannelBlock",
         [](SessionRig& r) { r.session->Batches().SendChannelBlock(4); },
         [] {
             // Switch off, send the block, switch back. None of the three is a batch member, so no
             // progress is opened.
             return std::vector<Want>{GainGroup(4, -1), OutputWrite(0, 4, -1), GainGroup(4, -1)};
         },
         -1,
         {},
         0},
        {"ChannelBlockClosingLinkAll",
         [](SessionRig& r) {
             // Both link modes are on. Link-all then decides, and output 5 is the one whose block
             // closes the transfer.
             r.screen.buttonsOn = {ILinkScreen::LINK_MODE_ALL, ILinkScreen::LINK_MODE_PAIR};
             r.session->Batches().SendChannelBlock(5);
         },
         [] {
             // The close mark sits on the block and not on the last item, so the switch-on goes
             // out after the reply that closes the transfer has been asked for.
             return std::vector<Want>{GainGroup(5, -1), OutputWrite(0, 5, -1, 'C'), GainGroup(5, -1)};
         },
         -1,
         {},
         1},
        {"ChannelBlockOfAnotherChannel",
         [](SessionRig& r) {
             // With both modes on, output 1 does not close the transfer, although it does when the
             // pair mode is on alone, as in OutputBlockClosingPairLink.
             r.screen.buttonsOn = {ILinkScreen::LINK_MODE_ALL, ILinkScreen::LINK_MODE_PAIR};
             r.session->Batches().SendChannelBlock(1);
         },
         [] {
             return std::vector<Want>{GainGroup(1, -1), OutputWrite(0, 1, -1), GainGroup(1, -1)};
         },
         -1,
         {},
         0},
        {"OutputBlockAlone",
         [](SessionRig& r) { r.session->Batches().QueueOutputBlock(3); },
         [] { return std::vector<Want>{OutputWrite(0, 3, -1)}; },
         -1,
         {},
         0},
        {"OutputBlockClosingPairLink",
         [](SessionRig& r) {
             // With the pair mode alone, output 1 is the closing one.
             r.screen.buttonsOn = {ILinkScreen::LINK_MODE_PAIR};
             r.session->Batches().QueueOutputBlock(1);
         },
         [] { return std::vector<Want>{OutputWrite(0, 1, -1, 'C')}; },
         -1,
         {},
         1},
        {"CopyChannelClosingPairLink",
         [](SessionRig& r) {
             // A copy that closes the transfer also shows the popup. The plain copy from 2 to 3
             // below neither shows it nor sets the busy flag.
             r.screen.buttonsOn = {ILinkScreen::LINK_MODE_PAIR};
             r.session->Batches().CopyChannel(0, 1);
         },
         [] { return std::vector<Want>{OutputWrite(0, 1, -1, 'C')}; },
         -1,
         {"show 1"},
         1},
        {"CopyChannel",
         [](SessionRig& r) { r.session->Batches().CopyChannel(2, 3); },
         [] { return std::vector<Want>{OutputWrite(0, 3, -1)}; },
         -1,
         {},
         0},
        {"MuteLinkGroup",
         [](SessionRig& r) {
             // Puts outputs 0 and 1 in one group. Naming output 1 then switches off both, in
             // channel order.
             g_nLinkGroup[0] = g_nLinkGroup[1] = 0;
             r.session->Batches().MuteLinkGroup(1, MUTE_GROUP);
         },
         [] {
             return std::vector<Want>{GainGroup(0, -1), GainGroup(1, -1)};
         },
         -1,
         {},
         0},
        {"MicBlock",
         [](SessionRig& r) { r.session->Batches().SendMicBlock(0); },
         [] {
             // The block goes between two writes of part A, the same pattern as for an output.
             return std::vector<Want>{MicPartA(), {W, 0, TYPE_MIC, 0, 0, -1, '-'}, MicPartA()};
         },
         -1,
         {},
         0},
        {"MusicBlock",
         [](SessionRig& r) { r.session->Batches().SendMusicBlock(0); },
         [] {
             return std::vector<Want>{MusicPartA(), MusicWrite(0, -1), MusicPartA()};
         },
         -1,
         {},
         0},
        {"EffectBlock",
         [](SessionRig& r) { r.session->Batches().SendEffectBlock(0); },
         [] {
             // The effect block goes out alone, with no write before or after it.
             return std::vector<Want>{{W, 0, TYPE_EFFECT, 0, 0, -1, '-'}};
         },
         -1,
         {},
         0},
        {"OutputBlockMutedNeverClosesATransfer",
         [](SessionRig& r) {
             // Link-all with output 5 gives a close mark in SendChannelBlock, but this call must
             // leave it out.
             r.screen.buttonsOn = {ILinkScreen::LINK_MODE_ALL};
             r.session->Batches().SendOutputBlockMuted(5);
         },
         [] {
             return std::vector<Want>{GainGroup(5, -1), OutputWrite(0, 5, -1), GainGroup(5, -1)};
         },
         -1,
         {},
         0},
        {"PulseOutputOff",
         [](SessionRig& r) { r.session->Batches().PulseOutputOff(3); },
         [] { return std::vector<Want>{GainGroup(3, -1)}; },
         -1,
         {},
         0},
        {"EffectPresetAfterAStore",
         [](SessionRig& r) {
             // The store runs first to leave its batch position behind. The effect item is then
             // expected at 8, where the store's last output stood, and not at 0.
             r.session->Batches().SendPreset(3, PACK_RECORDS);
             // The frames and screen events of the store are thrown away, so the row below
             // describes the effect preset alone.
             DrainQueue(r.command);
             r.screen.events.clear();
             r.session->Batches().SendEffectPreset(23, PACK_RECORDS);
         },
         [] {
             return std::vector<Want>{{W, 23, TYPE_EFFECT, 0, 0, 8, 'W'}};
         },
         8,
         {"show 1"},
         1},
        {"FactoryResetOnline",
         [](SessionRig& r) {
             // The reset is queued only while the program is online. The offline case below makes
             // the same call without this line and gets an empty queue.
             g_bOnline = 1;
             r.session->Batches().SendFactoryReset();
         },
         [] {
             return std::vector<Want>{{W, 0, TYPE_SYSTEM, SYS_FACTORY_RESET, 0, -1, '-'}};
         },
         -1,
         {},
         0},
        {"FactoryResetOffline",
         [](SessionRig& r) { r.session->Batches().SendFactoryReset(); },
         [] { return std::vector<Want>{}; },
         -1,
         {},
         0},
        {"SendCommand",
         [](SessionRig& r) { r.session->Batches().SendCommand(SYS_CHANNEL_TYPES, 0); },
         [] {
             return std::vector<Want>{{W, 0, TYPE_SYSTEM, SYS_CHANNEL_TYPES, 0, -1, '-'}};
         },
         -1,
         {},
         0},
    };
}

// Runs every row of the table on a rig of its own.
class BatchTest : public ::testing::TestWithParam<BatchCase> {
protected:
    void SetUp() override
    {
        // The link is open for queueing; no worker drains the queue, so the test sees
        // all of it.
        rig.comm.SetDeviceOpen(1);
        // Both bars start at -1, the value the table uses for no progress, so a batch that opens
        // none leaves them matching.
        rig.screen.form.SetRange(0, -1);
        rig.popupBar.SetRange(0, -1);
    }
    SessionRig rig;
};

TEST_P(BatchTest, QueuesExactlyItsFramesPositionsAndMarks)
{
    GetParam().run(rig);
    const std::vector<Queued> got = DrainQueue(rig.command);
    const std::vector<Want> want = GetParam().want();
    // Stops the test on a wrong length, since the loop indexes both lists by the expected size.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const sim::SimFrame& f = got[i].frame;
        EXPECT_EQ(f.command, want[i].command);
        EXPECT_EQ(f.slot, want[i].slot);
        EXPECT_EQ(f.type, want[i].type);
        EXPECT_EQ(f.channel, want[i].code);
        EXPECT_EQ(f.index, want[i].index);
        EXPECT_EQ(got[i].pos, want[i].pos);
        EXPECT_EQ(got[i].mark, want[i].mark);
    }
    // The popup's bar and the form's bar must be given the same range.
    EXPECT_EQ(rig.popupBar.Upper(), GetParam().range);
    EXPECT_EQ(rig.screen.form.Upper(), GetParam().range);
    EXPECT_EQ(rig.screen.events, GetParam().screen);
    EXPECT_EQ(g_bLinkBusy.load(), GetParam().busy);
    EXPECT_TRUE(rig.messages.empty());
}

// Uses the case names as test names, so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Batches, BatchTest, ::testing::ValuesIn(BatchCases()),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- what the frames carry ------------------------------------------------------------------------

class BatchPayloadTest : public ::testing::Test {
protected:
    void SetUp() override { rig.comm.SetDeviceOpen(1); }
    SessionRig rig;
};

TEST_F(BatchPayloadTest, ResendingTheLiveSetMutesTheMasterAroundIt)
{
    // 1 is the value to be restored; the first frame must carry 0 instead.
    g_SysBlock[SB_MASTER_MUTE] = 1;
    rig.session->Batches().SendPreset(0, IMAGE_AS_IS);
    const std::vector<Queued> got = DrainQueue(rig.command);
    // The master write, nine batch members and the master write again.
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got.front().frame.payload.at(SB_MASTER_MUTE), 0);
    EXPECT_EQ(got.back().frame.payload.at(SB_MASTER_MUTE), 1);
    // The frames are read after the call, yet the first has 0 and the last has 1: a frame keeps
    // the byte it was queued with, and the live value is already restored.
    EXPECT_EQ(g_SysBlock[SB_MASTER_MUTE], 1);
}

TEST_F(BatchPayloadTest, SendAllPresetsSwitchesTheOutputsOffAroundTheSetAndBack)
{
    // Two outputs are off from the start, so a batch that simply switched all of them on at the
    // end would fail.
    const std::uint8_t on[8] = {1, 0, 1, 1, 0, 1, 1, 1};
    for (int ch = 0; ch < 8; ++ch)
        OutputBlockOf(g_CurImage, ch)[OUT_ON] = on[ch];
    rig.session->Batches().SendAllPresets();
    const std::vector<Queued> got = DrainQueue(rig.command);
    ASSERT_EQ(got.size(), 86u);
    for (int ch = 0; ch < 8; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(got[std::size_t(ch)].frame.payload.at(0), 0) << "switched off first";
        // Index 9 + ch skips the 8 switch-offs and the music block.
        EXPECT_EQ(got[std::size_t(9 + ch)].frame.payload.at(OUT_ON), 0) << "the live block goes out silent";
        // 78 items come before the switch-ons: 8 + 1 + 8 + 1 + 60.
        EXPECT_EQ(got[std::size_t(78 + ch)].frame.payload.at(0), on[ch]) << "then back on";
        // The image is back at the original flags even though its blocks were sent with the output
        // off.
        EXPECT_EQ(OutputBlockOf(g_CurImage, ch)[OUT_ON], on[ch]);
    }
}

TEST_F(BatchPayloadTest, ChannelBlockAndGroupMuteRestoreTheOnStateWithoutLeavingAMark)
{
    g_bOnline = 1;
    CKTV_OutData& out = *rig.data->GetOutput(4);
    out.SetOn(1);
    // Cleared after the edit above, so a mark found at the end could only have been left by the
    // batch.
    out.SetGainPending(0);
    rig.session->Batches().SendChannelBlock(4);
    std::vector<Queued> got = DrainQueue(rig.command);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].frame.payload.at(0), 0);
    EXPECT_EQ(got[1].frame.payload.at(OUT_ON), 0) << "the block goes out while the output is off";
    EXPECT_EQ(got[2].frame.payload.at(0), 1);
    EXPECT_EQ(out.GetOn(), 1);
    EXPECT_EQ(out.GetGainPending(), 0) << "the poll sends nothing more";

    // Outputs 3 and 4 form a group in which 3 is already off. Muting and unmuting gives two frames
    // each, so the unmute begins at the third frame.
    g_nLinkGroup[3] = g_nLinkGroup[4] = 3;
    rig.data->GetOutput(3)->SetOn(0);
    rig.session->Batches().MuteLinkGroup(4, MUTE_GROUP);
    rig.session->Batches().MuteLinkGroup(4, UNMUTE_GROUP);
    got = DrainQueue(rig.command);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].frame.payload.at(0), 0);
    EXPECT_EQ(got[1].frame.payload.at(0), 0);
    EXPECT_EQ(got[2].frame.channel, 3);
    EXPECT_EQ(got[2].frame.payload.at(0), 0) << "an output that was off stays off";
    EXPECT_EQ(got[3].frame.payload.at(0), 1);
    EXPECT_EQ(rig.data->GetOutput(4)->GetOn(), 1);
    EXPECT_EQ(rig.data->GetOutput(4)->GetGainPending(), 0);
}

TEST_F(BatchPayloadTest, GroupRestoreSwitchesBackExactlyTheOutputsTheMuteSwitchedOff)
{
    g_bOnline = 1;
    // All three outputs are on, so the final flags say nothing by themselves. The list of channels
    // shows which ones were written.
    for (int ch : {1, 2, 6})
        rig.data->GetOutput(ch)->SetOn(1);
    g_nLinkGroup[1] = g_nLinkGroup[2] = 1;
    rig.session->Batches().MuteLinkGroup(1, MUTE_GROUP);
    // Output 6 joins the group and output 2 leaves it before the restore.
    g_nLinkGroup[6] = 1;
    g_nLinkGroup[2] = 2;
    rig.session->Batches().MuteLinkGroup(1, UNMUTE_GROUP);
    std::vector<int> channels;
    for (const Queued& q : DrainQueue(rig.command))
        channels.push_back(q.frame.channel);
    // The first pair is the mute and the second the restore. The restore follows what the mute
    // recorded, so output 2 is included and output 6 is not.
    EXPECT_EQ(channels, (std::vector<int>{1, 2, 1, 2})) << "only the outputs the mute switched off";
    EXPECT_EQ(rig.data->GetOutput(1)->GetOn(), 1);
    EXPECT_EQ(rig.data->GetOutput(2)->GetOn(), 1) << "the output that left is switched back";
    EXPECT_EQ(rig.data->GetOutput(6)->GetOn(), 1) << "the output that joined keeps its own flag";
}

TEST_F(BatchPayloadTest, MusicBlockDelaysItsLastItemAndRestoresTheInputsOnState)
{
    rig.data->GetMusicIn(0)->SetOn(1);
    rig.session->Batches().SendMusicBlock(0);
    ASSERT_EQ(rig.command.GetCount(), 3);
    CSendData* first = rig.command.GetHead();
    EXPECT_EQ(first->IsDelayed(), 0);
    // Two removals bring the third and last item to the front.
    rig.command.RemoveHead();
    rig.command.RemoveHead();
    EXPECT_EQ(rig.command.GetHead()->IsDelayed(), 1) << "the music input's last item waits";
    EXPECT_EQ(rig.data->GetMusicIn(0)->GetOn(), 1);
    // The on state was changed and put back without leaving a mark for the poll, which would send
    // it a second time.
    EXPECT_EQ(rig.data->GetMusicIn(0)->GetPendingA(), 0);
}

// ---- a closed link ---------------------------------------------------------------------------------

TEST(ClosedLinkBatchTest, QueuesNothingAndOnlyTheReadsAndStoresReportIt)
{
    // The device is not opened here, and that is the condition each call below meets.
    SessionRig rig;
    CLinkBatches& b = rig.session->Batches();
    // A value to recognise in output 7 after the copy from 6 to 7.
    rig.data->GetOutput(6)->SetGain(23);
    // Online, so the factory reset is not turned away merely for being offline, and the later 0
    // shows that the recall cleared the flag.
    g_bOnline = 1;
    b.SendCommand(SYS_MASTER, 0);
    b.SendAllPresets();
    b.SendChannelBlock(1);
    b.QueueOutputBlock(1);
    b.MuteLinkGroup(1, MUTE_GROUP);
    b.CopyChannel(6, 7);
    b.SendMicBlock(0);
    b.SendMusicBlock(0);
    b.SendEffectBlock(0);
    b.SendOutputBlockMuted(2);
    b.PulseOutputOff(2);
    b.SendEffectPreset(21, PACK_RECORDS);
    b.SendFactoryReset();
    // Checked before the three calls that do report, so that their messages cannot hide one from
    // the calls above.
    EXPECT_TRUE(rig.messages.empty());
    b.SendPreset(1, PACK_RECORDS);
    b.ReadChannelBlocks(1, MUTE_WHILE_READING);
    EXPECT_EQ(b.ReadDevicePresets(), 0);
    // One message each from the store, the recall and the preset bank read.
    EXPECT_EQ(rig.messages, std::vector<std::string>(3, "unable to connect"));
    EXPECT_EQ(rig.command.GetCount(), 0);
    EXPECT_TRUE(rig.screen.events.empty()) << "no popup and no file dialog";
    EXPECT_EQ(g_bOnline.load(), 0) << "a recall stops marking even when it cannot run";
    EXPECT_EQ(rig.data->GetOutput(7)->GetGain(), 23) << "a copy changes the records offline too";
}

// ---- through the processor ----------------------------------------------------------------------------

std::vector<std::uint8_t> LiveOutputBytes(int channel)
{
    // Returns a copy cut to the device's block size, so it can still be compared after the live
    // image has changed.
    const std::span<const std::uint8_t> block = OutputBlockOf(std::as_const(g_CurImage), channel);
    return {block.begin(), block.begin() + OUTPUT_DEVICE_BLOCK_SIZE};
}

TEST(BatchRoundTripTest, StoredPresetComesBackByteForByteOnRecall)
{
    SessionRig rig;
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    ASSERT_TRUE(rig.DriveToLiveSettings());

    // Two edits that the stored preset must contain and that are changed again before the recall.
    rig.data->GetOutput(5)->SetDelay(321);
    rig.data->GetOutput(2)->SetGain(17);
    rig.QuietPoint();
    rig.session->Batches().SendPreset(4, PACK_RECORDS);
    // Forgets messages already handled, so the wait below ends on the store's own completion.
    rig.handled.clear();
    ASSERT_TRUE(rig.Drive([&] { return rig.Handled(WM_TRANSFER_DONE); }, 3s));
    std::vector<std::vector<std::uint8_t>> stored;
    const sim::SimMemory memory = rig.processor.Memory();
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
        stored.push_back(LiveOutputBytes(ch));
        // The processor's presets are counted from 0, so slot 4 is presets[3].
        const auto at = memory.presets[3].begin() + sim::kOutputAt + ch * sim::kOutputSize;
        EXPECT_TRUE(std::equal(stored.back().begin(), stored.back().end(), at)) << "output " << ch;
    }

    // The live set moves on, then preset 4 is recalled into it.
    rig.data->GetOutput(5)->SetDelay(10);
    rig.data->GetOutput(2)->SetGain(40);
    rig.clock.RunFor(1s);
    // Without a real difference here the recall could do nothing and the comparison would still
    // pass.
    ASSERT_NE(LiveOutputBytes(5), stored[5]);
    // A non-zero value, so that muting during the recall and restoring it afterwards can be told
    // apart.
    g_SysBlock[SB_MASTER_MUTE] = 1;
    rig.QuietPoint();
    rig.session->Batches().ReadChannelBlocks(4, MUTE_WHILE_READING);
    rig.handled.clear();
    ASSERT_TRUE(rig.DriveToLiveSettings());
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        EXPECT_EQ(LiveOutputBytes(ch), stored[std::size_t(ch)]) << "output " << ch;
    EXPECT_EQ(rig.data->GetOutput(5)->GetDelay(), 321);
    EXPECT_EQ(rig.data->GetOutput(2)->GetGain(), 17);
    // The message carries the slot that was recalled.
    EXPECT_EQ(rig.posts.Of(WM_LIVE_SETTINGS_READ).back().wParam, 4u);
    EXPECT_EQ(g_bOnline.load(), 1);
    // The restoring master write is queued behind the last read, so it needs a little more time to
    // arrive.
    rig.clock.RunFor(300ms);
    EXPECT_EQ(rig.processor.Memory().system[SB_MASTER_MUTE], 1) << "the master mute is back";
}

// Settings on the processor differ from the program's in every group a copy moves, so a
// copy that sent the wrong bytes shows.
void EditForCopy(SessionRig& rig)
{
    // Output 2 is the source: gain, EQ mode, a band and a crossover frequency are changed, one for
    // each group the copy takes.
    CKTV_OutData& source = *rig.data->GetOutput(2);
    source.SetGain(17);
    source.SetEqMode(1);
    source.EditNode(
        5, [](CFilter& f) { f.SetGainPos(320); }, 0);
    source.EditNode(
        31, [](CFilter& f) { f.SetFreq(120, MARK_EDIT); }, 0);
    // Output 5 is the target. Its delay, polarity and name must survive the copy.
    CKTV_OutData& target = *rig.data->GetOutput(5);
    target.SetDelay(300);
    target.SetPolarity(1);
    target.SetName("Sub");
}

std::vector<std::uint8_t> ProcessorOutput(SessionRig& rig, int channel)
{
    // Kept in a local variable because the iterators below point into it. Blocks are kOutputSize
    // apart, but just the part covered by a frame is returned.
    const sim::SimMemory memory = rig.processor.Memory();
    const auto at = memory.live.begin() + sim::kOutputAt + channel * sim::kOutputSize;
    return {at, at + sim::kOutputFrameSize};
}

TEST(BatchRoundTripTest, CopiedChannelReachesTheProcessorAsItIsAfterTheCopy)
{
    SessionRig rig;
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    ASSERT_TRUE(rig.DriveToLiveSettings());
    EditForCopy(rig);
    rig.clock.RunFor(3s);  // the poll has sent every edit
    const std::vector<std::uint8_t> source = ProcessorOutput(rig, 2);
    // Starts as the target's own bytes. The ranges taken from the source are laid over it below to
    // form the expected result.
    std::vector<std::uint8_t> want = ProcessorOutput(rig, 5);
    ASSERT_NE(source, want);

    rig.QuietPoint();
    rig.session->Batches().CopyChannel(2, 5);
    rig.clock.RunFor(1s);

    // The copy takes the equaliser (bands 0..247, crossovers 256..263), the gain
    // (250..251) and the EQ mode (254); the target keeps its on, polarity, delay, second
    // level, mix, limiter and name.
    const auto take = [&](int from, int to) {
        std::copy(source.begin() + from, source.begin() + to, want.begin() + from);
    };
    take(0, 248);
    take(250, 252);
    take(254, 255);
    take(256, 264);
    // Compares the whole frame, so a byte copied from outside the four ranges shows as well as one
    // that was missed.
    EXPECT_EQ(ProcessorOutput(rig, 5), want);
    EXPECT_EQ(ProcessorOutput(rig, 2), source);
    EXPECT_EQ(LiveOutputBytes(5), want) << "the live image holds what was sent";
}

// Every batch, once its replies are in, leaves the link idle and the popup hidden with its
// bar at the batch's last position.
struct BatchEndCase {
    const char* name;
    std::function<void(SessionRig&)> run;
    unsigned endMessage;  // the last message the batch's replies post
    int lastPos;          // -1: the popup's bar is not moved
    bool shown;           // the batch showed the popup
};
void PrintTo(const BatchEndCase& c, std::ostream* out)
{
    *out << c.name;
}

// The last positions come from the queued items, not from the range: the full send ends at 83
// under a range of 84, and the bank read at 53 under 54. The two closing cases open no progress
// and have -1.
const BatchEndCase kBatchEnds[] = {
    {"StorePreset", [](SessionRig& r) { r.session->Batches().SendPreset(3, PACK_RECORDS); }, WM_TRANSFER_DONE, 8, true},
    {"ResendLiveSet", [](SessionRig& r) { r.session->Batches().SendPreset(0, IMAGE_AS_IS); }, WM_TRANSFER_DONE, 8,
     true},
    {"SendAllPresets", [](SessionRig& r) { r.session->Batches().SendAllPresets(); }, WM_TRANSFER_DONE, 83, true},
    {"RecallPreset", [](SessionRig& r) { r.session->Batches().ReadChannelBlocks(2, MUTE_WHILE_READING); },
     WM_LIVE_SETTINGS_READ, 7, true},
    {"ReadPresetBank", [](SessionRig& r) { r.session->Batches().ReadDevicePresets(); }, WM_PRESET_STORE_READ, 53, true},
    {"CopyChannelClosingPairLink",
     [](SessionRig& r) {
         r.screen.buttonsOn = {ILinkScreen::LINK_MODE_PAIR};
         r.session->Batches().CopyChannel(0, 1);
     },
     WM_TRANSFER_DONE, -1, true},
    {"ChannelBlockClosingLinkAll",
     [](SessionRig& r) {
         // This one closes a transfer without showing the popup, so it must go idle with no show
         // counted.
         r.screen.buttonsOn = {ILinkScreen::LINK_MODE_ALL};
         r.session->Batches().SendChannelBlock(5);
     },
     WM_TRANSFER_DONE, -1, false},
};

// The link is idle, and the popup, shown as often as asked, hidden last with its bar at
// lastPos (-1: not looked at).
void ExpectIdleWithPopupHidden(SessionRig& rig, int shown, int lastPos)
{
    EXPECT_EQ(g_bLinkBusy.load(), 0);
    const auto& events = rig.screen.events;
    // Searches from the end for the latest show or hide and passes over other screen events. The
    // rfind at position 0 tests for the prefix "show", which matches both "show 0" and "show 1".
    const auto lastShowOrHide = std::find_if(
        events.rbegin(), events.rend(), [](const std::string& e) { return e == "hide" || e.rfind("show", 0) == 0; });
    // The iterator is dereferenced next, so the check has to leave the function here.
    ASSERT_NE(lastShowOrHide, events.rend());
    EXPECT_EQ(*lastShowOrHide, "hide");
    // Both ways of showing the popup count, so an extra show of either kind fails.
    EXPECT_EQ(rig.screen.Count("show 1") + rig.screen.Count("show 0"), shown);
    if (lastPos >= 0) {
        ASSERT_FALSE(rig.popupBar.Positions().empty());
        EXPECT_EQ(rig.popupBar.Positions().back(), lastPos);
    }
}

class BatchEndTest : public ::testing::TestWithParam<BatchEndCase> {};

TEST_P(BatchEndTest, LeavesTheLinkIdleAndThePopupHidden)
{
    const BatchEndCase& c = GetParam();
    SessionRig rig;
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    ASSERT_TRUE(rig.DriveToLiveSettings());
    {
        SCOPED_TRACE("the connect's read-back");
        // The connect runs a read-back of its own, which shows the popup once and leaves the bar
        // at 16.
        ExpectIdleWithPopupHidden(rig, 1, 16);
        EXPECT_EQ(rig.screen.Count("show 0"), 1) << "over the main view";
    }
    rig.QuietPoint();
    // Drops the events of the connect, so the counts at the end belong to the batch alone.
    rig.screen.events.clear();
    // Cleared before the batch starts, so an end message from the connect cannot satisfy the wait.
    rig.handled.clear();
    rig.popupBar.SetRange(0, -1);

    c.run(rig);
    // Checked before the clock moves, while no reply can have come in.
    EXPECT_EQ(g_bLinkBusy.load(), 1) << "busy while the batch is in flight";
    ASSERT_TRUE(rig.Drive([&] { return rig.Handled(c.endMessage); }, 20s));
    rig.clock.RunFor(2s);  // the items queued after the end item go out too
    rig.Deliver();

    // A batch that showed no popup must still end with a hide.
    ExpectIdleWithPopupHidden(rig, c.shown ? 1 : 0, c.lastPos);
    // A show over the main view belongs to the connect; batches ask for "show 1".
    EXPECT_EQ(rig.screen.Count("show 0"), 0);
    EXPECT_TRUE(rig.posts.Of(WM_LINK_LOST).empty());
    EXPECT_TRUE(rig.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Batches, BatchEndTest, ::testing::ValuesIn(kBatchEnds),
                         [](const auto& p) { return std::string(p.param.name); });

// A recall unpacks the live image with the recalled slot as its mode: only the live set
// (0) and slot 6 carry the effect record with them; other slots leave it as it was.
TEST(BatchRoundTripTest, RecallUnpacksTheEffectOnlyForTheModesThatCarryIt)
{
    const struct {
        int slot;
        bool unpacksEffect;
    } cases[] = {{0, true}, {2, false}, {6, true}, {20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // A new rig for each slot, so a name unpacked in one case cannot reach the next.
        SessionRig rig;
        ASSERT_EQ(rig.session->OnAutoConnect(), 1);
        ASSERT_TRUE(rig.DriveToLiveSettings());
        // The name in the record before the recall, which slots 2 and 20 must leave unchanged.
        const std::string before = rig.data->GetEffect()->GetName();
        rig.QuietPoint();
        {
            // The live image is shared with the communication side, so it is written under its
            // lock.
            CommLock lock(g_csComm);
            const char name[] = "Hall";
            // Copies four letters and the terminating zero into the image alone. The record gets
            // this name only if the recall unpacks the effect, as the recall itself reads just the
            // outputs.
            std::copy(name, name + 5, EffectBlockOf(g_CurImage).begin() + 144);
        }
        rig.handled.clear();
        rig.session->Batches().ReadChannelBlocks(c.slot, SKIP_MUTE);
        ASSERT_TRUE(rig.DriveToLiveSettings());
        EXPECT_EQ(rig.posts.Of(WM_LIVE_SETTINGS_READ).back().wParam, WPARAM_T(c.slot));
        EXPECT_EQ(rig.data->GetEffect()->GetName(), c.unpacksEffect ? "Hall" : before);
    }
}

}  // namespace
