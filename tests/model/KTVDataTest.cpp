// The model root: packing and unpacking the whole set, the poll's order and glide, and the
// pending marks at connect and while offline.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/EqTestSupport.h"
#include "support/ModelTestSupport.h"

namespace {

std::vector<FrameRequest> Requests(const std::vector<Served>& served)
{
    // Only the requests are kept, in the order they were served, so a test can compare a whole
    // sequence in one step without the frame bytes.
    std::vector<FrameRequest> requests;
    for (const Served& s : served)
        requests.push_back(s.request);
    return requests;
}

TEST_F(KtvModelTest, BuildsEveryRecordWithItsNameAndEachOutputInItsOwnGroup)
{
    CKTV_Data fresh;
    const char* names[] = {"FL", "FR", "SL", "SR", "Center", "ULF", "CH7", "CH8"};
    const int roles[] = {9, 8, 7, 9, 8, 7, 7, 7};
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        EXPECT_EQ(fresh.GetOutput(i)->GetName(), names[i]);
        EXPECT_EQ(fresh.GetOutput(i)->GetIndex(), i);
        EXPECT_EQ(fresh.GetOutput(i)->GetHpf()->GetRole(), roles[i]);
        // Curve colours sit in one table, with the outputs in consecutive entries from
        // CURVE_OUTPUT0.
        EXPECT_EQ(fresh.GetOutput(i)->GetArgb(), g_CurveArgb[std::size_t(CURVE_OUTPUT0 + i)]);
        EXPECT_EQ(g_nLinkGroup[std::size_t(i)], i);
        // Constructing a model points the global output table at its own records, so the newest
        // model takes the table over even while the fixture's model still exists.
        EXPECT_EQ(g_pOutData[std::size_t(i)], fresh.GetOutput(i));
    }
    EXPECT_EQ(fresh.GetOutput(5)->GetColor(), MakeColorRef(103, 146, 255));
    // Index 8 is one past the last output. The getter must answer null here rather than read
    // beyond the records; the same holds for music input 1 below.
    EXPECT_EQ(fresh.GetOutput(8), nullptr);
    EXPECT_EQ(fresh.GetMicIn(0)->GetName(), "Mic 1");
    EXPECT_EQ(fresh.GetMusicIn(0)->GetName(), "Music 1");
    EXPECT_EQ(fresh.GetMusicIn(0)->GetIndex(), MUSIC_CHANNEL);
    EXPECT_EQ(fresh.GetMusicIn(1), nullptr);
}

TEST_F(KtvModelTest, DestroyedModelLeavesNoOutputInTheLinkTable)
{
    {
        CKTV_Data other;
    }
    // Destruction has to leave null entries, because code that walks the link table would
    // otherwise follow pointers to freed outputs. The entries do not go back to the fixture's
    // model.
    for (CKTV_OutData* entry : g_pOutData)
        EXPECT_EQ(entry, nullptr);
}

TEST_F(KtvModelTest, PackingTheDefaultModelAndUnpackingItGivesTheSameBytes)
{
    model->SaveToImage();
    // A copy is needed because the second SaveToImage overwrites g_CurImage, and because loading
    // may correct the image it is given.
    PresetImage packed = g_CurImage;
    model->LoadFromImage(packed, 0);
    model->SaveToImage();
    for (int i = 0; i < PRESET_IMAGE_SIZE; ++i)
        ASSERT_EQ(g_CurImage[std::size_t(i)], packed[std::size_t(i)]) << "byte " << i;
    // Packing sends nothing.
    EXPECT_TRUE(Drain(*model).empty());
}

TEST_F(KtvModelTest, PackingKeepsTheDefaultDeviceBlocksOfTheOutputs)
{
    model->SaveToImage();
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
        const auto block = OutputBlockOf(g_CurImage, ch);
        // Everything but the name, whose seven spaces load as an empty name.
        for (int i = 0; i < OUT_NAME; ++i)
            ASSERT_EQ(block[std::size_t(i)], g_OutDefaults[std::size_t(ch)][std::size_t(i)])
                << "output " << ch << " byte " << i;
    }
}

// ---- the poll's order -------------------------------------------------------------------------

