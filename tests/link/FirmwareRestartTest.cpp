// The processor's restart during its firmware update, against the simulated processor in
// virtual time: back at another device node it is found and opened again, the old
// node's late removal is no loss and the new node's removal is; while the device is
// closed the firmware step waits instead of running again at once.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/FirmwareTestRig.h"
#include "support/SessionTestRig.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kNewNode = "/dev/hidraw-sim7";

// The firmware rig with the view's link session beside it, as the view wires the two.
class FirmwareRestartTest : public ::testing::Test {
protected:
    FirmwareRestartTest()
    {
        rig.processor.SetRestartTime(2s);
        rig.backend.SetPathAfterRestart(LinkRig::kPath, kNewNode);
        session.SetUpgradeHidPath([this] { return rig.fw.GetHidPath(); });
        session.SetLeaveUpgradeMode([this] { rig.fw.LeaveUpgradeMode(); });
    }

    bool PumpUntilSent(int code)
    {
        return rig.Pump(
            [&] {
                const std::vector<int> codes = CodesOf(FirmwareFrames(rig.processor));
                return std::find(codes.begin(), codes.end(), code) != codes.end();
            },
            30s);
    }

    FirmwareRig rig;
    CKTV_Data data;
    CMemorySettingsStore claimSettings;
    CSettingsClaimStore claims{claimSettings, 4242, [](long) { return true; }};
    CScreenRecorder screen{rig.clock};
    std::vector<std::string> messages;
    CLinkSession session{rig.command, rig.comm, data, rig.backend, claims, screen, [this](const std::string& text) {
                             messages.push_back(text);
                         }};
};

TEST_F(FirmwareRestartTest, ProcessorBackAtAnotherNodeCompletesAndItsOldNodeGoesQuietly)
{
    ASSERT_EQ(rig.Start("dsp.MVA", CountingImage(600)), 1);
    ASSERT_TRUE(PumpUntilSent(UPG_DSP_HEADER));
    EXPECT_EQ(rig.fw.GetHidPath(), kNewNode);
    // The kernel's notice of the old node comes late, after the update has moved on.
    session.OnHidRemoval(LinkRig::kPath);
    EXPECT_EQ(g_bUpgradeMode.load(), 1);
    EXPECT_EQ(session.IsDeviceOpen(), 1);

    ASSERT_TRUE(rig.PumpUntilEnd());
    EXPECT_EQ(CodesOf(FirmwareFrames(rig.processor)), (std::vector<int>{176, 177, 178, 178, 178, 179}));
    EXPECT_EQ(rig.posts.Of(WM_UPGRADE_DONE).size(), 1u);
    EXPECT_TRUE(rig.posts.Of(WM_LINK_LOST).empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(FirmwareRestartTest, RemovalOfTheNewNodeEndsTheUpdateAndIsReported)
{
    ASSERT_EQ(rig.Start("dsp.MVA", CountingImage(600)), 1);
    ASSERT_TRUE(PumpUntilSent(UPG_DSP_DATA));
    session.OnHidRemoval(kNewNode);
    EXPECT_EQ(g_bUpgradeMode.load(), 0);
    EXPECT_EQ(session.IsDeviceOpen(), 0);
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(messages, (std::vector<std::string>{"unable to connect"}));
}

TEST_F(FirmwareRestartTest, StepWaitsWhileTheDeviceIsClosed)
{
    ASSERT_EQ(rig.Start("dsp.MVA", CountingImage(600)), 1);
    ASSERT_TRUE(PumpUntilSent(UPG_DSP_HEADER));
    // The restart itself: one wait of the worker, however long the processor takes.
    // Then the device closed under a running update, as a removal does just before it
    // stops the worker: the step must wait, not run again at once.
    g_bHidOpen = 0;
    const std::size_t before = rig.clock.WorkerWaits();
    // A step that never waits would hold virtual time still: the second passes on a
    // thread of its own, and the device opens again if it has not passed in real time.
    std::atomic<bool> passed{false};
    std::thread runner([&] {
        rig.clock.RunFor(1s);
        passed = true;
    });
    for (int i = 0; i < 500 && !passed; ++i)
        std::this_thread::sleep_for(10ms);
    const bool waited = passed;
    const std::size_t waits = rig.clock.WorkerWaits() - before;
    g_bHidOpen = 1;
    runner.join();
    ASSERT_TRUE(waited) << "the firmware step runs again at once";
    EXPECT_GE(waits, 1u);
    EXPECT_LE(waits, 2 * (1s / CUpgradeTransaction::IDLE_PAUSE)) << "one wait per pause";
}

TEST_F(FirmwareRestartTest, RestartCostsTheWorkerOneWait)
{
    ASSERT_EQ(rig.Start("dsp.MVA", CountingImage(600)), 1);
    ASSERT_TRUE(PumpUntilSent(UPG_DSP_BEGIN));
    rig.clock.RunUntil([&] { return rig.processor.Boot() == 1u; }, 5s);
    const std::size_t before = rig.clock.WorkerWaits();
    ASSERT_TRUE(PumpUntilSent(UPG_DSP_HEADER));
    EXPECT_LE(rig.clock.WorkerWaits() - before, 10u);
}

}  // namespace
