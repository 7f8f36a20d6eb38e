// A processor that stops answering: the lost link is stopped, closed after half a second,
// its queue emptied and the loss reported once.

#include <gtest/gtest.h>

#include "support/SessionTestRig.h"

namespace {

using namespace std::chrono_literals;

class LinkLossTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.session->OnAutoConnect(), 1);
        ASSERT_TRUE(rig.DriveToLiveSettings());
    }
    SessionRig rig;
};

TEST_F(LinkLossTest, SilenceStopsClosesEmptiesAndReportsOnce)
{
    rig.processor.AddRule({sim::SimFault::Silence, {}, -1, 0});
    // A batch is still waiting when the processor goes quiet.
    rig.QuietPoint();
    rig.session->Batches().SendPreset(2, PACK_RECORDS);
    g_bUpgradeMode = 1;
    int left = 0;
    rig.session->SetLeaveUpgradeMode([&] { ++left; });
    const std::size_t sentBefore = rig.processor.RequestCount();

    ASSERT_TRUE(rig.Drive([&] { return rig.Handled(WM_LINK_LOST); }, 10s));
    const auto lost = rig.posts.Of(WM_LINK_LOST);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_EQ(rig.command.GetCount(), 0) << "the rest of the batch is dropped";
    EXPECT_EQ(g_bUpgradeMode.load(), 0);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(g_bLinkBusy.load(), 0);
    EXPECT_EQ(rig.backend.OpenHandles(), 0);
    EXPECT_EQ(rig.session->GetConnectButtonOpen(), 0);
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"unable to connect"}));
    EXPECT_EQ(rig.screen.events.back(), "hide") << "the close hides the popup";
    // The close comes half a second after the worker was stopped, which was after the post.
    EXPECT_GE(rig.screen.TimeOf("reset display") - lost[0].time, 500ms);
    EXPECT_EQ(rig.processor.RequestCount(), sentBefore + 1) << "only the head went out";

    // A second loss reported for the same link finds it closed.
    rig.session->OnLinkLost(0, 0);
    rig.clock.RunFor(10s);
    rig.Deliver();
    EXPECT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.posts.Of(WM_LINK_LOST).size(), 1u);
}

TEST_F(LinkLossTest, LinkStaysClosedUntilConnectOrArrival)
{
    rig.processor.AddRule({sim::SimFault::Silence, {}, 1, 0});
    ASSERT_TRUE(rig.Drive([&] { return rig.Handled(WM_LINK_LOST); }, 10s));
    const std::size_t sent = rig.processor.RequestCount();
    rig.clock.RunFor(10s);
    EXPECT_EQ(rig.processor.RequestCount(), sent);

    rig.session->OnHidArrival(SessionRig::kPath);
    rig.handled.clear();
    ASSERT_TRUE(rig.DriveToLiveSettings());
    EXPECT_EQ(rig.session->IsDeviceOpen(), 1);
    EXPECT_EQ(rig.messages.size(), 1u);
}

TEST_F(LinkLossTest, CloseLinkStopsAndClosesWithoutAMessage)
{
    EXPECT_EQ(rig.session->CloseLink(), 1);
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(rig.backend.OpenHandles(), 0);
    EXPECT_EQ(rig.session->CloseLink(), 1);
    EXPECT_TRUE(rig.messages.empty());
}

}  // namespace
