// Node geometry on the response graph and the drags that edit a node there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/DataDefine.h"
#include "model/EqTestSupport.h"
#include "model/Filter.h"

namespace {

constexpr int W = 600, H = 400;  // MakeNode's plot, its top-left corner at (35, 10)

// The client point of a plot position.
CPoint Client(int plotX, int plotY)
{
    return {plotX + 35, plotY + 10};
}

// Plot x of a frequency, as the pointer would be placed over it.
int XOf(int hz)
{
    // FreqToX truncates, so going there and back loses a little: 1000 Hz is at 339.79, becomes
    // column 339, and that column stands for about 991 Hz. Expected frequencies after a drag are
    // therefore computed with XToFreq(XOf(hz), W) and not written as the round number.
    return FreqToX(hz, W);
}

// Gain positions run from 0 to 400 in steps of 0.1 dB with 0 dB at 200, so 260 means +6 dB. The
// drag begins last because the marker moves with the gain; grabbing it earlier would store an
// offset from an outdated centre and shift later drags.
CFilter Band(int hz, int gainPos, int itemCode = 17)
{
    CFilter node = MakeNode(FILTER_PEAKING, hz);
    node.SetItemCode(itemCode);
    node.SetGainPos(gainPos);
    node.BeginDrag(node.GetMarkerRect().CenterPoint());  // grabbed at its centre
    return node;
}

// ---- geometry ----------------------------------------------------------------------------

TEST(GeometryTest, BandAtOneKilohertzAndZeroDecibels)
{
    // Column 339 and row 200 plus the plot's corner give a centre of (374, 210), and the marker
    // reaches 8 pixels each way. The default bandwidth of 0.2 octaves puts the upper edge at about
    // 1149 Hz, column 351, from which the high handle is placed. The label starts 25 pixels below
    // the marker's top.
    const CFilter node = Band(1000, 200);
    EXPECT_EQ(node.GetMarkerRect(), (CRect{366, 202, 382, 218}));
    EXPECT_EQ(node.GetHighHandleRect(), (CRect{390, 214, 403, 226}));
    EXPECT_EQ(node.GetLowHandleRect(), (CRect{345, 214, 358, 226}));
    EXPECT_EQ(node.GetLabelRect(), (CRect{366, 227, 592, 243}));
}

TEST(GeometryTest, HandlesSitOnTheZeroDecibelSideOfTheMarker)
{
    // The handle's centre lies 10 pixels from the marker's centre towards the 0 dB line, and its
    // top another 6 above that. A boosted band therefore has its handles below the marker and a
    // cut band above it.
    const CFilter boost = Band(1000, 300);  // +10 dB
    const CFilter cut = Band(1000, 100);    // -10 dB
    EXPECT_EQ(boost.GetHighHandleRect().top, boost.GetMarkerRect().CenterPoint().y + 10 - 6);
    EXPECT_EQ(cut.GetHighHandleRect().top, cut.GetMarkerRect().CenterPoint().y - 10 - 6);
    EXPECT_EQ(boost.GetMarkerRect().top, GainToY(10.0, H) - 8 + 10);
}

struct MarkerCase {
    const char* name;
    int type, hz, itemCode;
    CRect marker;
};
// GoogleTest finds this overload through the parameter's namespace and uses it to print a failing
// case. Without it the struct would be shown as raw bytes.
void PrintTo(const MarkerCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerTest, StaysWhereThePlotAllows)
{
    const MarkerCase& c = GetParam();
    CFilter node = MakeNode(c.type, c.hz);
    node.SetItemCode(c.itemCode);
    // MakeNode laid the node out before the item code was set, so the layout is run again with the
    // code in place. The code decides whether a band's marker may cross the plot's edge.
    node.SetGraphRect({35, 10, 635, 410});
    EXPECT_EQ(node.GetMarkerRect(), c.marker);
}

// At 20 Hz the centre is on the plot's left edge, x = 35, so a free marker covers 27 to 43. Item 8
// keeps that, while item 9 is pushed right to 35 to 51. At 20000 Hz a free marker covers 627 to
// 643, as the low-pass does, and item 30 is pushed back to end at 635. The crossover markers sit
// on fixed rows of their own near the bottom.
INSTANTIATE_TEST_SUITE_P(
    Edges, MarkerTest,
    ::testing::Values(MarkerCase{"LowBandMayReachLeftOfThePlot", FILTER_PEAKING, 20, 8, {27, 202, 43, 218}},
                      MarkerCase{"UpperBandStaysInside", FILTER_PEAKING, 20, 9, {35, 202, 51, 218}},
                      MarkerCase{"TopBandPushedInsideTheRightEdge", FILTER_PEAKING, 20000, 30, {619, 202, 635, 218}},
                      MarkerCase{"HighPassAtTheBottom", FILTER_HIGH_PASS, 20, 32, {27, 330, 43, 346}},
                      MarkerCase{"LowPassReachesPastTheRightEdge", FILTER_LOW_PASS, 20000, 32, {627, 360, 643, 376}}),
    CaseName());

TEST(GeometryTest, LabelsArePushedInsideAndAboveNearTheEdges)
{
    // A peaking band near the right edge: the label ends at the plot's right edge.
    const CFilter right = Band(15000, 200);
    // The marker's left side is at 602, so the usual 226 pixel label would run far past the edge.
    // A label pushed inside is 200 pixels wide instead.
    EXPECT_EQ(right.GetLabelRect().right, 635);
    EXPECT_EQ(right.GetLabelRect().left, 435);

    // A marker at the bottom of the plot gets its label above.
    const CFilter bottom = Band(1000, 0);  // -20 dB
    // The marker's top is at 402 here. A label 25 pixels lower would start at 427, below the
    // plot's bottom at 410, so the same distance is taken upwards.
    EXPECT_EQ(bottom.GetLabelRect().top, bottom.GetMarkerRect().top - 25);

    CFilter shelf = MakeNode(FILTER_HIGH_SHELF, 12000);
    EXPECT_EQ(shelf.GetLabelRect().right, 635);
    EXPECT_EQ(shelf.GetLabelRect().left, 635 - 116);

    const CFilter lpf = MakeNode(FILTER_LOW_PASS, 20000);
    // Both crossover labels are 66 pixels wide. The low-pass one is pushed to the right edge,
    // while the high-pass one starts at its marker's left side.
    EXPECT_EQ(lpf.GetLabelRect(), (CRect{635 - 66, 345, 635, 396}));
    const CFilter hpf = MakeNode(FILTER_HIGH_PASS, 100);
    const CRect& m = hpf.GetMarkerRect();
    EXPECT_EQ(hpf.GetLabelRect(), (CRect{m.left, m.top + 15, m.right + 50, m.bottom + 25}));
}

// ---- DragPoint -------------------------------------------------------------------------------

TEST(DragPointTest, AboveThePlotGivesTwentyDecibelsAndCountsEveryMove)
{
    ScopedEqGlobals online(1);
    CFilter node = Band(1000, 200);
    for (int move = 0; move < 3; ++move) {
        // Clearing the mark before each move shows that the move itself sets it again. The second
        // and third moves change neither gain nor frequency, yet they still return 1 and mark,
        // unlike a repeated move inside the plot.
        node.StepDeviceFreq(0);
        EXPECT_EQ(node.DragPoint(Client(XOf(1000), -30)), 1);
        EXPECT_EQ(node.GetGainPos(), 400);
        EXPECT_DOUBLE_EQ(node.GetGain(), 20.0);
        EXPECT_TRUE(node.IsPending());
    }
}

struct GainDragCase {
    const char* name;
    int plotY;
    int gainPos;
};
void PrintTo(const GainDragCase& c, std::ostream* os)
{
    *os << c.name;
}

class DragGainTest : public ::testing::TestWithParam<GainDragCase> {};

// The graph moves the gain in whole dB: the rounded gain of the row is truncated.
TEST_P(DragGainTest, MovesInWholeDecibels)
{
    // Starting at +6 dB makes each row in the table a real change of gain, the 0 dB row included.
    CFilter node = Band(1000, 260);
    node.DragPoint(Client(XOf(1000), GetParam().plotY));
    EXPECT_EQ(node.GetGainPos(), GetParam().gainPos);
    // One decibel is 10 positions and 0 dB is 200, so a whole number of decibels leaves no
    // remainder.
    EXPECT_EQ(node.GetGainPos() % 10, 0);
}

// The half decibel added by YToGain and the truncation that follows act as rounding on both sides
// of zero. Row 200 gives -0.5, which truncates to 0 and so to position 200. A row below the plot
// is held at -20 dB, position 0.
INSTANTIATE_TEST_SUITE_P(Rows, DragGainTest,
                         ::testing::Values(GainDragCase{"PlusThreePointSeven", 163, 240},   // 3.7 dB -> 4.2 -> 4
                                           GainDragCase{"PlusThreePointTwo", 168, 230},     // 3.2 dB -> 3.7 -> 3
                                           GainDragCase{"MinusThreePointSeven", 237, 160},  // -3.7 dB -> -4.2 -> -4
                                           GainDragCase{"ZeroRow", 200, 200}, GainDragCase{"BelowThePlot", 900, 0}),
                         CaseName());

TEST(DragPointTest, ZeroDecibelsBypassesAndAnyOtherGainClearsBothBypasses)
{
    CFilter node = Band(1000, 260);
    node.DragPoint(Client(XOf(1000), 200));
    EXPECT_TRUE(node.IsBypassed());
    // Now both the band's own bypass and the channel-wide one are set. The next drag to +10 dB has
    // to clear the two together, or the band would still report itself bypassed.
    node.SetAllBypass(1);
    node.DragPoint(Client(XOf(1000), 100));
    EXPECT_FALSE(node.IsBypassed());
    EXPECT_EQ(node.GetGainPos(), 300);
}

TEST(DragPointTest, MovesFrequencyAndMarksOnlyOnAChange)
{
    ScopedEqGlobals online(1);
    RecordingSlider slider;
    CFilter node = Band(1000, 260);
    node.SetLinkedSlider(&slider);
    const int y = GainToY(6.0, H);
    // The first move settles the frequency on its column's value, a little under 1000 Hz. Only
    // then does the same point count as no change in the second call.
    node.DragPoint(Client(XOf(1000), y));
    node.StepDeviceFreq(0);
    EXPECT_EQ(node.DragPoint(Client(XOf(1000), y)), 0);  // same column, same gain
    EXPECT_FALSE(node.IsPending());

    EXPECT_EQ(node.DragPoint(Client(XOf(300), y)), 1);
    EXPECT_EQ(node.GetFreq(), XToFreq(XOf(300), W));
    EXPECT_EQ(node.GetDeviceFreq(), node.GetFreq());  // a fall goes out at once
    EXPECT_TRUE(node.IsPending());
    EXPECT_EQ(node.GetMarkerRect().CenterPoint(), Client(XOf(node.GetFreq()), y));
    // The slider is told its position on each of the three drags, including the one that returned
    // 0.
    EXPECT_EQ(slider.positions, (std::vector<int>{260, 260, 260}));
}

TEST(DragPointTest, GrabOffsetKeepsTheMarkerUnderThePointer)
{
    CFilter node = Band(1000, 200);
    const CPoint centre = node.GetMarkerRect().CenterPoint();
    node.BeginDrag({centre.x + 5, centre.y - 3});
    // The offset stored by BeginDrag is taken off the pointer, leaving row 150. That row is 5 dB,
    // so the position becomes 250. Without the offset the band would jump by 3 rows and 5 columns
    // at the first move.
    node.DragPoint({centre.x + 5, centre.y - 3 - 50});  // straight up by 50 pixels = 5 dB
    EXPECT_EQ(node.GetFreq(), XToFreq(XOf(1000), W));   // the column of the marker's centre
    EXPECT_EQ(node.GetGainPos(), 250);
}

TEST(DragPointTest, ShelvesStayOnTheirSideOfTwoKilohertz)
{
    // Row 100 is an ordinary +10 dB; what matters is the column. The low shelf is stopped at 2000
    // Hz from below and the high shelf at the same frequency from above, so the two cannot cross.
    CFilter low = MakeNode(FILTER_LOW_SHELF, 100);
    low.BeginDrag(low.GetMarkerRect().CenterPoint());
    low.DragPoint(Client(XOf(5000), 100));
    EXPECT_EQ(low.GetFreq(), 2000);

    CFilter high = MakeNode(FILTER_HIGH_SHELF, 8000);
    high.BeginDrag(high.GetMarkerRect().CenterPoint());
    high.DragPoint(Client(XOf(200), 100));
    EXPECT_EQ(high.GetFreq(), 2000);
}

TEST(DragPointTest, GraphicBandChangesOnlyItsGain)
{
    CFilter node = Band(1000, 200);
    node.SetGeq(1);
    EXPECT_EQ(node.DragPoint(Client(XOf(4000), 100)), 1);
    // The frequency stays exactly 1000 and is not even moved to its column's value, as an ordinary
    // band's would be.
    EXPECT_EQ(node.GetFreq(), 1000);
    EXPECT_EQ(node.GetGainPos(), 300);
}

TEST(DragPointTest, CrossoverNodesAreNotMoved)
{
    // DragPoint returns 0 for a crossover and leaves it alone. Such nodes are moved with
    // DragCrossover, which also needs the other crossover's frequency as a limit.
    CFilter hpf = MakeNode(FILTER_HIGH_PASS, 100);
    EXPECT_EQ(hpf.DragPoint(Client(XOf(1000), 100)), 0);
    EXPECT_EQ(hpf.GetFreq(), 100);
}

// ---- DragHandle ------------------------------------------------------------------------------

TEST(DragHandleTest, LowHandlePastTheCentreGivesTheNarrowestBand)
{
    ScopedEqGlobals online(1);
    CFilter node = Band(1000, 260);
    // The flag selects which handle DragHandle moves, so it has to be set before the drag.
    node.m_bLowHandleDragging = 1;
    node.BeginHandleDrag({node.GetLowHandleRect().right, 220});
    node.StepDeviceFreq(0);
    EXPECT_EQ(node.DragHandle(Client(XOf(2000), 220)), 1);
    // The pointer is an octave above the centre, where a low handle has no valid width, so the
    // smallest one is used. Bandwidth is 0.05 + 0.01 * index octaves, which gives 0.09 at index 4.
    EXPECT_DOUBLE_EQ(node.GetBandwidth(), 0.09);
    EXPECT_EQ(node.GetQIndex(), 4);
    EXPECT_TRUE(node.IsPending());
}

TEST(DragHandleTest, HighHandleSetsTheOctavesToItsPosition)
{
    CFilter node = Band(1000, 260);
    node.m_bHighHandleDragging = 1;
    node.DragHandle(Client(XOf(2000), 220));
    const double octaves = std::log2(XToFreq(XOf(2000), W) / 1000.0);
    // The formula is turned round to get the index: one octave gives 0.95 / 0.01 = 95. The added
    // 0.05 keeps a quotient that falls just short of a whole number from being truncated to the
    // index below.
    EXPECT_EQ(node.GetQIndex(), static_cast<int>((octaves - 0.05) / 0.01 + 0.05));
    EXPECT_NEAR(node.GetBandwidth(), 1.0, 0.02);
    // The handles follow the new bandwidth.
    EXPECT_EQ(node.GetHighHandleRect().left, FreqToX(1000 * std::pow(2.0, node.GetBandwidth()), W) + 45 - 6);

    // The right end is 20000 Hz, about 4.3 octaves above the centre, and is cut to 3.0, index 295.
    node.DragHandle(Client(W, 220));  // far right: at most three octaves
    EXPECT_NEAR(node.GetBandwidth(), 3.0, 1e-9);
}

TEST(DragHandleTest, WithoutAHandleDraggedNothingChanges)
{
    ScopedEqGlobals online(1);
    CFilter node = Band(1000, 260);
    node.StepDeviceFreq(0);
    // The call returns 1 although no handle flag is set. The result alone therefore does not tell
    // a caller that the band changed; the index and the mark do.
    EXPECT_EQ(node.DragHandle(Client(XOf(2000), 220)), 1);
    EXPECT_EQ(node.GetQIndex(), 15);
    EXPECT_FALSE(node.IsPending());
}

// ---- DragCrossover by role ------------------------------------------------------------------------

struct CrossoverDragCase {
    const char* name;
    int role;
    int type;
    int startHz;
    int limitHz;  // the other crossover's frequency
    int plotX;    // where the pointer goes (the node is grabbed at its centre)
    int result;
    int hz;  // frequency after the drag
};
void PrintTo(const CrossoverDragCase& c, std::ostream* os)
{
    *os << c.name;
}

class CrossoverDragTest : public ::testing::TestWithParam<CrossoverDragCase> {};

// Runs one drag under a role. The mark is cleared after the setup and before the drag, so that at
// the end it can be compared directly with the returned result. The link is online because a
// marking edit made offline would leave no mark.
TEST_P(CrossoverDragTest, FollowsTheRoleLimits)
{
    const CrossoverDragCase& c = GetParam();
    ScopedEqGlobals online(1);
    CFilter node = MakeNode(c.type, c.startHz);
    node.SetRole(c.role);
    node.StepDeviceFreq(0);
    node.BeginDrag(node.GetMarkerRect().CenterPoint());
    const int y = node.GetMarkerRect().CenterPoint().y;
    // The pointer keeps the marker's row and was grabbed at the centre, so the column alone
    // decides the frequency.
    EXPECT_EQ(node.DragCrossover({c.plotX + 35, y}, c.limitHz), c.result);
    EXPECT_EQ(node.GetFreq(), c.hz);
    EXPECT_EQ(node.IsPending(), c.result);  // marked exactly when it reports a move
}

const int kRight = W;   // the plot's right end: 20000 Hz
const int kLeft = -20;  // left of the plot
const int k3000 = XOf(3000);
const int k300 = XOf(300);
const int kF3000 = XToFreq(k3000, W);  // a little under 3000 Hz: the column's frequency
const int kF300 = XToFreq(k300, W);

// The limit is the other crossover's frequency: a high-pass is held at or below it and a low-pass
// at or above it. Role 6 adds fixed bounds, and the stricter one wins: dragged to 3000 Hz, the
// high-pass ends at 1000 with a limit of 20000 but at 500 with a limit of 500. At the left edge
// roles 0, 6 and 7 set the high-pass to 20 Hz; for role 0 this counts as a move even from 20,
// while role 8 reports none there.
INSTANTIATE_TEST_SUITE_P(
    Roles, CrossoverDragTest,
    ::testing::Values(
        // Outputs FL and SR (role 9): the high-pass may jump its limit only to the very top.
        CrossoverDragCase{"Role9HighPassToTheTop", 9, FILTER_HIGH_PASS, 100, 5000, kRight, 1, 20000},
        CrossoverDragCase{"Role9HighPassStopsAtTheLimit", 9, FILTER_HIGH_PASS, 100, 2000, k3000, 1, 2000},
        CrossoverDragCase{"Role9HighPassBelowTheLimit", 9, FILTER_HIGH_PASS, 100, 5000, k3000, 1, kF3000},
        CrossoverDragCase{"Role9LowPassNotBelowTheLimit", 9, FILTER_LOW_PASS, 8000, 5000, k3000, 1, 5000},
        CrossoverDragCase{"Role9LeftEdgeIsAnOrdinaryMove", 9, FILTER_HIGH_PASS, 100, 5000, kLeft, 1, 20},
        // Outputs FR and Center (role 8).
        CrossoverDragCase{"Role8HighPassStopsAtTheLimit", 8, FILTER_HIGH_PASS, 100, 5000, kRight, 1, 5000},
        CrossoverDragCase{"Role8LowPassNotBelowTheLimit", 8, FILTER_LOW_PASS, 8000, 500, k300, 1, 500},
        CrossoverDragCase{"Role8HighPassAtTwentyStays", 8, FILTER_HIGH_PASS, 20, 5000, kLeft, 0, 20},
        // Outputs SL, ULF, CH7, CH8 (role 7) and the inputs (role 0): the left edge switches the
        // high-pass off, even when it is off already.
        CrossoverDragCase{"Role7HighPassStopsAtTheLimit", 7, FILTER_HIGH_PASS, 100, 1000, k3000, 1, 1000},
        CrossoverDragCase{"Role7LeftEdgeSwitchesOff", 7, FILTER_HIGH_PASS, 300, 5000, kLeft, 1, 20},
        CrossoverDragCase{"Role0LeftEdgeAtTwentyStillMarks", 0, FILTER_HIGH_PASS, 20, 20000, kLeft, 1, 20},
        CrossoverDragCase{"Role0LowPassAtTheLeftEdgeStopsAtTheLimit", 0, FILTER_LOW_PASS, 8000, 200, kLeft, 1, 200},
        CrossoverDragCase{"Role0LowPassToTheTop", 0, FILTER_LOW_PASS, 8000, 200, kRight, 1, 20000},
        // The effect (role 6) keeps its crossovers apart.
        CrossoverDragCase{"Role6HighPassNotAbove1k", 6, FILTER_HIGH_PASS, 20, 20000, k3000, 1, 1000},
        CrossoverDragCase{"Role6HighPassAboveTheLimit", 6, FILTER_HIGH_PASS, 20, 500, k3000, 1, 500},
        CrossoverDragCase{"Role6HighPassBelow1k", 6, FILTER_HIGH_PASS, 20, 20000, k300, 1, kF300},
        CrossoverDragCase{"Role6LowPassNotBelow5k", 6, FILTER_LOW_PASS, 20000, 20, k3000, 1, 5000},
        CrossoverDragCase{"Role6LowPassBelowTheLimit", 6, FILTER_LOW_PASS, 20000, 8000, k3000, 1, 8000},
        CrossoverDragCase{"Role6LeftEdgeSwitchesOff", 6, FILTER_HIGH_PASS, 300, 20000, kLeft, 1, 20},
        // No move, no mark.
        CrossoverDragCase{"SameFrequency", 9, FILTER_LOW_PASS, 20000, 20, kRight, 0, 20000}),
    CaseName());

// This plain test may share the suite name because the parameterised cases are registered under
// the Roles prefix. Offline there is no poll to carry the frequency over, so the drag has to write
// the device frequency itself.
TEST(CrossoverDragTest, OfflineMoveReachesTheDeviceFrequencyAndTheSlider)
{
    ScopedEqGlobals offline(0);
    RecordingSlider slider;
    CFilter hpf = MakeNode(FILTER_HIGH_PASS, 20);
    hpf.SetRole(9);
    hpf.SetLinkedSlider(&slider);
    hpf.BeginDrag(hpf.GetMarkerRect().CenterPoint());
    // Role 9 lets the high-pass jump over its 5000 Hz limit to the very top. The row is 0, far
    // from the marker, and has no influence.
    ASSERT_EQ(hpf.DragCrossover({kRight + 35, 0}, 5000), 1);
    EXPECT_EQ(hpf.GetDeviceFreq(), 20000);
    EXPECT_FALSE(hpf.IsPending());
    EXPECT_EQ(slider.frequencies, std::vector<int>{20000});
    EXPECT_EQ(hpf.GetMarkerRect().right, 635 + 8);
}

TEST(CrossoverDragTest, LowPassDraggedToTheTopDrawsFlat)
{
    // A low-pass at 20000 Hz counts as switched off, so its curve must be exactly zero at each
    // point and not just close to it.
    CFilter lpf = MakeNode(FILTER_LOW_PASS, 1000);
    lpf.BeginDrag(lpf.GetMarkerRect().CenterPoint());
    lpf.DragCrossover({kRight + 35, 0}, 20);
    for (double dB : lpf.GetResponse())
        ASSERT_EQ(dB, 0.0);
}

}  // namespace