TEST_F(KtvModelTest, PollServesEveryPendingGroupOnceInTheFixedOrderThenPollsStatus)
{
    // Edits leave marks for the poll only while online, so this must come before them. The same
    // edits made offline would be stored and never served.
    GoOnline();
    // Marked in scrambled order across outputs and inputs.
    Out(7).EditNode(
        30, [](CFilter& f) { f.SetGainPos(250); }, 0);
    Out(5).SetGain(40);
    Out(3).SetLimitRelease(1);
    std::array<std::uint8_t, MIX_INPUT_COUNT> row{};
    // The current mix row is copied first so that only cells 1 and 9 differ. The two cells fall
    // into different eight-byte items, which is why both OUT_ITEM_MIX and OUT_ITEM_MIX2 are
    // expected.
    std::copy_n(Out(3).GetMix(), MIX_INPUT_COUNT, row.begin());
    row[1] = 60;
    row[9] = 20;
    Out(3).SetMix(row.data());
    Out(0).EditNode(
        7, [](CFilter& f) { f.SetQIndex(50); }, 0);
    model->GetMusicIn(0)->SetThreshold(90);
    Out(3).EditNode(
        CKTV_OutData::kHpfNode, [](CFilter& f) { f.SetFamily(1, MARK_EDIT); }, 0);
    Out(0).SetName("Left");
    CKTV_Data::MarkExtraLevelDirty();
    model->GetMusicIn(0)->SetDelay(12);
    CKTV_Data::MarkMasterDirty();
    Out(7).EditNode(
        2, [](CFilter& f) { f.SetGainPos(150); }, 0);

    // The order comes from the poll, not from the edits above: the master and extra levels, then
    // music, then the outputs by rising index. Output 0 sends its name before its band, output 3
    // goes crossover, mix, limiter, and output 7 sends band 2 before band 30 although band 30 was
    // edited first.
    const std::vector<FrameRequest> expected = {
        FrameRequest::System(0, SYS_MASTER),
        FrameRequest::System(0, SYS_EXTRA_LEVELS),
        FrameRequest::Item(TYPE_MUSIC, MUSIC_CHANNEL, IN_ITEM_PART_A),
        FrameRequest::Item(TYPE_MUSIC, MUSIC_CHANNEL, IN_ITEM_THRESHOLD),
        OutItem(0, OUT_ITEM_NAME),
        OutItem(0, 7),
        OutItem(3, OUT_ITEM_CROSSOVER),
        OutItem(3, OUT_ITEM_MIX),
        OutItem(3, OUT_ITEM_MIX2),
        OutItem(3, OUT_ITEM_LIMITER),
        OutItem(5, OUT_ITEM_GAIN_GROUP),
        OutItem(7, 2),
        OutItem(7, 30),
    };
    const std::vector<Served> served = Drain(*model);
    const std::vector<FrameRequest> got = Requests(served);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << i << ": " << Describe(got[i]);

    // Each frame carries the value just packed.
    EXPECT_EQ(served[3].bytes[IN_THRESHOLD - 8 * IN_ITEM_THRESHOLD], 90);
    EXPECT_EQ(served[4].bytes[0], 'L');
    EXPECT_EQ(GetU16(&served[5].bytes[BAND_Q]), 50);
    // Frame bytes start at the item's first field, so block offsets must be made relative to it:
    // OUT_HPF_FREQ for the crossover item, and OUT_ON for the gain group below.
    EXPECT_EQ(served[6].bytes[OUT_HPF_FAMILY - OUT_HPF_FREQ], 1);
    EXPECT_EQ(served[7].bytes[1], 60);
    EXPECT_EQ(GetU16(&served[10].bytes[OUT_GAIN - OUT_ON]), 40);
    // The gain position 150 goes out with the offset of 400 added, as 550.
    EXPECT_EQ(GetU16(&served[11].bytes[BAND_GAIN]), 150 + 400);

    // Nothing pending: a status request on every call.
    EXPECT_EQ(PollOnce(*model).request, FrameRequest::Status());
    // The second call shows that a status request uses nothing up; an idle poll keeps asking.
    EXPECT_EQ(PollOnce(*model).request, FrameRequest::Status());
}

