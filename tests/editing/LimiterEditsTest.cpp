// The system limiter dialog's edits: a change of one of the six channels reaches its link
// group's records through the record setter (outputs 6 and 7 included), and the dialog
// shows it again only in the linked channels among its six.

#include <vector>

#include <gtest/gtest.h>

#include "editing/LimiterEdits.h"
#include "support/ModelTestSupport.h"

namespace {

class LimiterEdits : public KtvModelTest {};

TEST_F(LimiterEdits, AThresholdReachesTheWholeLinkGroup)
{
    for (int o = 0; o < OUTPUT_COUNT; ++o)
        g_nLinkGroup[std::size_t(o)] = o;
    g_nLinkGroup[1] = g_nLinkGroup[6] = 0;
    CLimiterEdits edits(*model);
    const int other = Out(2).GetLimitThreshold();
    edits.SetThreshold(0, 150);
    for (int o : {0, 1, 6})
        EXPECT_EQ(Out(o).GetLimitThreshold(), 150) << "output " << o;
    EXPECT_EQ(Out(2).GetLimitThreshold(), other) << "an output of another group";
    EXPECT_EQ(CLimiterEdits::LinkedChannels(0), (std::vector<int>{1})) << "only the dialog's six channels show it";
}

TEST_F(LimiterEdits, RefusesCodesOutsideTheirRangeAndChannelsWithoutControls)
{
    CLimiterEdits edits(*model);
    const int threshold = Out(0).GetLimitThreshold(), attack = Out(0).GetLimitAttack();
    const int release = Out(0).GetLimitRelease(), sixth = Out(6).GetLimitThreshold();
    edits.SetThreshold(0, 361);
    edits.SetAttack(0, 107);
    edits.SetRelease(0, 6);
    edits.SetThreshold(6, 100);
    EXPECT_EQ(Out(0).GetLimitThreshold(), threshold);
    EXPECT_EQ(Out(0).GetLimitAttack(), attack);
    EXPECT_EQ(Out(0).GetLimitRelease(), release);
    EXPECT_EQ(Out(6).GetLimitThreshold(), sixth);
}

}  // namespace
