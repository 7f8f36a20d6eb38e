// The delay texts in the three units and two languages, and the status values the
// master section takes from the processor.

#include <string>

#include <gtest/gtest.h>

#include "editing/DelayText.h"
#include "editing/MasterStatus.h"
#include "model/DataDefine.h"
#include "support/CaseName.h"

namespace {

// Table rows drive one parameterised check of the delay formatting, and a plain test probes both
// sides of each limit for the master section's values. A row's unit may lie outside the three
// known ones, in which case the expected text is empty.
struct DelayCase {
    int samples;
    int unit;
    int bChinese;
    const char* text;
};

// 48 samples are 1 ms, so 960 give 20 ms. Rounding comes last: 48 samples show 13.62 inches, yet
// 960 show 272.37 and not 20 x 13.62 = 272.40.
const DelayCase DELAY_CASES[] = {
    {960, DELAY_UNIT_MS, 0, "20.000MS"},
    {960, DELAY_UNIT_CM, 0, "692.00CM"},
    {960, DELAY_UNIT_INCH, 0, "272.37INCH"},
    {48, DELAY_UNIT_MS, 0, "1.000MS"},
    {48, DELAY_UNIT_CM, 0, "34.60CM"},
    {48, DELAY_UNIT_INCH, 0, "13.62INCH"},
    {0, DELAY_UNIT_MS, 0, "0.000MS"},
    {48, DELAY_UNIT_MS, 1, "1.000毫秒"},
    {48, DELAY_UNIT_CM, 1, "34.60厘米"},
    {48, DELAY_UNIT_INCH, 1, "13.62英寸"},
    {48, 3, 0, ""},
    {48, -1, 0, ""},
};

class DelayTexts : public testing::TestWithParam<DelayCase> {};

TEST_P(DelayTexts, ShowTheDelayInTheUnitAndLanguage)
{
    const DelayCase& c = GetParam();
    EXPECT_EQ(FormatDelayText(c.samples, c.unit, c.bChinese), c.text);
}

INSTANTIATE_TEST_SUITE_P(Units, DelayTexts, testing::ValuesIn(DELAY_CASES),
                         [](const testing::TestParamInfo<DelayCase>& row) {
                             // gtest needs a distinct name for each row, so the name joins all
                             // three inputs; no two rows share them.
                             return TestNameOf(std::to_string(row.param.samples) + "SamplesInUnit" +
                                               std::to_string(row.param.unit) +
                                               (row.param.bChinese ? "Chinese" : "English"));
                         });

TEST(MasterStatus, OnlyValuesAControlCanShowAreTaken)
{
    // The accepted ranges are 0..60 for volume, 0..1 for mute and 0..5 for the input source.
    EXPECT_TRUE(IsShowableMasterVolume(0));
    EXPECT_TRUE(IsShowableMasterVolume(60));
    EXPECT_FALSE(IsShowableMasterVolume(61));
    EXPECT_FALSE(IsShowableMasterVolume(255));
    EXPECT_TRUE(IsShowableMasterMute(0));
    EXPECT_TRUE(IsShowableMasterMute(1));
    EXPECT_FALSE(IsShowableMasterMute(2));
    EXPECT_TRUE(IsShowableInputSource(0));
    EXPECT_TRUE(IsShowableInputSource(5));
    EXPECT_FALSE(IsShowableInputSource(6));
}

}  // namespace
