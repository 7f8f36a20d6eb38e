// The value kinds: the text of a step, the commit of typed text and the quiet reading,
// as tables of cases per kind.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "controls/logic/ValueKinds.h"

namespace {

// Runs the value conversions in both directions through tables of cases. A KindSetup becomes
// ValueKindParams in ParamsOf, and the kind travels beside it as a separate argument. FormatValue
// turns a step into text, CommitText turns typed text into a step or an outcome that stores none,
// and ReadText is the stricter reading that answers with a step or with nothing. The same setups
// serve all three tables, so changing a range, scale or offset shifts expectations in each of
// them.
struct KindSetup {
    int kind;
    int min;
    int max;
    // User units per step. The delay and frequency edits leave it 0, because their kinds convert
    // by rules of their own.
    double scale;
    // Subtracted for the gain and level kinds, so step 0 of BAND_GAIN reads -20.0, but added for
    // NK_OFFSET_INT, where step 18 with offset 5 reads 23.
    double offset;
};

// The unit is left at its default, so a test that wants one has to set it on the result.
ValueKindParams ParamsOf(const KindSetup& setup, bool chinese = false)
{
    ValueKindParams params;
    params.min = setup.min;
    params.max = setup.max;
    params.scale = setup.scale;
    params.offset = setup.offset;
    params.chinese = chinese;
    return params;
}

// The edits of the system, as their owners set them up.
constexpr KindSetup DELAY_MS{NK_DELAY_MS, 0, 960, 0, 0};
// All three delay edits count the same steps, 48 to the millisecond, so 960 steps are 20 ms; only
// the unit of the text differs, at 34.6 cm or 13.62 inches per millisecond.
constexpr KindSetup DELAY_CM{NK_DELAY_CM, 0, 960, 0, 0};
constexpr KindSetup DELAY_INCH{NK_DELAY_INCH, 0, 960, 0, 0};
constexpr KindSetup BAND_FREQ{NK_FREQ, 20, 20000, 0, 0};
constexpr KindSetup CROSSOVER_FREQ{NK_FREQ_HZ, 20, 20000, 0, 0};
// Step * 0.1 - 20 maps 0..400 onto -20.0..20.0, with 0.0 at step 200.
constexpr KindSetup BAND_GAIN{NK_SCALED, 0, 400, 0.1, 20};
constexpr KindSetup BAND_Q{NK_Q, 0, 295, 0, 0};
// Step * 0.1 - 30 ends at 6.0 for step 360, so the range is not symmetrical about zero.
constexpr KindSetup THRESHOLD{NK_LEVEL_DBU, 0, 360, 0.1, 30};
// Two ranges joined: steps 0..6 are 0.3 to 0.9 ms in tenths, and from step 7 on the value is step
// - 6 in whole milliseconds, up to 100 at step 106.
constexpr KindSetup ATTACK{NK_TIME_MS, 0, 106, 0, 0};
constexpr KindSetup LEVEL{NK_LEVEL_DB, 0, 60, 1, 60};
constexpr KindSetup MIX{NK_SCALED_INT, 0, 100, 1, 60};
constexpr KindSetup MIX_PLAIN{NK_PLAIN, 0, 48, 1, 0};
constexpr KindSetup MIX_OFFSET{NK_OFFSET_INT, 0, 18, 0, 5};

// ---- texts of steps ----------------------------------------------------------------------

struct FormatCase {
    const char* name;
    KindSetup setup;
    int step;
    bool chinese;
    // No value means that the edit keeps the text it has, which differs from an empty string,
    // which blanks it.
    std::optional<std::string> text;
};

// Lets a failing case print its name; without it the test library would fall back on a dump of the
// bytes.
std::ostream& operator<<(std::ostream& out, const FormatCase& c)
{
    return out << c.name;
}

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, ShowsTheStepInUserUnits)
{
    const FormatCase& c = GetParam();
    // FormatValue may write a corrected step back, so it needs a variable of its own and cannot
    // take the constant case's field.
    int step = c.step;
    EXPECT_EQ(FormatValue(c.setup.kind, step, ParamsOf(c.setup, c.chinese)), c.text);
}

