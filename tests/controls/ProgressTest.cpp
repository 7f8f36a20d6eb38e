// The progress bars' paint decisions for given ranges and positions, and the position
// store that a worker thread writes while the user-interface thread reads.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "controls/logic/ProgressLook.h"

namespace {

// Checks the numbers behind two kinds of progress bar and the store they are read from. Reading
// sets a range, then a position, and returns the store's snapshot, so the limiting done by the
// store takes part in the paint cases. The gradient cases turn that snapshot into a length, a fill
// end and a percent text, the bitmap cases into a column count. Two further tests run a writer
// thread against a reader to check that positions come in order and that range and position fit
// together.
ProgressReading Reading(int lower, int upper, int position)
{
    CProgressPosition store;
    store.SetRange(lower, upper);
    store.SetPos(position);
    return store.Read();
}

struct GradientCase {
    const char* name;
    int lower, upper, position;
    int fillEnd;  // on a 300-pixel bar with the default colours (210 bands); 0 = no fill
    // The number is padded to three places, hence no blank before 100, one before 33 and two
    // before 0.
    const char* english;
    const char* chinese;
};

class GradientBar : public testing::TestWithParam<GradientCase> {};

TEST_P(GradientBar, FillAndText)
{
    const GradientCase& c = GetParam();
    const ProgressReading reading = Reading(c.lower, c.upper, c.position);
    const int length = GradientBarLength(reading, 300);
    const int bands = GradientBandCount(GRADIENT_START_COLOUR, GRADIENT_END_COLOUR);
    // GradientFillEnd runs to the next band edge even for length 0, so GradientShowsFill has to
    // tell an empty bar from a sliver. Position 1 of 0..1000 gives 300 / 1000, cut to 0 pixels,
    // and the first edge, 300 / 210, puts the end at 1.
    EXPECT_EQ(GradientShowsFill(reading) ? GradientFillEnd(length, 300, bands) : 0, c.fillEnd);
    EXPECT_EQ(GradientPercentText(reading, false), c.english);
    EXPECT_EQ(GradientPercentText(reading, true), c.chinese);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, GradientBar,
    testing::Values(GradientCase{"ZeroIsAnEmptyBar", 0, 100, 0, 0, "", ""},
                    GradientCase{"FullToTheRightEnd", 0, 100, 100, 300, "Complete100 %", "已完成100 %"},
                    GradientCase{"AThird", 0, 3, 1, 101, "Complete 33 %", "已完成 33 %"},
                    // 45 % of 300 is 135; the band edges lie every 300/210 pixels: 135 is an edge, the
                    // fill runs to the next one.
                    GradientCase{"EndsOnTheBandEdgePastTheLength", 0, 100, 45, 137, "Complete 45 %", "已完成 45 %"},
                    GradientCase{"PastTheUpperBoundIsFull", 0, 100, 250, 300, "Complete100 %", "已完成100 %"},
                    GradientCase{"BelowTheLowerBoundIsEmpty", 10, 100, 5, 0, "", ""},
                    GradientCase{"EmptyRangeShowsNoFill", 0, 0, 0, 0, "", ""},
                    GradientCase{"EmptyRangeAtFiftyShowsNoFill", 50, 50, 50, 0, "", ""},
                    GradientCase{"ReversedRangeShowsNoFill", 100, 0, 60, 0, "", ""},
                    GradientCase{"OneStepOfManyShowsASliver", 0, 1000, 1, 1, "Complete  0 %", "已完成  0 %"}),
    [](const testing::TestParamInfo<GradientCase>& c) { return std::string(c.param.name); });

TEST(GradientBands, CountFollowsTheColours)
{
    EXPECT_EQ(GradientBandCount(GRADIENT_START_COLOUR, GRADIENT_END_COLOUR), 210);
    EXPECT_EQ(GradientBandCount(MakeColorRef(0, 0, 0), MakeColorRef(0, 0, 0)), 255);
    // Two equal colours still give bands: 90 is the largest channel of this colour, and black on
    // black gives 255 above.
    EXPECT_EQ(GradientBandCount(MakeColorRef(10, 90, 40), MakeColorRef(10, 90, 40)), 90);
}

TEST(GradientBands, AFillNeverRunsPastTheBar)
{
    for (int length = 0; length <= 300; ++length) {
        const int end = GradientFillEnd(length, 300, 210);
        ASSERT_GE(end, length);
        ASSERT_LE(end, 300);
        // Whole division makes this 1 + 1 = 2 pixels, the most a fill may pass its length, as with
        // 135 running to 137.
        ASSERT_LE(end - length, 300 / 210 + 1) << length;
    }
}

struct BitmapCase {
    const char* name;
    int lower, upper, position;
    // Fractions are cut: 27 of 0..54 is half of 303, 151.5, and shows 151.
    int columns;  // of a 303-pixel fill picture
};

class BitmapBar : public testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapBar, Width)
{
    const BitmapCase& c = GetParam();
    EXPECT_EQ(BitmapBarWidth(Reading(c.lower, c.upper, c.position), 303), c.columns);
}

