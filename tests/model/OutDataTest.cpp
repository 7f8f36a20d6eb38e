// The output channel record: link copies, unpacking and packing, limits on load, the mix
// items, names, and the report texts.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/EqTestSupport.h"
#include "support/ModelTestSupport.h"

namespace {

// ---- link group ------------------------------------------------------------------------------

struct LinkCase {
    std::string name;
    std::function<void(CKTV_OutData&)> edit;         // applied to output 0
    std::function<bool(CKTV_OutData&)> partnerTook;  // true when output 1 shows the edit
    // Whether the edit must leave the partner's gain group waiting to be sent. Polarity and
    // equaliser mode count towards this group as well as the gain.
    bool partnerGainMarked;
    bool partnerLimiterMarked;
};
void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

// KtvModelTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class OutLinkTest : public KtvModelTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(OutLinkTest, LinkedOutputFollowsOnlyTheLinkedGroups)
{
    const LinkCase& c = GetParam();
    GoOnline();
    // Outputs with equal values in g_nLinkGroup are linked, so copying the value of output 0 joins
    // output 1 to it.
    g_nLinkGroup[1] = g_nLinkGroup[0];  // 0 and 1 linked, 2 on its own
    Out(1).SetPolarity(0);
    // Must come after SetPolarity, because an online setter marks the gain group. Otherwise a
    // leftover mark would be mistaken for the effect of the edit.
    Out(1).SetGainPending(0);
    c.edit(Out(0));

    EXPECT_EQ(c.partnerTook(Out(1)), true) << "partner";
    EXPECT_EQ(Out(1).GetGainPending(), int(c.partnerGainMarked));
    EXPECT_EQ(Out(1).GetLimiterPending(), int(c.partnerLimiterMarked));
    // No case expects a mark here: mix levels are not passed to a linked output.
    EXPECT_EQ(Out(1).GetMixPending(), 0);
    // Output 2 is outside the group, so one sum over its three flags is enough to show that
    // nothing reached it.
    EXPECT_EQ(Out(2).GetGainPending() + Out(2).GetLimiterPending() + Out(2).GetMixPending(), 0);
}

// The value and the mark are checked apart because they can differ. A polarity edit leaves the
// partner's polarity at 0 and still marks its gain group, while delay and on/off neither copy nor
// mark.
const LinkCase kLinkCases[] = {
    {"GainZeroMutesBoth", [](CKTV_OutData& o) { o.SetGain(0); },
     [](CKTV_OutData& p) { return p.GetGain() == 0 && p.IsMuted(); }, true, false},
    {"GainCarriesSecondLevel",
     [](CKTV_OutData& o) {
         // Set before the gain, so that the second level is in place when SetGain passes the group
         // to the partner.
         o.SetLevel2(70);
         o.SetGain(45);
     },
     [](CKTV_OutData& p) { return p.GetGain() == 45 && !p.IsMuted() && p.GetLevel2() == 70; }, true, false},
    {"PolarityStaysButGainGroupIsMarked", [](CKTV_OutData& o) { o.SetPolarity(1); },
     [](CKTV_OutData& p) { return p.GetPolarity() == 0; }, true, false},
    {"EqModeReachesPartnerBands", [](CKTV_OutData& o) { o.SetEqMode(1); },
     [](CKTV_OutData& p) { return p.GetEqMode() == 1 && p.GetBand(0)->IsGeq() && p.GetBand(30)->IsGeq(); }, true,
     false},
    {"DelayStaysHere", [](CKTV_OutData& o) { o.SetDelay(480); }, [](CKTV_OutData& p) { return p.GetDelay() == 0; },
     false, false},
    {"OnStaysHere", [](CKTV_OutData& o) { o.SetOn(0); }, [](CKTV_OutData& p) { return p.GetOn() == 1; }, false, false},
    {"LimiterGoesWhole",
     [](CKTV_OutData& o) {
         o.SetLimitAttack(20);
         o.SetLimitThreshold(100);
     },
     [](CKTV_OutData& p) {
         // The release was not edited and reads 5 on the partner, next to the two edited values.
         return p.GetLimitThreshold() == 100 && p.GetLimitAttack() == 20 && p.GetLimitRelease() == 5;
     },
     false, true},
    {"MixStaysHere",
     [](CKTV_OutData& o) {
         std::array<std::uint8_t, MIX_INPUT_COUNT> row{};
         row[3] = 77;
         o.SetMix(row.data());
     },
     [](CKTV_OutData& p) { return p.GetMix()[3] == 0; }, false, false},
};

INSTANTIATE_TEST_SUITE_P(Edits, OutLinkTest, ::testing::ValuesIn(kLinkCases), CaseName());

TEST_F(KtvModelTest, OfflineSetterStoresWithoutMarking)
{
    // Without GoOnline the model is offline, so setters store their values and leave the pending
    // flags at 0.
    Out(0).SetGain(12);
    Out(0).SetDelay(96);
    Out(0).SetLimitRelease(2);
    EXPECT_EQ(Out(0).GetGain(), 12);
    EXPECT_EQ(Out(0).GetDelay(), 96);
    EXPECT_EQ(Out(0).GetLimitRelease(), 2);
    EXPECT_EQ(Out(0).GetGainPending() + Out(0).GetLimiterPending(), 0);
}

TEST_F(KtvModelTest, BandCopyToGroupTakesFrequencyQAndGainButNotBypass)
{
    GoOnline();
    g_nLinkGroup[3] = g_nLinkGroup[2];
    // The last argument, 0, keeps this edit on output 2. What output 3 shows below can then only
    // come from CopyBandToGroup.
    Out(2).EditNode(
        12,
        [](CFilter& f) {
            f.SetFreq(300, MARK_EDIT);
            f.SetQIndex(40);
            f.SetGainPos(260);
        },
        0);
    Out(2).CopyBandToGroup(12);

    const CFilter& copy = *Out(3).GetBand(12);
    EXPECT_EQ(copy.GetFreq(), 300);
    EXPECT_EQ(copy.GetQIndex(), 40);
    EXPECT_EQ(copy.GetGainPos(), 260);
    // The copy must also be marked, or the partner's device would keep the old band. Output 4 is
    // not in the group and stays unmarked.
    EXPECT_TRUE(copy.IsPending());
    EXPECT_FALSE(Out(4).GetBand(12)->IsPending());
}

// ---- unpacking and packing -------------------------------------------------------------------

// An output block with known values in every group.
std::array<std::uint8_t, OUTPUT_BLOCK_SIZE> KnownBlock()
{
    // Zeroed first, so fields not set below have a known value: band types and slopes are 0, and
    // the name ends in zero bytes.
    std::array<std::uint8_t, OUTPUT_BLOCK_SIZE> b{};
    for (int k = 0; k < OUTPUT_BAND_COUNT; ++k) {
        std::uint8_t* item = &b[std::size_t(ITEM_SIZE * k)];
        SetU16(item + BAND_FREQ, std::uint16_t(g_IsoFreq31[std::size_t(k)]));
        SetU16(item + BAND_GAIN, 600);
        SetU16(item + BAND_Q, 15);
    }
    // Band 5 alone differs from the flat default, so a band stored at the wrong index shows up.
    // Its code 635 becomes gain position 235 when loaded.
    std::uint8_t* band5 = &b[ITEM_SIZE * 5];
    SetU16(band5 + BAND_FREQ, 70);
    SetU16(band5 + BAND_GAIN, 635);  // +3.5 dB
    SetU16(band5 + BAND_Q, 30);
    band5[BAND_TYPE] = 0;
    b[OUT_ON] = 1;
    b[OUT_POLARITY] = 1;
    // In the units of the report texts, gain 48 is 12 dB below the 0 dB code of 60, and a delay of
    // 240 samples is 5 ms at 48 samples per millisecond.
    SetU16(&b[OUT_GAIN], 48);
    SetU16(&b[OUT_DELAY], 240);
    b[OUT_EQ_MODE] = 1;
    b[OUT_LEVEL2] = 85;
    SetU16(&b[OUT_HPF_FREQ], 80);
    b[OUT_HPF_FAMILY] = 0;
    b[OUT_HPF_SLOPE] = 4;
    SetU16(&b[OUT_LPF_FREQ], 12000);
    b[OUT_LPF_FAMILY] = 1;
    b[OUT_LPF_SLOPE] = 7;
    for (int i = 0; i < MIX_INPUT_COUNT; ++i)
        b[std::size_t(OUT_MIX + i)] = std::uint8_t(5 * i);
    // Threshold codes are tenths of a dBu from a zero at 300, so 250 is -5.0 dBu.
    SetU16(&b[OUT_LIMIT_THRESHOLD], 250);
    b[OUT_LIMIT_ATTACK] = 30;
    b[OUT_LIMIT_RELEASE] = 3;
    const char name[] = "Tweet";
    // Copies five characters without the terminator; the zeroed field supplies it.
    std::copy(name, name + 5, &b[OUT_NAME]);
    return b;
}

TEST_F(KtvModelTest, LoadFromBlockPutsEveryGroupIntoTheRecord)
{
    const auto block = KnownBlock();
    CKTV_OutData& out = Out(4);
    out.LoadFromBlock(block);

    EXPECT_EQ(out.GetName(), "Tweet");
    EXPECT_EQ(out.GetOn(), 1);
    EXPECT_EQ(out.GetPolarity(), 1);
    EXPECT_EQ(out.GetGain(), 48);
    EXPECT_EQ(out.GetDelay(), 240);
    EXPECT_EQ(out.GetEqMode(), 1);
    // The mode is one byte of the block but must reach the bands too, so a band is asked as well
    // as the record.
    EXPECT_TRUE(out.GetBand(17)->IsGeq());
    EXPECT_EQ(out.GetLevel2(), 85);
    EXPECT_EQ(out.GetHpf()->GetFreq(), 80);
    // Offline, the crossover takes its device frequency at once, with no glide to 80 Hz.
    EXPECT_EQ(out.GetHpf()->GetDeviceFreq(), 80);
    EXPECT_EQ(out.GetHpf()->GetFamily(), 0);
    EXPECT_EQ(out.GetHpf()->GetSlope(), 4);
    EXPECT_EQ(out.GetLpf()->GetFreq(), 12000);
    EXPECT_EQ(out.GetLpf()->GetFamily(), 1);
    EXPECT_EQ(out.GetLpf()->GetSlope(), 7);
    EXPECT_EQ(out.GetLimitThreshold(), 250);
    EXPECT_EQ(out.GetLimitAttack(), 30);
    EXPECT_EQ(out.GetLimitRelease(), 3);
    EXPECT_EQ(out.GetMix()[11], 55);
    const CFilter& band5 = *out.GetBand(5);
    EXPECT_EQ(band5.GetFreq(), 70);
    EXPECT_EQ(band5.GetGainPos(), 235);
    EXPECT_EQ(band5.GetQIndex(), 30);
    EXPECT_FALSE(band5.IsBypassed());
    // Loading must mark nothing, or values that have just been read would be queued for sending
    // again.
    EXPECT_EQ(out.GetGainPending() + out.GetMixPending() + out.GetLimiterPending() + out.GetNamePending(), 0);
    EXPECT_FALSE(out.GetHpf()->IsPending());
}

TEST_F(KtvModelTest, LoadThenWriteReproducesTheDeviceBlock)
{
    const auto block = KnownBlock();
    Out(4).LoadFromBlock(block);
    Out(4).WriteToImage();
    const auto written = OutputBlockOf(g_CurImage, 4);
    // The comparison covers OUTPUT_DEVICE_BLOCK_SIZE bytes, not the whole OUTPUT_BLOCK_SIZE array.
    // It holds because KnownBlock uses legal values; out-of-range ones would be limited on load
    // and come back changed.
    for (int i = 0; i < OUTPUT_DEVICE_BLOCK_SIZE; ++i)
        EXPECT_EQ(written[std::size_t(i)], block[std::size_t(i)]) << "byte " << i;
}

TEST_F(KtvModelTest, MutedGainPacksAsZeroAndReloadsMuted)
{
    Out(0).SetGain(0);
    Out(0).WriteToImage();
    EXPECT_EQ(GetU16(&OutputBlockOf(g_CurImage, 0)[OUT_GAIN]), 0);
    // Lifts the mute in the record while the image still holds the 0 packed before, so the mute
    // seen below must come from the reload.
    Out(0).SetGain(30);
    Out(0).LoadFromBlock(OutputBlockOf(std::as_const(g_CurImage), 0));
    EXPECT_TRUE(Out(0).IsMuted());
    EXPECT_EQ(Out(0).FormatGain(), "-60.0dB");
}

TEST_F(KtvModelTest, OutOfRangeBlockValuesAreLimitedOnLoad)
{
    auto block = KnownBlock();
    SetU16(&block[OUT_HPF_FREQ], 40000);  // would read negative as a signed value
    block[OUT_HPF_FAMILY] = 9;
    block[OUT_HPF_SLOPE] = 12;
    SetU16(&block[OUT_LPF_FREQ], 5);
    SetU16(&block[OUT_GAIN], 200);
    SetU16(&block[OUT_DELAY], 5000);
    SetU16(&block[OUT_LIMIT_THRESHOLD], 999);
    block[OUT_LIMIT_ATTACK] = 200;
    block[OUT_LIMIT_RELEASE] = 9;
    block[OUT_MIX + 2] = 250;
    SetU16(&block[ITEM_SIZE * 3 + BAND_FREQ], 0);
    SetU16(&block[ITEM_SIZE * 3 + BAND_GAIN], 1000);

    CKTV_OutData& out = Out(6);
    out.LoadFromBlock(block);
    // Each field ends at the nearest limit: 40000 Hz at 20000, family 9 at 2, slope 12 at 7, and
    // the low-pass at 5 Hz at 20.
    EXPECT_EQ(out.GetHpf()->GetFreq(), 20000);
    EXPECT_EQ(out.GetHpf()->GetFamily(), 2);
    EXPECT_EQ(out.GetHpf()->GetSlope(), 7);
    EXPECT_EQ(out.GetLpf()->GetFreq(), 20);
    EXPECT_EQ(out.GetGain(), 60);
    // 960 samples is the longest delay, 20 ms. The next limits are 360 for +6 dBu and 106 for an
    // attack of 100 ms.
    EXPECT_EQ(out.GetDelay(), 960);
    EXPECT_EQ(out.GetLimitThreshold(), 360);
    EXPECT_EQ(out.GetLimitAttack(), 106);
    EXPECT_EQ(out.GetLimitRelease(), 5);
    EXPECT_EQ(out.GetMix()[2], 100);
    EXPECT_EQ(out.GetBand(3)->GetFreq(), 20);
    // Gain code 1000 is limited to 800, and 800 - 400 gives position 400, the top of the range at
    // +20 dB.
    EXPECT_EQ(out.GetBand(3)->GetGainPos(), 400);
}

TEST_F(KtvModelTest, EightCharacterNameIsCutOnLoadAndPackingNeverRaisesANotice)
{
    std::vector<std::string> notices;
    // Collects whatever notices are raised while loading and packing, so the last check can
    // require that there were none.
    SetNoticeFunction([&](const std::string& text) { notices.push_back(text); });
    auto block = KnownBlock();
    const char name[] = "Woofer12";
    // Eight characters fill the field completely and leave no terminator in it, so the reader must
    // stop at the field's end by itself.
    std::copy(name, name + 8, &block[OUT_NAME]);

    Out(1).LoadFromBlock(block);
    // Seven characters are kept, which leaves the eighth byte of the field for the terminator.
    EXPECT_EQ(Out(1).GetName(), "Woofer1");
    Out(1).WriteToImage();
    EXPECT_EQ(FieldToCStringFull(&OutputBlockOf(g_CurImage, 1)[OUT_NAME], 8), "Woofer1");

    // Nine characters are too long for the field; WriteName must cut them to seven and write a
    // zero as the eighth byte.
    Out(1).SetName("Subwoofer");
    Out(1).WriteName();
    const auto field = OutputBlockOf(g_CurImage, 1).subspan(OUT_NAME, 8);
    EXPECT_EQ(std::string(field.begin(), field.begin() + 7), "Subwoof");
    EXPECT_EQ(field[7], 0);
    EXPECT_TRUE(notices.empty());
}

TEST_F(KtvModelTest, CopyFromTakesEqualiserGainAndModeOnly)
{
    GoOnline();
    Out(0).EditNode(
        9, [](CFilter& f) { f.SetGainPos(320); }, 0);
    Out(0).SetGain(0);
    Out(0).SetEqMode(1);
    Out(0).SetDelay(100);
    Out(5).SetName("Sub");
    // Cleared before the copy, so the last check shows that CopyFrom itself does not mark the gain
    // group.
    Out(5).SetGainPending(0);

    Out(5).CopyFrom(Out(0));
    EXPECT_EQ(Out(5).GetBand(9)->GetGainPos(), 320);
    EXPECT_TRUE(Out(5).IsMuted());
    EXPECT_EQ(Out(5).GetEqMode(), 1);
    EXPECT_TRUE(Out(5).GetBand(30)->IsGeq());
    // The source has a delay of 100, so 0 here shows that the delay was left out of the copy. The
    // name is kept in the same way.
    EXPECT_EQ(Out(5).GetDelay(), 0);
    EXPECT_EQ(Out(5).GetName(), "Sub");
    EXPECT_EQ(Out(5).GetGainPending(), 0);
}

// ---- the mix items ----------------------------------------------------------------------------

struct MixCase {
    std::string name;
    std::vector<int> changed;  // inputs whose level changes
    // Selects the setter, SetMix2 or SetMix. The mark follows the inputs that changed, so the
    // setter decides only when the row is unchanged.
    bool useMix2;
    bool mixMarked;
    bool mix2Marked;
};
void PrintTo(const MixCase& c, std::ostream* os)
{
    *os << c.name;
}

class OutMixTest : public KtvModelTest, public ::testing::WithParamInterface<MixCase> {};

TEST_P(OutMixTest, TheItemWhoseLevelsChangedIsMarked)
{
    const MixCase& c = GetParam();
    GoOnline();
    std::array<std::uint8_t, MIX_INPUT_COUNT> row{};
    // Starting from the present levels makes the listed inputs the only differences. A fixed row
    // could change inputs in both items.
    std::copy_n(Out(3).GetMix(), MIX_INPUT_COUNT, row.begin());
    for (int input : c.changed)
        row[std::size_t(input)] = std::uint8_t(row[std::size_t(input)] + 10);
    if (c.useMix2)
        Out(3).SetMix2(row.data());
    else
        Out(3).SetMix(row.data());

    EXPECT_EQ(Out(3).GetMixPending(), int(c.mixMarked));
    EXPECT_EQ(Out(3).GetMix2Pending(), int(c.mix2Marked));
    // Either setter stores the complete row, also the inputs that belong to the other item.
    for (int i = 0; i < MIX_INPUT_COUNT; ++i)
        EXPECT_EQ(Out(3).GetMix()[i], row[std::size_t(i)]);
}

// Inputs 0 and 3 belong to the first item, 10 and 11 to the second. An unchanged row still marks
// one item, the setter's own, so a repeated call sends again.
INSTANTIATE_TEST_SUITE_P(Rows, OutMixTest,
                         ::testing::Values(MixCase{"LowLevelByMix", {3}, false, true, false},
                                           MixCase{"LowLevelByMix2", {3}, true, true, false},
                                           MixCase{"HighLevelByMix", {10}, false, false, true},
                                           MixCase{"HighLevelByMix2", {10}, true, false, true},
                                           MixCase{"BothGroups", {0, 11}, false, true, true},
                                           MixCase{"UnchangedRowByMix", {}, false, true, false},
                                           MixCase{"UnchangedRowByMix2", {}, true, false, true}),
                         CaseName());

// ---- texts --------------------------------------------------------------------------------------

struct TextCase {
    std::string name;
    std::function<void(CKTV_OutData&)> set;
    std::function<std::string(const CKTV_OutData&)> text;
    std::string expected;
    // Left out of the rows that expect English text; 1 selects Chinese.
    int chinese = 0;
};
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class OutTextTest : public KtvModelTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(OutTextTest, Formats)
{
    const TextCase& c = GetParam();
    // Set before the edit and the formatting, so both run in the language of the case.
    g_bChinese = c.chinese;
    c.set(Out(0));
    EXPECT_EQ(c.text(Out(0)), c.expected);
}

// This helper and the ones below return a closure that holds v by value, because it is called long
// after the helper has returned. The casts narrow v to the width each setter takes.
auto Gain(int v)
{
    return [v](CKTV_OutData& o) { o.SetGain(std::uint16_t(v)); };
}
auto Delay(int v)
{
    return [v](CKTV_OutData& o) { o.SetDelay(std::uint16_t(v)); };
}
auto Attack(int v)
{
    return [v](CKTV_OutData& o) { o.SetLimitAttack(std::uint8_t(v)); };
}
auto Threshold(int v)
{
    return [v](CKTV_OutData& o) { o.SetLimitThreshold(std::uint16_t(v)); };
}
auto Release(int v)
{
    return [v](CKTV_OutData& o) { o.SetLimitRelease(std::uint8_t(v)); };
}
auto Level(int v)
{
    return [v](CKTV_OutData& o) { o.SetLevel(std::uint16_t(v)); };
}
auto Polarity(int v)
{
    return [v](CKTV_OutData& o) { o.SetPolarity(std::uint8_t(v)); };
}
auto On(int v)
{
    return [v](CKTV_OutData& o) { o.SetOn(std::uint8_t(v)); };
}
// These readers give the table one plain function for each text, in the signature TextCase::text
// expects.
std::string GainText(const CKTV_OutData& o)
{
    return o.FormatGain();
}
std::string DelayText(const CKTV_OutData& o)
{
    return o.FormatDelay();
}
std::string AttackText(const CKTV_OutData& o)
{
    return o.FormatLimitAttack();
}
std::string ThresholdText(const CKTV_OutData& o)
{
    return o.FormatLimitThreshold();
}
std::string ReleaseText(const CKTV_OutData& o)
{
    return o.FormatLimitRelease();
}
std::string LevelText(const CKTV_OutData& o)
{
    return o.FormatLevel();
}
std::string PolarityText(const CKTV_OutData& o)
{
    return o.FormatPolarity();
}
std::string OnText(const CKTV_OutData& o)
{
    return o.FormatOn();
}

// Gain is the code minus 60, so 45 reads -15.0dB. Delay is samples / 48, so 100 gives 2.08 and
// reads 2.1ms. Attack codes 0 to 6 run in tenths from 0.3 to 0.9 ms; from 7 on, the time is the
// code minus 6, so 106 reads 100ms. Release 6 is past the last text and gives an empty string.
INSTANTIATE_TEST_SUITE_P(Values, OutTextTest,
                         ::testing::Values(TextCase{"GainZeroDb", Gain(60), GainText, "0.0dB"},
                                           TextCase{"GainMuted", Gain(0), GainText, "-60.0dB"},
                                           TextCase{"GainMinus", Gain(45), GainText, "-15.0dB"},
                                           TextCase{"DelayNone", Delay(0), DelayText, "0.0ms"},
                                           TextCase{"DelayOneMs", Delay(48), DelayText, "1.0ms"},
                                           TextCase{"DelayOddSamples", Delay(100), DelayText, "2.1ms"},
                                           TextCase{"DelayLongest", Delay(960), DelayText, "20.0ms"},
                                           TextCase{"AttackShortest", Attack(0), AttackText, "0.3ms"},
                                           TextCase{"AttackLastTenth", Attack(6), AttackText, "0.9ms"},
                                           TextCase{"AttackFirstWhole", Attack(7), AttackText, "1ms"},
                                           TextCase{"AttackLongest", Attack(106), AttackText, "100ms"},
                                           TextCase{"ThresholdZero", Threshold(300), ThresholdText, "0.0dBu"},
                                           TextCase{"ThresholdTop", Threshold(360), ThresholdText, "6.0dBu"},
                                           TextCase{"ThresholdBottom", Threshold(0), ThresholdText, "-30.0dBu"},
                                           TextCase{"ReleaseLast", Release(5), ReleaseText, "Atk * 32"},
                                           TextCase{"ReleaseBeyond", Release(6), ReleaseText, ""},
                                           TextCase{"LevelOff", Level(80), LevelText, "OFF"},
                                           TextCase{"LevelOffChinese", Level(80), LevelText, "关闭", 1},
                                           TextCase{"LevelOneDb", Level(81), LevelText, "1.0dB"},
                                           TextCase{"PolarityInverted", Polarity(1), PolarityText, "Pol-"},
                                           TextCase{"PolarityNormalChinese", Polarity(0), PolarityText, "正相", 1},
                                           TextCase{"OnEnglish", On(1), OnText, "On"},
                                           TextCase{"OffChinese", On(0), OnText, "静音", 1}),
                         CaseName());

TEST_F(KtvModelTest, LegacyPercentTextsFollowTheirOffFlags)
{
    // Output 0 shows legacy A from the start; legacy B stays off.
    EXPECT_EQ(Out(0).FormatPercentA(), "1%");
    EXPECT_EQ(Out(0).FormatPercentB(), "0%");
    // The off flag acts on the value as well as the text: GetLegacyA() also returns 0 while it is
    // set.
    Out(0).SetOffA(1);
    EXPECT_EQ(Out(0).FormatPercentA(), "0%");
    EXPECT_EQ(Out(0).GetLegacyA(), 0);
    EXPECT_EQ(Out(0).FormatBalance(), "50%:50%");
    // The text depends on the argument: 4 reads On and 0 reads OFF.
    EXPECT_EQ(Out(0).FormatSwitch(4), "On");
    EXPECT_EQ(Out(0).FormatSwitch(0), "OFF");
}

}  // namespace
