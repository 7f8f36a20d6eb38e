/*
 * Translates between the step of a numeric edit and the text it shows, for each value kind. A
 * table row per kind pairs a formatter with a commit rule and a quiet reading rule; FormatValue,
 * CommitText and ReadText look up the row and dispatch on it. Most kinds share the limited
 * readings, where the number in the text is moved into a working space, held against bounds there
 * and converted to a step. A commit pulls a number outside the range to the nearest bound, while
 * the quiet reading usually rejects it. Formatter and conversion of a kind must be changed
 * together.
 */
#include "controls/logic/ValueKinds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "controls/logic/NumberText.h"
#include "model/DataDefine.h"

namespace {

using P = ValueKindParams;

// ---- shared quantities ------------------------------------------------------------------

constexpr double DELAY_TOP_MS = 20.0;     // the delay kinds' top of range
constexpr double DELAY_TOP_MS_60 = 60.0;  // kind 19's quiet reading accepts up to this
constexpr double LONG_DELAY_TOP_MS = 8400.0;
// The long delay kinds use this step size both for showing centimetres and feet and for turning
// them back into steps.
constexpr double LONG_DELAY_STEP_MS = 0.021;
constexpr double FEET_PER_METRE = 3.2808;
constexpr double INCHES_PER_METRE = FEET_PER_METRE * 12;
constexpr int LONG_DELAY_KNEE = 9616;  // kind 16 shows 0.0104 ms a step below this step

// Speed of sound in m/s for the delay kinds, and the slightly different one of the long
// delays.
double SoundSpeed(const P& p)
{
    // The temperature parameter lies 50 above degrees Celsius, as in FormatTemperature: 70 stands
    // for 20 degrees and gives 343 m/s.
    return 331 + 0.6 * (p.temperature - 50);
}
double LongSoundSpeed(const P& p)
{
    return 331.4 + 0.6 * (p.temperature - 50);
}

// Delay of a step in milliseconds; kinds 1 and 2 show exactly 20 ms at the top step.
double DelayMs(int step)
{
    return step * g_dDelayStepMs;
}
double DelayMsTopExact(int step, const P& p)
{
    // The step size times the top step need not come to exactly 20, so the top is given outright.
    // StepOfMetres does the reverse and returns the top step from 20 ms on.
    return step == p.max ? DELAY_TOP_MS : DelayMs(step);
}

std::string OffWord(const P& p)
{
    return p.chinese ? "关闭" : "OFF";
}

std::string Fixed(double value, int decimals, const char* suffix = "")
{
    return FixedText(value, decimals) + suffix;
}
std::string Whole(long long value, const char* suffix = "")
{
    return WholeText(value) + suffix;
}

// ---- formatters ----------------------------------------------------------------------------

using Formatter = std::optional<std::string> (*)(int& v, const P& p);

// The unit only switches the suffix on or off here. Which suffix appears depends on the language,
// not on the text in the unit.
std::optional<std::string> FormatDelayMs(int& v, const P& p)
{
    const double ms = DelayMs(v);
    if (p.unit.empty())
        return Fixed(ms, 3);
    return Fixed(ms, 3, p.chinese ? "毫秒" : "MS");
}

std::optional<std::string> FormatDelayCm(int& v, const P& p)
{
    // Metres per second over 1000 is metres per millisecond, and the final 100 makes centimetres:
    // at 343 m/s a delay of 10 ms shows 343.
    const double cm = SoundSpeed(p) / 1000 * DelayMsTopExact(v, p) * 100;
    if (p.unit.empty())
        return Fixed(cm, 0);
    // Only the top step gets two decimals, and only when a unit is set: 20 ms at 343 m/s reads
    // 686.00CM.
    return Fixed(cm, v == p.max ? 2 : 0, p.chinese ? "厘米" : "CM");
}

std::optional<std::string> FormatDelayInch(int& v, const P& p)
{
    const double inches = SoundSpeed(p) / 1000 * DelayMsTopExact(v, p) * INCHES_PER_METRE;
    // The top step shows the bare number even when a unit is set.
    if (p.unit.empty() || v == p.max)
        return Fixed(inches, 0);
    return Fixed(inches, 0, p.chinese ? "英寸" : "INCH");
}

std::optional<std::string> FormatCentred(int& v, const P& p)
{
    // The half is an integer division, and StepOfCentred must use the same one. With a maximum of
    // 240 and a scale of 0.1, step 120 shows 0.0 and step 0 shows -12.0.
    return Fixed((v - p.max / 2) * p.scale, 1);
}
std::optional<std::string> FormatWholeNumber(int& v, const P&)
{
    return Whole(v);
}

std::optional<std::string> FormatTimeMs(int& v, const P&)
{
    // Steps 0 to 6 show 0.3 to 0.9 ms, and step 7 goes on with 1 ms. The 6 taken off below is the
    // one StepOfTimeMs adds.
    if (v <= 6)
        return Fixed((v + 3) * 0.1, 1, "ms");
    return Whole(v - 6, "ms");
}

// Gives no text at all, the same answer FormatValue has for an unknown kind. FormatBlank differs:
// its empty string is a text.
std::optional<std::string> FormatLeave(int&, const P&)
{
    return std::nullopt;
}
std::optional<std::string> FormatBandwidth(int& v, const P& p)
{
    // Step 0 stands for 0.05, so StepOfBandwidth takes the same 0.05 off before it divides by the
    // scale.
    return Fixed(v * p.scale + 0.05, 2);
}
std::optional<std::string> FormatHz(int& v, const P&)
{
    return Whole(v, "Hz");
}
std::optional<std::string> FormatHzTop(int& v, const P& p)
{
    // The top step reads 20000Hz whatever number the maximum holds.
    return v == p.max ? "20000Hz" : Whole(v, "Hz");
}
std::optional<std::string> FormatScaled(int& v, const P& p)
{
    // StepOfLevel is the inverse. With a scale of 0.1 and an offset of 60, step 500 shows -10.0,
    // and typing -10 gives (-10 + 60) / 0.1 = 500.
    return Fixed(v * p.scale - p.offset, 1);
}
std::optional<std::string> FormatQ(int& v, const P&)
{
    // The 0.025 is added for display only; QOfText takes it off again before the typed number
    // meets the bounds, which are bare table values.
    return Fixed(QValue(v) + 0.025, 3);
}

std::optional<std::string> FormatTemperature(int& v, const P&)
{
    const int celsius = v - 50;
    // The 0.5 rounds the Fahrenheit part: step 71 is 21 degrees, 69.8 becomes 70.3, and the text
    // is 21C(70F).
    return Whole(celsius, "C(") + Whole(WholePart(celsius * 1.8 + 32 + 0.5), "F)");
}

std::optional<std::string> FormatScaledInt(int& v, const P& p)
{
    return Whole(WholePart(v * p.scale)) + p.unit;
}
std::optional<std::string> FormatHundredths(int& v, const P& p)
{
    return Fixed(v * 0.01, 2) + p.unit;
}
std::optional<std::string> FormatInt(int& v, const P& p)
{
    // Limits only the number shown; the caller's step keeps its value.
    return Whole(std::min(v, p.max)) + p.unit;
}

std::optional<std::string> FormatLongDelayMs(int& v, const P&)
{
    if (v == 0)
        return Fixed(0, 4);
    if (v < LONG_DELAY_KNEE)
        return Fixed(v * 0.0104, 4);
    // The knee is written out because 9616 steps of 0.0104 come to 100.0064. The text runs from
    // 99.9960 at step 9615 to 100.000 here and 100.021 one step later, with one decimal fewer from
    // the knee on.
    if (v == LONG_DELAY_KNEE)
        return Fixed(100, 3);
    return Fixed(100 + (v - LONG_DELAY_KNEE) * LONG_DELAY_STEP_MS, 3);
}

std::optional<std::string> FormatLongDelayCm(int& v, const P& p)
{
    // Step 1000 is 21 ms, which at 343.4 m/s shows 721.140.
    return Fixed(LongSoundSpeed(p) / 1000 * (v * LONG_DELAY_STEP_MS) * 100, 3);
}

std::optional<std::string> FormatLongDelayFt(int& v, const P& p)
{
    return Fixed(LongSoundSpeed(p) / 1000 * (v * LONG_DELAY_STEP_MS) * FEET_PER_METRE, 3);
}

std::optional<std::string> FormatTenths(int& v, const P& p)
{
    return Fixed(v * 0.1, 1) + p.unit;
}
std::optional<std::string> FormatDoubled(int& v, const P& p)
{
    // The product is formed as long long, so doubling a large step cannot overflow an int.
    return Whole(2LL * std::min(v, p.max)) + p.unit;
}

std::optional<std::string> FormatLevelDbuOff(int& v, const P& p)
{
    return v == 0 ? OffWord(p) : Fixed(v * p.scale - p.offset, 0, "dBu");
}

std::optional<std::string> FormatLevelDbu(int& v, const P& p)
{
    return Fixed(v * p.scale - p.offset, 1, "dBu");
}
std::optional<std::string> FormatLevelDb(int& v, const P& p)
{
    return Fixed(v * p.scale - p.offset, 0, "dB");
}

std::optional<std::string> FormatLevelDbClamped(int& v, const P& p)
{
    // This is the only formatter that writes to v. The limited step goes back to the caller of
    // FormatValue, which is why the formatters take the step by reference.
    v = std::max(std::min(v, p.max), p.min);
    return FormatLevelDb(v, p);
}

std::optional<std::string> FormatScaledIntDb(int& v, const P& p)
{
    return Whole(WholePart(v * p.scale), "dB") + p.unit;
}

std::optional<std::string> FormatFreqLow(int& v, const P& p)
{
    // The end steps show fixed texts whatever numbers the range holds there. The minimum is tested
    // first, so a range of a single step reads 20Hz.
    return v == p.min ? "20Hz" : v == p.max ? "1000Hz" : Whole(v, "Hz");
}

std::optional<std::string> FormatFreqHigh(int& v, const P& p)
{
    return v == p.min ? "5000Hz" : v == p.max ? "20000Hz" : Whole(v, "Hz");
}

std::optional<std::string> FormatLevelDbTopOff(int& v, const P& p)
{
    return v == p.max ? OffWord(p) : Fixed(v * p.scale - p.offset, 1, "dB");
}

std::optional<std::string> FormatBalance(int& v, const P& p)
{
    // Step 100 is the centre: step 70 reads R_30%, step 100 OFF and step 130 L_30%. A step above
    // the maximum gives an empty text.
    if (v <= 99)
        return Whole(100 - v, "%").insert(0, "R_");
    if (v == 100)
        return "OFF";
    if (v <= p.max)
        return Whole(v - 100, "%").insert(0, "L_");
    return "";
}

std::optional<std::string> FormatOffsetInt(int& v, const P& p)
{
    // The offset is added here, whereas the level kinds subtract theirs. With an offset of -60,
    // step 20 shows -40.
    return Whole(WholePart(v + p.offset));
}
std::optional<std::string> FormatBlank(int&, const P&)
{
    return "";
}

// ---- readings --------------------------------------------------------------------------------
// Most kinds read a number x, move it into a space of their own (metres, a halved value),
// limit it there to [lower, upper] and convert it to a step; the quiet reading accepts
// only what lies inside [lower, upper]. A few kinds with end rules of their own have
// readings written out below.

enum class Reader { Number, Whole, NumberOrOffWord };

// The bounds are in the space that `into` yields, not in that of the typed number: DELAY_CM reads
// centimetres but has its bounds in metres. The conversion runs last, after the bounds have been
// applied.
struct LimitedReading {
    Reader reader;
    double (*into)(double x, const P& p);  // null: x itself
    double (*lower)(const P& p);
    double (*upper)(const P& p);
    int (*convert)(double y, const P& p);
    bool quietClamps;  // kind 32 limits instead of ignoring
};

// The number of a text as the reader takes it, or nullopt when it holds none.
std::optional<double> ReadNumber(Reader reader, const std::string& text, int kind, const P& p)
{
    // The whole text must equal the word. The number chosen still meets the bounds of the kind: if
    // the range ends above -120, a commit pulls -120 up to the bottom step, while the quiet
    // reading returns nullopt.
    if (reader == Reader::NumberOrOffWord && (text == "OFF" || text == "关闭")) {
        switch (kind) {
        case NK_LEVEL_DBU_OFF: return -120.0;
        case NK_LEVEL_DBU: return 20.0;
        case NK_LEVEL_DB: return -60.0;
        case NK_LEVEL_DB_TOP_OFF: return 0.0;
        default: return p.min * p.scale - p.offset;  // the bottom value
        }
    }
    if (reader == Reader::Whole) {
        const std::optional<int> whole = ReadLeadingWhole(text);
        return whole ? std::optional<double>(*whole) : std::nullopt;
    }
    return ReadLeadingNumber(text);
}

double Into(const LimitedReading& r, double x, const P& p)
{
    return r.into ? r.into(x, p) : x;
}

CommitResult CommitLimited(const LimitedReading& r, int kind, const std::string& text, const P& p)
{
    const std::optional<double> x = ReadNumber(r.reader, text, kind, p);
    if (!x)
        return {CommitOutcome::Restore, 0};
    // The lower bound is applied last, so it wins when the range is reversed. For DELAY_CM at 343
    // m/s, a typed 700 becomes 7 m and is limited to 6.86 m.
    const double y = std::max(std::min(Into(r, *x, p), r.upper(p)), r.lower(p));
    return {CommitOutcome::Stored, r.convert(y, p)};
}

std::optional<int> ReadLimited(const LimitedReading& r, int kind, const std::string& text, const P& p)
{
    const std::optional<double> x = ReadNumber(r.reader, text, kind, p);
    if (!x)
        return std::nullopt;
    // The bounds apply after the move into the working space, so the number must be converted
    // before it is limited or checked.
    double y = Into(r, *x, p);
    if (r.quietClamps)
        y = std::max(std::min(y, r.upper(p)), r.lower(p));
    // Written as a negated test so that a value that is not a number fails as well. A reversed
    // range fails here even after the limiting above.
    if (!(y >= r.lower(p) && y <= r.upper(p)))
        return std::nullopt;
    return r.convert(y, p);
}

// Bounds and conversions of the limited readings.
double Zero(const P&)
{
    return 0;
}
double MinStep(const P& p)
{
    return p.min;
}
double MaxStep(const P& p)
{
    return p.max;
}
int SameStep(double y, const P&)
{
    return WholePart(y);
}

double DelayTopMetres(const P& p)
{
    return SoundSpeed(p) / 1000 * DELAY_TOP_MS;
}
double DelayTopInches(const P& p)
{
    return DelayTopMetres(p) * INCHES_PER_METRE;
}
int StepOfMetres(double metres, const P& p)
{
    const double ms = 1000 * metres / SoundSpeed(p);
    // From 20 ms on the step is the maximum itself rather than a quotient, in agreement with
    // DelayMsTopExact. Below that, 3.43 m at 343 m/s is 10 ms, which is then divided by the step
    // size.
    return ms < DELAY_TOP_MS ? NearestStep(ms / g_dDelayStepMs) : p.max;
}
int StepOfInches(double inches, const P& p)
{
    return StepOfMetres(inches / INCHES_PER_METRE, p);
}

double CentredLower(const P& p)
{
    return (p.min - p.max / 2) * p.scale;
}
double CentredUpper(const P& p)
{
    // Uses the same integer half as the formatter, so the highest number accepted lies as far
    // above the centre step as half the maximum.
    return (p.max / 2) * p.scale;
}
int StepOfCentred(double x, const P& p)
{
    // With a maximum of 240 and a scale of 0.1, 3.5 gives 120 + 35 = 155, which FormatCentred
    // shows as 3.5 again.
    return NearestStep(p.max / 2 + x / p.scale);
}

double BandwidthLower(const P&)
{
    // The bandwidth bounds are fixed numbers. The minimum and maximum step of the parameters play
    // no part for this kind.
    return 0.05;
}
double BandwidthUpper(const P&)
{
    return 3.0;
}
int StepOfBandwidth(double x, const P& p)
{
    // The tiny addition keeps a quotient that falls just short of a whole step from dropping to
    // the one below. With a scale of 0.01, 0.10 comes to about 5.0001 and gives step 5.
    return WholePart((x - 0.05 + 1.1e-6) * (10 / p.scale) / 10);
}

double LevelBottom(const P& p)
{
    return p.min * p.scale - p.offset;
}
double LevelTop(const P& p)
{
    return p.max * p.scale - p.offset;
}
int StepOfLevel(double x, const P& p)
{
    return NearestStep((x + p.offset) / p.scale);
}

double QLower(const P&)
{
    // The Q table runs from high to low, so its last entry is the lower bound and an early one the
    // upper.
    return g_QTable[Q_POINTS - 1];
}
double QUpper(const P&)
{
    return g_QTable[4];
}
int StepOfQ(double q, const P&)
{
    return QIndexFromValue(q);
}

double ScaledLower(const P& p)
{
    return p.min * p.scale;
}
double ScaledUpper(const P& p)
{
    return p.max * p.scale;
}
int StepOfScaled(double x, const P& p)
{
    // A number between two steps goes to the lower one when positive: with a scale of 2, 7 gives
    // step 3, which is shown as 6.
    return WholePart(x / p.scale);
}

double HundredthsLower(const P& p)
{
    return p.min * 0.01;
}
double HundredthsUpper(const P& p)
{
    return p.max * 0.01;
}
int StepOfHundredths(double x, const P&)
{
    // Rounding to the nearest step matters because 0.29 * 100 comes out just below 29 in binary
    // floating point.
    return NearestStep(x * 100);
}
double TenthsLower(const P& p)
{
    return p.min * 0.1;
}
double TenthsUpper(const P& p)
{
    return p.max * 0.1;
}
int StepOfTenths(double x, const P&)
{
    return NearestStep(x * 10);
}

double LongDelayTopMetres(const P& p)
{
    return LongSoundSpeed(p) / 1000 * LONG_DELAY_TOP_MS;
}
double LongDelayTopFeet(const P& p)
{
    return LongDelayTopMetres(p) * FEET_PER_METRE;
}
int StepOfLongMetres(double metres, const P& p)
{
    // Reverses FormatLongDelayCm once the text is in metres: 7.2114 m at 343.4 m/s is 21 ms, which
    // is step 1000.
    return NearestStep((1000 * metres / LongSoundSpeed(p)) / LONG_DELAY_STEP_MS);
}
int StepOfLongFeet(double feet, const P& p)
{
    return StepOfLongMetres(feet / FEET_PER_METRE, p);
}

double OffsetLower(const P& p)
{
    // The bounds are cut to whole numbers the way FormatOffsetInt cuts its text, so they equal the
    // numbers shown at the end steps.
    return WholePart(p.min + p.offset);
}
double OffsetUpper(const P& p)
{
    return WholePart(p.max + p.offset);
}
int StepOfOffset(double n, const P& p)
{
    return WholePart(n - p.offset);
}

double Centimetres(double x, const P&)
{
    return x / 100;
}
double QOfText(double x, const P&)
{
    return x - 0.025;
}
double Halved(double x, const P&)
{
    // The text shows twice the step, so the halved number is what meets the step bounds. An odd 7
    // becomes 3.5, is stored as step 3 and is shown as 6.
    return x / 2;
}

const LimitedReading DELAY_CM{Reader::Number, Centimetres, Zero, DelayTopMetres, StepOfMetres, false};
const LimitedReading DELAY_INCH{Reader::Number, nullptr, Zero, DelayTopInches, StepOfInches, false};
const LimitedReading CENTRED{Reader::Number, nullptr, CentredLower, CentredUpper, StepOfCentred, false};
const LimitedReading WHOLE_IN_RANGE{Reader::Whole, nullptr, MinStep, MaxStep, SameStep, false};
const LimitedReading BANDWIDTH{Reader::Number, nullptr, BandwidthLower, BandwidthUpper, StepOfBandwidth, false};
// The only reading that takes the off word as well as a number.
const LimitedReading LEVEL{Reader::NumberOrOffWord, nullptr, LevelBottom, LevelTop, StepOfLevel, false};
const LimitedReading Q_VALUE{Reader::Number, QOfText, QLower, QUpper, StepOfQ, false};
const LimitedReading SCALED{Reader::Number, nullptr, ScaledLower, ScaledUpper, StepOfScaled, false};
const LimitedReading HUNDREDTHS{Reader::Number, nullptr, HundredthsLower, HundredthsUpper, StepOfHundredths, false};
const LimitedReading TENTHS{Reader::Number, nullptr, TenthsLower, TenthsUpper, StepOfTenths, false};
// Differs from WHOLE_IN_RANGE in the reader alone: the text is read as a number that may have a
// fraction, which SameStep then drops.
const LimitedReading INT_IN_RANGE{Reader::Number, nullptr, MinStep, MaxStep, SameStep, false};
const LimitedReading DOUBLED{Reader::Number, Halved, MinStep, MaxStep, SameStep, false};
const LimitedReading LONG_CM{Reader::Number, Centimetres, Zero, LongDelayTopMetres, StepOfLongMetres, false};
const LimitedReading LONG_FT{Reader::Number, nullptr, Zero, LongDelayTopFeet, StepOfLongFeet, false};
// The same as WHOLE_IN_RANGE except for the last field, so its quiet reading limits an outside
// number instead of rejecting it.
const LimitedReading PLAIN{Reader::Whole, nullptr, MinStep, MaxStep, SameStep, true};
const LimitedReading OFFSET_INT{Reader::Whole, nullptr, OffsetLower, OffsetUpper, StepOfOffset, false};

// ---- readings with end rules of their own ----------------------------------------------------

// Kinds 0 and 19: below 0 is the bottom step, 20 ms and more the top one.
CommitResult CommitDelayMs(const std::string& text, const P& p)
{
    const std::optional<double> x = ReadLeadingNumber(text);
    if (!x)
        return {CommitOutcome::Restore, 0};
    if (*x < 0)
        return {CommitOutcome::Stored, p.min};
    if (*x >= DELAY_TOP_MS)
        return {CommitOutcome::Stored, p.max};
    return {CommitOutcome::Stored, NearestStep(*x / g_dDelayStepMs)};
}

std::optional<int> ReadDelayMs(const std::string& text, const P& p, double top)
{
    const std::optional<double> x = ReadLeadingNumber(text);
    if (!x || !(*x >= 0 && *x <= top))
        return std::nullopt;
    // Exactly 20 is the top step for kind 19 too, although its quiet reading goes on to 60. Every
    // other accepted number is divided by the step size.
    if (*x == DELAY_TOP_MS)
        return p.max;
    return NearestStep(*x / g_dDelayStepMs);
}

// Kind 5: tenths of a millisecond up to 0.9, whole milliseconds from 1; between the two
// the step stays.
constexpr int TIME_MS_TENTHS = 6;  // steps 0..6 are 0.3 .. 0.9 ms
constexpr double TIME_MS_TOP = 106;

std::optional<int> StepOfTimeMs(double x)
{
    // 0.5 gives step 2, which FormatTimeMs shows as 0.5ms. A number such as 0.95 falls between the
    // two branches and gets no step.
    if (x >= 0.3 && x <= 0.9)
        return NearestStep((x - 0.3) / 0.1);
    if (x >= 1 && x <= TIME_MS_TOP)
        return WholePart(x) + TIME_MS_TENTHS;
    return std::nullopt;
}

CommitResult CommitTimeMs(const std::string& text, int current, const P& p)
{
    std::optional<double> x = ReadLeadingNumber(text);
    if (!x)
        return {CommitOutcome::Restore, 0};
    // The maximum is a step, so the 6 tenth steps come off to get milliseconds: a maximum of 106
    // limits the text to 100 ms.
    const double limited = std::max(std::min(*x, double(p.max - TIME_MS_TENTHS)), 0.3);
    // A number between 0.9 and 1 has no step, and the commit then stores the current one again.
    return {CommitOutcome::Stored, StepOfTimeMs(limited).value_or(current)};
}

std::optional<int> ReadTimeMs(const std::string& text, const P& p)
{
    const std::optional<double> x = ReadLeadingNumber(text);
    // The range's maximum is checked only from 1 ms on; the tenths below are left to StepOfTimeMs.
    if (!x || (*x >= 1 && *x > p.max - TIME_MS_TENTHS))
        return std::nullopt;
    return StepOfTimeMs(*x);
}

// Kind 16: below 0 the bottom step, beyond 8400 ms the top one.
CommitResult CommitLongDelayMs(const std::string& text, const P& p)
{
    const std::optional<double> x = ReadLeadingNumber(text);
    if (!x)
        return {CommitOutcome::Restore, 0};
    if (*x < 0)
        return {CommitOutcome::Stored, p.min};
    if (*x > LONG_DELAY_TOP_MS)
        return {CommitOutcome::Stored, p.max};
    return {CommitOutcome::Stored, NearestStep(*x / LONG_DELAY_STEP_MS)};
}

std::optional<int> ReadLongDelayMs(const std::string& text)
{
    const std::optional<double> x = ReadLeadingNumber(text);
    if (!x || !(*x >= 0 && *x <= LONG_DELAY_TOP_MS))
        return std::nullopt;
    return NearestStep(*x / LONG_DELAY_STEP_MS);
}

// ---- the table of kinds ------------------------------------------------------------------------

enum class Commit { None, Limited, DelayMs, TimeMs, LongDelayMs, FrequencyWhole };
// DelayMs and DelayMs60 share ReadDelayMs and differ only in the highest number accepted.
enum class Quiet { None, Limited, DelayMs, DelayMs60, TimeMs, LongDelayMs };

// The reading must be set wherever the commit is Limited or FrequencyWhole or the quiet rule is
// Limited, because the dispatch dereferences it without a test.
struct KindRow {
    Formatter format;
    Commit commit;
    Quiet quiet;
    const LimitedReading* reading;  // for the limited readings
};

const std::array<KindRow, NUMEDIT_KIND_COUNT>& Kinds()
{
    // The kind is the index, so the order of the rows counts and the numbers beside them are only
    // a help to the reader. If the kind count grows without a new row, the code still compiles,
    // but the last row holds a null formatter that FormatValue would call.
    static const std::array<KindRow, NUMEDIT_KIND_COUNT> kinds = {{
        /* 0 */ {FormatDelayMs, Commit::DelayMs, Quiet::DelayMs, nullptr},
        /* 1 */ {FormatDelayCm, Commit::Limited, Quiet::Limited, &DELAY_CM},
        /* 2 */ {FormatDelayInch, Commit::Limited, Quiet::Limited, &DELAY_INCH},
        /* 3 */ {FormatCentred, Commit::Limited, Quiet::Limited, &CENTRED},
        /* 4 */ {FormatWholeNumber, Commit::FrequencyWhole, Quiet::Limited, &WHOLE_IN_RANGE},
        /* 5 */ {FormatTimeMs, Commit::TimeMs, Quiet::TimeMs, nullptr},
        /* 6 */ {FormatLeave, Commit::None, Quiet::None, nullptr},
        /* 7 */ {FormatBandwidth, Commit::Limited, Quiet::Limited, &BANDWIDTH},
        /* 8 */ {FormatHz, Commit::FrequencyWhole, Quiet::None, &WHOLE_IN_RANGE},
        /* 9 */ {FormatHzTop, Commit::FrequencyWhole, Quiet::None, &WHOLE_IN_RANGE},
        /* 10 */ {FormatScaled, Commit::Limited, Quiet::Limited, &LEVEL},
        /* 11 */ {FormatQ, Commit::Limited, Quiet::Limited, &Q_VALUE},
        /* 12 */ {FormatTemperature, Commit::None, Quiet::None, nullptr},
        /* 13 */ {FormatScaledInt, Commit::Limited, Quiet::Limited, &SCALED},
        /* 14 */ {FormatHundredths, Commit::Limited, Quiet::Limited, &HUNDREDTHS},
        /* 15 */ {FormatInt, Commit::Limited, Quiet::Limited, &INT_IN_RANGE},
        /* 16 */ {FormatLongDelayMs, Commit::LongDelayMs, Quiet::LongDelayMs, nullptr},
        /* 17 */ {FormatLongDelayCm, Commit::Limited, Quiet::Limited, &LONG_CM},
        /* 18 */ {FormatLongDelayFt, Commit::Limited, Quiet::Limited, &LONG_FT},
        /* 19 */ {FormatDelayMs, Commit::DelayMs, Quiet::DelayMs60, nullptr},
        /* 20 */ {FormatScaledInt, Commit::Limited, Quiet::Limited, &SCALED},
        /* 21 */ {FormatTenths, Commit::Limited, Quiet::Limited, &TENTHS},
        /* 22 */ {FormatDoubled, Commit::Limited, Quiet::Limited, &DOUBLED},
        /* 23 */ {FormatLevelDbuOff, Commit::Limited, Quiet::Limited, &LEVEL},
        /* 24 */ {FormatLevelDbu, Commit::Limited, Quiet::Limited, &LEVEL},
        /* 25 */ {FormatLevelDb, Commit::Limited, Quiet::Limited, &LEVEL},
        /* 26 */ {FormatLevelDbClamped, Commit::Limited, Quiet::Limited, &LEVEL},
        /* 27 */ {FormatScaledIntDb, Commit::Limited, Quiet::Limited, &SCALED},
        /* 28 */ {FormatFreqLow, Commit::Limited, Quiet::Limited, &WHOLE_IN_RANGE},
        /* 29 */ {FormatFreqHigh, Commit::Limited, Quiet::Limited, &WHOLE_IN_RANGE},
        /* 30 */ {FormatLevelDbTopOff, Commit::Limited, Quiet::Limited, &LEVEL},
        /* 31 */ {FormatBalance, Commit::None, Quiet::None, nullptr},
        /* 32 */ {FormatWholeNumber, Commit::Limited, Quiet::Limited, &PLAIN},
        /* 33 */ {FormatOffsetInt, Commit::Limited, Quiet::None, &OFFSET_INT},
        /* 34 */ {FormatBlank, Commit::None, Quiet::None, nullptr},
    }};
    return kinds;
}

const KindRow* RowOf(int kind)
{
    // The range test comes before the cast to an unsigned index, so a negative kind gives null
    // instead of a huge index.
    return kind >= 0 && kind < NUMEDIT_KIND_COUNT ? &Kinds()[std::size_t(kind)] : nullptr;
}

}  // namespace