// Some rows pin special ends: NK_FREQ_LOW at its minimum of 30 still reads 20Hz, and NK_FREQ_HIGH
// at its maximum of 19000 reads 20000Hz. Balance measures the distance from 100, so 150 is L_50%
// and 0 is R_100%. NK_CENTRED counts from the middle of its range: (0 - 12) * 0.5 is -6.0.
// NK_DOUBLED at step 12 with a maximum of 10 gives 20, twice the maximum. The long delay reads
// 0.0104 per step at step 100, but at that rate step 9616 would read 100.006, so another rule
// holds there.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FormatTest,
    testing::Values(
        FormatCase{"DelayMsTop", DELAY_MS, 960, false, "20.000"},
        FormatCase{"DelayMsOneStep", DELAY_MS, 5, false, "0.104"},
        FormatCase{"DelayCmTopIsExactly20ms", DELAY_CM, 960, false, "692"},
        FormatCase{"DelayInchTop", DELAY_INCH, 960, false, "272"}, FormatCase{"Freq", BAND_FREQ, 1000, false, "1000"},
        FormatCase{"FreqHz", CROSSOVER_FREQ, 20000, false, "20000Hz"},
        FormatCase{"FreqHzTopAtAnyMax", {NK_FREQ_HZ_TOP, 20, 18000, 0, 0}, 18000, false, "20000Hz"},
        FormatCase{"GainBottom", BAND_GAIN, 0, false, "-20.0"}, FormatCase{"GainMiddle", BAND_GAIN, 200, false, "0.0"},
        FormatCase{"GainTop", BAND_GAIN, 400, false, "20.0"}, FormatCase{"QWidest", BAND_Q, 0, false, "28.877"},
        FormatCase{"ThresholdBottom", THRESHOLD, 0, false, "-30.0dBu"},
        FormatCase{"ThresholdTop", THRESHOLD, 360, false, "6.0dBu"},
        FormatCase{"AttackTenthsBottom", ATTACK, 0, false, "0.3ms"},
        FormatCase{"AttackTenthsTop", ATTACK, 6, false, "0.9ms"},
        FormatCase{"AttackWholeBottom", ATTACK, 7, false, "1ms"},
        FormatCase{"AttackWholeTop", ATTACK, 106, false, "100ms"}, FormatCase{"LevelBottom", LEVEL, 0, false, "-60dB"},
        FormatCase{"LevelTop", LEVEL, 60, false, "0dB"}, FormatCase{"Mix", MIX, 100, false, "100"},
        FormatCase{"MixPlain", MIX_PLAIN, 48, false, "48"}, FormatCase{"MixOffset", MIX_OFFSET, 18, false, "23"},
        FormatCase{"MixBlank", {NK_BLANK, 0, 5, 0, 0}, 3, false, ""},
        FormatCase{"NoneLeavesTheText", {NK_NONE, 0, 5, 0, 0}, 3, false, std::nullopt},
        FormatCase{"KindOutsideTheTable", {35, 0, 5, 0, 0}, 3, false, std::nullopt},
        FormatCase{"TemperatureBottom", {NK_TEMPERATURE, 0, 100, 0, 0}, 0, false, "-50C(-57F)"},
        FormatCase{"TemperatureDefault", {NK_TEMPERATURE, 0, 100, 0, 0}, 75, false, "25C(77F)"},
        FormatCase{"DbuOffEnglish", {NK_LEVEL_DBU_OFF, 0, 100, 1, 60}, 0, false, "OFF"},
        FormatCase{"DbuOffChinese", {NK_LEVEL_DBU_OFF, 0, 100, 1, 60}, 0, true, "关闭"},
        FormatCase{"DbuOffAboveZero", {NK_LEVEL_DBU_OFF, 0, 100, 1, 60}, 70, false, "10dBu"},
        FormatCase{"TopOffAtMax", {NK_LEVEL_DB_TOP_OFF, 0, 100, 0.1, 10}, 100, true, "关闭"},
        FormatCase{"BalanceLeft", {NK_BALANCE, 0, 200, 0, 0}, 150, false, "L_50%"},
        FormatCase{"BalanceRight", {NK_BALANCE, 0, 200, 0, 0}, 0, false, "R_100%"},
        FormatCase{"BalanceCentre", {NK_BALANCE, 0, 200, 0, 0}, 100, false, "OFF"},
        FormatCase{"BalanceBeyondMax", {NK_BALANCE, 0, 200, 0, 0}, 201, false, ""},
        FormatCase{"FreqLowEnds", {NK_FREQ_LOW, 30, 900, 0, 0}, 30, false, "20Hz"},
        FormatCase{"FreqHighTop", {NK_FREQ_HIGH, 5000, 19000, 0, 0}, 19000, false, "20000Hz"},
        FormatCase{"LongDelayKnee", {NK_LONG_DELAY_MS, 0, 20000, 0, 0}, 9616, false, "100.000"},
        FormatCase{"LongDelayBelowKnee", {NK_LONG_DELAY_MS, 0, 20000, 0, 0}, 100, false, "1.0400"},
        FormatCase{"Centred", {NK_CENTRED, 0, 24, 0.5, 0}, 0, false, "-6.0"},
        FormatCase{"Doubled", {NK_DOUBLED, 0, 10, 0, 0}, 12, false, "20"}),
    [](const testing::TestParamInfo<FormatCase>& row) { return std::string(row.param.name); });

