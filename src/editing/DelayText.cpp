/*
 * Turns a sample count into text: DelayMs gives milliseconds, the distance units scale that by the
 * speed of sound, and a unit name in the chosen language is appended. FormatDelayText only picks
 * the formatter.
 */
#include "editing/DelayText.h"

#include "controls/logic/NumberText.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"

namespace {

constexpr int SAMPLES_PER_MS = 48;
constexpr double METRES_PER_MS = 0.346;  // the speed of sound the installer's distances use
constexpr double FEET_PER_METRE = 3.28;
constexpr double INCHES_PER_FOOT = 12;

// Divided, not multiplied by the step, so that 960 samples give exactly 20 ms.
double DelayMs(int samples)
{
    return double(samples) / SAMPLES_PER_MS;
}

}  // namespace

std::string FormatDelayMsText(int samples, int bChinese)
{
    return FixedText(DelayMs(samples), 3) + LanguageText(bChinese, "毫秒", "MS");
}

std::string FormatDelayCmText(int samples, int bChinese)
{
    // Metres times 100: 48 samples are 1 ms and give 34.6 cm.
    return FixedText(DelayMs(samples) * METRES_PER_MS * 100, 2) + LanguageText(bChinese, "厘米", "CM");
}

std::string FormatDelayInchText(int samples, int bChinese)
{
    // 480 samples are 10 ms, so 3.46 m; times 3.28 and 12 that is about 136.19 inches.
    return FixedText(DelayMs(samples) * METRES_PER_MS * FEET_PER_METRE * INCHES_PER_FOOT, 2) +
           LanguageText(bChinese, "英寸", "INCH");
}

std::string FormatDelayText(int samples, int unit, int bChinese)
{
    switch (unit) {
    case DELAY_UNIT_MS: return FormatDelayMsText(samples, bChinese);
    case DELAY_UNIT_CM: return FormatDelayCmText(samples, bChinese);
    case DELAY_UNIT_INCH: return FormatDelayInchText(samples, bChinese);
    default: return {};
    }
}
