// The channel equaliser: nodes per kind of channel, band items, the poll, curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Archive.h"
#include "model/EqTestSupport.h"
#include "model/KTVEQ.h"
#include "support/PresetFileTestSupport.h"

namespace {

// Expected pixels in the curve tests are offset by this corner: 35 is added to x and 10 to y. With
// a height of 400, the 0 dB line is at 200 inside the plot and at 210 on the screen.
const CRect kPlot{35, 10, 635, 410};  // 600 x 400

// Built online, nodes start pending; a connect settles them as this does.
void Settle(CKTVEQ& eq)
{
    // An unmarked SetFreq puts the device frequency straight at the target instead of gliding
    // there, and the step that follows leaves the node with nothing pending. The poll tests need
    // this starting point, because otherwise the bands left over from the online build would be
    // polled first.
    for (int i = 0; i < eq.GetSize(); ++i) {
        eq.GetAt(i)->SetFreq(eq.GetAt(i)->GetFreq(), NO_MARK);
        eq.GetAt(i)->StepDeviceFreq(0);
    }
}

// Packs raw codes without limiting them, so the same helper builds both legal items and the
// out-of-range ones of the limit tests. Gain is a code, not decibels: 600 is flat, and ten codes
// make one decibel.
BandItem Item(int freq, int gainCode, int qIndex, int slope, int type)
{
    BandItem item{};
    SetU16(&item[BAND_FREQ], static_cast<std::uint16_t>(freq));
    SetU16(&item[BAND_GAIN], static_cast<std::uint16_t>(gainCode));
    SetU16(&item[BAND_Q], static_cast<std::uint16_t>(qIndex));
    item[BAND_SLOPE] = static_cast<std::uint8_t>(slope);
    item[BAND_TYPE] = static_cast<std::uint8_t>(type);
    return item;
}

// ---- builders ---------------------------------------------------------------------------

TEST(KTVEQTest, OutputEqualiserHasThirtyOneBandsAndTwoCrossovers)
{
    ScopedEqGlobals offline(0);
    CKTVEQ eq;
    // The first argument is the index of the last band, not a count: 30 gives bands 0 to 30, and
    // the two crossovers bring the size to 33. Then come the item code of the crossovers, their
    // role, and the high-pass and low-pass frequencies.
    eq.BuildOutputBands(30, 32, 9, 20, 20000);
    ASSERT_EQ(eq.GetSize(), 33);
    for (int i = 0; i < 31; ++i) {
        const CFilter& band = *eq.GetAt(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(band.GetType(), FILTER_PEAKING);
        EXPECT_EQ(band.GetFreq(), g_IsoFreq31[i]);
        EXPECT_EQ(band.GetDeviceFreq(), g_IsoFreq31[i]);
        EXPECT_EQ(band.GetItemCode(), i);
        EXPECT_TRUE(band.IsBypassed());
        EXPECT_EQ(band.GetQIndex(), 15);
        EXPECT_TRUE(band.IsBandNode());
        EXPECT_FALSE(band.IsPending());
    }
    // The loop compares the bands with g_IsoFreq31 itself, so it could not notice a shifted table.
    // This pins one entry by its value.
    EXPECT_EQ(eq.GetAt(17)->GetFreq(), 1000);
    // Both crossovers carry the same item code, 32, so they are told apart by type and not by
    // code.
    const struct {
        CFilter* node;
        int type, hz;
    } crossovers[] = {{eq.GetHpf(), FILTER_HIGH_PASS, 20}, {eq.GetLpf(), FILTER_LOW_PASS, 20000}};
    for (const auto& c : crossovers) {
        EXPECT_EQ(c.node->GetType(), c.type);
        EXPECT_EQ(c.node->GetFreq(), c.hz);
        EXPECT_EQ(c.node->GetDeviceFreq(), c.hz);
        EXPECT_EQ(c.node->GetItemCode(), 32);
        EXPECT_EQ(c.node->GetFamily(), 2);
        EXPECT_EQ(c.node->GetSlope(), 2);
        EXPECT_EQ(c.node->FormatSlope(), "24dB/Oct");
        EXPECT_EQ(c.node->GetRole(), 9);
        EXPECT_FALSE(c.node->IsBandNode());
        EXPECT_FALSE(c.node->IsPending());
    }
}

TEST(KTVEQTest, OutputEqualiserBuiltOnlineGlidesItsBandsUp)
{
    ScopedEqGlobals online(1);
    CKTVEQ eq;
    eq.BuildOutputBands(30, 32, 7, 20, 20000);
    // A band built online starts from a device frequency of 20 Hz. 32 / 20 = 1.6 is less than a
    // doubling and is taken at once, while 40 / 20 = 2 is a full octave and has to wait.
    EXPECT_EQ(eq.GetAt(2)->GetDeviceFreq(), 32);  // under an octave above 20 Hz: at once
    EXPECT_TRUE(eq.GetAt(3)->IsPending());
    EXPECT_EQ(eq.GetAt(3)->GetDeviceFreq(), 20);  // 40 Hz waits for the poll
    // The low-pass is at its frequency straight after the build, although the equaliser is online
    // and 20000 Hz is far above 20 Hz.
    EXPECT_EQ(eq.GetLpf()->GetDeviceFreq(), 20000);
}

TEST(KTVEQTest, InputEqualisersHaveShelvesAtTheEndsAndShortListCrossovers)
{
    ScopedEqGlobals offline(0);
    CKTVEQ mic, music;
    mic.BuildInputBands(8, 10, 20000);
    music.BuildMusicBands(8, 10, 20000);
    for (CKTVEQ* eq : {&mic, &music}) {
        // Last band index 8 gives nine bands, and the two crossovers make eleven nodes.
        ASSERT_EQ(eq->GetSize(), 11);
        EXPECT_EQ(eq->GetAt(0)->GetType(), FILTER_LOW_SHELF);
        EXPECT_EQ(eq->GetAt(0)->GetFreq(), 40);
        EXPECT_EQ(eq->GetAt(0)->FormatShelfSlope(), "6dB/Oct");
        EXPECT_EQ(eq->GetAt(8)->GetType(), FILTER_HIGH_SHELF);
        EXPECT_EQ(eq->GetAt(8)->GetFreq(), 10000);
        EXPECT_EQ(eq->GetAt(8)->GetSlope(), 0);
        for (int i = 1; i < 8; ++i)
            EXPECT_EQ(eq->GetAt(i)->GetType(), FILTER_PEAKING);
        // Band 4 is midway between the end bands on a logarithmic scale: the square root of 40 *
        // 10000 is about 632.5.
        EXPECT_EQ(eq->GetAt(4)->GetFreq(), 632);
        for (CFilter* node : {eq->GetHpf(), eq->GetLpf()}) {
            EXPECT_EQ(node->GetItemCode(), 10);
            EXPECT_EQ(node->GetSlope(), 0);
            // A slope index has a meaning only together with its list. Index 0 of this short list
            // reads 12dB/Oct, while the output crossovers show 24dB/Oct at index 2 of theirs.
            EXPECT_EQ(node->GetSlopeList(), 1);
            EXPECT_EQ(node->FormatSlope(), "12dB/Oct");
            EXPECT_EQ(node->GetRole(), 0);
        }
        EXPECT_EQ(eq->GetHpf()->GetType(), FILTER_HIGH_PASS);
        EXPECT_EQ(eq->GetLpf()->GetType(), FILTER_LOW_PASS);
    }
}

TEST(KTVEQTest, EffectCrossoversDrawAtTwentyFourWithNoSlopeText)
{
    ScopedEqGlobals offline(0);
    CKTVEQ eq;
    eq.BuildEffectBands(2, 8, 20000);
    ASSERT_EQ(eq.GetSize(), 5);
    EXPECT_EQ(eq.GetAt(0)->GetFreq(), 100);
    EXPECT_EQ(eq.GetAt(2)->GetFreq(), 10000);
    CFilter* hpf = eq.GetHpf();
    EXPECT_EQ(hpf->GetRole(), 6);
    EXPECT_EQ(hpf->GetItemCode(), 8);
    EXPECT_EQ(hpf->FormatSlope(), "");

    // The slope text is empty here, so the steepness is checked through the curve: the response
    // must equal that of a full-list high-pass at slope index 2, the 24 dB one.
    hpf->SetFreq(1000, NO_MARK);
    CFilter fullList = MakeNode(FILTER_HIGH_PASS, 1000);
    fullList.SetSlope(2, NO_MARK);
    EXPECT_EQ(hpf->GetResponse(), fullList.GetResponse());
}

// ---- band items -----------------------------------------------------------------------------

TEST(KTVEQTest, BandToItemPacksTheDeviceLayout)
{
    ScopedEqGlobals offline(0);
    CKTVEQ eq;
    eq.BuildOutputBands(30, 32, 9, 20, 20000);
    // Words are stored low byte first: 0xE8 0x03 is 1000 Hz, 0x58 0x02 is gain code 600 and 0x0F
    // 0x00 is Q index 15. The slope byte 2 and the type byte 0 (peaking) follow.
    EXPECT_EQ(eq.BandToItem(17), (BandItem{0xE8, 0x03, 0x58, 0x02, 0x0F, 0x00, 0x02, 0x00}));

    // The gain code is the slider position plus 400, so 235 packs as 635 and 0 packs as 400.
    // Position 200 is the flat middle.
    eq.GetAt(17)->SetGainPos(235);
    EXPECT_EQ(GetU16(&eq.BandToItem(17)[BAND_GAIN]), 635);
    eq.GetAt(17)->SetGainPos(0);
    EXPECT_EQ(GetU16(&eq.BandToItem(17)[BAND_GAIN]), 400);
    // The position is still 0, which would pack as 400. Bypass overrides it with the flat code
    // 600, so the device hears the bypass without a flag of its own in the item.
    eq.GetAt(17)->SetAllBypass(1);
    EXPECT_EQ(GetU16(&eq.BandToItem(17)[BAND_GAIN]), 600);
}

TEST(KTVEQTest, BandToItemCarriesTheDeviceFrequencyNotTheTarget)
{
    ScopedEqGlobals online(1);
    CKTVEQ eq;
    eq.BuildOutputBands(30, 32, 9, 20, 20000);
    // The target is now 2000 Hz, but no poll has run, so the item must still hold the 20 Hz the
    // device is at. Packing the target would skip the glide.
    eq.GetAt(0)->SetFreq(2000, MARK_EDIT);
    EXPECT_EQ(GetU16(&eq.BandToItem(0)[BAND_FREQ]), 20);
}

TEST(KTVEQTest, ItemToBandRoundTripsEveryLegalValue)
{
    // Offline matters here: online, a large rise would leave the device frequency behind the
    // target, and BandToItem would return the intermediate value.
    ScopedEqGlobals offline(0);
    CKTVEQ eq;
    eq.BuildOutputBands(30, 32, 9, 20, 20000);
    auto roundTrip = [&](const BandItem& item) {
        eq.ItemToBand(item, 5);
        return eq.BandToItem(5);
    };
    for (int freq = 20; freq <= 20000; ++freq)
        ASSERT_EQ(roundTrip(Item(freq, 700, 15, 2, 0)), Item(freq, 700, 15, 2, 0)) << freq;
    // The sweep passes through 600, which bypasses the band. 601 must still come back as 601, so a
    // bypass caused by a flat item must not outlast the next item.
    for (int gain = 400; gain <= 800; ++gain)
        ASSERT_EQ(roundTrip(Item(1000, gain, 15, 2, 0)), Item(1000, gain, 15, 2, 0)) << gain;
    for (int q = 4; q <= 295; ++q)
        ASSERT_EQ(roundTrip(Item(1000, 700, q, 2, 0)), Item(1000, 700, q, 2, 0)) << q;
    // The two shelf types accept slopes 0 and 1 only; larger values are limited, as the limit
    // cases show.
    for (int type : {1, 2})
        for (int slope : {0, 1})
            ASSERT_EQ(roundTrip(Item(1000, 700, 15, slope, type)), Item(1000, 700, 15, slope, type));
    for (int slope = 0; slope <= 255; ++slope)  // a peaking band carries its slope byte through
        ASSERT_EQ(roundTrip(Item(1000, 700, 15, slope, 0)), Item(1000, 700, 15, slope, 0));
}

struct LimitCase {
    const char* name;
    BandItem in;
    BandItem out;
};
// GoogleTest finds this overload through the argument's type and prints the case name instead of a
// dump of the bytes.
void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class ItemLimitTest : public ::testing::TestWithParam<LimitCase> {};

// Values from a damaged file or device are limited to their legal ranges when unpacked.
TEST_P(ItemLimitTest, UnpackLimitsEveryField)
{
    ScopedEqGlobals offline(0);
    CKTVEQ eq;
    eq.BuildInputBands(8, 10, 20000);
    // An item with illegal values is still accepted and returns 1. A return of 0 is for items that
    // cannot be placed at all, such as a bad index or too few bytes.
    ASSERT_EQ(eq.ItemToBand(GetParam().in, 3), 1);
    EXPECT_EQ(eq.BandToItem(3), GetParam().out);
}

// 40000 and 0xFFFF do not fit a signed 16-bit value. Read as signed they would turn negative and
// be limited to 20, so the expected 20000 proves an unsigned read. The slope limit depends on the
// type: 7 becomes 1 on a shelf, while a peaking band keeps its 2.
INSTANTIATE_TEST_SUITE_P(
    Limits, ItemLimitTest,
    ::testing::Values(LimitCase{"FrequencyZero", Item(0, 700, 15, 2, 0), Item(20, 700, 15, 2, 0)},
                      LimitCase{"FrequencyAboveTheRange", Item(40000, 700, 15, 2, 0), Item(20000, 700, 15, 2, 0)},
                      LimitCase{"FrequencyTopBitSet", Item(0xFFFF, 700, 15, 2, 0), Item(20000, 700, 15, 2, 0)},
                      LimitCase{"GainBelowTheRange", Item(1000, 10, 15, 2, 0), Item(1000, 400, 15, 2, 0)},
                      LimitCase{"GainAboveTheRange", Item(1000, 0xFFFF, 15, 2, 0), Item(1000, 800, 15, 2, 0)},
                      LimitCase{"QIndexAboveTheTable", Item(1000, 700, 0xFFFF, 2, 0), Item(1000, 700, 295, 2, 0)},
                      LimitCase{"QIndexBelowFour", Item(1000, 700, 2, 2, 0), Item(1000, 700, 4, 2, 0)},
                      LimitCase{"GainCodeOfZeroDecibels", Item(1000, 600, 15, 2, 0), Item(1000, 600, 15, 2, 0)},
                      LimitCase{"TypeAboveTheBands", Item(5000, 700, 15, 0, 9), Item(5000, 700, 15, 0, 2)},
                      LimitCase{"ShelfSlopeAboveTheTable", Item(100, 700, 15, 7, 1), Item(100, 700, 15, 1, 1)}),
    CaseName());

TEST(KTVEQTest, ItemToBandWithFlatGainBypassesTheBand)
{
    ScopedEqGlobals offline(0);
    CKTVEQ eq;
    eq.BuildOutputBands(30, 32, 9, 20, 20000);
    // Raised first, so that the band is not flat beforehand and the checks below see the item do
    // the work.
    eq.GetAt(4)->SetGainPos(300);
    eq.ItemToBand(Item(50, 600, 2, 2, 0), 4);
    const CFilter& band = *eq.GetAt(4);
    EXPECT_EQ(band.GetGain(), 0.0);
    EXPECT_TRUE(band.IsBypassed());
    // The Q of the item is taken over even though its flat gain bypasses the band.
    EXPECT_DOUBLE_EQ(band.GetBandwidth(), 0.09);
    EXPECT_FALSE(band.IsPending());
    EXPECT_EQ(band.GetDeviceFreq(), 50);
}

TEST(KTVEQTest, ItemToBandOnlineStepsARiseOnceAndStaysPending)
{
    ScopedEqGlobals online(1);
    CKTVEQ eq;
    eq.BuildOutputBands(30, 32, 9, 20, 20000);
    eq.GetAt(0)->SetFreq(20, NO_MARK);
    // Unpacking makes one octave step by itself, from 20 to 40 Hz, and leaves the rest of the way
    // to 1000 Hz to the poll.
    eq.ItemToBand(Item(1000, 700, 15, 2, 0), 0);
    EXPECT_EQ(eq.GetAt(0)->GetFreq(), 1000);
    EXPECT_EQ(eq.GetAt(0)->GetDeviceFreq(), 40);
    EXPECT_TRUE(eq.GetAt(0)->IsPending());

    eq.GetAt(1)->SetFreq(1000, NO_MARK);
    eq.ItemToBand(Item(1200, 700, 15, 2, 0), 1);  // under an octave: settled at once
    EXPECT_EQ(eq.GetAt(1)->GetDeviceFreq(), 1200);
    EXPECT_FALSE(eq.GetAt(1)->IsPending());
}

TEST(KTVEQTest, ItemsThatNameNoNodeAreRefused)
{
    CKTVEQ eq;
    eq.BuildEffectBands(2, 8, 20000);
    const BandItem item = Item(1000, 700, 15, 2, 0);
    // Three bands and two crossovers occupy indices 0 to 4, so 5 is the first index past the end.
    EXPECT_EQ(eq.ItemToBand(item, 5), 0);
    EXPECT_EQ(eq.ItemToBand(item, -1), 0);
    // Seven bytes are one short of a whole item, so the length is refused although index 0 exists.
    EXPECT_EQ(eq.ItemToBand(std::span<const std::uint8_t>(item.data(), 7), 0), 0);
    EXPECT_EQ(eq.BandToItem(5), BandItem{});
    EXPECT_EQ(eq.GetAt(5), nullptr);
}

// ---- the poll --------------------------------------------------------------------------------

TEST(KTVEQTest, PollSendsABandInOctaveStepsAndTheFinalFrequencyLast)
{
    ScopedEqGlobals online(1);
    CKTVEQ eq;
    eq.BuildOutputBands(30, 32, 9, 20, 20000);
    Settle(eq);
    ASSERT_EQ(eq.FirstPendingBand(), -1);

    eq.GetAt(17)->SetFreq(8000, MARK_EDIT);
    // Band 20 is pending during the whole glide of band 17. FirstPendingBand returns the lowest
    // pending index, so band 20 gets its turn after band 17 is done.
    eq.GetAt(20)->SetGainPos(250);
    std::vector<int> sent;
    while (eq.FirstPendingBand() == 17)
        sent.push_back(GetU16(&eq.PollBand(17)[BAND_FREQ]));
    // The device frequency doubles from 1000 Hz with each poll. Reaching 8000 does not clear the
    // pending state; one more poll sends 8000 again and ends it.
    EXPECT_EQ(sent, (std::vector<int>{2000, 4000, 8000, 8000}));
    EXPECT_EQ(eq.FirstPendingBand(), 20);
    EXPECT_EQ(GetU16(&eq.PollBand(20)[BAND_GAIN]), 650);
    EXPECT_EQ(eq.FirstPendingBand(), -1);
}

TEST(KTVEQTest, CrossoverPollReportsWhatWasPendingBeforeItsSteps)
{
    ScopedEqGlobals online(1);
    CKTVEQ eq;
    eq.BuildOutputBands(30, 32, 9, 20, 20000);
    Settle(eq);
    EXPECT_EQ(eq.PollCrossover(), 0);

    eq.GetLpf()->SetFamily(0, MARK_EDIT);  // pending with settled frequencies
    // The return value tells whether something was pending on entry. This poll clears the family
    // edit and still returns 1, so the caller knows there is an item to send; the next one returns
    // 0.
    EXPECT_EQ(eq.PollCrossover(), 1);
    EXPECT_EQ(eq.PollCrossover(), 0);

    eq.GetHpf()->SetFreq(80, MARK_EDIT);  // 20 -> 80 glides
    std::vector<int> sent;
    while (eq.PollCrossover())
        sent.push_back(eq.GetHpf()->GetDeviceFreq());
    // Three polls report work: two octave steps and the repeat of the final frequency. The fourth
    // returns 0 and ends the loop.
    EXPECT_EQ(sent, (std::vector<int>{40, 80, 80}));
    EXPECT_EQ(eq.GetLpf()->GetDeviceFreq(), 20000);
}

// ---- curves -----------------------------------------------------------------------------------

TEST(KTVEQTest, CurveRectPlacesThePointsAndEveryNode)
{
    CKTVEQ eq;
    eq.BuildOutputBands(30, 32, 9, 20, 20000);
    eq.SetCurveRect(kPlot);
    // SetCurveRect settles x, including the left offset. The y of 200 is the bare middle of the
    // plot height; UpdateSumCurve later brings it to 210 with the top offset.
    EXPECT_EQ(eq.GetCurvePoints()[0], (CPoint{34, 200}));  // 19.7 Hz lies left of 20 Hz
    EXPECT_EQ(eq.GetCurvePoints()[240], (CPoint{635, 200}));
    // The marker is 16 pixels square around (374, 210). 1000 Hz is log10(50) / 3 of the width, 339
    // of 600 pixels, plus the offset of 35.
    EXPECT_EQ(eq.GetAt(17)->GetMarkerRect(), (CRect{366, 202, 382, 218}));
    EXPECT_EQ(eq.GetLpf()->GetMarkerRect(), (CRect{627, 360, 643, 376}));
}

TEST(KTVEQTest, SumCurveAddsEveryNodeUnlimited)
{
    ScopedEqGlobals offline(0);
    CKTVEQ eq;
    eq.BuildOutputBands(30, 32, 9, 20, 20000);
    eq.SetCurveRect(kPlot);
    eq.UpdateSumCurve();
    for (int i = 0; i < kCurvePointCount; ++i) {
        // A high-pass at 20 Hz and a low-pass at 20000 Hz must add nothing to the curve. The float
        // points would show even a small dip near the ends.
        ASSERT_EQ(eq.GetCurvePoints()[i].y, 210);
        ASSERT_FLOAT_EQ(eq.GetCurvePointsF()[i].y, 210.0f);
    }

    // Three +20 dB bands on one frequency and a high-pass: the sum goes above the plot.
    for (int i : {16, 17, 18}) {
        eq.GetAt(i)->SetFreq(1000, NO_MARK);
        eq.GetAt(i)->SetGainPos(400);
    }
    eq.GetHpf()->SetFreq(200, NO_MARK);
    eq.UpdateSumCurve();
    // Index 136 is the curve point at 1000 Hz, as the x check at the end confirms.
    const int p = 136;
    double sum = 0.0;
    for (int i = 0; i < eq.GetSize(); ++i)
        sum += eq.GetAt(i)->GetResponse()[p];
    EXPECT_GT(sum, 50.0);
    EXPECT_EQ(eq.GetCurvePoints()[p].y, GainToY(sum, 400) + 10);
    // A negative y is above the plot's top edge at 10, so the sum was not cut to the plot.
    EXPECT_LT(eq.GetCurvePoints()[p].y, 0);
    EXPECT_NEAR(eq.GetCurvePointsF()[p].y, GainToYf(sum, 400) + 10.0, 1e-3);
    EXPECT_EQ(eq.GetCurvePoints()[p].x, FreqToX(1000, 600) + 35);
}

TEST(KTVEQTest, NodeCurveShowsOneNodeAlone)
{
    CKTVEQ eq;
    eq.BuildEffectBands(2, 8, 20000);
    eq.SetCurveRect(kPlot);
    eq.GetAt(1)->SetGainPos(300);
    // Bands 1 and 2 are moved in opposite directions, so adding band 2 by mistake would pull the
    // checked point away from band 1's own response.
    eq.GetAt(2)->SetGainPos(100);
    eq.UpdateNodeCurve(1);
    EXPECT_EQ(eq.GetCurvePoints()[136].y, GainToY(eq.GetAt(1)->GetResponse()[136], 400) + 10);
}

// ---- copy and archive ----------------------------------------------------------------------------

TEST(KTVEQTest, CopyBandsCopiesEveryNodeAndKeepsTheRoles)
{
    ScopedEqGlobals offline(0);
    CKTVEQ fl, fr;
    fl.BuildOutputBands(30, 32, 9, 20, 20000);
    // Built with role 8 where the source has 9, so the last check can tell a kept role from a
    // copied one.
    fr.BuildOutputBands(30, 32, 8, 20, 20000);
    fl.GetAt(3)->SetGainPos(310);
    fl.GetHpf()->SetFreq(120, MARK_EDIT);
    fl.GetLpf()->SetSlope(5, MARK_EDIT);
    fr.CopyBands(fl);
    for (int i = 0; i < fl.GetSize(); ++i)
        EXPECT_EQ(fr.BandToItem(i), fl.BandToItem(i)) << i;
    EXPECT_EQ(fr.GetHpf()->GetFreq(), 120);
    EXPECT_EQ(fr.GetLpf()->GetSlope(), 5);
    EXPECT_EQ(fr.GetHpf()->GetRole(), 8);
}

TEST(KTVEQTest, ArchiveFillsAnEqualiserBuiltTheSameWay)
{
    ScopedEqGlobals offline(0);
    CKTVEQ source, loaded;
    source.BuildInputBands(8, 10, 20000);
    loaded.BuildInputBands(8, 10, 20000);
    source.GetAt(2)->SetGainPos(123);
    source.GetLpf()->SetFreq(9000, MARK_EDIT);
    std::vector<std::uint8_t> archive;
    source.Store(archive);
    // The archive is the node records and nothing else, with no count or layout in front. The
    // loading equaliser must therefore be built with the same nodes beforehand.
    ASSERT_EQ(archive.size(), 11 * CFilter::kArchiveSize);
    // One missing byte fails the load and returns 0; a complete load returns the number of bytes
    // it used.
    EXPECT_EQ(loaded.Load(archive.data(), archive.size() - 1), 0u);
    EXPECT_EQ(loaded.Load(archive.data(), archive.size()), archive.size());
    EXPECT_EQ(loaded.GetAt(2)->GetGainPos(), 123);
    EXPECT_EQ(loaded.GetLpf()->GetFreq(), 9000);
}

TEST(KTVEQTest, SerializeThroughAFileArchive)
{
    ScopedEqGlobals offline(0);
    presetfiletest::ScratchFolder folder;
    const std::string path = folder.File("eq.bin");
    CKTVEQ source, loaded;
    source.BuildEffectBands(2, 8, 20000);
    loaded.BuildEffectBands(2, 8, 20000);
    source.GetAt(1)->SetGainPos(333);
    source.GetHpf()->SetFreq(250, MARK_EDIT);

    CArchive out;
    ASSERT_EQ(out.Open(path, CArchive::store), 1);
    // Serialize takes its direction from the mode the archive was opened in, so the same call
    // stores here and loads below.
    ASSERT_EQ(source.Serialize(out), 1);
    ASSERT_EQ(out.Close(), 1);
    EXPECT_EQ(presetfiletest::ReadWholeFile(path).size(), 5 * CFilter::kArchiveSize);

    CArchive in;
    ASSERT_EQ(in.Open(path, CArchive::load), 1);
    EXPECT_EQ(loaded.Serialize(in), 1);
    EXPECT_EQ(loaded.GetAt(1)->GetGainPos(), 333);
    EXPECT_EQ(loaded.GetHpf()->GetFreq(), 250);

    // A file that ends early fails the load.
    presetfiletest::WriteWholeFile(path, presetfiletest::Bytes(3 * CFilter::kArchiveSize, 0));
    // The file holds three of the five node records.
    CArchive shortFile;
    ASSERT_EQ(shortFile.Open(path, CArchive::load), 1);
    EXPECT_EQ(loaded.Serialize(shortFile), 0);
}

}  // namespace
