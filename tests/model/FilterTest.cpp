// The equaliser node's parameters: frequency glide, pending marks, bypass rules, texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/EqTestSupport.h"
#include "model/Filter.h"

namespace {

TEST(FilterTest, NewNodeHasTheDefaults)
{
    // A new node starts with its target at 1000 Hz but its device frequency at 20, and the
    // difference alone does not make it pending. It counts as bypassed because its gain is 0 dB,
    // which is position 200.
    const CFilter node;
    EXPECT_EQ(node.GetType(), FILTER_PEAKING);
    EXPECT_EQ(node.GetFreq(), 1000);
    EXPECT_EQ(node.GetDeviceFreq(), 20);
    EXPECT_EQ(node.GetGain(), 0.0);
    EXPECT_TRUE(node.IsBypassed());
    EXPECT_DOUBLE_EQ(node.GetBandwidth(), 0.2);
    EXPECT_EQ(node.GetQIndex(), 15);
    EXPECT_EQ(node.GetFamily(), 2);
    EXPECT_EQ(node.GetSlope(), 2);
    EXPECT_TRUE(node.IsBandNode());
    EXPECT_FALSE(node.IsPending());
    EXPECT_EQ(node.GetGainPos(), 200);
}

// ---- the device-frequency glide ---------------------------------------------------------

struct GlideCase {
    const char* name;
    int crossover;    // 1: a high-pass node
    int startTarget;  // set without a mark: target = device
    int startDevice;  // then the device frequency written directly (-1: leave it)
    int newTarget;    // then SetFreq(newTarget, MARK_EDIT) online (0: marked by another setter)
    std::vector<int> sent;
};
void PrintTo(const GlideCase& c, std::ostream* os)
{
    *os << c.name;
}

class GlideTest : public ::testing::TestWithParam<GlideCase> {};

// The device frequency follows a distant target in octave steps, one for each poll. The test
// collects what the polls send until the mark drops and then checks that device and target have
// met.
TEST_P(GlideTest, PollsSendOctaveStepsAndTheFinalFrequencyLast)
{
    const GlideCase& c = GetParam();
    ScopedEqGlobals online(1);
    CFilter node = MakeNode(c.crossover ? FILTER_HIGH_PASS : FILTER_PEAKING, c.startTarget);
    // Zero is a device frequency worth testing, so -1 stands for leaving it alone.
    if (c.startDevice >= 0)
        node.SetDeviceFreq(c.startDevice);
    // SetFreq applies its own rule to the device frequency and sends a fall at once, which would
    // hide the stepping down. Setting the family to its present value marks the node without
    // touching either frequency.
    if (c.newTarget)
        node.SetFreq(c.newTarget, MARK_EDIT);
    else
        node.SetFamily(node.GetFamily(), MARK_EDIT);
    ASSERT_TRUE(node.IsPending());
    EXPECT_EQ(PollUntilSent(node), c.sent);
    EXPECT_EQ(node.GetDeviceFreq(), node.GetFreq());
}

// Each poll first steps and then sends. From 1000 to 8000 it sends 2000, 4000 and 8000, and the
// mark stays because that poll still moved; the next one finds both equal, sends 8000 again and
// drops the mark. A last step shorter than an octave goes straight to the target, as from 10240 to
// 20000. A rise to 1999 is under an octave, so SetFreq has already moved the device and one poll
// is enough.
INSTANTIATE_TEST_SUITE_P(
    Glides, GlideTest,
    ::testing::Values(
        GlideCase{
            "BandUpThreeDecades", 0, 20, -1, 20000, {40, 80, 160, 320, 640, 1280, 2560, 5120, 10240, 20000, 20000}},
        GlideCase{"BandUpThreeOctaves", 0, 1000, -1, 8000, {2000, 4000, 8000, 8000}},
        GlideCase{"BandJustBelowAnOctaveGoesAtOnce", 0, 1000, -1, 1999, {1999}},
        GlideCase{"DeviceAboveTwiceTheTargetHalves", 0, 400, 1000, 0, {500, 400, 400}},
        GlideCase{"ZeroDeviceFrequencyCountsAsTwenty", 0, 160, 0, 0, {40, 80, 160, 160}},
        GlideCase{"CrossoverUpFromTwenty", 1, 20, -1, 160, {40, 80, 160, 160}}),
    CaseName());

TEST(FilterTest, StepWithEqualFrequenciesOnlySetsThePendingFlag)
{
    ScopedEqGlobals online(1);
    CFilter node = MakeNode(FILTER_PEAKING, 500);
    // The argument becomes the new mark, whatever the link state. Other tests rely on this to set
    // or clear the mark without changing a node whose two frequencies agree.
    node.StepDeviceFreq(1);
    EXPECT_TRUE(node.IsPending());
    EXPECT_EQ(node.GetDeviceFreq(), 500);
    node.StepDeviceFreq(0);
    EXPECT_FALSE(node.IsPending());
    EXPECT_EQ(node.GetDeviceFreq(), 500);
}

// ---- SetFreq --------------------------------------------------------------------------

struct SetFreqCase {
    const char* name;
    int online;
    int crossover;
    int startHz;  // target and device before the call
    int hz;
    int mark;
    int target, device, pending;
};
void PrintTo(const SetFreqCase& c, std::ostream* os)
{
    *os << c.name;
}

class SetFreqTest : public ::testing::TestWithParam<SetFreqCase> {};

TEST_P(SetFreqTest, FollowsTheDeviceFrequencyRule)
{
    const SetFreqCase& c = GetParam();
    ScopedEqGlobals globals(c.online);
    // MakeNode sets the frequency without a mark, so target and device both begin at startHz and
    // nothing is pending.
    CFilter node = MakeNode(c.crossover ? FILTER_HIGH_PASS : FILTER_PEAKING, c.startHz);
    node.SetFreq(c.hz, c.mark);
    EXPECT_EQ(node.GetFreq(), c.target);
    EXPECT_EQ(node.GetDeviceFreq(), c.device);
    EXPECT_EQ(node.IsPending(), c.pending);
}

// Online, a rise of more than an octave leaves the device frequency for the polls to raise, while
// a shorter rise or a fall of any size is taken over at once. From 1000, 1500 is below the doubled
// 2000 and goes directly. Offline, or without a mark, the device frequency equals the target
// straight away and no mark is set.
INSTANTIATE_TEST_SUITE_P(
    Rules, SetFreqTest,
    ::testing::Values(SetFreqCase{"BandOnlineRiseWaitsForThePoll", 1, 0, 20, 1000, 1, 1000, 20, 1},
                      SetFreqCase{"BandOfflineTakesItAtOnce", 0, 0, 20, 1000, 1, 1000, 1000, 0},
                      SetFreqCase{"BandOnlineFallGoesAtOnce", 1, 0, 1000, 30, 1, 30, 30, 1},
                      SetFreqCase{"BandOnlineSmallRiseGoesAtOnce", 1, 0, 1000, 1500, 1, 1500, 1500, 1},
                      SetFreqCase{"CrossoverOnlineRiseWaitsForThePoll", 1, 1, 20, 20000, 1, 20000, 20, 1},
                      // Offline a crossover edit must reach the device frequency, or a file saved offline
                      // would lose it.
                      SetFreqCase{"CrossoverOfflineTakesItAtOnce", 0, 1, 20, 20000, 1, 20000, 20000, 0},
                      SetFreqCase{"WithoutMarkBothFollowAndNothingIsMarked", 1, 0, 20, 20000, 0, 20000, 20000, 0},
                      SetFreqCase{"ZeroLeavesBothZero", 0, 0, 1000, 0, 1, 0, 0, 0}),
    CaseName());

TEST(FilterTest, CrossoverFrequencyIsToldToItsSlider)
{
    ScopedEqGlobals offline(0);
    RecordingSlider slider;
    CFilter hpf = MakeNode(FILTER_HIGH_PASS, 20);
    hpf.SetLinkedSlider(&slider);
    hpf.SetFreq(120, MARK_EDIT);
    // The slider hears of a marked change but not of an unmarked one, so 130 is missing from the
    // record. The 20 Hz from MakeNode is missing too, since the slider was linked afterwards.
    hpf.SetFreq(130, NO_MARK);
    EXPECT_EQ(slider.frequencies, std::vector<int>{120});
}

TEST(FilterTest, LowPassTypeStartsTheDeviceAtTheTop)
{
    CFilter node;
    // Choosing the low-pass type moves the device frequency from the default 20 to 20000, where a
    // low-pass draws flat.
    node.SetType(FILTER_LOW_PASS);
    EXPECT_EQ(node.GetDeviceFreq(), 20000);
}

// ---- pending marks ------------------------------------------------------------------------

struct MarkCase {
    const char* name;
    std::function<void(CFilter&)> edit;
    bool marks;
};
// The case holds a std::function, whose raw bytes would say nothing in a failure message, so the
// name is printed instead.
void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.name;
}

