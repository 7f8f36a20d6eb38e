// The off-screen drawing context: what reaches the target, and when.

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "controls/MemDC.h"
#include "gui/ControlFixture.h"

namespace {

// The picture starts all blue while the background brush is white, so the two colours tell a
// copied area from a cleared one. The area covers x 10 to 29 and y 5 to 14: (15, 8) lies inside
// it, (5, 8) outside.
class MemDCTest : public testing::Test {
protected:
    void SetUp() override
    {
        target.SelectObject(picture);
        target.SetBackground(*wxWHITE_BRUSH);
        target.SetBrush(*wxBLUE_BRUSH);
        target.SetPen(*wxTRANSPARENT_PEN);
        target.DrawRectangle(0, 0, 40, 30);
    }
    wxColour At(int x, int y)
    {
        // A bitmap must not be converted while a DC has it selected; selecting it again afterwards
        // lets the test go on drawing.
        target.SelectObject(wxNullBitmap);
        const wxColour colour = PixelOf(picture.ConvertToImage(), x, y);
        target.SelectObject(picture);
        return colour;
    }

    wxBitmap picture{40, 30, 24};
    wxMemoryDC target;
    const wxRect area{10, 5, 20, 10};
};

TEST_F(MemDCTest, WithoutCopyFirstTheAreaStartsInTheTargetsBackground)
{
    {
        CMemDC memory(target, &area, false);
    }
    EXPECT_EQ(At(15, 8), *wxWHITE);
    EXPECT_EQ(At(5, 8), *wxBLUE);  // outside the area
}

TEST_F(MemDCTest, WithCopyFirstNothingDrawnLeavesTheTargetAsItWas)
{
    {
        CMemDC memory(target, &area, true);
    }
    EXPECT_EQ(At(15, 8), *wxBLUE);
}

TEST_F(MemDCTest, DrawingUsesTheTargetsCoordinatesAndAFlushedPictureGoesOnce)
{
    {
        CMemDC memory(target, &area, true);
        memory->SetBrush(*wxRED_BRUSH);
        memory->SetPen(*wxTRANSPARENT_PEN);
        // (10, 5) is the area's own corner in target coordinates, so (12, 7) turns red and (20,
        // 12) stays undrawn.
        memory->DrawRectangle(10, 5, 5, 5);
        memory.Flush();
        EXPECT_EQ(At(12, 7), *wxRED);
        // Green goes over the flushed red, so a second copy at destruction would show as red
        // again.
        target.SetBrush(*wxGREEN_BRUSH);
        target.DrawRectangle(10, 5, 5, 5);
    }  // the destruction copies nothing more
    EXPECT_EQ(At(12, 7), *wxGREEN);
    EXPECT_EQ(At(20, 12), *wxBLUE);
}

}  // namespace
