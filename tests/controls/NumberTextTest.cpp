// Numbers read from and written to texts, whatever the locale.

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "controls/logic/NumberText.h"

namespace {

// Checks the functions that read a number from the start of a text, write one with a fixed count
// of decimals, and turn a double into an int without overflow. The readers ignore what follows the
// number and give a result that tests false when there is none.
TEST(NumberTextTest, ReadsTheNumberAtTheStartOfAText)
{
    EXPECT_EQ(ReadLeadingNumber("1000Hz"), 1000.0);
    EXPECT_EQ(ReadLeadingNumber(" -19.8dB"), -19.8);
    EXPECT_EQ(ReadLeadingNumber("+.5"), 0.5);
    EXPECT_EQ(ReadLeadingNumber("5."), 5.0);
    EXPECT_EQ(ReadLeadingNumber("2e"), 2.0);
    EXPECT_EQ(ReadLeadingNumber("1.5e2x"), 150.0);
    EXPECT_EQ(ReadLeadingNumber("1,5"), 1.0);  // a comma is never a decimal separator
    EXPECT_EQ(ReadLeadingNumber("1e999"), std::numeric_limits<double>::infinity());
    for (const char* none : {"", "abc", "-", ".", "+e5", "OFF", "中1"})
        EXPECT_FALSE(ReadLeadingNumber(none)) << none;
}

TEST(NumberTextTest, ReadsWholeNumbersAndLimitsThemToInt)
{
    EXPECT_EQ(ReadLeadingWhole("1000Hz"), 1000);
    EXPECT_EQ(ReadLeadingWhole(" -12.9"), -12);
    EXPECT_EQ(ReadLeadingWhole("99999999999999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(ReadLeadingWhole("-99999999999"), std::numeric_limits<int>::min());
    // A whole number needs a digit before the point, while ReadLeadingNumber takes +.5 as 0.5.
    EXPECT_FALSE(ReadLeadingWhole(".5"));
    EXPECT_FALSE(ReadLeadingWhole("x1"));
}

TEST(NumberTextTest, WritesWithAPointWhateverTheLocale)
{
    // A locale with a decimal comma, where one is installed, must change nothing.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string the pointer refers to.
    const std::string saved = before ? before : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(FixedText(-19.8, 1), "-19.8");
    EXPECT_EQ(FixedText(0.104166, 3), "0.104");
    EXPECT_EQ(FixedText(272.45, 0), "272");
    EXPECT_EQ(ReadLeadingNumber("0.25"), 0.25);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberTextTest, StepsNeverOverflow)
{
    // Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
    EXPECT_EQ(NearestStep(2.5), 3);
    EXPECT_EQ(NearestStep(-2.5), -2);
    EXPECT_EQ(WholePart(-2.7), -2);
    EXPECT_EQ(NearestStep(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(WholePart(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
    EXPECT_EQ(WholePart(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