TEST_F(KtvModelTest, LinkedBandEditMarksTheOtherOutputsOfItsGroup)
{
    GoOnline();
    // Each output starts in a group of its own, numbered by its index. Copying the number of
    // output 2 puts outputs 2, 4 and 6 into one group.
    g_nLinkGroup[4] = g_nLinkGroup[2];
    g_nLinkGroup[6] = g_nLinkGroup[2];
    Out(2).EditNode(
        10, [](CFilter& f) { f.SetGainPos(300); }, 1);
    // This edit starts from output 4 rather than 2, so changes must spread from any of these
    // members, not just from the first.
    Out(4).EditNode(
        CKTV_OutData::kLpfNode, [](CFilter& f) { f.SetSlope(3, MARK_EDIT); }, 1);

    // Each member sends its crossover before band 10, although the band was edited first, and the
    // members follow in index order.
    const std::vector<FrameRequest> expected = {
        OutItem(2, OUT_ITEM_CROSSOVER), OutItem(2, 10), OutItem(4, OUT_ITEM_CROSSOVER), OutItem(4, 10),
        OutItem(6, OUT_ITEM_CROSSOVER), OutItem(6, 10),
    };
    EXPECT_EQ(Requests(Drain(*model)), expected);
    EXPECT_EQ(Out(6).GetBand(10)->GetGainPos(), 300);
    // Output 3 stays in its own group, so its band keeps the untouched position 200.
    EXPECT_EQ(Out(3).GetBand(10)->GetGainPos(), 200);
}

TEST_F(KtvModelTest, EditsMadeOfflineAreStoredAndNeverServed)
{
    std::array<std::uint8_t, MIX_INPUT_COUNT> row{};
    row[0] = 33;
    Out(1).SetGain(20);
    Out(1).SetMix(row.data());
    Out(1).SetName("Off");
    Out(1).EditNode(
        4, [](CFilter& f) { f.SetFreq(500, MARK_EDIT); }, 0);
    Out(1).EditNode(
        CKTV_OutData::kHpfNode, [](CFilter& f) { f.SetFreq(2000, MARK_EDIT); }, 0);
    model->GetMusicIn(0)->SetOn(1);
    CKTV_Data::MarkMasterDirty();
    CKTV_Data::MarkExtraLevelDirty();

    EXPECT_TRUE(Drain(*model).empty());
    // Only the flag is switched, with no SetAllPending call, so the empty drain that follows
    // proves that the offline edits left no marks, not that marks were cleared on the way online.
    g_bOnline = 1;
    EXPECT_TRUE(Drain(*model).empty());

    EXPECT_EQ(Out(1).GetGain(), 20);
    EXPECT_EQ(Out(1).GetMix()[0], 33);
    EXPECT_EQ(Out(1).GetName(), "Off");
    // Offline a node takes its new frequency at once, so files keep the edit.
    EXPECT_EQ(Out(1).GetBand(4)->GetDeviceFreq(), 500);
    // The device frequency already equals the edited one, so no glide is left over to start once
    // the link is up.
    EXPECT_EQ(Out(1).GetHpf()->GetDeviceFreq(), 2000);
    EXPECT_EQ(model->GetMusicIn(0)->GetOn(), 1);
}

// ---- the glide --------------------------------------------------------------------------------

struct GlideCase {
    std::string name;
    int node;
    int from;
    int to;
    int item;
    int freqOffset;  // of the frequency within the frame's item
    // The expected frequencies, one for each frame, in sending order.
    std::vector<int> sent;
};
void PrintTo(const GlideCase& c, std::ostream* os)
{
    *os << c.name;
}

class PollGlideTest : public KtvModelTest, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(PollGlideTest, RaisedByMoreThanAnOctaveGoesOutInOctaveStepsThenTheFinalFrequency)
{
    const GlideCase& c = GetParam();
    // The starting point is set offline and unmarked, so the node counts it as already on the
    // device. The glide in the next edit then starts from this value and not from the default.
    Out(1).EditNode(
        c.node, [&](CFilter& f) { f.SetFreq(c.from, NO_MARK); }, 0);
    GoOnline();
    Out(1).EditNode(
        c.node, [&](CFilter& f) { f.SetFreq(c.to, MARK_EDIT); }, 0);