TEST(FormatTest, ClampedLevelForcesTheStepIntoItsRange)
{
    const KindSetup setup{NK_LEVEL_DB_CLAMPED, 10, 60, 1, 60};
    int step = 70;
    EXPECT_EQ(FormatValue(setup.kind, step, ParamsOf(setup)), "0dB");
    // The caller sees the limited step as well as its text: 70 becomes 60, and 60 - 60 gives 0dB.
    EXPECT_EQ(step, 60);
}

// For NK_TENTHS the unit is appended as it is, including its blank. For a delay its content is not
// shown: giving one only switches on the kind's own word in the current language, so "x" appears
// nowhere. 480 steps are 10 ms, which is 346 cm.
TEST(FormatTest, AUnitIsAppendedOrNamesTheDelaysWord)
{
    ValueKindParams params = ParamsOf({NK_TENTHS, 0, 100, 0, 0});
    params.unit = " V";
    int step = 15;
    EXPECT_EQ(FormatValue(NK_TENTHS, step, params), "1.5 V");
    params = ParamsOf(DELAY_CM, true);
    params.unit = "x";
    step = 480;
    EXPECT_EQ(FormatValue(NK_DELAY_CM, step, params), "346厘米");
}

// ---- commits of typed text -----------------------------------------------------------------

struct CommitCase {
    const char* name;
    KindSetup setup;
    const char* text;
    // The step before the commit; it matters where typed text fits no step, as with 0.95 ms
    // between the two attack ranges, which keeps step 9.
    int current;
    CommitOutcome outcome;
    int step;  // when stored
};

std::ostream& operator<<(std::ostream& out, const CommitCase& c)
{
    return out << c.name;
}

class CommitTest : public testing::TestWithParam<CommitCase> {};

// The step is compared only for a stored result, so the 0 in the other rows is a filler and
// promises nothing.
TEST_P(CommitTest, LimitsAndConvertsTheTypedNumber)
{
    const CommitCase& c = GetParam();
    const CommitResult result = CommitText(c.setup.kind, c.text, c.current, ParamsOf(c.setup));
    EXPECT_EQ(result.outcome, c.outcome);
    if (c.outcome == CommitOutcome::Stored) {
        EXPECT_EQ(result.step, c.step);
    }
}