class PendingMarkTest : public ::testing::TestWithParam<MarkCase> {};

// A marking setter copies the link state, so offline edits are never queued; the others leave
// the mark alone (the caller sends the whole channel).
TEST_P(PendingMarkTest, CopiesTheLinkStateOnlyWhereItMarks)
{
    const MarkCase& c = GetParam();
    for (int online : {0, 1}) {
        ScopedEqGlobals globals(online);
        CFilter node = MakeNode(FILTER_PEAKING, 1000);
        // The band needs some gain, because at 0 dB a bypass request would not change its bypass
        // state.
        node.SetGainPos(260);
        node.StepDeviceFreq(1 - online);  // start with the opposite mark
        c.edit(node);
        // Beginning with the opposite mark tells a setter that copies the link state from one that
        // leaves the mark alone. Online, SetQIndex turns 0 into 1; offline it turns 1 into 0, so a
        // marking edit also removes an older mark.
        EXPECT_EQ(node.IsPending(), c.marks ? online : 1 - online) << "online " << online;
    }
}

// Of the setters that take a mark argument, the NO_MARK form leaves the mark as it was. The
// CopyFrom case has a source that is not pending, and an existing mark survives it, so the mark is
// not among the things copied.
INSTANTIATE_TEST_SUITE_P(
    Setters, PendingMarkTest,
    ::testing::Values(MarkCase{"SetFreqMarked", [](CFilter& n) { n.SetFreq(1200, MARK_EDIT); }, true},
                      MarkCase{"SetGainPos", [](CFilter& n) { n.SetGainPos(210); }, true},
                      MarkCase{"SetQIndex", [](CFilter& n) { n.SetQIndex(30); }, true},
                      MarkCase{"SetSlopeMarked", [](CFilter& n) { n.SetSlope(1, MARK_EDIT); }, true},
                      MarkCase{"SetFamilyMarked", [](CFilter& n) { n.SetFamily(0, MARK_EDIT); }, true},
                      MarkCase{"SetType", [](CFilter& n) { n.SetType(FILTER_LOW_SHELF); }, true},
                      MarkCase{"SetBypass", [](CFilter& n) { n.SetBypass(1); }, true},
                      MarkCase{"SetFreqUnmarked", [](CFilter& n) { n.SetFreq(1200, NO_MARK); }, false},
                      MarkCase{"SetSlopeUnmarked", [](CFilter& n) { n.SetSlope(1, NO_MARK); }, false},
                      MarkCase{"SetFamilyUnmarked", [](CFilter& n) { n.SetFamily(0, NO_MARK); }, false},
                      MarkCase{"SetAllBypass", [](CFilter& n) { n.SetAllBypass(1); }, false},
                      MarkCase{"ResetToFreq", [](CFilter& n) { n.ResetToFreq(63); }, false},
                      MarkCase{"CopyFrom", [](CFilter& n) { n.CopyFrom(CFilter{}); }, false},
                      MarkCase{"SetDeviceFreq", [](CFilter& n) { n.SetDeviceFreq(500); }, false}),
    CaseName());

