// The bitmap slider's model: value and mirror, pixels in both orientations, click step and
// drag with their notices, keys, wheel, the empty range and the frequency mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/logic/SliderModel.h"
#include "model/DataDefine.h"

namespace {

// The output gain slider: channel 23 x 110, thumb 21 x 12, margins 5, 0, 5, 0, range 0..60.
SliderModel GainSlider(int value)
{
    // The range must be set before the position, since SetPos mirrors within it: value 30 becomes
    // raw 60 - 30 = 30, but in the default 0..100 it would become 70, and SetRange would leave it
    // there. Value 0 puts the thumb at raw 60, the bottom.
    SliderModel slider;
    slider.SetChannelSize(23, 110);
    slider.SetThumbSize(21, 12);
    slider.SetMargins(5, 0, 5, 0);
    slider.SetRange(0, 60);
    slider.SetPos(value);
    return slider;
}

// The master slider: horizontal, not mirrored, channel 215 x 20, thumb 12 x 18, margins 3, 3, 3, 0.
SliderModel MasterSlider(int value)
{
    SliderModel slider;
    slider.SetVertical(false);
    slider.SetNoInvert(true);
    slider.SetChannelSize(215, 20);
    slider.SetThumbSize(12, 18);
    slider.SetMargins(3, 3, 3, 0);
    slider.SetRange(0, 60);
    slider.SetPos(value);
    return slider;
}

// The raw thumb position counts from the top or left. By default SetPos stores the mirrored value,
// 100 - 30 = 70, and GetPos mirrors it back; with no-invert set both pass the value through.
// GetMirroredPos mirrors the raw position whatever the flag, so it agrees with GetPos only in the
// first half.
TEST(SliderModelTest, ValueIsMirroredUnlessNoInvertIsSet)
{
    SliderModel slider;  // 0..100
    slider.SetPos(30);
    EXPECT_EQ(slider.GetThumbPos(), 70);
    EXPECT_EQ(slider.GetPos(), 30);
    EXPECT_EQ(slider.GetMirroredPos(), 30);

    slider.SetNoInvert(true);
    slider.SetPos(30);
    EXPECT_EQ(slider.GetThumbPos(), 30);
    EXPECT_EQ(slider.GetPos(), 30);
    EXPECT_EQ(slider.GetMirroredPos(), 70);
}

TEST(SliderModelTest, ValuesOutsideTheRangeStopAtTheNearerEnd)
{
    SliderModel slider;
    slider.SetPos(150);
    EXPECT_EQ(slider.GetPos(), 100);
    slider.SetPos(-20);
    EXPECT_EQ(slider.GetPos(), 0);
    slider.SetThumbPos(101);
    EXPECT_EQ(slider.GetThumbPos(), 100);
    // The mirrored setter and the range leave the position unclamped, as callers rely on
    // setting the range before the position.
    slider.SetMirroredPos(-5);
    EXPECT_EQ(slider.GetThumbPos(), 105);
    slider.SetRange(0, 50);
    EXPECT_EQ(slider.GetThumbPos(), 105);
}

// The raw position goes in, and the thumb's centre and corner must come out. Along the axis they
// differ by half the thumb, 6 pixels in both orientations.
struct PixelCase {
    const char* name;
    bool vertical;
    int position;
    int pixel;           // thumb centre along the axis
    SliderPoint origin;  // thumb's top-left corner
};
// GoogleTest finds this overload by the argument's namespace and shows a failing case by its name
// instead of its raw bytes.
void PrintTo(const PixelCase& c, std::ostream* os)
{
    *os << c.name;
}

class SliderPixelTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(SliderPixelTest, PositionGivesThumbPixelAndCorner)
{
    const PixelCase& c = GetParam();
    SliderModel slider = c.vertical ? GainSlider(0) : MasterSlider(0);
    slider.SetThumbPos(c.position);
    EXPECT_EQ(slider.PosToPixel(c.position), c.pixel);
    EXPECT_EQ(slider.ThumbCentre(), c.pixel);
    EXPECT_EQ(slider.ThumbOrigin(), c.origin);
}

// Vertical: travel 110 - 12 = 98 from pixel 6. Horizontal: travel 215 - 6 - 12 = 197 from 9.
INSTANTIATE_TEST_SUITE_P(Cases, SliderPixelTest,
                         ::testing::Values(PixelCase{"VerticalTop", true, 0, 6, {5, 0}},
                                           PixelCase{"VerticalOneStepTruncates", true, 1, 7, {5, 1}},
                                           PixelCase{"VerticalMiddle", true, 30, 55, {5, 49}},
                                           PixelCase{"VerticalBottom", true, 60, 104, {5, 98}},
                                           PixelCase{"HorizontalLeft", false, 0, 9, {3, 3}},
                                           PixelCase{"HorizontalMiddleTruncates", false, 30, 107, {101, 3}},
                                           PixelCase{"HorizontalRight", false, 60, 206, {200, 3}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Reading back can lose a step, because the fraction is cut in both directions: horizontal
// position 30 lies 98.5 pixels along, is drawn at 9 + 98 = 107, and reads back as 29. Vertical 30
// lies exactly 49 pixels along and comes back unchanged.
TEST(SliderModelTest, PixelReadsBackTruncatedTowardZero)
{
    const SliderModel vertical = GainSlider(0);
    EXPECT_EQ(vertical.PixelToPos(6), 0);
    EXPECT_EQ(vertical.PixelToPos(7), 0);  // 0.61 of a step
    EXPECT_EQ(vertical.PixelToPos(55), 30);
    EXPECT_EQ(vertical.PixelToPos(104), 60);
    const SliderModel horizontal = MasterSlider(0);
    EXPECT_EQ(horizontal.PixelToPos(107), 29);  // 29.8
    EXPECT_EQ(horizontal.PixelToPos(206), 60);

    // The fraction is cut after the minimum is added; cutting it before would give -10 here.
    SliderModel negative = GainSlider(0);
    negative.SetRange(-10, 0);
    EXPECT_EQ(negative.PixelToPos(7), -9);  // -9.4 toward zero
}

// With minimum equal to maximum there is no span to divide by: the thumb stays at the start of its
// travel, centre 6, and pixel 80 reads as the one value there is.
TEST(SliderModelTest, EmptyRangeKeepsTheThumbAtTheStart)
{
    SliderModel slider = GainSlider(0);
    slider.SetRange(7, 7);
    slider.SetThumbPos(7);
    EXPECT_EQ(slider.ThumbCentre(), 6);
    EXPECT_EQ(slider.ThumbOrigin(), (SliderPoint{5, 0}));
    EXPECT_EQ(slider.PixelToPos(80), 7);
    // A click beside the thumb steps within the range, that is nowhere.
    ASSERT_TRUE(slider.ButtonDown(10, 80));
    EXPECT_EQ(slider.GetThumbPos(), 7);

    SliderModel filled = GainSlider(0);
    // The travel is 110 - 110 = 0, so the centre is 110 / 2 = 55 although the raw position is 60,
    // and a pixel reads as the minimum.
    filled.SetThumbSize(21, 110);  // no travel left
    EXPECT_EQ(filled.PixelToPos(50), 0);
    EXPECT_EQ(filled.ThumbCentre(), 55);
}

TEST(SliderModelTest, ClickBesideTheThumbStepsOnceAndStartsNoDrag)
{
    SliderModel slider = GainSlider(30);  // raw 30, centre 55
    // The thumb reaches 6 pixels to either side of 55, so pixel 95 is beside it. It reads as
    // position 54, beyond 30, and the click goes one step that way, not to the pixel.
    ASSERT_TRUE(slider.ButtonDown(10, 95));
    EXPECT_EQ(slider.GetThumbPos(), 31);
    EXPECT_FALSE(slider.IsDragging());
    EXPECT_TRUE(slider.TimerTick());  // one moving notice at the first tick
    slider.MouseMove(10, 105);        // holding longer moves nothing more
    EXPECT_FALSE(slider.TimerTick());
    EXPECT_EQ(slider.GetThumbPos(), 31);
    EXPECT_TRUE(slider.ButtonUp());  // and one moved notice at the release

    ASSERT_TRUE(slider.ButtonDown(10, 10));
    EXPECT_EQ(slider.GetThumbPos(), 30);
}

TEST(SliderModelTest, ClickAtTheLastPixelNeverStepsPastTheRange)
{
    SliderModel slider = GainSlider(0);
    slider.SetRange(-10, 0);
    slider.SetThumbPos(0);  // bottom, centre 104
    // Pixel 103 reads as -0.6, truncated to 0: the current position, which steps up.
    ASSERT_TRUE(slider.ButtonDown(10, 103));
    EXPECT_EQ(slider.GetThumbPos(), 0);
}

// A press on the thumb keeps the distance between pointer and centre, so grabbing it moves
// nothing. A move leaves a notice pending, which the next tick reports and clears; several moves
// between two ticks give one notice.
TEST(SliderModelTest, DragGivesMovingNoticesOnlyForTicksAfterAChange)
{
    SliderModel slider = GainSlider(30);
    ASSERT_TRUE(slider.ButtonDown(10, 57));  // on the thumb, 2 px below its centre
    EXPECT_TRUE(slider.IsDragging());
    EXPECT_EQ(slider.GetThumbPos(), 30);
    EXPECT_FALSE(slider.TimerTick());

    slider.MouseMove(10, 77);  // centre to 75
    // 75 - 6 = 69 of 98 pixels over 60 steps is 42.2, cut to 42; without the kept 2 pixels it
    // would be 43.
    EXPECT_EQ(slider.GetThumbPos(), 42);
    slider.MouseMove(10, 77);
    EXPECT_TRUE(slider.TimerTick());
    EXPECT_FALSE(slider.TimerTick());
    slider.MouseMove(10, 77);  // the same pixel again is no move
    EXPECT_FALSE(slider.TimerTick());

    slider.MouseMove(10, 500);  // far below: the last position
    EXPECT_EQ(slider.GetThumbPos(), 60);
    slider.MouseMove(10, -500);
    EXPECT_EQ(slider.GetThumbPos(), 0);
    EXPECT_TRUE(slider.ButtonUp());
    EXPECT_FALSE(slider.IsDragging());
    EXPECT_FALSE(slider.TimerTick());  // the release took the pending move
    slider.MouseMove(10, 77);          // no drag, no move
    EXPECT_EQ(slider.GetThumbPos(), 0);
}

TEST(SliderModelTest, HorizontalDragFollowsX)
{
    SliderModel slider = MasterSlider(0);  // centre 9
    // Only x decides the hit: y 100 lies below the 20-pixel channel and the thumb is still caught.
    ASSERT_TRUE(slider.ButtonDown(9, 100));
    EXPECT_TRUE(slider.IsDragging());
    slider.MouseMove(107, 0);
    EXPECT_EQ(slider.GetPos(), 29);
    EXPECT_TRUE(slider.ButtonUp());
}

TEST(SliderModelTest, DisabledSliderIgnoresMouseKeysAndWheel)
{
    SliderModel slider = GainSlider(30);
    ASSERT_TRUE(slider.ButtonDown(10, 55));
    EXPECT_TRUE(slider.SetEnabled(false));  // ends the drag: the window lets the mouse go
    EXPECT_FALSE(slider.IsDragging());
    EXPECT_FALSE(slider.SetEnabled(false));
    EXPECT_FALSE(slider.ButtonDown(10, 95));
    EXPECT_FALSE(slider.ButtonUp());
    EXPECT_FALSE(slider.Key(SliderKey::Down));
    EXPECT_FALSE(slider.Wheel(-120));
    EXPECT_EQ(slider.GetThumbPos(), 30);
    slider.SetEnabled(true);
    // The notch refused while disabled is not made up: one accepted notch ends at 31, not 32.
    EXPECT_TRUE(slider.Wheel(-120));
    EXPECT_EQ(slider.GetThumbPos(), 31);
}

struct KeyCase {
    const char* name;
    SliderKey key;
    bool reverse;
    int start;  // raw position
    int end;
};
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class SliderKeyTest : public ::testing::TestWithParam<KeyCase> {};

// Key returns true even when the thumb is already at the end, as in DownAtMaximum, so a true
// result does not mean a move. The reverse setting turns the arrow keys round, Up going from 30 to
// 31, while PageUp still goes back by the page of 20, to 10.
TEST_P(SliderKeyTest, KeyMovesWithinTheRangeAndIsAlwaysReported)
{
    const KeyCase& c = GetParam();
    SliderModel slider = GainSlider(0);
    slider.SetReverseKeys(c.reverse);
    slider.SetThumbPos(c.start);
    EXPECT_TRUE(slider.Key(c.key));
    EXPECT_EQ(slider.GetThumbPos(), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderKeyTest,
    ::testing::Values(
        KeyCase{"PageUp", SliderKey::PageUp, false, 30, 10}, KeyCase{"PageDown", SliderKey::PageDown, false, 30, 50},
        KeyCase{"PageDownStopsAtMaximum", SliderKey::PageDown, false, 50, 60},
        KeyCase{"PageUpStopsAtMinimum", SliderKey::PageUp, false, 5, 0}, KeyCase{"Home", SliderKey::Home, false, 30, 0},
        KeyCase{"End", SliderKey::End, false, 30, 60}, KeyCase{"Up", SliderKey::Up, false, 30, 29},
        KeyCase{"Left", SliderKey::Left, false, 30, 29}, KeyCase{"Down", SliderKey::Down, false, 30, 31},
        KeyCase{"Right", SliderKey::Right, false, 30, 31}, KeyCase{"DownAtMaximum", SliderKey::Down, false, 60, 60},
        KeyCase{"ReversedUp", SliderKey::Up, true, 30, 31}, KeyCase{"ReversedRight", SliderKey::Right, true, 30, 29},
        KeyCase{"ReversedPageUpStays", SliderKey::PageUp, true, 30, 10}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SliderModelTest, HomeIsTheTopAndTheMaximumValueOfAMirroredSlider)
{
    SliderModel slider = GainSlider(10);
    slider.Key(SliderKey::Home);
    EXPECT_EQ(slider.GetThumbPos(), 0);
    EXPECT_EQ(slider.GetPos(), 60);
    EXPECT_EQ(slider.ThumbOrigin().y, 0);
}

TEST(SliderModelTest, PageSizeIsKeptAndReturned)
{
    SliderModel slider = GainSlider(0);
    // SetPageSize returns the size it replaces, 20 by default.
    EXPECT_EQ(slider.SetPageSize(5), 20);
    slider.SetThumbPos(30);
    slider.Key(SliderKey::PageDown);
    EXPECT_EQ(slider.GetThumbPos(), 35);
}

struct WheelCase {
    const char* name;
    std::vector<int> deltas;
    int end;  // raw position, from 30
};
void PrintTo(const WheelCase& c, std::ostream* os)
{
    *os << c.name;
}

class SliderWheelTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(SliderWheelTest, NotchesStepAndEveryMessageIsReported)
{
    const WheelCase& c = GetParam();
    SliderModel slider = GainSlider(30);
    for (int delta : c.deltas)
        EXPECT_TRUE(slider.Wheel(delta));
    EXPECT_EQ(slider.GetThumbPos(), c.end);
}

// A delta of 120 is one notch. Smaller deltas add up and the rest is carried: 90 + 90 = 180 makes
// one step and leaves 60, and the last 60 completes a second, 30 to 28. A change of direction
// drops the sum, so 60 and then -120 gives one step down. A single delta of 240 moves nothing,
// unlike a gathered 180.
INSTANTIATE_TEST_SUITE_P(Cases, SliderWheelTest,
                         ::testing::Values(WheelCase{"NotchUp", {120}, 29}, WheelCase{"NotchDown", {-120}, 31},
                                           WheelCase{"MoreThanANotchMovesNothing", {240}, 30},
                                           WheelCase{"SmallStepsGatherToOneNotch", {40, 40}, 30},
                                           WheelCase{"ThirdSmallStepCompletesTheNotch", {40, 40, 40}, 29},
                                           WheelCase{"SixSmallStepsMakeTwoNotches", {40, 40, 40, 40, 40, 40}, 28},
                                           WheelCase{"RemainderCarriesOver", {90, 90, 60}, 28},
                                           WheelCase{"TurningBackStartsAFreshSum", {60, -120}, 31},
                                           WheelCase{"TurningBackWithSmallSteps", {100, -60, -60}, 31},
                                           WheelCase{"TwoNotches", {120, 120}, 28}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SliderModelTest, WheelStopsAtTheRange)
{
    SliderModel slider = GainSlider(0);
    slider.SetThumbPos(60);
    EXPECT_TRUE(slider.Wheel(-120));
    EXPECT_EQ(slider.GetThumbPos(), 60);
}

TEST(SliderModelTest, FrequencyModeZeroOnlyClamps)
{
    SliderModel slider = GainSlider(0);
    slider.SetMirroredPos(-50);  // raw 110, outside the range
    // Mode 0 does not place the thumb by frequency: the call only pulls the raw position from 110
    // back to 60.
    slider.SetFrequency(1000);
    EXPECT_EQ(slider.GetThumbPos(), 60);
}

// SetFrequency subtracts the table index, so high frequencies lie at the top: raw is maximum -
// index in mode 1 and maximum + 192 - index in mode 2, which lets the short range 0..48 cover
// indexes 240 down to 192. Frequencies outside that part stop at the nearer end: index 0 would
// give 240 and stops at 48.
TEST(SliderModelTest, FrequencyModesPlaceTheTableIndex)
{
    // The frequency grid puts 1000 Hz at index 136, 409 Hz at 105 and 6350 Hz at 200.
    SliderModel low;
    low.SetRange(0, 240);
    low.SetFrequencyMode(1);
    low.SetFrequency(1000);
    EXPECT_EQ(low.GetThumbPos(), 104);  // 240 - 136
    EXPECT_EQ(low.GetFrequency(), 1000);
    low.SetThumbPos(136);  // read as 135: index 105
    EXPECT_EQ(low.GetFrequency(), 409);

    SliderModel high;
    high.SetRange(0, 48);
    high.SetFrequencyMode(2);
    high.SetFrequency(6350);
    EXPECT_EQ(high.GetThumbPos(), 40);  // 48 + 192 - 200
    EXPECT_EQ(high.GetFrequency(), 6350);
    high.SetFrequency(20);  // index 0 lies far above this range's end
    EXPECT_EQ(high.GetThumbPos(), 48);
    high.SetThumbPos(0);  // index 240, the table's last
    EXPECT_EQ(high.GetFrequency(), 20000);
}

TEST(SliderModelTest, FrequencyReadOutsideTheTableStopsAtItsEnd)
{
    // The range is longer than the table, whose last index is 240, so the read has to stop there
    // instead of running past it.
    SliderModel wide;
    wide.SetRange(0, 400);
    EXPECT_EQ(wide.GetFrequency(), 20000);  // index 400
}

}  // namespace