constexpr auto STORED = CommitOutcome::Stored;
// Restore answers text in which no usable number was found; Nothing answers input that the kind
// leaves alone, such as OFF for a frequency or a number for the balance.
constexpr auto RESTORE = CommitOutcome::Restore;
constexpr auto NOTHING = CommitOutcome::Nothing;

// Out of range input is limited, not refused: 25 for the gain would be step 450 and becomes 400.
// Gain must round, since (-19.8 + 20) / 0.1 comes out just under 2 in floating point, whereas
// NK_SCALED_INT drops the fraction and makes 55.9 into 55. OFF depends on the kind: the bottom for
// gain and level, the top for the threshold, no word at all for a delay. A Q of 100 lands on step
// 4, not on step 0, which reads 28.877. A scale of 0 has to give step 0 instead of a division by
// zero.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CommitTest,
    testing::Values(CommitCase{"GainTenths", BAND_GAIN, "-19.8", 100, STORED, 2},
                    CommitCase{"GainAboveTop", BAND_GAIN, "25", 100, STORED, 400},
                    CommitCase{"GainOffIsTheBottom", BAND_GAIN, "OFF", 100, STORED, 0},
                    CommitCase{"ThresholdOffIsTheTop", THRESHOLD, "OFF", 0, STORED, 360},
                    CommitCase{"LevelOff", LEVEL, "OFF", 30, STORED, 0},
                    CommitCase{"LevelChineseOff", LEVEL, "关闭", 30, STORED, 0},
                    CommitCase{"LevelWithItsUnit", LEVEL, "-12dB", 0, STORED, 48},
                    CommitCase{"DelayMs", DELAY_MS, "0.104", 0, STORED, 5},
                    CommitCase{"DelayMsNegative", DELAY_MS, "-3", 100, STORED, 0},
                    CommitCase{"DelayMsBeyondTop", DELAY_MS, "25", 0, STORED, 960},
                    CommitCase{"DelayCm", DELAY_CM, "346", 0, STORED, 480},
                    CommitCase{"DelayCmBeyondTop", DELAY_CM, "5000", 0, STORED, 960},
                    CommitCase{"DelayInchBeyondTop", DELAY_INCH, "300", 0, STORED, 960},
                    CommitCase{"AttackTenths", ATTACK, "0.6", 0, STORED, 3},
                    CommitCase{"AttackBetweenTheRangesStays", ATTACK, "0.95", 9, STORED, 9},
                    CommitCase{"AttackBeyondTop", ATTACK, "150", 0, STORED, 106},
                    CommitCase{"FreqHzBeyondTop", CROSSOVER_FREQ, "30000", 1000, STORED, 20000},
                    CommitCase{"FreqHzReadsItsOwnText", CROSSOVER_FREQ, "1000Hz", 20, STORED, 1000},
                    CommitCase{"FreqOffIsLeftAlone", CROSSOVER_FREQ, "OFF", 1000, NOTHING, 0},
                    CommitCase{"QBeyondItsTypedLimit", BAND_Q, "100", 0, STORED, 4},
                    CommitCase{"MixScaled", MIX, "55.9", 0, STORED, 55},
                    CommitCase{"MixPlainLimited", MIX_PLAIN, "99", 0, STORED, 48},
                    CommitCase{"MixOffset", MIX_OFFSET, "30", 0, STORED, 18},
                    CommitCase{"LeadingBlanksAndPlus", BAND_GAIN, "  +1.5", 0, STORED, 215},
                    CommitCase{"Exponent", BAND_GAIN, "1e1", 0, STORED, 300},
                    CommitCase{"EmptyRestores", BAND_GAIN, "", 123, RESTORE, 0},
                    CommitCase{"LettersRestore", BAND_GAIN, "abc", 123, RESTORE, 0},
                    CommitCase{"ASignAloneRestores", LEVEL, "-", 30, RESTORE, 0},
                    CommitCase{"LowerCaseOffIsNoWord", LEVEL, "off", 30, RESTORE, 0},
                    CommitCase{"OffOnADelayIsNoWord", DELAY_MS, "OFF", 30, RESTORE, 0},
                    CommitCase{"WholeKindsNeedDigits", MIX_PLAIN, ".5", 3, RESTORE, 0},
                    CommitCase{"ReadOnlyKindsReadNothing", {NK_BALANCE, 0, 200, 0, 0}, "5", 3, NOTHING, 0},
                    CommitCase{"ZeroScaleCannotOverflow", {NK_SCALED_INT, 0, 100, 0, 0}, "50", 3, STORED, 0}),
    [](const testing::TestParamInfo<CommitCase>& row) { return std::string(row.param.name); });