// ---- gain, bandwidth and bypass -------------------------------------------------------------

TEST(FilterTest, GainPositionSetsOrClearsTheBypass)
{
    // Position p stands for (p - 200) / 10 dB. Any position but 200 switches the band on and 200
    // switches it off, so gain and bypass cannot disagree after this call. The gain is compared
    // with a tolerance because tenths have no exact binary form, while the position must come back
    // exactly.
    CFilter node;
    node.SetAllBypass(1);
    node.SetGainPos(201);
    EXPECT_NEAR(node.GetGain(), 0.1, 1e-9);
    EXPECT_FALSE(node.IsBypassed());  // both flags cleared
    EXPECT_EQ(node.GetGainPos(), 201);
    node.SetGainPos(200);
    EXPECT_TRUE(node.IsBypassed());
    EXPECT_EQ(node.GetGainPos(), 200);
    node.SetGainPos(235);
    EXPECT_EQ(node.GetGainPos(), 235);
    EXPECT_NEAR(node.GetGain(), 3.5, 1e-9);
}

TEST(FilterTest, BandwidthBelowIndexFourIsTheSmallestStep)
{
    CFilter node;
    // Index 2 would mean 0.07 octaves and is raised to index 4, or 0.09. The top index 295 must
    // survive the conversion to octaves and back without losing a step.
    node.SetQIndex(2);
    EXPECT_DOUBLE_EQ(node.GetBandwidth(), 0.09);
    EXPECT_EQ(node.GetQIndex(), 4);
    node.SetQIndex(295);
    EXPECT_EQ(node.GetQIndex(), 295);
}