INSTANTIATE_TEST_SUITE_P(Readings, BitmapBar,
                         testing::Values(BitmapCase{"HalfOf54", 0, 54, 27, 151}, BitmapCase{"Start", 0, 54, 0, 0},
                                         BitmapCase{"End", 0, 54, 54, 303},
                                         BitmapCase{"PastTheEndIsLimited", 0, 54, 80, 303},
                                         BitmapCase{"EmptyRangeShowsNoFill", 0, 0, 5, 0},
                                         BitmapCase{"EmptyRangeAtTenShowsNoFill", 10, 10, 10, 0}),
                         [](const testing::TestParamInfo<BitmapCase>& c) { return std::string(c.param.name); });

// ---- the store ----------------------------------------------------------------------

TEST(ProgressStore, KeepsThePositionWithinItsRange)
{
    CProgressPosition store;
    EXPECT_EQ(store.Read(), (ProgressReading{0, 100, 0}));
    store.SetRange(5, 20);
    EXPECT_EQ(store.GetPos(), 5);
    // SetPos returns the position it replaces, here 5, and 30 is stored as 20, the upper bound.
    EXPECT_EQ(store.SetPos(30), 5);
    EXPECT_EQ(store.GetPos(), 20);
    store.SetPos(-4);
    EXPECT_EQ(store.GetPos(), 5);
    store.SetRange(7, 7);
    store.SetPos(9);
    EXPECT_EQ(store.GetPos(), 7);
    store.SetRange(-30, 0x7FFF);
    store.SetPos(-12);
    EXPECT_EQ(store.Read(), (ProgressReading{-30, 0x7FFF, -12}));
}

// The link's comm thread moves the bar while the user-interface thread reads it on its
// repaint timer: every reading lies in the range and none goes backwards.
TEST(ProgressStore, AWorkerThreadsPositionsAreSeenInOrder)
{
    constexpr int N = 20000;
    CProgressPosition store;
    store.SetRange(0, N);
    std::atomic<bool> done{false};

    std::thread worker([&] {
        for (int position = 1; position <= N; ++position)
            store.SetPos(position);
        done.store(true);
    });

    std::vector<int> seen;
    int last = 0;
    bool ordered = true;
    // Waiting for done alone is not enough, as the worker may finish between two readings. The
    // loop also waits for N, so seen is not empty when its last element is read.
    while (!done.load() || last != N) {
        const ProgressReading reading = store.Read();
        ASSERT_EQ(reading.lower, 0);
        ASSERT_EQ(reading.upper, N);
        // The reader may miss positions or see one twice; only a step backwards counts as
        // disorder.
        if (reading.position != last) {
            ordered = ordered && reading.position > last;
            last = reading.position;
            seen.push_back(last);
        }
    }
    worker.join();
    EXPECT_TRUE(ordered);
    EXPECT_EQ(seen.back(), N);
}

// A range set while a worker writes is never read half old, half new.
TEST(ProgressStore, ARangeIsReadWhole)
{
    CProgressPosition store;
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; !stop.load(); ++i)
            i % 2 ? store.SetRange(0, 10) : store.SetRange(100, 200);
    });
    for (int i = 0; i < 20000; ++i) {
        const ProgressReading r = store.Read();
        // The third pair is the store's default range, seen before the writer's first call. A mix
        // of the other two, such as 0..200 or 100..10, fails here.
        ASSERT_TRUE((r.lower == 0 && r.upper == 10) || (r.lower == 100 && r.upper == 200) ||
                    (r.lower == 0 && r.upper == 100));
        // Position and bounds have to come from the same moment: 10 read with 100..200 would fail.
        ASSERT_GE(r.position, r.lower);
        ASSERT_LE(r.position, r.upper);
    }
    // The writer loops until this is set, so join would wait for ever without it.
    stop.store(true);
    writer.join();
}

}  // namespace
