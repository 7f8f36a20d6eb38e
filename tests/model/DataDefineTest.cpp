/*
 * Pins the shared tables and the conversions between frequency, gain, Q and plot pixels to known
 * numbers. The first tests check table anchors and ordering; the rest feed values through the
 * conversions and compare the results with ones worked out by hand. Edge inputs get as much room
 * as ordinary ones: values beyond a table or plot, ties, a zero frequency and plots too small to
 * divide. The tests share no changing state, so their order does not matter.
 */
#include "model/DataDefine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(SharedTables, FrequencyGridAnchors)
{
    EXPECT_DOUBLE_EQ(g_FreqTable[0], 19.7);
    EXPECT_DOUBLE_EQ(g_FreqTable[136], 1000.0);
    EXPECT_DOUBLE_EQ(g_FreqTable[192], 5000.0);
    EXPECT_DOUBLE_EQ(g_FreqTable[240], 20000.0);
    for (int i = 0; i < FREQ_POINTS; ++i) {
        // The grid has 24 points an octave around index 136. Table values may stray up to 1.3
        // percent from the formula: at index 192 it gives about 5040 where the table holds 5000, a
        // ratio of 0.992.
        const double ideal = 1000.0 * std::pow(2.0, (i - 136) / 24.0);
        EXPECT_NEAR(g_FreqTable[i] / ideal, 1.0, 0.013) << "index " << i;
        if (i > 0) {
            EXPECT_GT(g_FreqTable[i], g_FreqTable[i - 1]) << "index " << i;
        }
    }
}

TEST(SharedTables, QTableValuesAndOrder)
{
    EXPECT_DOUBLE_EQ(g_QTable[0], 28.852);
    EXPECT_DOUBLE_EQ(g_QTable[1], 24.043);
    EXPECT_DOUBLE_EQ(g_QTable[295], 0.404);
    for (int i = 1; i < Q_POINTS; ++i)
        EXPECT_LT(g_QTable[i], g_QTable[i - 1]) << "index " << i;
}

TEST(SharedTables, BandFrequencies)
{
    EXPECT_EQ(g_IsoFreq31.front(), 20);
    EXPECT_EQ(g_IsoFreq31[17], 1000);
    EXPECT_EQ(g_IsoFreq31.back(), 20000);
    EXPECT_EQ(g_MicBandFreq, g_MusicBandFreq);
    EXPECT_EQ(g_MicBandFreq[4], 632);
    EXPECT_EQ(g_EffectBandFreq[1], 1000);
}

struct IndexCase {
    double hz;
    int index;
};

TEST(Conversions, FreqToIndexPicksNearestPointTieUpward)
{
    const IndexCase cases[] = {
        {1010, 136},                 // 1000 nearer than 1030
        {1015, 137},                 // both 15 away: the upper point
        {1000, 136},                 // exact
        {10, 0},                     // below the grid
        {19.7, 0},    {25000, 240},  // above the grid
        {20000, 240}, {19900, 240},  // 19585 .. 20000: nearer the top
    };
    for (const IndexCase& c : cases)
        EXPECT_EQ(FreqToIndex(c.hz), c.index) << c.hz << " Hz";
}

TEST(Conversions, GainAndPixelRows)
{
    struct Case {
        double dB;
        int height;
        int y;
    };
    // Forty decibels span the height, so at 400 one pixel is 0.1 dB and 0 dB is row 200. A gain of
    // -0.06 dB lands at 200.6 and rounds to 201.
    const Case cases[] = {
        {0, 400, 200},   {20, 400, 0},      {-20, 400, 400}, {10, 400, 100},
        {0.1, 400, 199}, {-0.06, 400, 201}, {0, 0, 0},  // no plot: no division, no nonsense
        {0, -5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GainToY(c.dB, c.height), c.y) << c.dB << " dB at height " << c.height;
    EXPECT_DOUBLE_EQ(GainToYf(0.5, 400), 195.0);

    // Half a decibel is added away from zero so that truncation rounds: row 190 is 1.0 dB and
    // comes back as 1.5, while row 200 gives -0.5, which truncates to 0.
    EXPECT_DOUBLE_EQ(YToGain(200, 400), -0.5);  // g = 0 takes the negative branch
    EXPECT_DOUBLE_EQ(YToGain(0, 400), 20.5);
    EXPECT_DOUBLE_EQ(YToGain(400, 400), -20.5);
    EXPECT_DOUBLE_EQ(YToGain(190, 400), 1.5);
    EXPECT_EQ(int(YToGain(190, 400)), 1);   // the caller truncates to whole dB
    EXPECT_DOUBLE_EQ(YToGain(10, 0), 0.0);  // zero height guarded
}

TEST(Conversions, FrequencyAndPixelColumns)
{
    // Three decades over width 600: 200 pixels a decade.
    EXPECT_EQ(FreqToX(20, 600), 0);
    EXPECT_EQ(FreqToX(200, 600), 200);
    EXPECT_EQ(FreqToX(20000, 600), 600);
    EXPECT_EQ(FreqToX(1000, 601), 339);  // 601 div 3 = 200: log10(50) * 200 = 339.79
    EXPECT_EQ(FreqToX(10, 600), -60);    // truncated toward zero, not down
    EXPECT_EQ(FreqToX(0, 600), 0);       // no logarithm of zero
    EXPECT_EQ(FreqToX(1000, 2), 0);      // too narrow for three decades
    EXPECT_NEAR(FreqToXf(2000, 600), 400.0, 1e-9);

    EXPECT_EQ(XToFreq(0, 600), 20);
    EXPECT_EQ(XToFreq(200, 600), 200);
    EXPECT_EQ(XToFreq(100, 600), 63);     // 20 * 10^0.5 = 63.2
    EXPECT_EQ(XToFreq(601, 600), 20000);  // beyond the plot
    EXPECT_EQ(XToFreq(100000, 600), 20000);
    EXPECT_EQ(XToFreq(-50, 600), 20);
    EXPECT_EQ(XToFreq(100, 2), 20);  // zero-width plot guarded
}

TEST(Conversions, QIndexFromValue)
{
    // The lookup does not pick the nearest entry: 28.0 is closer to 28.852 but gets index 1, the
    // first entry not above it. Values outside the table end at 0 or 295.
    EXPECT_EQ(QIndexFromValue(30), 0);
    EXPECT_EQ(QIndexFromValue(28.852), 0);
    EXPECT_EQ(QIndexFromValue(28.0), 1);
    EXPECT_EQ(QIndexFromValue(0.1), 295);
    EXPECT_EQ(QIndexFromValue(0.404), 295);
    EXPECT_DOUBLE_EQ(QValue(1), 24.043);
    EXPECT_DOUBLE_EQ(QValue(1000), 0.404);
}

}  // namespace