// A band at 0 dB has nothing to switch on, so a request to end its bypass is ignored. The way out
// of the bypass is to give the band a gain.
TEST(FilterTest, BypassOfAZeroDecibelBandNeverChanges)
{
    CFilter node;
    node.SetGainPos(200);
    node.SetBypass(0);
    EXPECT_TRUE(node.IsBypassed());

    node.SetAllBypass(1);
    node.SetBypass(1);  // only clears the channel-wide flag
    EXPECT_TRUE(node.IsBypassed());
    EXPECT_EQ(node.FormatGain(), "0.0dB");
}

TEST(FilterTest, BypassOfABandWithGainFollowsTheRequest)
{
    CFilter node;
    node.SetGainPos(260);
    node.SetBypass(1);
    EXPECT_TRUE(node.IsBypassed());
    // While bypassed the band reports position 200, but its own gain is kept: ending the bypass
    // brings back 260. Code that reads the position of a bypassed band therefore does not see the
    // stored gain.
    EXPECT_EQ(node.GetGainPos(), 200);
    node.SetBypass(0);
    EXPECT_FALSE(node.IsBypassed());
    EXPECT_EQ(node.GetGainPos(), 260);

    // The channel-wide bypass is cleared first; the request then applies even when it equals
    // the own bypass.
    node.SetAllBypass(1);
    EXPECT_TRUE(node.IsBypassed());
    node.SetBypass(0);
    EXPECT_FALSE(node.IsBypassed());
    EXPECT_EQ(node.GetGainPos(), 260);
}

// SetAllBypass(1) saves the band's own bypass before setting it, and SetAllBypass(0) puts the
// saved value back. A second call with 1 saves the bypass set by the first, so the original state
// is lost and the band stays off. Calls have to come in pairs, as with the second node, to restore
// the band.
TEST(FilterTest, AllBypassRestoresWhatItSaved)
{
    CFilter node;
    node.SetGainPos(260);
    node.SetAllBypass(1);
    node.SetAllBypass(1);  // saves the 1 of the first call
    node.SetAllBypass(0);
    EXPECT_TRUE(node.IsBypassed());

    CFilter other;
    other.SetGainPos(260);
    other.SetAllBypass(1);
    other.SetAllBypass(0);
    EXPECT_FALSE(other.IsBypassed());
}

