// The communication thread against the simulated processor, in virtual time.

#include <gtest/gtest.h>

#include <algorithm>

#include "link/DeviceMessages.h"
#include "support/ContendedCall.h"
#include "support/LinkTestRig.h"

namespace {

using namespace std::chrono_literals;
using sim::SimFault;
using sim::SimRule;

class CommThreadTest : public ::testing::Test {
protected:
    LinkRig rig;
};

TEST_F(CommThreadTest, IdleLinkPollsTheStatusEvery90ms)
{
    const auto start = rig.clock.Now();
    rig.comm.StartCommThread();
    rig.clock.RunFor(2s);
    const auto log = rig.processor.Log();
    ASSERT_GE(log.size(), 20u);
    EXPECT_EQ(log[0].time - start, 10ms) << "the first step only queues the poll";
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(log[i].valid);
        EXPECT_TRUE(IsStatusRequest(log[i].request));
        if (i > 0) {
            EXPECT_EQ(log[i].time - log[i - 1].time, 90ms);
        }
    }
    EXPECT_TRUE(rig.posts.Posts().empty());
}

TEST_F(CommThreadTest, SilentProcessorLosesTheLinkOnceAfterThreeSeconds)
{
    rig.processor.AddRule({SimFault::Silence, {}, -1, 0});
    rig.comm.StartCommThread();
    ASSERT_TRUE(rig.clock.RunUntil([&] { return !rig.posts.Of(WM_LINK_LOST).empty(); }, 5s));
    // The time-out counts from the start of the transaction, the 20 ms after the write
    // included: the 60th poll ends 3020 ms after the request, the first past 3 s, and the
    // loss is posted after a 10 ms pause.
    EXPECT_EQ(rig.posts.Of(WM_LINK_LOST)[0].time - rig.processor.Log().at(0).time, 3030ms);
    EXPECT_EQ(rig.processor.PollCount(), 60u);
    rig.clock.RunFor(2s);
    const auto log = rig.processor.Log();
    ASSERT_EQ(log.size(), 1u) << "the HID path never re-sends on its own";
    const auto lost = rig.posts.Of(WM_LINK_LOST);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].wParam, 0u);
    EXPECT_EQ(lost[0].lParam, 0);
}

TEST_F(CommThreadTest, SendAgainSendsTheHeadAgainFromItsFirstByte)
{
    rig.processor.AddRule({SimFault::Resend, {sim::kWrite, TYPE_OUTPUT, -1}, 1, 0});
    rig.command.AddCommand(BuildItemFrame(TYPE_OUTPUT, 2, 5));
    rig.comm.StartCommThread();
    rig.clock.RunFor(400ms);
    const auto log = rig.processor.Log();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0].request.command, sim::kWrite);
    EXPECT_EQ(log[0].request.index, 5);
    EXPECT_EQ(log[1].report, log[0].report);
    EXPECT_TRUE(IsStatusRequest(log[2].request)) << "the acknowledged head is gone";
    EXPECT_EQ(log[1].time - log[0].time, 80ms) << "no queueing step between the two";
    EXPECT_TRUE(rig.posts.Of(WM_LINK_LOST).empty());
}

TEST_F(CommThreadTest, ReplyInTheThirdReportEndsTheReadAfterThreePolls)
{
    rig.processor.SetReplyPolls(2);
    rig.comm.StartCommThread();
    rig.clock.RunFor(500ms);
    const auto log = rig.processor.Log();
    ASSERT_GE(log.size(), 2u);
    // 20 ms write pause, three 50 ms polls, 10 ms pause, the queueing step, 10 ms pause.
    EXPECT_EQ(log[1].time - log[0].time, 20ms + 3 * 50ms + 10ms + 10ms);
}

