// The spin's rules without a window: steps by the delta or along the frequency grid, the
// range, and when the parent hears of a change.

#include <gtest/gtest.h>

#include <ostream>

#include "controls/logic/SpinState.h"
#include "support/CaseName.h"

namespace {

class SpinStateTest : public testing::Test {
protected:
    // An edit of the kind, given to the spin before its range, as the owners do.
    void Start(int kind, int min, int max, int value)
    {
        edit.SetKind(kind, "");
        spin.SetRange(edit, min, max);
        ASSERT_TRUE(spin.SetPos(edit, value));
    }
    // A click: press, one step, release; returns how many notifications it gave.
    int Click(int delta)
    {
        spin.Press();
        int told = spin.Step(edit, Text(), delta) ? 1 : 0;
        return told + (spin.Release() ? 1 : 0);
    }
    std::string Text() { return edit.Text().value_or(""); }

    NumEditState edit;
    SpinState spin;
};

struct WalkCase {
    int from;
    int delta;
    int to;
};

class FrequencyWalkTest : public SpinStateTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(FrequencyWalkTest, AFrequencyStepTakesTheNeighbouringGridPoint)
{
    Start(NK_FREQ_HZ, 20, 20000, GetParam().from);
    EXPECT_EQ(Click(GetParam().delta), 1);
    EXPECT_EQ(edit.Value(), GetParam().to);
    EXPECT_EQ(spin.Position(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Grid, FrequencyWalkTest,
                         testing::Values(WalkCase{1000, +1, 1030}, WalkCase{1000, -1, 972}, WalkCase{21, -1, 20},
                                         WalkCase{19585, +1, 20000}),
                         [](const testing::TestParamInfo<WalkCase>& row) {
                             return std::to_string(row.param.from) + (row.param.delta > 0 ? "Up" : "Down");
                         });

TEST_F(SpinStateTest, AtTheTopAFurtherClickChangesNothingAndTellsNothing)
{
    Start(NK_FREQ_HZ, 20, 20000, 20000);
    EXPECT_EQ(Click(+1), 0);
    EXPECT_EQ(edit.Value(), 20000);
}

struct BottomCase {
    const char* name;
    int kind;
    int min, max;
};

void PrintTo(const BottomCase& c, std::ostream* out)
{
    *out << c.name;
}

class SpinAtTheBottomTest : public SpinStateTest, public testing::WithParamInterface<BottomCase> {};

TEST_P(SpinAtTheBottomTest, AStepBelowTheMinimumStaysThereAndTellsNothing)
{
    const BottomCase& c = GetParam();
    Start(c.kind, c.min, c.max, c.min);
    EXPECT_EQ(Click(-1), 0) << "a step the range stopped is no change";
    EXPECT_EQ(edit.Value(), c.min);
    EXPECT_EQ(spin.Position(), c.min);
    EXPECT_EQ(Click(-1), 0);
    EXPECT_EQ(edit.Value(), c.min);
    // From the minimum the way up is open as before.
    EXPECT_EQ(Click(+1), 1);
    EXPECT_GT(edit.Value(), c.min);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpinAtTheBottomTest,
                         testing::Values(BottomCase{"FrequencyGridAt20Hz", NK_FREQ_HZ, 20, 20000},
                                         BottomCase{"LevelAtItsLowestStep", NK_LEVEL_DB, 0, 60},
                                         BottomCase{"NegativeMinimum", NK_LEVEL_DB, -20, 20}),
                         CaseName());

TEST_F(SpinStateTest, AKindGivenAfterTheRangeStepsByOne)
{
    spin.SetRange(edit, 20, 20000);
    edit.SetKind(NK_FREQ, "");
    spin.SetPos(edit, 1000);
    Click(+1);
    EXPECT_EQ(edit.Value(), 1001);
}

TEST_F(SpinStateTest, TypedTextIsWhereTheStepStarts)
{
    Start(NK_FREQ, 20, 20000, 1000);
    edit.MarkTyped();
    spin.Press();
    spin.Step(edit, "500", +1);
    spin.Release();
    EXPECT_EQ(edit.Value(), 515);  // 500 -> the next grid point up
}

TEST_F(SpinStateTest, AHeldButtonTellsOncePerTickWithAChangeAndOnceAtRelease)
{
    Start(NK_SCALED, 0, 400, 200);
    spin.Press();
    int told = 0;
    for (int i = 0; i < 3; ++i)
        told += spin.Step(edit, Text(), +1) ? 1 : 0;
    EXPECT_EQ(told, 0);
    EXPECT_EQ(edit.Value(), 203);  // the text moves with every step
    EXPECT_TRUE(spin.Tick());
    EXPECT_FALSE(spin.Tick());  // no change since the last tick
    spin.Step(edit, Text(), +1);
    EXPECT_TRUE(spin.Release());
}

TEST_F(SpinStateTest, AStepNotFromTheMouseTellsAtOnceAndLeavesTheChangePending)
{
    Start(NK_SCALED, 0, 400, 400);
    EXPECT_TRUE(spin.Step(edit, Text(), -1));
    EXPECT_EQ(edit.Value(), 399);
    // A later press at the end of the range changes nothing but still tells once.
    spin.Press();
    spin.Step(edit, Text(), -1);
    EXPECT_TRUE(spin.Release());
    EXPECT_FALSE(spin.Release());
}

TEST_F(SpinStateTest, SetPosOutsideTheRangeChangesNothing)
{
    Start(NK_SCALED, 0, 400, 100);
    EXPECT_FALSE(spin.SetPos(edit, 401));
    EXPECT_FALSE(spin.SetPos(edit, -1));
    EXPECT_EQ(edit.Value(), 100);
    EXPECT_EQ(spin.Position(), 100);
}

}  // namespace