TEST(FilterTest, ResetToFreqGivesAFlatBandAtBothFrequencies)
{
    CFilter node = MakeNode(FILTER_PEAKING, 1000);
    // Gain and bandwidth are moved away from their defaults first, so the checks below show that
    // the reset brings them back.
    node.SetGainPos(300);
    node.SetQIndex(100);
    node.ResetToFreq(63);
    EXPECT_EQ(node.GetFreq(), 63);
    EXPECT_EQ(node.GetDeviceFreq(), 63);
    EXPECT_DOUBLE_EQ(node.GetBandwidth(), 0.2);
    EXPECT_TRUE(node.IsBypassed());
    for (double dB : node.GetResponse())
        ASSERT_EQ(dB, 0.0);
}

TEST(FilterTest, CopyFromTakesTheParametersAndKeepsTheIdentity)
{
    CFilter source = MakeNode(FILTER_HIGH_SHELF, 4000);
    source.SetGainPos(150);
    source.SetQIndex(40);
    source.SetFamily(1, NO_MARK);
    source.SetSlope(1, NO_MARK);
    // The source now has a device frequency that differs from its target, which shows which of the
    // two is copied.
    source.SetDeviceFreq(500);

    CFilter copy;
    // Item code and graphic flag say which node this is, not how it sounds. They are set before
    // the copy so that an overwrite would show.
    copy.SetItemCode(12);
    copy.SetGeq(1);
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetType(), FILTER_HIGH_SHELF);
    EXPECT_EQ(copy.GetFreq(), 4000);
    EXPECT_EQ(copy.GetDeviceFreq(), 4000);  // the source's target, not its device frequency
    EXPECT_EQ(copy.GetGainPos(), 150);
    EXPECT_EQ(copy.GetQIndex(), 40);
    EXPECT_EQ(copy.GetFamily(), 1);
    EXPECT_EQ(copy.GetSlope(), 1);
    EXPECT_EQ(copy.GetItemCode(), 12);
    EXPECT_TRUE(copy.IsGeq());
    EXPECT_EQ(copy.GetResponse(), source.GetResponse());
}

// ---- texts ------------------------------------------------------------------------------------

struct TextCase {
    const char* name;
    std::function<void(CFilter&)> setup;
    // The text is fetched by a function because each case calls a different formatter, and it runs
    // after setup has changed the node or the language.
    std::function<std::string(CFilter&)> text;
    const char* expected;
};
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class FilterTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FilterTextTest, Formats)
{
    const TextCase& c = GetParam();
    // Each case starts offline and in English. A setup may switch g_bChinese, and the destructor
    // puts the old value back, so one case cannot change the language of the next.
    ScopedEqGlobals globals(0, 0);
    CFilter node;
    c.setup(node);
    EXPECT_EQ(c.text(node), c.expected);
}

auto Nothing = [](CFilter&) {};
// This changes the global and not the node it is given. It has to run inside a test that holds a
// ScopedEqGlobals.
auto Chinese = [](CFilter&) { g_bChinese = 1; };