TEST_F(CommThreadTest, EmptyDataReplyStopsTrafficWithoutSpinning)
{
    rig.processor.AddRule({SimFault::EmptyData, {sim::kRead, TYPE_SYSTEM, SYS_STATUS}, -1, 0});
    rig.comm.StartCommThread();
    rig.clock.RunFor(1s);
    ASSERT_EQ(rig.posts.Of(WM_DEVICE_NO_DATA).size(), 1u);
    const std::size_t polls = rig.processor.PollCount();
    const std::size_t waits = rig.clock.WorkerWaits();
    rig.clock.RunFor(30s);
    EXPECT_EQ(rig.processor.RequestCount(), 1u);
    EXPECT_EQ(rig.processor.PollCount(), polls);
    // Only the 3 s event waits remain.
    EXPECT_LE(rig.clock.WorkerWaits() - waits, 11u);
    EXPECT_EQ(rig.posts.Of(WM_DEVICE_NO_DATA).size(), 1u);
    EXPECT_TRUE(rig.posts.Of(WM_LINK_LOST).empty());
    EXPECT_EQ(rig.command.GetCount(), 1) << "the unanswered head stays";

    // A new connect (which empties the queue) and start clear the pause: traffic resumes.
    rig.processor.ClearRules();
    rig.comm.StopCommThread(CLOSE_LINK);
    rig.command.RemoveAll();
    rig.comm.StartCommThread();
    rig.clock.RunFor(1s);
    EXPECT_GT(rig.processor.RequestCount(), 5u);
}

TEST_F(CommThreadTest, StopDuringATransactionReturnsOnlyAfterItEnds)
{
    rig.processor.SetReplyPolls(10);
    rig.comm.StartCommThread();
    ASSERT_TRUE(rig.clock.RunUntil([&] { return rig.processor.RequestCount() == 1; }, 1s));
    const auto sent = rig.processor.Log()[0].time;
    EXPECT_EQ(rig.comm.StopCommThread(CLOSE_LINK), 1);
    // The reply came in the eleventh poll: the transaction ran to its end.
    EXPECT_GE(rig.clock.Now() - sent, 20ms + 11 * 50ms);
    EXPECT_EQ(rig.command.GetCount(), 0);
    EXPECT_EQ(rig.processor.RequestCount(), 1u);
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(rig.comm.IsCommAlive(), 0);
    EXPECT_EQ(g_bHidOpen.load(), 0);
    EXPECT_EQ(rig.comm.IsDeviceOpen(), 0);
    EXPECT_TRUE(rig.posts.Of(WM_LINK_LOST).empty());
}

TEST_F(CommThreadTest, ClosingTheLinkEndsAPollingReadWithoutLinkLost)
{
    rig.processor.AddRule({SimFault::Silence, {}, -1, 0});
    rig.comm.StartCommThread();
    rig.clock.RunFor(1s);
    g_bHidOpen = 0;  // as the removal notice does before it stops the worker
    const auto before = rig.clock.Now();
    rig.comm.StopCommThread(CLOSE_LINK);
    EXPECT_LE(rig.clock.Now() - before, 100ms);
    rig.clock.RunFor(5s);
    EXPECT_TRUE(rig.posts.Of(WM_LINK_LOST).empty());
}

