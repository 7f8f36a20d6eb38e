// The drop-list button's decisions: popup height and scrolling, placement on the screen,
// the wheel, choices and closing without one, rows, groups and separators.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/logic/ComBoxModel.h"

namespace {

// Drives the list model without a window: a test fills a list, opens it against made-up screen
// rectangles, then sends pointer, wheel or selection events and checks what was chosen. The list
// keeps a moving selection, a committed one and a remembered last one, and many tests are about
// which of them an event may change. Rows are 14 pixels high, which the expected heights and
// pointer positions build on. Row height and width are set before Open, since it works out the
// popup from them.
constexpr int BUTTON_FONT_ROW = 14;
const CRect kWorkArea{0, 0, 1280, 984};   // a screen above a task bar
const CRect kButton{100, 200, 175, 219};  // a 75 x 19 button, in screen pixels

CComBoxModel ListOf(int rows)
{
    CComBoxModel box;
    box.SetListWidth(kButton.Width());
    box.List().SetRowHeight(BUTTON_FONT_ROW);
    for (int i = 0; i < rows; ++i)
        box.List().AddString("row " + std::to_string(i));
    return box;
}

// The popup is at most 130 pixels high plus the overlapping pixel row. Nine rows need 9 * 14 =
// 126, so 127 in all; ten need 140, so the popup stops at 131 and scrolls.
struct HeightCase {
    int rows;
    int popupHeight;  // including the pixel row that overlaps the button
    bool scrolls;
};

class DropHeight : public testing::TestWithParam<HeightCase> {};

TEST_P(DropHeight, FollowsTheRowsUpToTheDropHeight)
{
    CComBoxModel box = ListOf(GetParam().rows);
    const CRect popup = box.Open(kButton, kWorkArea);
    EXPECT_EQ(popup.top, kButton.bottom - 1);
    EXPECT_EQ(popup.Height(), GetParam().popupHeight);
    EXPECT_EQ(popup.Width(), kButton.Width());
    EXPECT_EQ(box.List().Scrolls(), GetParam().scrolls);
}

INSTANTIATE_TEST_SUITE_P(Rows, DropHeight,
                         testing::Values(HeightCase{0, 131, false},  // empty: the full height, dark
                                         HeightCase{1, 15, false}, HeightCase{9, 127, false}, HeightCase{10, 131, true},
                                         HeightCase{40, 131, true}),
                         [](const testing::TestParamInfo<HeightCase>& c) {
                             // Test names may not contain spaces or signs, so the name is built
                             // from the row count alone, which must then differ between cases.
                             return std::to_string(c.param.rows) + "Rows";
                         });

TEST(DropPlacement, OpensUpwardsWhenTheWorkAreaEndsBelowTheButton)
{
    CComBoxModel box = ListOf(5);
    // Five rows need 70 pixels, and 959 + 70 = 1029 is past the work area's end at 984. The popup
    // goes from 870 to 940 instead, with no pixel of overlap when it opens upwards.
    const CRect nearBottom{100, 940, 175, 959};
    const CRect popup = box.Open(nearBottom, kWorkArea);
    EXPECT_EQ(popup.bottom, nearBottom.top);
    EXPECT_EQ(popup.top, nearBottom.top - 5 * BUTTON_FONT_ROW);
    EXPECT_EQ(popup.left, nearBottom.left);
}

TEST(DropPlacement, BottomExactlyOnTheWorkAreaStillOpensBelow)
{
    const CRect button{0, 100, 75, 119};
    // 119 + 130 = 249 is exactly the work area's end and still fits; one pixel less below turns
    // the list upwards.
    EXPECT_EQ(PlaceDropList(button, {0, 0, 800, 119 + 130}, 75, 130).top, 118);
    EXPECT_EQ(PlaceDropList(button, {0, 0, 800, 119 + 129}, 75, 130).bottom, 100);
}

TEST(DropPlacement, ClampsNothingElse)
{
    // Off the right edge and, upwards, above the screen's top: left as they fall.
    const CRect popup = PlaceDropList({1250, 50, 1325, 69}, {0, 0, 1280, 100}, 75, 130);
    // 1250 + 75 runs past the work area's right edge at 1280 and is kept.
    EXPECT_EQ(popup.right, 1325);
    EXPECT_EQ(popup.top, 50 - 130);
}

TEST(DropScrolling, KeepsTheSelectionInViewAndScrollsWithinTheRows)
{
    CComBoxModel box = ListOf(20);
    box.SetCurSel(15);
    box.Open(kButton, kWorkArea);
    // A reference into the model, so later wheel turns on the list show through it.
    const CDropList& list = box.List();
    // 130 / 14 leaves nine full rows and 4 pixels of a tenth.
    ASSERT_EQ(list.FullyVisibleRows(), 9);
    // Opening scrolls just far enough to make row 15 the last full row, so the top row is 7.
    EXPECT_EQ(list.GetTopIndex(), 15 - 9 + 1);
    EXPECT_EQ(list.RowAt(0), 7);

    box.List().Wheel(-120);  // towards the user: down three rows
    EXPECT_EQ(list.GetTopIndex(), 10);
    box.List().Wheel(-240);
    // Two notches would move six rows, from 10 to 16, but the top stops at 11 so that the last
    // nine rows fill the view.
    EXPECT_EQ(list.GetTopIndex(), 20 - 9);
    box.List().Wheel(60);  // half a notch: nothing yet
    EXPECT_EQ(list.GetTopIndex(), 11);
    // The half notch kept from before joins in, making eleven notches; the move stops at the first
    // row.
    box.List().Wheel(60 + 120 * 10);
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_EQ(list.RowAt(9 * BUTTON_FONT_ROW + 1), 9);  // the half row at the bottom
}

TEST(DropList, RowAtBelowTheLastRowIsNone)
{
    CComBoxModel box = ListOf(3);
    box.Open(kButton, kWorkArea);
    // Three rows cover pixels 0 to 41, so 42 is the first one below them.
    EXPECT_EQ(box.List().RowAt(3 * BUTTON_FONT_ROW), CDropList::NO_ROW);
    EXPECT_EQ(box.List().RowAt(-1), CDropList::NO_ROW);
    // The pointer over the dark area below the rows leaves the selection where it was.
    box.List().TrackPointer(20);
    box.List().TrackPointer(100);
    EXPECT_EQ(box.GetCurSel(), 1);
}

// ---- choices ------------------------------------------------------------------------

class DropChoice : public testing::Test {
protected:
    void SetUp() override
    {
        box = ListOf(6);
        // Row 1 is chosen before opening, which makes it the committed row that closing without a
        // choice returns to.
        box.SetCurSel(1);
        box.Open(kButton, kWorkArea);
    }
    // The 3 puts the pointer inside the row rather than on its edge.
    void Hover(int row) { box.List().TrackPointer(row * BUTTON_FONT_ROW + 3); }