    std::vector<int> sent;
    for (const Served& s : Drain(*model)) {
        // Each step must go out in the item that holds the node's frequency; a frame for anything
        // else would make the read below meaningless.
        ASSERT_EQ(s.request, OutItem(1, c.item));
        sent.push_back(GetU16(&s.bytes[std::size_t(c.freqOffset)]));
    }
    EXPECT_EQ(sent, c.sent);
    // After the last step the mark must be gone, or the poll would keep repeating the final
    // frequency.
    EXPECT_EQ(PollOnce(*model).request, FrameRequest::Status());
}

// A rise doubles the last sent value until the target is within reach: 20 goes 40, 80, 160, 320,
// 640, and since 1280 would pass 1000, the next frame carries 1000. The target is then sent once
// more, which is why each rising list ends with a repeated value. A fall from 8000 to 1000 takes a
// single frame. The low-pass case needs an offset because both crossover frequencies share one
// item.
INSTANTIATE_TEST_SUITE_P(
    Nodes, PollGlideTest,
    ::testing::Values(
        GlideCase{
            "HighPass", CKTV_OutData::kHpfNode, 20, 1000, OUT_ITEM_CROSSOVER, 0, {40, 80, 160, 320, 640, 1000, 1000}},
        GlideCase{"LowPassUp",
                  CKTV_OutData::kLpfNode,
                  2000,
                  9000,
                  OUT_ITEM_CROSSOVER,
                  OUT_LPF_FREQ - OUT_HPF_FREQ,
                  {4000, 8000, 9000, 9000}},
        GlideCase{"Band", 17, 1000, 8000, 17, BAND_FREQ, {2000, 4000, 8000, 8000}},
        GlideCase{"BandDownIsImmediate", 17, 8000, 1000, 17, BAND_FREQ, {1000}}),
    CaseName());

// ---- marks at connect --------------------------------------------------------------------------

TEST_F(KtvModelTest, ConnectSettlesEveryNodeAndClearsEveryMark)
{
    // The flag must be set before the model is built, because only then do the new nodes wait for
    // a glide that the later call has to settle.
    g_bOnline = 1;
    CKTV_Data built;  // built online: bands above 40 Hz wait to glide up from 20 Hz
    // Guards the setup: without a waiting node the checks after SetAllPending would pass without
    // showing anything.
    ASSERT_TRUE(built.GetOutput(0)->GetBand(20)->IsPending());
    built.GetOutput(2)->SetGain(10);
    built.GetOutput(2)->SetLimitAttack(3);
    built.GetMusicIn(0)->SetThreshold(5);
    built.GetMicIn(0)->SetLevel(2);
    built.GetEffect()->SetTime(30);
    built.GetOutput(4)->SetName("Stale");  // a mark left from the last connection
    built.GetOutput(4)->SetMix2Pending(1);
    g_bMasterDirty = 1;
    g_bExtraLevelDirty = 1;

    // Despite its name, the call leaves nothing pending. It clears the global and record marks and
    // treats each node's frequency as already sent.
    built.SetAllPending();

    EXPECT_EQ(g_bMasterDirty, 0);
    EXPECT_EQ(g_bExtraLevelDirty, 0);
    EXPECT_EQ(built.GetMicIn(0)->GetPendingA(), 0);
    EXPECT_EQ(built.GetEffect()->GetPendingB(), 0);
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        for (int k = 0; k < built.GetOutput(ch)->GetEq()->GetSize(); ++k) {
            const CFilter& node = *built.GetOutput(ch)->GetBand(k);
            ASSERT_FALSE(node.IsPending()) << ch << "/" << k;
            // Equal frequencies matter as much as the cleared mark, since a difference between
            // them is what a glide works off.
            ASSERT_EQ(node.GetDeviceFreq(), node.GetFreq()) << ch << "/" << k;
        }
    EXPECT_TRUE(Drain(built).empty());
}

TEST_F(KtvModelTest, MasterAndExtraLevelMarksAreSetOnlyOnline)
{
    CKTV_Data::MarkMasterDirty();
    CKTV_Data::MarkExtraLevelDirty();
    // Two flags that are 0 or 1 can only add up to 0 when both are clear.
    EXPECT_EQ(g_bMasterDirty + g_bExtraLevelDirty, 0);
    g_bOnline = 1;
    CKTV_Data::MarkMasterDirty();
    CKTV_Data::MarkExtraLevelDirty();
    EXPECT_EQ(g_bMasterDirty, 1);
    EXPECT_EQ(g_bExtraLevelDirty, 1);
}