TEST_F(CommThreadTest, FaultyRepliesAreSurvivedOrTimedOut)
{
    struct Case {
        const char* name;
        SimFault fault;
        bool accepted;  // else the dropped reply leaves its head waiting until the time-out
    } cases[] = {
        {"split over two reports", SimFault::Split, true},
        {"junk before the start", SimFault::JunkPrefix, true},
        {"length beyond the buffer, then the answer", SimFault::LongLength, true},
        {"bad checksum", SimFault::BadChecksum, false},
        {"bad end byte", SimFault::BadEndByte, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig local;
        local.processor.AddRule({c.fault, {sim::kRead, TYPE_SYSTEM, SYS_STATUS}, 1, 0});
        local.comm.StartCommThread();
        local.clock.RunFor(4s);
        EXPECT_EQ(local.posts.Of(WM_LINK_LOST).size(), c.accepted ? 0u : 1u);
        if (c.accepted) {
            EXPECT_GT(local.processor.RequestCount(), 3u);
        } else {
            EXPECT_EQ(local.processor.RequestCount(), 1u) << "nothing is re-sent on its own";
        }
        local.comm.StopCommThread(CLOSE_LINK);
    }
}

TEST_F(CommThreadTest, RepliesAddressedOutsideTheImagesStoreNothingAndTheReadTimesOut)
{
    // A recall of preset 2 whose answer names output channel 15 or slot 41: neither is a
    // place of the images, so nothing is stored, nothing reports the live settings, and
    // the read stays unanswered until the link counts as lost.
    for (const SimFault fault : {SimFault::BadChannel, SimFault::BadSlot}) {
        SCOPED_TRACE(int(fault));
        LinkRig local;
        sim::SimMemory memory = local.processor.Memory();
        std::fill(memory.presets[1].begin(), memory.presets[1].end(), std::uint8_t(0x5A));
        local.processor.SetMemory(memory);
        local.processor.AddRule({fault, {sim::kRead, TYPE_OUTPUT, -1}, -1, 0});
        const PresetImage live = g_CurImage;
        const auto presets = g_PresetImage;
        local.command.AddCommand(BuildReadFrame(2, TYPE_OUTPUT, 7, LIVE_BLOCK));
        local.comm.StartCommThread();
        local.clock.RunFor(4s);
        EXPECT_EQ(local.processor.Memory().live, memory.presets[1]) << "the processor did recall";
        EXPECT_EQ(g_CurImage, live);
        EXPECT_EQ(g_PresetImage, presets);
        EXPECT_TRUE(local.posts.Of(WM_LIVE_SETTINGS_READ).empty());
        EXPECT_EQ(local.posts.Of(WM_LINK_LOST).size(), 1u);
        local.comm.StopCommThread(CLOSE_LINK);
    }
}

TEST_F(CommThreadTest, IdentificationOfAClosedLinkIsNotCurrent)
{
    rig.command.AddCommand(BuildSystemReadFrame(0, SYS_DEVICE_ID, g_nDeviceId));
    rig.comm.StartCommThread();
    ASSERT_TRUE(rig.clock.RunUntil([&] { return !rig.posts.Of(WM_DEVICE_ID_READ).empty(); }, 1s));
    const LPARAM_T generation = rig.posts.Of(WM_DEVICE_ID_READ)[0].lParam;
    EXPECT_TRUE(rig.command.IsCurrentLink(generation));
    EXPECT_EQ(std::string(g_DeviceIdText.data(), 15), "KRM-810-31EQ-V3");

    rig.comm.StopCommThread(CLOSE_LINK);
    EXPECT_FALSE(rig.command.IsCurrentLink(generation));
    rig.comm.StartCommThread();
    EXPECT_FALSE(rig.command.IsCurrentLink(generation)) << "nor on the next link";
}

TEST_F(CommThreadTest, PendingItemsGoOutBeforeThePollAndQueueingWaitsForTheTransaction)
{
    rig.processor.SetReplyPolls(4);
    rig.comm.StartCommThread();
    // The third status poll is under way: sent, its answer in the fifth input report.
    ASSERT_TRUE(rig.clock.RunUntil([&] { return rig.processor.RequestCount() == 3; }, 2s));
    const auto sent = rig.processor.Log()[2].time;

    // Queueing from the user-interface thread waits for the transaction under way.
    const ContendedCall queued = CallDuringTransaction(rig.clock, [&] {
        CommLock lock(g_csComm);
        rig.command.AddCommand(BuildSystemFrame(0, SYS_MASTER));
    });
    ASSERT_TRUE(queued.returned);
    EXPECT_TRUE(queued.waitedForLock);
    EXPECT_EQ(queued.madeAt, sent);
    EXPECT_EQ(queued.returnedAt - sent, 20ms + 5 * 50ms) << "held until the answer was handled";

    // The queued item is the next request, before any further poll, sent after the pause.
    rig.clock.RunFor(1s);
    const auto log = rig.processor.Log();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[3].request.command, sim::kWrite);
    EXPECT_EQ(log[3].request.channel, SYS_MASTER);
    EXPECT_EQ(log[3].time - queued.returnedAt, 10ms);
    EXPECT_TRUE(IsStatusRequest(log[4].request)) << "polling resumes once the queue is empty";
    EXPECT_TRUE(rig.posts.Of(WM_LINK_LOST).empty());
}

}  // namespace