    CComBoxModel box;
};

TEST_F(DropChoice, PointerMovesSelectWithoutChoosingAndAClickChooses)
{
    Hover(4);
    Hover(2);
    EXPECT_EQ(box.GetCurSel(), 2);
    // Hovering moves the selection but leaves the caption at the committed row.
    EXPECT_EQ(box.GetCaption(), "row 1");
    EXPECT_TRUE(box.IsOpen());

    // True means the pointer is over the list, and only then is the hovered row chosen. The choice
    // closes the popup and updates caption and remembered index together.
    EXPECT_EQ(box.OnListSelChange(true), 2);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_EQ(box.GetCaption(), "row 2");
    EXPECT_EQ(box.GetCurSel(), 2);
    EXPECT_EQ(box.List().GetLastSel(), 2);
}

TEST_F(DropChoice, ClosingWithoutAChoiceKeepsTheCommittedSelection)
{
    Hover(4);
    box.CloseWithoutChoice();
    EXPECT_EQ(box.GetCurSel(), 1);
    EXPECT_EQ(box.GetCaption(), "row 1");
    // The next wheel step starts from the committed row, not the one last hovered.
    EXPECT_EQ(box.Wheel(-120), 2);
}

TEST_F(DropChoice, AKeyMovingTheSelectionWithThePointerOutsideChoosesNothing)
{
    // Changes the list's selection directly, as a key would, without any pointer move.
    box.List().SetCurSel(3);
    EXPECT_EQ(box.OnListSelChange(false), std::nullopt);
    // The popup closes even though nothing was chosen, and the selection returns to row 1.
    EXPECT_FALSE(box.IsOpen());
    EXPECT_EQ(box.GetCurSel(), 1);
    EXPECT_EQ(box.GetCaption(), "row 1");
}

TEST(DropChoiceRules, SetCurSelIgnoresAnIndexWithNoRow)
{
    CComBoxModel box = ListOf(3);
    ASSERT_TRUE(box.SetCurSel(2));
    // Set apart from the current row 2, so a refused call that touched the remembered index would
    // be noticed.
    box.List().SetLastSel(0);
    for (int bad : {-1, 3, 99}) {
        EXPECT_FALSE(box.SetCurSel(bad));
        EXPECT_EQ(box.GetCurSel(), 2);
        EXPECT_EQ(box.GetCaption(), "row 2");
    }
    EXPECT_EQ(box.List().GetLastSel(), 0);
}

TEST(DropChoiceRules, ASeparatorRowKeepsThePopupOpen)
{
    CComBoxModel box;
    // The first item of a new group becomes its separator row; the next item of that group is an
    // ordinary row.
    box.List().AddItem("Group A", 1, MakeColorRef(200, 200, 0), MakeColorRef(255, 255, 0));
    box.List().AddItem("a1", 1, 0xFFFFFF, 0xFFFFFF);
    box.Open(kButton, kWorkArea);
    box.List().TrackPointer(2);
    EXPECT_EQ(box.OnListSelChange(true), std::nullopt);
    EXPECT_TRUE(box.IsOpen());
    box.List().TrackPointer(16 + 2);
    EXPECT_EQ(box.OnListSelChange(true), 1);
}

// ---- the wheel ----------------------------------------------------------------------

struct WheelCase {
    const char* name;
    int start;
    std::vector<int> deltas;
    // -1 can stand for none because row indexes start at 0.
    std::vector<int> posted;  // the index posted after each delta, -1 for none
};

class DropWheel : public testing::TestWithParam<WheelCase> {};

TEST_P(DropWheel, StepsOncePerFullTurnAndPostsEvenAtTheEnds)
{
    CComBoxModel box = ListOf(4);
    box.SetCurSel(GetParam().start);
    std::vector<int> posted;
    for (int delta : GetParam().deltas)
        posted.push_back(box.Wheel(delta).value_or(-1));
    EXPECT_EQ(posted, GetParam().posted);
}

// In ClampedBeforeTurningBack the second -100 brings the sum to -200, which is cut to -120 and
// used up by the step to row 3. The next 120 is then a full step back to 2. Without the cut, -80
// would remain and that turn would reach just 40 and post nothing.
INSTANTIATE_TEST_SUITE_P(
    Turns, DropWheel,
    testing::Values(WheelCase{"TowardsTheUserSteps", 1, {-120}, {2}}, WheelCase{"AwaySteps", 1, {120}, {0}},
                    WheelCase{"LastRowRepostsItself", 3, {-120, -120}, {3, 3}},
                    WheelCase{"RowZeroRepostsItself", 0, {120}, {0}}, WheelCase{"OneBigDeltaIsOneStep", 0, {-240}, {1}},
                    WheelCase{"SmallDeltasAddUp", 0, {-60, -60}, {-1, 1}},
                    WheelCase{"OppositeTurnsCancel", 2, {-60, 60, -60}, {-1, -1, -1}},
                    // The sum is kept within one step, so a big turn one way does not
                    // swallow the next turn the other way.
                    WheelCase{"ClampedBeforeTurningBack", 2, {-100, -100, 120, 120}, {-1, 3, 2, 1}}),
    [](const testing::TestParamInfo<WheelCase>& c) { return std::string(c.param.name); });

TEST(DropWheelRules, AnEmptyListPostsNothing)
{
    CComBoxModel box = ListOf(0);
    // There is no row to repost, unlike at the ends of a filled list.
    EXPECT_EQ(box.Wheel(-120), std::nullopt);
    EXPECT_EQ(box.Wheel(120), std::nullopt);
}

TEST(DropWheelRules, AStepSetsTheCaptionButNotTheRememberedChoice)
{
    CComBoxModel box = ListOf(4);
    box.SetCurSel(0);
    box.Wheel(-120);
    EXPECT_EQ(box.GetCaption(), "row 1");
    // The wheel leaves the remembered index alone; a click in the popup does change it.
    EXPECT_EQ(box.List().GetLastSel(), 0);
}

// ---- rows and groups ----------------------------------------------------------------

TEST(DropRows, ASecondRowSelectsTheRememberedIndexFirst)
{
    CDropList list;
    list.AddString("a");
    // One row alone is not selected; adding the second selects the remembered index, 0 at first.
    EXPECT_EQ(list.GetCurSel(), CDropList::NO_ROW);
    list.AddString("b");
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(list.GetGroupCount(), 1);

    list.SetLastSel(1);
    // Resetting also puts the remembered index back to 0, so the two new rows select row 0 and not
    // row 1.
    list.ResetContent();
    EXPECT_EQ(list.GetLastSel(), 0);
    EXPECT_EQ(list.GetGroupCount(), 0);
    list.AddString("c");
    list.AddString("d");
    EXPECT_EQ(list.GetCurSel(), 0);
}

TEST(DropRows, InsertedRowsMoveTheSelectionWithTheirRow)
{
    CComBoxModel box = ListOf(3);
    box.SetCurSel(1);
    EXPECT_EQ(box.List().InsertString(0, "new"), 0);
    EXPECT_EQ(box.GetCurSel(), 2);
    // The committed row moves along with the selection; otherwise closing without a choice would
    // return to the wrong row.
    EXPECT_EQ(box.List().GetCommitted(), 2);
    // -1 appends. The list has four rows by now, so the new one gets index 4, while 9 is past the
    // end and is refused.
    EXPECT_EQ(box.List().InsertString(-1, "end"), 4);
    EXPECT_EQ(box.List().InsertString(9, "past"), -1);
    EXPECT_EQ(box.List().GetCount(), 5);
}

TEST(DropRows, ResetContentKeepsTheCaption)
{
    CComBoxModel box = ListOf(3);
    box.SetCurSel(2);
    box.ResetContent();
    EXPECT_EQ(box.GetCaption(), "row 2");
    EXPECT_EQ(box.GetCurSel(), CDropList::NO_ROW);
    EXPECT_EQ(box.Wheel(-120), std::nullopt);
}

class DropGroups : public testing::Test {
protected:
    void SetUp() override
    {
        //  0 [A]  1 a1  2 a2  3 [B]  4 b1  5 [C]  6 c1
        Add("A", 1);
        Add("a1", 1);
        Add("a2", 1);
        Add("B", 2);
        Add("b1", 2);
        Add("C", 3);
        Add("c1", 3);
    }
    int Add(const char* text, int group) { return list.AddItem(text, group, 0x00FFFF, 0xFFFFFF); }
    // Writes the rows in order with separators in brackets, so one string comparison checks both
    // order and kind. A space follows every row, the last one too.
    std::string Texts() const
    {
        std::string out;
        for (int i = 0; i < list.GetCount(); ++i)
            out += (list.GetItem(i).separator ? "[" + list.GetItem(i).text + "]" : list.GetItem(i).text) + " ";
        return out;
    }