// Cases with no setup show the defaults: 1000 Hz, 0 dB, bandwidth index 15, family 2 and slope 2.
// SetGain(3.0) leaves the new node bypassed, so the text stays at 0.0dB, whereas SetGainPos would
// have switched it on. Q is written with two decimals in 16.03 but with three in 7.208 and 0.404.
// An index that its list does not hold gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Texts, FilterTextTest,
    ::testing::Values(
        TextCase{"Freq", Nothing, [](CFilter& n) { return n.FormatFreq(); }, "1000Hz"},
        TextCase{"GainBypassed", [](CFilter& n) { n.SetGain(3.0); }, [](CFilter& n) { return n.FormatGain(); },
                 "0.0dB"},
        TextCase{"GainNegative", [](CFilter& n) { n.SetGainPos(115); }, [](CFilter& n) { return n.FormatGain(); },
                 "-8.5dB"},
        TextCase{"Bandwidth", Nothing, [](CFilter& n) { return n.FormatBandwidth(); }, "0.20Oct"},
        TextCase{"QAboveTen", [](CFilter& n) { n.SetQIndex(4); }, [](CFilter& n) { return n.FormatQ(); }, "16.03"},
        TextCase{"QWidest", [](CFilter& n) { n.SetQIndex(295); }, [](CFilter& n) { return n.FormatQ(); }, "0.404"},
        TextCase{"FamilyEnglish", Nothing, [](CFilter& n) { return n.FormatFamily(); }, "Butter_W"},
        TextCase{"FamilyChinese",
                 [](CFilter& n) {
                     g_bChinese = 1;
                     n.SetFamily(0, NO_MARK);
                 },
                 [](CFilter& n) { return n.FormatFamily(); }, "宁克"},
        TextCase{"FamilyUnknown", [](CFilter& n) { n.SetFamily(3, NO_MARK); },
                 [](CFilter& n) { return n.FormatFamily(); }, ""},
        TextCase{"ShelfSlope", [](CFilter& n) { n.SetSlope(1, NO_MARK); },
                 [](CFilter& n) { return n.FormatShelfSlope(); }, "12dB/Oct"},
        TextCase{"ShelfSlopeOther", Nothing, [](CFilter& n) { return n.FormatShelfSlope(); }, ""},
        TextCase{"SlopeFullList", [](CFilter& n) { n.SetSlope(7, NO_MARK); },
                 [](CFilter& n) { return n.FormatSlope(); }, "OFF"},
        TextCase{"SlopeShortList",
                 [](CFilter& n) {
                     // The same index means different slopes in different lists: 1 is 24dB/Oct on
                     // this short list but 12dB/Oct for a shelf. The short list has no entry for
                     // the default index 2.
                     n.SetSlopeList(1);
                     n.SetSlope(1, NO_MARK);
                 },
                 [](CFilter& n) { return n.FormatSlope(); }, "24dB/Oct"},
        TextCase{"SlopeNotOnTheShortList", [](CFilter& n) { n.SetSlopeList(1); },
                 [](CFilter& n) { return n.FormatSlope(); }, ""},
        TextCase{"SlopeOutsideTheFullList", [](CFilter& n) { n.SetSlope(8, NO_MARK); },
                 [](CFilter& n) { return n.FormatSlope(); }, ""},
        TextCase{"TypePeq", Nothing, [](CFilter& n) { return n.FormatType(); }, "PEQ"},
        TextCase{"TypeGeqChinese",
                 [](CFilter& n) {
                     Chinese(n);
                     n.SetGeq(1);
                 },
                 [](CFilter& n) { return n.FormatType(); }, "图示均衡"},
        TextCase{"TypeHighShelf", [](CFilter& n) { n.SetType(FILTER_HIGH_SHELF); },
                 [](CFilter& n) { return n.FormatType(); }, "Hi_Shf"},
        TextCase{"TypeCrossover", [](CFilter& n) { n.SetType(FILTER_HIGH_PASS); },
                 [](CFilter& n) { return n.FormatType(); }, ""},
        TextCase{"LabelBypassedPeaking", Nothing, [](CFilter& n) { return n.MakeGraphLabel(); },
                 "G:0.0-F:1000-Q:7.208"},
        TextCase{"LabelPeaking", [](CFilter& n) { n.SetGainPos(235); }, [](CFilter& n) { return n.MakeGraphLabel(); },
                 "G:3.5-F:1000-Q:7.208"},
        TextCase{"LabelNarrowPeaking",
                 [](CFilter& n) {
                     n.SetGainPos(235);
                     n.SetQIndex(4);
                 },
                 [](CFilter& n) { return n.MakeGraphLabel(); }, "G:3.5-F:1000-Q:16.03"},
        TextCase{"LabelLowShelf",
                 [](CFilter& n) {
                     // Gain is given last and through its position, which also ends the bypass, so
                     // the label shows 3.5 and not 0.0. The two shelf types use different
                     // patterns: the low shelf leaves out the F: and G: that the high shelf
                     // writes.
                     n.SetType(FILTER_LOW_SHELF);
                     n.SetSlope(0, NO_MARK);
                     n.SetFreq(100, NO_MARK);
                     n.SetGainPos(235);
                 },
                 [](CFilter& n) { return n.MakeGraphLabel(); }, "Lo 100-6dB/Oct G3.5"},
        TextCase{"LabelHighShelf",
                 [](CFilter& n) {
                     n.SetType(FILTER_HIGH_SHELF);
                     n.SetSlope(1, NO_MARK);
                     n.SetFreq(8000, NO_MARK);
                     n.SetGainPos(150);
                 },
                 [](CFilter& n) { return n.MakeGraphLabel(); }, "Hi F:8000-12dB/Oct G:-5.0"},
        TextCase{"LabelCrossover",
                 [](CFilter& n) {
                     n.SetType(FILTER_LOW_PASS);
                     n.SetFreq(80, NO_MARK);
                 },
                 [](CFilter& n) { return n.MakeGraphLabel(); }, "F:80"}),
    CaseName());