std::optional<std::string> FormatValue(int kind, int& step, const ValueKindParams& params)
{
    const KindRow* row = RowOf(kind);
    return row ? row->format(step, params) : std::nullopt;
}

// The current step matters only to the TimeMs rule, which falls back on it. Kinds without a commit
// rule and unknown kinds get a default result.
CommitResult CommitText(int kind, const std::string& text, int current, const ValueKindParams& params)
{
    const KindRow* row = RowOf(kind);
    if (!row)
        return {};
    switch (row->commit) {
    case Commit::None: return {};
    case Commit::Limited: return CommitLimited(*row->reading, kind, text, params);
    case Commit::DelayMs: return CommitDelayMs(text, params);
    case Commit::TimeMs: return CommitTimeMs(text, current, params);
    case Commit::LongDelayMs: return CommitLongDelayMs(text, params);
    case Commit::FrequencyWhole:
        // An owner may show "OFF" in a frequency edit; leaving the edit keeps it.
        if (text == "OFF")
            return {};
        return CommitLimited(*row->reading, kind, text, params);
    }
    return {};
}

// The same nullopt stands for a text without a number, a number outside the range and a kind
// without a quiet reading, so a caller cannot tell these apart.
std::optional<int> ReadText(int kind, const std::string& text, const ValueKindParams& params)
{
    const KindRow* row = RowOf(kind);
    if (!row)
        return std::nullopt;
    switch (row->quiet) {
    case Quiet::None: return std::nullopt;
    case Quiet::Limited: return ReadLimited(*row->reading, kind, text, params);
    case Quiet::DelayMs: return ReadDelayMs(text, params, DELAY_TOP_MS);
    case Quiet::DelayMs60: return ReadDelayMs(text, params, DELAY_TOP_MS_60);
    case Quiet::TimeMs: return ReadTimeMs(text, params);
    case Quiet::LongDelayMs: return ReadLongDelayMs(text);
    }
    return std::nullopt;
}

bool CommitsUntypedText(int kind)
{
    // Includes the low and high frequency kinds, which IsFrequencyKind leaves out.
    return kind == NK_FREQ || kind == NK_FREQ_HZ || kind == NK_FREQ_HZ_TOP || kind == NK_FREQ_LOW ||
           kind == NK_FREQ_HIGH;
}

bool IsFrequencyKind(int kind)
{
    // SpinState walks the frequency table only for these kinds; with the low and high kinds its
    // step is a plain addition.
    return kind == NK_FREQ || kind == NK_FREQ_HZ || kind == NK_FREQ_HZ_TOP;
}
