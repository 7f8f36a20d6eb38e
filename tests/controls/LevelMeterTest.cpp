// The level meter: what one drawing shows for given levels, the peak hold and the colours.

#include <gtest/gtest.h>

#include "controls/logic/LevelMeter.h"

namespace {

int Red(COLORREF c)
{
    return c & 0xFF;
}
int Green(COLORREF c)
{
    return (c >> 8) & 0xFF;
}
int Blue(COLORREF c)
{
    return (c >> 16) & 0xFF;
}

TEST(LevelMeter, StartsAtZero)
{
    CLevelMeter meter;
    EXPECT_EQ(meter.GetLevel(), 0);
    EXPECT_EQ(meter.GetPeak(), 0);
    meter.Reset(72);
    const LevelMeterFrame frame = meter.Draw();
    EXPECT_EQ(frame.barColumns, 1);
    EXPECT_EQ(frame.peakColumn, -1);
}

TEST(LevelMeter, ZeroShowsOneGreenColumnAndNoPeak)
{
    CLevelMeter meter;
    meter.Reset(72);
    meter.SetLevel(30);
    const LevelMeterFrame frame = meter.SetLevel(0);
    EXPECT_EQ(frame.barColumns, 1);
    EXPECT_EQ(frame.peakColumn, -1);
    EXPECT_EQ(CLevelMeter::ColumnColour(0, 72), MakeColorRef(0, 255, 0));
}

TEST(LevelMeter, FullScaleFillsTheWidthGreenToRedWithThePeakInTheLastColumn)
{
    CLevelMeter meter;
    meter.Reset(72);
    const LevelMeterFrame frame = meter.SetLevel(40);
    EXPECT_EQ(frame.barColumns, 72);
    EXPECT_EQ(frame.peakColumn, 71);
    EXPECT_EQ(frame.peakColour, MakeColorRef(255, 0, 0));
    EXPECT_EQ(CLevelMeter::ColumnColour(36, 72), MakeColorRef(255, 255, 0));  // yellow mid-way
    EXPECT_EQ(CLevelMeter::ColumnColour(71, 72), MakeColorRef(255, 7, 0));
}

TEST(LevelMeter, AboveFullScaleDrawsAsFullScaleAndHoldsThePeakTenMoreDrawings)
{
    CLevelMeter meter;
    meter.Reset(72);
    EXPECT_EQ(meter.SetLevel(50).barColumns, 72);
    EXPECT_EQ(meter.GetLevel(), 40);
    EXPECT_EQ(meter.GetPeak(), 49);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(meter.Draw().peakColumn, 71);
    EXPECT_EQ(meter.GetPeak(), 40);
    EXPECT_EQ(meter.Draw().peakColumn, 71);  // peak 40 is full scale: 72, limited to 71
    EXPECT_EQ(meter.Draw().peakColumn, 70);  // peak 39
}

TEST(LevelMeter, APeakFallsOneUnitPerDrawingInTheColourOfTheBarsEnd)
{
    CLevelMeter meter;
    meter.Reset(72);  // two pixels a unit
    meter.SetLevel(30);
    const LevelMeterFrame frame = meter.SetLevel(10);
    EXPECT_EQ(frame.barColumns, 13);            // columns 0..12
    EXPECT_EQ(frame.peakColumn, (29 - 4) * 2);  // the drawing at 30 took one unit off
    EXPECT_EQ(frame.peakColour, CLevelMeter::ColumnColour(13, 72));
    EXPECT_EQ(meter.Draw().peakColumn, (28 - 4) * 2);
    EXPECT_EQ(meter.Draw().peakColumn, (27 - 4) * 2);
}

// Colours stay within 0..255 on a meter of any width: wider than 510 pixels the red end
// is reached before the right edge and stays red.
TEST(LevelMeter, ColoursStayWithinRangeOnAnyWidth)
{
    for (int width : {1, 36, 72, 300, 510, 511, 700, 1400}) {
        COLORREF previous = CLevelMeter::ColumnColour(0, width);
        for (int column = 0; column <= width; ++column) {
            const COLORREF c = CLevelMeter::ColumnColour(column, width);
            ASSERT_EQ(Blue(c), 0);
            ASSERT_TRUE(Red(c) == 255 || Green(c) == 255) << width << " " << column;
            // Along the bar the colour only moves from green towards red.
            ASSERT_GE(Red(c), Red(previous));
            ASSERT_LE(Green(c), Green(previous)) << width << " " << column;
            previous = c;
        }
    }
    EXPECT_EQ(CLevelMeter::ColumnColour(600, 700), MakeColorRef(255, 0, 0));
}

TEST(LevelMeter, ANarrowMeterStillDrawsAColumn)
{
    CLevelMeter meter;
    meter.Reset(0);
    EXPECT_EQ(meter.SetLevel(40).barColumns, 0);
    meter.Reset(1);
    const LevelMeterFrame frame = meter.SetLevel(40);
    EXPECT_EQ(frame.barColumns, 1);
    EXPECT_EQ(frame.peakColumn, 0);
}

}  // namespace