TEST(FilterTest, LabelOfAnUnknownTypeStaysAsItWas)
{
    CFilter node;
    // This first call fills the label. Type 9 has no pattern, so the second call returns the
    // earlier text unchanged and not an empty one.
    node.MakeGraphLabel();
    node.SetType(9);
    EXPECT_EQ(node.MakeGraphLabel(), "G:0.0-F:1000-Q:7.208");
    EXPECT_EQ(node.GetLabel(), "G:0.0-F:1000-Q:7.208");
}

// ---- archived form ------------------------------------------------------------------------------

TEST(FilterTest, ArchiveRoundTripsTheStoredFieldsAndNotThePendingMark)
{
    // The link is online so that the marked slope edit below really leaves the source pending.
    // Otherwise the check that loading brings no mark would prove nothing.
    ScopedEqGlobals online(1);
    CFilter source = MakeNode(FILTER_LOW_SHELF, 180);
    source.SetGainPos(287);
    source.SetQIndex(77);
    source.SetSlope(1, MARK_EDIT);
    source.SetItemCode(4);
    // The device frequency is made to differ from the target of 180. The archive keeps both,
    // unlike CopyFrom, which sets the copy's device frequency from the target.
    source.SetDeviceFreq(90);
    std::vector<std::uint8_t> archive;
    source.Store(archive);
    // Stops the test on a wrong size, since the lines below index into the bytes.
    ASSERT_EQ(archive.size(), CFilter::kArchiveSize);
    // Little-endian 32-bit type first, then the target frequency.
    EXPECT_EQ(archive[0], FILTER_LOW_SHELF);
    // 180 fits into one byte, so the low byte holds all of it and the next is zero. A changed
    // field order or byte order would make stored archives unreadable and shows up here.
    EXPECT_EQ(archive[4], 180);
    EXPECT_EQ(archive[5], 0);

    CFilter loaded;
    // Load returns the number of bytes it used, which lets a caller step on to whatever follows.
    EXPECT_EQ(loaded.Load(archive.data(), archive.size()), CFilter::kArchiveSize);
    EXPECT_EQ(loaded.GetType(), FILTER_LOW_SHELF);
    EXPECT_EQ(loaded.GetFreq(), 180);
    EXPECT_EQ(loaded.GetDeviceFreq(), 90);
    EXPECT_EQ(loaded.GetGainPos(), 287);
    EXPECT_EQ(loaded.GetQIndex(), 77);
    EXPECT_EQ(loaded.GetSlope(), 1);
    EXPECT_EQ(loaded.GetItemCode(), 4);
    EXPECT_FALSE(loaded.IsPending());
    EXPECT_EQ(loaded.GetResponse(), source.GetResponse());
}

TEST(FilterTest, ArchiveTooShortChangesNothing)
{
    CFilter source = MakeNode(FILTER_PEAKING, 300);
    std::vector<std::uint8_t> archive;
    source.Store(archive);
    CFilter node;
    // One byte too few makes Load return 0 before it changes the node: the frequency remains the
    // default 1000 and does not become the stored 300, although those bytes were present. Callers
    // can tell failure from success by the zero.
    EXPECT_EQ(node.Load(archive.data(), archive.size() - 1), 0u);
    EXPECT_EQ(node.GetFreq(), 1000);
}

}  // namespace
