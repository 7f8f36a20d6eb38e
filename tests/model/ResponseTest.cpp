// The drawn response of a node on the frequency grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/DataDefine.h"
#include "model/EqTestSupport.h"
#include "model/Filter.h"

namespace {

// Index on the frequency grid, which has 24 points per octave: 112 is 500 Hz, 160 is 2 kHz, and 8
// points make a third of an octave.
constexpr int k1000Hz = 136;

// The slope is a code whose meaning depends on slopeList. On the full list (0), codes 0, 1 and 2
// are 12, 18 and 24 dB per octave; on the short list (1), code 1 is already 24.
CFilter Crossover(int type, int hz, int family, int slope, int slopeList = 0)
{
    CFilter node = MakeNode(type, hz);
    node.SetSlopeList(slopeList);
    node.SetFamily(family, NO_MARK);
    node.SetSlope(slope, NO_MARK);
    return node;
}

// Gain positions are tenths of a dB around 200: 260 is +6 dB, 300 is +10 dB and 200 is no gain.
CFilter Band(int type, int hz, int gainPos, int slope = 0)
{
    CFilter node = MakeNode(type, hz);
    node.SetSlope(slope, NO_MARK);
    node.SetGainPos(gainPos);
    return node;
}

struct ResponseCase {
    const char* name;
    // Held by value, so each case carries its finished node and needs no setup in the test.
    CFilter node;
    int point;  // index of g_FreqTable
    double dB;
    double tolerance;
};
// GoogleTest finds this through the argument's namespace and prints the name instead of the raw
// bytes of the case.
void PrintTo(const ResponseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResponseTest : public ::testing::TestWithParam<ResponseCase> {};

TEST_P(ResponseTest, MatchesTheKnownValue)
{
    const ResponseCase& c = GetParam();
    EXPECT_NEAR(c.node.GetResponse()[c.point], c.dB, c.tolerance);
}

// Family codes as the nodes store them. 3 and -1 lie outside and are used below as codes without a
// table.
enum { LR = 0, BESSEL = 1, BUTTER = 2 };

// Theory gives a check on the numbers. Butterworth is at half power at its cutoff, -3.01 dB, and
// Linkwitz-Riley at half amplitude, -6.02 dB. A 24 dB Butterworth one octave out is 10 * log10(1 +
// 2^8), about 24.1 dB down. The peaking pairs must match on both sides of the centre.
INSTANTIATE_TEST_SUITE_P(
    KnownValues, ResponseTest,
    ::testing::Values(
        ResponseCase{"PeakingAtItsCentre", Band(FILTER_PEAKING, 1000, 260), k1000Hz, 6.0, 1e-6},
        ResponseCase{"PeakingThirdOctaveBelow", Band(FILTER_PEAKING, 1000, 260), 128, 1.62, 0.01},
        ResponseCase{"PeakingThirdOctaveAbove", Band(FILTER_PEAKING, 1000, 260), 144, 1.62, 0.01},
        ResponseCase{"PeakingTwoThirdsBelow", Band(FILTER_PEAKING, 1000, 260), 120, 0.50, 0.01},
        ResponseCase{"PeakingTwoThirdsAbove", Band(FILTER_PEAKING, 1000, 260), 152, 0.50, 0.01},
        ResponseCase{"LowShelfAtTheBottom", Band(FILTER_LOW_SHELF, 100, 260), 0, 5.94, 0.01},
        ResponseCase{"LowShelfAtItsFrequency", Band(FILTER_LOW_SHELF, 100, 260), FreqToIndex(100), 4.77, 0.01},
        ResponseCase{"LowShelfAtTheTop", Band(FILTER_LOW_SHELF, 100, 260), 240, 0.0, 0.001},
        ResponseCase{"ButterworthHighPassAtCutoff", Crossover(FILTER_HIGH_PASS, 1000, BUTTER, 2), k1000Hz, -3.01, 0.01},
        ResponseCase{"ButterworthLowPassAtCutoff", Crossover(FILTER_LOW_PASS, 1000, BUTTER, 2), k1000Hz, -3.01, 0.01},
        ResponseCase{"ButterworthHighPassOctaveBelow", Crossover(FILTER_HIGH_PASS, 1000, BUTTER, 2), 112, -24.12, 0.01},
        ResponseCase{"ButterworthLowPassOctaveAbove", Crossover(FILTER_LOW_PASS, 1000, BUTTER, 2), 160, -24.14, 0.01},
        ResponseCase{"LinkwitzRiley12AtCutoff", Crossover(FILTER_HIGH_PASS, 1000, LR, 0), k1000Hz, -6.02, 0.01},
        ResponseCase{"LinkwitzRiley24AtCutoff", Crossover(FILTER_HIGH_PASS, 1000, LR, 2), k1000Hz, -5.95, 0.01},
        ResponseCase{"BesselLowPass12AtCutoff", Crossover(FILTER_LOW_PASS, 1000, BESSEL, 0), k1000Hz, -3.01, 0.01},
        ResponseCase{"BesselHighPass12AtCutoff", Crossover(FILTER_HIGH_PASS, 1000, BESSEL, 0), k1000Hz, -1.39, 0.01}),
    CaseName());

// Compares with exactly 0.0, so a tiny remainder from a computed filter fails too. The assertion
// leaves only this helper, and the calling test goes on with its next case.
void ExpectFlat(const CFilter& node)
{
    for (int i = 0; i < kCurvePointCount; ++i)
        ASSERT_EQ(node.GetResponse()[i], 0.0) << "point " << i;
}

void ExpectSameResponse(const CFilter& a, const CFilter& b)
{
    for (int i = 0; i < kCurvePointCount; ++i)
        ASSERT_NEAR(a.GetResponse()[i], b.GetResponse()[i], 1e-12) << "point " << i;
}

TEST(ResponseTest, FlatCases)
{
    // Has +10 dB of gain, so a flat curve can only be the work of the bypass.
    CFilter bypassed = Band(FILTER_PEAKING, 1000, 300);
    bypassed.SetBypass(1);
    ExpectFlat(bypassed);
    ExpectFlat(Band(FILTER_PEAKING, 1000, 200));
    ExpectFlat(Band(FILTER_HIGH_SHELF, 4000, 200));
    // At the ends of the range, 20 Hz for a high pass and 20 kHz for a low pass, a crossover
    // counts as off although its slope is 24 dB.
    ExpectFlat(Crossover(FILTER_HIGH_PASS, 20, BUTTER, 2));
    ExpectFlat(Crossover(FILTER_LOW_PASS, 20000, BUTTER, 2));
    // Slope code 7 draws flat even at 1 kHz; codes 0 to 6 are the ones that filter.
    ExpectFlat(Crossover(FILTER_HIGH_PASS, 1000, LR, 7));
    ExpectFlat(Crossover(FILTER_LOW_PASS, 1000, BESSEL, 7));
}

// Shelf slopes, families and slopes that no table covers can arrive from a damaged file or
// device; they draw flat rather than reading past a table.
TEST(ResponseTest, CodesWithoutATableDrawFlat)
{
    // The gain is +6 dB here, so a flat result comes from the shelf slope code and not from a
    // missing boost.
    ExpectFlat(Band(FILTER_LOW_SHELF, 100, 260, 2));
    ExpectFlat(Band(FILTER_HIGH_SHELF, 5000, 260, -1));
    ExpectFlat(Crossover(FILTER_HIGH_PASS, 1000, 3, 2));
    ExpectFlat(Crossover(FILTER_LOW_PASS, 1000, -1, 2));
    // 8 is the first code past 7, and 200 is far outside; both must be caught before they index a
    // table.
    ExpectFlat(Crossover(FILTER_HIGH_PASS, 1000, BUTTER, 8));
    ExpectFlat(Crossover(FILTER_LOW_PASS, 1000, BESSEL, 200));
}

TEST(ResponseTest, CrossoverJustAboveTheBottomIsComputed)
{
    // One step above the 20 Hz that means off. An ideal filter of this slope is already about 3.9
    // dB down at 20 Hz, so -1 dB clearly tells filtered from flat.
    const CFilter hpf = Crossover(FILTER_HIGH_PASS, 21, BUTTER, 2);
    EXPECT_LT(hpf.GetResponse()[0], -1.0);
}

TEST(ResponseTest, PeakingCentreMovesToTheNearestGridPoint)
{
    // Neighbouring points are about 3 percent apart, so 1010 Hz lies closer to 1000 than to the
    // next point near 1030.
    ExpectSameResponse(Band(FILTER_PEAKING, 1010, 260), Band(FILTER_PEAKING, 1000, 260));
}

TEST(ResponseTest, ShortSlopeListDrawsTwelveAndTwentyFour)
{
    ExpectSameResponse(Crossover(FILTER_LOW_PASS, 800, BUTTER, 1, 1), Crossover(FILTER_LOW_PASS, 800, BUTTER, 2));
    ExpectSameResponse(Crossover(FILTER_HIGH_PASS, 800, LR, 0, 1), Crossover(FILTER_HIGH_PASS, 800, LR, 0));
    // On the full list code 1 is 18 dB/Oct, which differs.
    EXPECT_GT(std::abs(Crossover(FILTER_LOW_PASS, 800, BUTTER, 1).GetResponse()[200] -
                       Crossover(FILTER_LOW_PASS, 800, BUTTER, 2).GetResponse()[200]),
              1.0);
}

// Every family and slope passes its pass band, stops its stop band, and grows steeper with the
// slope code: a wrong coefficient in one of the tables breaks one of these.
TEST(ResponseTest, EveryCrossoverPassesAndStopsAndSteepensWithItsSlope)
{
    for (int type : {FILTER_HIGH_PASS, FILTER_LOW_PASS}) {
        const bool highPass = type == FILTER_HIGH_PASS;
        const int passPoint = highPass ? 232 : 40;  // 16 kHz or 62.5 Hz
        const int stopPoint = highPass ? 64 : 208;  // two octaves away from 500 Hz / 2 kHz
        // 2 kHz is point 160 and 500 Hz is point 112, so for both types the pass point is 72
        // points, three octaves, from the cutoff, and the stop point is 96 points, four octaves,
        // on the other side.
        const int hz = highPass ? 2000 : 500;
        for (int family : {LR, BESSEL, BUTTER}) {
            // Starts at 0 dB for each family, so the gentlest slope must already attenuate, and
            // each later code must go strictly lower than the one before.
            double previousStop = 0.0;
            for (int slope = 0; slope <= 6; ++slope) {
                const CFilter node = Crossover(type, hz, family, slope);
                // Checked over the whole curve first, because a single NaN or infinity away from
                // the two measured points would otherwise go unnoticed.
                for (double dB : node.GetResponse())
                    ASSERT_TRUE(std::isfinite(dB));
                SCOPED_TRACE(testing::Message() << "type " << type << " family " << family << " slope " << slope);
                EXPECT_NEAR(node.GetResponse()[passPoint], 0.0, 0.5);
                EXPECT_LT(node.GetResponse()[stopPoint], previousStop);
                previousStop = node.GetResponse()[stopPoint];
            }
        }
    }
}

TEST(ResponseTest, CurvePointsFollowTheResponse)
{
    const CFilter node = Band(FILTER_PEAKING, 1000, 300);  // +10 dB on a 400-pixel plot
    const auto& points = node.GetCurvePoints();
    // Curve points are shifted by one against the grid, since point 0 is an extra one at the left
    // edge. The plot's top margin adds 10 to y.
    EXPECT_EQ(points[k1000Hz + 1].y, GainToY(10.0, 400) + 10);
    // 0 dB is the middle of the 400-pixel plot, so 200 + 10 = 210.
    EXPECT_EQ(points[0].y, 210);
    EXPECT_EQ(points[242].y, 210);
    EXPECT_EQ(points[0].x, 35);
    // The extra points sit on the plot's edges: 0 + 35 on the left and 600 + 35 on the right.
    EXPECT_EQ(points[242].x, 635);
    EXPECT_EQ(points[1].x, FreqToX(g_FreqTable[0], 600) + 35);
}

}  // namespace