    CDropList list;
};

TEST_F(DropGroups, AGroupNumberPastTheNextIsRefused)
{
    EXPECT_EQ(list.GetGroupCount(), 3);
    // With three groups the next new number would be 4, so 5 is refused and no row is added.
    EXPECT_EQ(Add("x", 5), -1);
    EXPECT_EQ(list.GetCount(), 7);
    EXPECT_EQ(Add("late a3", 1), 7);  // appended, whatever its group
    EXPECT_FALSE(list.GetItem(7).separator);
    EXPECT_EQ(list.GetItem(7).textColour, 0x00FFFFu);
}

TEST_F(DropGroups, DeletingASeparatorTakesItsGroupAndKeepsTheNextSeparator)
{
    // Selects c1, which lies after the group about to go. Three rows leave before it, so its index
    // drops from 6 to 3.
    list.SetCurSel(6);
    EXPECT_EQ(list.DeleteString(0), 1);
    EXPECT_EQ(Texts(), "[B] b1 [C] c1 ");
    EXPECT_EQ(list.GetGroupCount(), 2);
    EXPECT_EQ(list.GetCurSel(), 3);  // c1 moved up with its row
}

TEST_F(DropGroups, DeletingTheLastGroupRunsToTheEnd)
{
    // Group C has no separator after it to stop at, so deletion runs on through the last row.
    EXPECT_EQ(list.DeleteString(5), 5);
    EXPECT_EQ(Texts(), "[A] a1 a2 [B] b1 ");
}

TEST_F(DropGroups, DeletingAPlainRowOrNoRow)
{
    // The selected row is the one deleted, so the selection becomes none instead of passing to the
    // row that moves up.
    list.SetCurSel(2);
    EXPECT_EQ(list.DeleteString(2), 6);
    EXPECT_EQ(list.GetCurSel(), CDropList::NO_ROW);
    // Six rows are left, so 6 is the first index past the end.
    EXPECT_EQ(list.DeleteString(6), -1);
    EXPECT_EQ(list.DeleteString(-1), -1);
    EXPECT_EQ(Texts(), "[A] a1 [B] b1 [C] c1 ");
}

}  // namespace