// ---- quiet readings ---------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    KindSetup setup;
    const char* text;
    std::optional<int> step;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c)
{
    return out << c.name;
}

// Unlike the commit there is no current step to fall back on, so every reading that fails has to
// come back without a value.
class QuietReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(QuietReadTest, StoresOnlyWhatLiesInsideTheAcceptedRange)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadText(c.setup.kind, c.text, ParamsOf(c.setup)), c.step);
}

// The same typed text can differ from its commit: a gain of 25 is refused here but limited there,
// and 0.95 ms gives nothing instead of the current step. NK_PLAIN is the exception that still
// limits, 99 to 48. NK_DELAY_MS_60 accepts 30 ms as 30 * 48 = 1440 although max is 960, so a step
// read this way may exceed the range in the params. NK_FREQ_HZ and NK_OFFSET_INT give nothing even
// for a number inside their range.
INSTANTIATE_TEST_SUITE_P(
    Kinds, QuietReadTest,
    testing::Values(ReadCase{"DelayBeyondTop", DELAY_MS, "25", std::nullopt},
                    ReadCase{"DelayAtTop", DELAY_MS, "20", 960},
                    ReadCase{"DelaySixtyAcceptsMore", {NK_DELAY_MS_60, 0, 960, 0, 0}, "30", 1440},
                    ReadCase{"Gain", BAND_GAIN, "-19.8", 2}, ReadCase{"GainBeyondTop", BAND_GAIN, "25", std::nullopt},
                    ReadCase{"LevelOff", LEVEL, "OFF", 0}, ReadCase{"BandFreq", BAND_FREQ, "500", 500},
                    ReadCase{"BandFreqBeyondTop", BAND_FREQ, "30000", std::nullopt},
                    ReadCase{"CrossoverFreqHasNone", CROSSOVER_FREQ, "500", std::nullopt},
                    ReadCase{"AttackBetweenTheRanges", ATTACK, "0.95", std::nullopt},
                    ReadCase{"AttackWhole", ATTACK, "50", 56}, ReadCase{"PlainLimitsInstead", MIX_PLAIN, "99", 48},
                    ReadCase{"OffsetHasNone", MIX_OFFSET, "10", std::nullopt},
                    ReadCase{"LettersStoreNothing", BAND_GAIN, "abc", std::nullopt},
                    ReadCase{"EmptyStoresNothing", LEVEL, "", std::nullopt}),
    [](const testing::TestParamInfo<ReadCase>& row) { return std::string(row.param.name); });

// Walks through every kind below the count, so a new one must be placed in or out of both groups
// here. The kinds that commit untyped text are the walking ones plus NK_FREQ_LOW and NK_FREQ_HIGH.
TEST(ValueKindsTest, TheFrequencyKindsAreTheOnesThatWalkAndCommitUntyped)
{
    for (int kind = 0; kind < NUMEDIT_KIND_COUNT; ++kind) {
        const bool walks = kind == NK_FREQ || kind == NK_FREQ_HZ || kind == NK_FREQ_HZ_TOP;
        EXPECT_EQ(IsFrequencyKind(kind), walks) << kind;
        EXPECT_EQ(CommitsUntypedText(kind), walks || kind == NK_FREQ_LOW || kind == NK_FREQ_HIGH) << kind;
    }
}

}  // namespace
