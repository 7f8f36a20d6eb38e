// The colour list's cell colours: the last record for a cell wins, and deleting a row
// keeps every other row's colours with that row.

#include <gtest/gtest.h>

#include "controls/logic/CellColours.h"

namespace {

// Records colours for cells and rows of a CCellColours and reads them back through LookOf, which
// returns the defaults passed in when no record fits the cell. A look is the text colour followed
// by the background. The fixed colours here all differ, so a default cannot pass for a recorded
// look.
const CellLook kSystem{MakeColorRef(0, 0, 0), MakeColorRef(255, 255, 255)};
const COLORREF kRed = MakeColorRef(255, 0, 0);
const COLORREF kBlue = MakeColorRef(0, 0, 255);
const COLORREF kGrey = MakeColorRef(50, 50, 50);

TEST(CellColours, ACellWithoutARecordTakesTheDefaults)
{
    CCellColours colours;
    colours.SetCell(1, 1, kRed, kGrey);
    EXPECT_EQ(colours.LookOf(1, 0, kSystem), kSystem);
    EXPECT_EQ(colours.LookOf(0, 1, kSystem), kSystem);
    EXPECT_EQ(colours.LookOf(1, 1, kSystem), (CellLook{kRed, kGrey}));
}

TEST(CellColours, TheLaterRecordWins)
{
    CCellColours colours;
    // The 3 is a number of columns: columns 0 to 2 get records and column 3 gets none.
    colours.SetRow(2, 3, kRed, kGrey);
    colours.SetCell(2, 1, kBlue, kSystem.back);
    EXPECT_EQ(colours.LookOf(2, 0, kSystem), (CellLook{kRed, kGrey}));
    EXPECT_EQ(colours.LookOf(2, 1, kSystem), (CellLook{kBlue, kSystem.back}));
    EXPECT_EQ(colours.LookOf(2, 3, kSystem), kSystem);  // only the columns there are
    colours.Clear();
    EXPECT_EQ(colours.LookOf(2, 0, kSystem), kSystem);
}

TEST(CellColours, DeletingARowMovesTheLaterRowsColoursUpWithThem)
{
    CCellColours colours;
    // Row n is marked with red n * 10, so a colour shows which row it came from.
    for (int row = 0; row < 5; ++row)
        colours.SetCell(row, 0, MakeColorRef(static_cast<std::uint8_t>(row * 10), 0, 0), kGrey);
    colours.DeleteRow(2);
    EXPECT_EQ(colours.RecordCount(), 4u);
    EXPECT_EQ(colours.LookOf(1, 0, kSystem).text, MakeColorRef(10, 0, 0));
    // Old row 3 now sits at row 2.
    EXPECT_EQ(colours.LookOf(2, 0, kSystem).text, MakeColorRef(30, 0, 0));
    EXPECT_EQ(colours.LookOf(3, 0, kSystem).text, MakeColorRef(40, 0, 0));
    EXPECT_EQ(colours.LookOf(4, 0, kSystem), kSystem);
}

}  // namespace