// ---- unpacking the image -----------------------------------------------------------------------

struct CorrectionCase {
    std::string name;
    int output;
    int hpf, lpf;            // raw image values
    int imageHpf, imageLpf;  // what the image holds afterwards
    // What the records hold after loading, which can differ from the image: for output 6 the
    // record is limited while the image is not.
    int recordHpf, recordLpf;
};
void PrintTo(const CorrectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImageCorrectionTest : public KtvModelTest, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(ImageCorrectionTest, CrossoverRangeIsCorrectedInTheImageForOutputsZeroToFive)
{
    const CorrectionCase& c = GetParam();
    // A view into g_CurImage, so any correction the load makes in the image shows up through the
    // same block.
    auto block = OutputBlockOf(g_CurImage, c.output);
    // Raw values are unsigned 16-bit. 40000 fits, but would turn negative if read as signed and
    // then be limited to the wrong end of the range.
    SetU16(&block[OUT_HPF_FREQ], std::uint16_t(c.hpf));
    SetU16(&block[OUT_LPF_FREQ], std::uint16_t(c.lpf));
    model->LoadFromImage(g_CurImage, -1);
    EXPECT_EQ(GetU16(&block[OUT_HPF_FREQ]), c.imageHpf);
    EXPECT_EQ(GetU16(&block[OUT_LPF_FREQ]), c.imageLpf);
    EXPECT_EQ(Out(c.output).GetHpf()->GetFreq(), c.recordHpf);
    EXPECT_EQ(Out(c.output).GetLpf()->GetFreq(), c.recordLpf);
}

// Frequencies are held to 20 to 20000. Outputs 2, 0 and 5 have the image rewritten along with the
// record, so 30000 becomes 20000 in both. Output 6 keeps 30000 and 10 in the image while its
// record takes 20000 and 20. Values already in range pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Images, ImageCorrectionTest,
    ::testing::Values(CorrectionCase{"HighPassAboveRange", 2, 30000, 20000, 20000, 20000, 20000, 20000},
                      CorrectionCase{"BeyondSignedRange", 0, 40000, 20000, 20000, 20000, 20000, 20000},
                      CorrectionCase{"LowPassBelowRange", 5, 20, 10, 20, 20, 20, 20},
                      CorrectionCase{"OutputSixImageKept", 6, 30000, 10, 30000, 10, 20000, 20},
                      CorrectionCase{"InRangeUntouched", 1, 80, 12000, 80, 12000, 80, 12000}),
    CaseName());

TEST_F(KtvModelTest, EffectFollowsTheImageOnlyForLiveReads)
{
    model->GetEffect()->SetBalance(20);
    auto effect = EffectBlockOf(g_CurImage);
    effect[128] = 150;
    // The second argument decides whether the effect is read. With -1 and 3 the balance stays at
    // 20 although the image holds 150; with 6 the image value comes through.
    model->LoadFromImage(g_CurImage, -1);
    EXPECT_EQ(model->GetEffect()->GetBalance(), 20);
    model->LoadFromImage(g_CurImage, 3);
    EXPECT_EQ(model->GetEffect()->GetBalance(), 20);
    model->LoadFromImage(g_CurImage, 6);
    EXPECT_EQ(model->GetEffect()->GetBalance(), 150);
}

TEST_F(KtvModelTest, ImageLoadMarksNothing)
{
    GoOnline();
    SetU16(&OutputBlockOf(g_CurImage, 3)[ITEM_SIZE * 9 + BAND_FREQ], 5000);
    SetU16(&MusicBlockOf(g_CurImage)[IN_GAIN], 70);
    model->LoadFromImage(g_CurImage, 0);
    // The record shows the full 5000 at once. Only the frequency sent to the device lags behind
    // while the band glides.
    EXPECT_EQ(Out(3).GetBand(9)->GetFreq(), 5000);
    EXPECT_EQ(model->GetMusicIn(0)->GetGain(), 70);
    // Online, a band loaded a long way above its last sent frequency glides; nothing else goes.
    for (const Served& s : Drain(*model))
        EXPECT_EQ(s.request, OutItem(3, 9));
}

}  // namespace
