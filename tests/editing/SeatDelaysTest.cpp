// The listening positions' table as the view and the delay manager read it: the current
// position limited to 0..3, the step sizes of a held step button, the names.

#include <gtest/gtest.h>

#include "editing/SeatDelays.h"
#include "model/CommMutex.h"
#include "model/DataDefine.h"
#include "support/ModelTestSupport.h"

namespace {

// One press or repeat of a step button: samples is the delay before it, expected the delay after
// that single step.
struct StepCase {
    const char* name;
    int samples;
    int repeatCount;
    bool up;
    int expected;
};

// The count picks the step: 1 up to a count of 10, 20 from 11 to 20, 30 above. The rows at 10, 11,
// 20 and 21 stand on both sides of each change. The result is then limited: 955 + 20 = 975 becomes
// 960, and 15 - 30 = -15 becomes 0.
const StepCase STEP_CASES[] = {
    {"one sample while the count is 10 or less", 100, 10, true, 101},
    {"twenty from 11", 100, 11, true, 120},
    {"twenty up to 20", 100, 20, false, 80},
    {"thirty above 20", 100, 21, true, 130},
    {"up is limited to 960", 955, 12, true, 960},
    {"at 960 up changes nothing", 960, 1, true, 960},
    {"down is limited to 0", 15, 25, false, 0},
    {"at 0 down changes nothing", 0, 30, false, 0},
};

TEST(SeatDelaySteps, FollowTheRepeatCountWithinTheRange)
{
    for (const StepCase& c : STEP_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SteppedSeatDelay(c.samples, c.repeatCount, c.up), c.expected);
    }
}

class SeatTableTest : public KtvModelTest {};

TEST_F(SeatTableTest, TheCurrentPositionIsReadAsAtMostTheLast)
{
    {
        // The inner block gives the lock back before the calls below run.
        CommLock lock(g_csComm);
        // Written straight into the table, because the storing function refuses values past 3.
        g_SeatTable[SEAT_CURRENT_POSITION] = 5;
    }
    EXPECT_EQ(CurrentListeningPosition(), 3);
    StoreListeningPosition(4);
    EXPECT_EQ(CurrentListeningPosition(), 3) << "a position outside 0..3 is not stored";
    StoreListeningPosition(1);
    EXPECT_EQ(CurrentListeningPosition(), 1);
}

TEST_F(SeatTableTest, DelaysLieInTheirPositionsRow)
{
    // 480 does not fit in one byte, so the raw 16-bit read below also shows that both bytes lie at
    // the computed offset.
    StoreSeatDelay(2, 4, 480);
    CommLock lock(g_csComm);
    EXPECT_EQ(GetS16(&g_SeatTable[std::size_t(SeatDelayOffset(2, 4))]), 480);
    EXPECT_EQ(SeatDelay(2, 4), 480);
    EXPECT_EQ(SeatDelay(4, 0), 0) << "no row past the table";
}

TEST(ListeningPositionNames, ShowInBothLanguagesAndNothingPastTheLast)
{
    EXPECT_EQ(ListeningPositionName(0, false), "L&&Front");
    EXPECT_EQ(ListeningPositionName(3, false), "C&&Rear");
    EXPECT_EQ(ListeningPositionName(1, true), "前中置");
    EXPECT_EQ(ListeningPositionName(4, false), "");
}

}  // namespace
