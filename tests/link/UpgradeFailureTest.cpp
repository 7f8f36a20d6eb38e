// The firmware engine's pieces that nothing starts yet: the search request (code 255)
// and the end of a failed update.

#include <gtest/gtest.h>

#include <algorithm>

#include "link/upgrade/UpgradeHid.h"
#include "support/FirmwareTestRig.h"

namespace {

using namespace std::chrono_literals;

TEST(UpgradeSearchRequestTest, WritesTheSearchReportForASecondThenDropsTheItem)
{
    FirmwareRig rig;
    CUpgradeSequence sequence;
    CUpgradeHid hid(rig.backend);
    ASSERT_EQ(hid.FindHidDevice(), 1);
    CUpgradeTransaction transaction(rig.comm.ForUpgrade(), sequence, hid);
    CUpgradeSequence::QueueSearchRequest(rig.command);
    ASSERT_EQ(rig.command.GetCount(), 1);
    EXPECT_EQ(rig.command.GetHead()->GetLength(), 312);
    g_bHidOpen = 1;

    const auto start = rig.clock.Now();
    EXPECT_EQ(transaction.HidUpgradeTransaction(), 0);
    EXPECT_EQ(rig.command.GetCount(), 0);
    // Elapsed time is read from the rig's clock, the same one that gave the start time.
    EXPECT_GE(rig.clock.Now() - start, 2s) << "a second of reports, then a second's pause";
    const std::vector<sim::SimLogEntry> log = rig.processor.Log();
    // At least 150 reports in about one second means they are on average no more than about 6.7 ms
    // apart.
    ASSERT_GE(log.size(), 150u);
    for (const sim::SimLogEntry& entry : log) {
        EXPECT_FALSE(entry.valid) << "the item's own frame never goes out";
        EXPECT_EQ(entry.report[1], 'C');
        EXPECT_EQ(entry.report[2], 0x11);
        EXPECT_EQ(entry.report[64], 0x11);
        EXPECT_EQ(entry.report[65], 0);
    }
    EXPECT_EQ(rig.status.Texts().back(), "Search for upgraded devices");
    // These globals outlive the test, so they are put back for whatever runs next in the same
    // process.
    g_bHidOpen = 0;
    g_nHeadCommandCode = 0;
}

TEST(UpgradeFailedTest, ClosesAnOpenLinkLeavesUpdateModeAndTellsIt)
{
    FirmwareRig rig;
    ASSERT_EQ(rig.Start("dsp.MVA", CountingImage(600)), 1);
    // The worker has to exist before the failure is raised, otherwise there would be no open link
    // to close and the count of one below could not be reached.
    ASSERT_TRUE(rig.Pump([&] { return rig.comm.HasWorker(); }, 20s));
    rig.fw.OnUpgradeFailed();
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(g_bUpgradeMode.load(), 0);
    EXPECT_EQ(g_nHeadCommandCode.load(), 0);
    EXPECT_EQ(rig.closeLinkCalls, 1);
    EXPECT_EQ(rig.notices, (std::vector<std::string>{"The firmware update failed"}));

    g_bChinese = 1;
    // The second failure meets a link that is already closed: the close count stays at 1, yet a
    // further notice is still shown, now in Chinese because the flag is set around the call.
    rig.fw.OnUpgradeFailed();
    g_bChinese = 0;
    EXPECT_EQ(rig.closeLinkCalls, 1) << "a closed link is not closed again";
    EXPECT_EQ(rig.notices.back(), "固件更新失败！");
}

}  // namespace
