// A whole firmware update against the simulated processor, in virtual time: the search,
// the frames on the wire, the restart after the begin frame, the pacing of the replies,
// the send limit, the time-out and the end of the update.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/FirmwareTestRig.h"

namespace {

using namespace std::chrono_literals;
using sim::SimFault;
using sim::SimMatch;
using sim::SimRule;

// Selects the frames that a simulator rule acts on: system writes whose channel is the given
// firmware code. The log keeps the same code in request.channel, which is how the tests below find
// the frame again.
SimMatch FirmwareCode(int code)
{
    return {sim::kWrite, TYPE_SYSTEM, code};
}

// The rig is built anew for each test. Tests that loop over a table build a further rig in each
// pass, so that queue, posted messages and log start fresh for every case.
class FirmwareUpdateTest : public ::testing::Test {
protected:
    FirmwareRig rig;
};

TEST_F(FirmwareUpdateTest, ProcessorUpdateRestartsReopensAndEndsOnTheLastAcknowledgement)
{
    // The processor is back after 2 s, a second before the update opens the interface again at 3
    // s, so the reopening finds it.
    rig.processor.SetRestartTime(2s);
    const auto start = rig.clock.Now();
    ASSERT_EQ(rig.Start("dsp.MVA", CountingImage(600)), 1);
    ASSERT_TRUE(rig.PumpUntilEnd());

    const auto frames = FirmwareFrames(rig.processor);
    // One 178 frame carries up to 296 image bytes: 600 bytes make two full packets and a third
    // with the last 8. With begin 176, header 177 and end 179 that is six frames.
    ASSERT_EQ(CodesOf(frames), (std::vector<int>{176, 177, 178, 178, 178, 179}));
    EXPECT_EQ(frames[0].time - start, 50ms) << "the first firmware cycle sends nothing";
    // The processor answered 176 and restarted: its old interface is dead, so 177 can only
    // have gone out on the interface opened again 3 s later.
    EXPECT_EQ(frames[1].time - frames[0].time, 2ms + 3s);
    EXPECT_EQ(rig.processor.Boot(), 1u);
    EXPECT_EQ(rig.backend.OpenCount(), 3) << "the rig's own open, the search, the reopen";
    // Starts at 2 because the gap before frame 1 holds the restart and was checked above.
    for (std::size_t i = 2; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].time - frames[i - 1].time, 2ms) << "one reply poll and its 2 ms pause";

    const auto done = rig.posts.Of(WM_UPGRADE_DONE);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].wParam, 0u);
    // lParam carries the code of the frame whose acknowledgement ended the update. OnUpgradeDone
    // looks at it: a later test passes 178 and is ignored.
    EXPECT_EQ(done[0].lParam, 179);
    EXPECT_TRUE(rig.posts.Of(WM_LINK_LOST).empty());
    EXPECT_EQ(g_bUpgradeDone, 1);
    EXPECT_EQ(g_bUpgradeMode, 0);
    EXPECT_EQ(g_nHeadCommandCode, 0) << "update mode ended";
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(rig.comm.GetDevice(), nullptr);
    EXPECT_EQ(rig.closeLinkCalls, 1);
    EXPECT_EQ(rig.notices, std::vector<std::string>{"Update successfully!"});
    // Six replies step the bar, whose range is 600 / 296 + 6.
    EXPECT_EQ(rig.bar.GetPos(), 6);
}

// Expected texts of one language, in the order in which they are shown. The lists are kept per
// language because they don't match entry by entry: the controller sequence shows three texts in
// English and four in Chinese.
struct LanguageCase {
    int bChinese;
    std::vector<std::string> dspTexts;
    std::vector<std::string> controllerTexts;
    std::string doneNotice;
};

TEST_F(FirmwareUpdateTest, StatusTextsOfBothSequencesInBothLanguages)
{
    const std::vector<LanguageCase> cases = {
        {0,
         {"Equipment upgrade ready", "Programming......", "Update successfully!"},
         {"Programming......", "Programming......", "DSP end of the update!"},
         "Update successfully!"},
        {1,
         {"设备升级准备就绪", "数据传输", "更新完成!"},
         {"数据传输", "DSP更新开始", "DSP更新开始", "DSP更新完成!"},
         "固件更新完成!"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.bChinese);
        {
            FirmwareRig dsp;
            g_bChinese = c.bChinese;
            // 900 bytes are three packets of 296 and a fourth with the last 12. Several packets
            // are needed here, since with one the check that the data text appears only once would
            // prove nothing.
            ASSERT_EQ(dsp.Start("texts.MVA", CountingImage(900)), 1);  // four data packets
            ASSERT_TRUE(dsp.PumpUntilEnd());
            EXPECT_EQ(dsp.status.Texts(), c.dspTexts) << "the data text only once";
            EXPECT_EQ(dsp.notices, std::vector<std::string>{c.doneNotice});
        }
        {
            // A second rig in a scope of its own: the processor rig is destroyed before this one
            // is built, so the two never share the program's global state.
            FirmwareRig controller;
            g_bChinese = c.bChinese;
            ASSERT_EQ(controller.Start("texts.contr", CountingImage(60)), 1);
            ASSERT_TRUE(controller.PumpUntilEnd());
            EXPECT_EQ(controller.status.Texts(), c.controllerTexts);
        }
    }
}

TEST_F(FirmwareUpdateTest, ControllerUpdateWaitsEachCodesPauseBeforeReadingTheReply)
{
    ASSERT_EQ(rig.Start("hand.contr", CountingImage(49)), 1);
    ASSERT_TRUE(rig.PumpUntilEnd());
    const auto frames = FirmwareFrames(rig.processor);
    ASSERT_EQ(CodesOf(frames), (std::vector<int>{224, 225, 226, 226, 227}));
    // The processor answers at once; each next frame waits for the previous reply's pause.
    EXPECT_EQ(frames[1].time - frames[0].time, 5000ms);
    EXPECT_EQ(frames[2].time - frames[1].time, 5000ms);
    EXPECT_EQ(frames[3].time - frames[2].time, 700ms);
    EXPECT_EQ(frames[4].time - frames[3].time, 700ms);
    const auto done = rig.posts.Of(WM_UPGRADE_DONE);
    ASSERT_EQ(done.size(), 1u);
    // No frame follows 227, so its pause shows up as the time from the last frame to the done
    // message.
    EXPECT_EQ(done[0].time - frames[4].time, 300ms);
    EXPECT_EQ(rig.processor.Boot(), 0u) << "only the processor restarts";
    EXPECT_EQ(g_bUpgradeMode, 0);
}

TEST_F(FirmwareUpdateTest, ReplyInTheSecondReportIsReadAfterTwoPauses)
{
    // One poll comes back empty before the reply is there, so the 5 s pause of code 224 is spent
    // twice.
    rig.processor.SetReplyPolls(1);
    ASSERT_EQ(rig.Start("slow.contr", CountingImage(10)), 1);
    // Pumps only until the second frame is out; the rest of the update does not matter here.
    ASSERT_TRUE(rig.Pump([&] { return FirmwareFrames(rig.processor).size() >= 2; }, 30s));
    const auto frames = FirmwareFrames(rig.processor);
    // Exactly 10 s is the border case of the time-out: the silent processor below loses the link
    // only after more than 10 s. A limit that already struck at 10 s would break slow controllers.
    EXPECT_EQ(frames[1].time - frames[0].time, 10000ms) << "an empty report, 5 s, the reply, 5 s";
    EXPECT_TRUE(rig.posts.Of(WM_LINK_LOST).empty()) << "the reply was in by the tenth second";
}

// A frame may go out twice. With one send-again reply the repeat is acknowledged and the update
// goes on; with two, the repeat is refused as well and the link counts as lost.
TEST_F(FirmwareUpdateTest, SendAgainRepliesResendUnderTheTwoSendLimit)
{
    struct Case {
        int code;
        int resends;
        const char* file;
        bool succeeds;
    };
    const std::vector<Case> cases = {
        {UPG_DSP_DATA, 1, "a.MVA", true}, {UPG_DSP_DATA, 2, "b.MVA", false},  {UPG_DSP_END, 1, "c.MVA", true},
        {UPG_DSP_END, 2, "d.MVA", false}, {UPG_CTRL_END, 1, "e.contr", true}, {UPG_CTRL_END, 2, "f.contr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        FirmwareRig r;
        r.processor.AddRule(SimRule{SimFault::Resend, FirmwareCode(c.code), c.resends, 0});
        // 100 bytes fit into a single 178 frame, so a second 178 in the log can only be the
        // repeat. An image of more than 296 bytes would spoil the count below.
        ASSERT_EQ(r.Start(c.file, CountingImage(100)), 1);
        ASSERT_TRUE(r.PumpUntilEnd());
        const auto frames = FirmwareFrames(r.processor);
        const std::vector<int> codes = CodesOf(frames);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), c.code), 2) << "sent twice, never a third time";
        const std::size_t first = std::size_t(std::find(codes.begin(), codes.end(), c.code) - codes.begin());
        // Guards the access to first + 1. It also catches a code that was never sent: std::find
        // then gives the end, first equals the number of frames and the check fails.
        ASSERT_LT(first + 1, frames.size());
        EXPECT_EQ(frames[first + 1].report, frames[first].report) << "the same frame again, at once";
        if (!c.succeeds) {
            EXPECT_EQ(codes.back(), c.code) << "nothing after the refused frame";
        }
        EXPECT_EQ(r.posts.Of(WM_UPGRADE_DONE).size(), c.succeeds ? 1u : 0u)
            << "a send-again reply to the last frame is no success";
        EXPECT_EQ(r.posts.Of(WM_LINK_LOST).size(), c.succeeds ? 0u : 1u);
        EXPECT_EQ(std::count(r.notices.begin(), r.notices.end(), "Update successfully!"), c.succeeds ? 1 : 0);
        // The flag stands for a finished processor update only. A controller update that succeeds
        // also posts the done message and shows the success notice, but leaves the flag at 0.
        EXPECT_EQ(g_bUpgradeDone, c.succeeds && c.code != UPG_CTRL_END ? 1 : 0);
        EXPECT_EQ(g_bUpgradeMode, 0);
    }
}

// An acknowledgement of the end frame is the one reply that completes an update. Any other kind
// must end it as a loss, without a repeat, which only a send-again reply brings about.
TEST_F(FirmwareUpdateTest, LastFrameAnsweredWithAnythingButAnAcknowledgementFailsTheUpdate)
{
    struct Case {
        int code;
        std::uint8_t kind;
        const char* file;
    };
    // A data reply takes the last frame off the queue: without an end of its own the
    // update would idle on forever, and its dialog could never close.
    const std::vector<Case> cases = {
        {UPG_DSP_END, sim::kData, "a.MVA"},
        {UPG_CTRL_END, sim::kData, "b.contr"},
        {UPG_DSP_END, 0x70, "c.MVA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        FirmwareRig r;
        // The last field of the rule is the kind byte that the wrong reply carries.
        r.processor.AddRule(SimRule{SimFault::WrongKind, FirmwareCode(c.code), -1, c.kind});
        ASSERT_EQ(r.Start(c.file, CountingImage(100)), 1);
        // The limit makes an update that idles on fail the test here; the minute is virtual time.
        ASSERT_TRUE(r.PumpUntilEnd(60s)) << "the update ends";
        const std::vector<int> codes = CodesOf(FirmwareFrames(r.processor));
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.back(), c.code);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), c.code), 1) << "not sent again";
        // Loss and success exclude each other: exactly one loss message and, in the next line, no
        // done message.
        EXPECT_EQ(r.posts.Of(WM_LINK_LOST).size(), 1u);
        EXPECT_TRUE(r.posts.Of(WM_UPGRADE_DONE).empty());
        EXPECT_EQ(g_bUpgradeDone, 0);
        EXPECT_EQ(std::count(r.notices.begin(), r.notices.end(), "Update successfully!"), 0);
        EXPECT_FALSE(r.comm.HasWorker());
    }
}

TEST_F(FirmwareUpdateTest, SilentProcessorLosesTheLinkOnceAfterTenSeconds)
{
    struct Case {
        int silentCode;
        const char* file;
    };
    // 176 in flight (no restart follows) and a data packet after the restart.
    for (const Case& c : {Case{UPG_DSP_BEGIN, "a.MVA"}, Case{UPG_DSP_DATA, "b.MVA"}}) {
        SCOPED_TRACE(c.silentCode);
        FirmwareRig r;
        r.handleLinkLost = false;  // the view is slow: nothing else may follow meanwhile
        r.processor.AddRule(SimRule{SimFault::Silence, FirmwareCode(c.silentCode), -1, 0});
        ASSERT_EQ(r.Start(c.file, CountingImage(100)), 1);
        ASSERT_TRUE(r.Pump([&] { return !r.posts.Of(WM_LINK_LOST).empty(); }, 60s));
        // Four more time-out periods: a time-out that fires again, or a frame sent after the loss,
        // would show in the counts below.
        r.clock.RunFor(40s);
        const auto lost = r.posts.Of(WM_LINK_LOST);
        ASSERT_EQ(lost.size(), 1u);
        const auto frames = FirmwareFrames(r.processor);
        ASSERT_FALSE(frames.empty());
        // The unanswered frame must be the last in the log. The 100-byte image has one data
        // packet, so the count of 1 below holds for 178 as well as for 176.
        EXPECT_EQ(frames.back().request.channel, c.silentCode);
        EXPECT_EQ(std::count_if(frames.begin(), frames.end(),
                                [&](const sim::SimLogEntry& e) { return e.request.channel == c.silentCode; }),
                  1)
            << "nothing is sent after the loss";
        const auto after = lost[0].time - frames.back().time;
        // The limit has to be exceeded, not just reached, and the loss is noticed at a later poll;
        // 20 ms is the delay allowed for that.
        EXPECT_GT(after, 10s);
        EXPECT_LE(after, 10s + 20ms);
        EXPECT_EQ(lost[0].wParam, 0u);
        EXPECT_EQ(lost[0].lParam, 0);
        // Posting the loss clears nothing yet: the code of the unanswered frame stays until the
        // message is handled below.
        EXPECT_EQ(g_nHeadCommandCode, c.silentCode);

        r.handleLinkLost = true;
        // Delivers the held-back message by hand. Handling it, not posting it, is what ends update
        // mode and clears the head code.
        r.Handle(lost[0]);
        EXPECT_EQ(g_bUpgradeMode, 0);
        EXPECT_EQ(g_nHeadCommandCode, 0) << "a later removal must not count as a restart";
        EXPECT_TRUE(r.posts.Of(WM_UPGRADE_DONE).empty());
    }
}

TEST_F(FirmwareUpdateTest, ProcessorThatDoesNotComeBackAfterItsRestartLosesTheLink)
{
    // An hour is far beyond the 3 s after which the interface is opened again, so that attempt
    // must fail.
    rig.processor.SetRestartTime(1h);
    rig.handleLinkLost = false;
    ASSERT_EQ(rig.Start("gone.MVA", CountingImage(100)), 1);
    ASSERT_TRUE(rig.Pump([&] { return !rig.posts.Of(WM_LINK_LOST).empty(); }, 20s));
    rig.clock.RunFor(20s);
    EXPECT_EQ(rig.posts.Of(WM_LINK_LOST).size(), 1u);
    EXPECT_EQ(CodesOf(FirmwareFrames(rig.processor)), std::vector<int>{176});
    const auto lost = rig.posts.Of(WM_LINK_LOST);
    // The loss comes at the moment when 177 goes out in a good update, 2 ms + 3 s after 176. A
    // failed reopening is reported at once and does not wait for the 10 s reply time-out.
    EXPECT_EQ(lost[0].time - FirmwareFrames(rig.processor)[0].time, 2ms + 3s);
}

// ---- start ------------------------------------------------------------------------------------

TEST_F(FirmwareUpdateTest, StartClosesTheOpenLinkOnlyAfterTheFileLoaded)
{
    // Puts an open link with running parameter traffic in place, which a refused file must leave
    // alone.
    rig.comm.StartCommThread();
    rig.clock.RunFor(200ms);
    // Both images are empty, yet the second file gets the notice about its type: the ending is
    // checked before the contents, and "mva" in small letters is not accepted.
    for (const char* refused : {"empty.MVA", "wrong.mva"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(rig.Start(refused, {}), 0);
        EXPECT_EQ(rig.closeLinkCalls, 0);
        EXPECT_TRUE(rig.comm.HasWorker()) << "the open link stays open";
        EXPECT_EQ(rig.comm.IsDeviceOpen(), 1);
        EXPECT_EQ(g_bUpgradeMode, 0);
    }
    EXPECT_EQ(rig.notices, (std::vector<std::string>{"Hex File error!", "升级文件类型错误！"}));
    rig.clock.RunFor(200ms);
    EXPECT_TRUE(IsStatusRequest(rig.processor.Log().back().request)) << "parameter traffic goes on";

    ASSERT_EQ(rig.Start("good.MVA", CountingImage(50)), 1);
    EXPECT_EQ(rig.closeLinkCalls, 1);
    EXPECT_EQ(rig.Start("good.MVA", CountingImage(50)), 0) << "Start while an update runs does nothing";
    ASSERT_TRUE(rig.PumpUntilEnd());
    // One done message shows that the refused second Start neither queued a second set of frames
    // nor disturbed the first.
    EXPECT_EQ(rig.posts.Of(WM_UPGRADE_DONE).size(), 1u);
}

TEST_F(FirmwareUpdateTest, SearchWaitsForTheProcessorWithoutHoldingTheCaller)
{
    rig.processor.SetPresent(false);
    const auto start = rig.clock.Now();
    ASSERT_EQ(rig.Start("late.MVA", CountingImage(50)), 1);
    // Virtual time has not moved, so Start did not wait; the search runs on after it has returned.
    EXPECT_EQ(rig.clock.Now(), start) << "Start returns at once";
    EXPECT_TRUE(rig.fw.IsSearching());
    EXPECT_EQ(g_bUpgradeMode, 1) << "the dialog stays open while the search runs";
    rig.clock.RunFor(2s);
    rig.processor.SetPresent(true);
    ASSERT_TRUE(rig.PumpUntilEnd());
    const auto texts = rig.status.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "Search for upgraded devices");
    const auto found = rig.posts.Of(WM_UPGRADE_SEARCH_END);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].wParam, 1u);
    // The processor appears at 2 s and the search looks every 50 ms, so it is found by 2050 ms at
    // the latest.
    EXPECT_LE(found[0].time - start, 2050ms);
    EXPECT_EQ(rig.posts.Of(WM_UPGRADE_DONE).size(), 1u);
    EXPECT_EQ(rig.connectFailures, 0);
}

TEST_F(FirmwareUpdateTest, SearchGivesUpAfterTenSeconds)
{
    struct Case {
        int bChinese;
        const char* text;
    };
    for (const Case& c : {Case{0, "Search for upgraded devices"}, Case{1, "搜索待升级设备"}}) {
        FirmwareRig r;
        g_bChinese = c.bChinese;
        r.processor.SetPresent(false);
        const auto start = r.clock.Now();
        ASSERT_EQ(r.Start("none.MVA", CountingImage(50)), 1);
        ASSERT_TRUE(r.PumpUntilEnd(30s));
        const auto end = r.posts.Of(WM_UPGRADE_SEARCH_END);
        ASSERT_EQ(end.size(), 1u);
        EXPECT_EQ(end[0].wParam, 0u);
        // The search gives up once more than 10 s have passed, which it notices at its next 50 ms
        // step.
        EXPECT_GT(end[0].time - start, 10s);
        EXPECT_LE(end[0].time - start, 10050ms);
        EXPECT_EQ(r.connectFailures, 1);
        EXPECT_EQ(g_bUpgradeMode, 0);
        EXPECT_FALSE(r.comm.HasWorker());
        // The frames queued for the update must go when the search fails, or a later link would
        // find them in the queue.
        EXPECT_EQ(r.command.GetCount(), 0);
        const auto texts = r.status.Texts();
        // 10 s in steps of 50 ms give about 200 texts; 190 leaves some room at both ends.
        EXPECT_GE(texts.size(), 190u) << "one text per 50 ms wait";
        EXPECT_EQ(texts.back(), c.text);
    }
}

TEST_F(FirmwareUpdateTest, UpgradeDoneWithAnotherParameterIsIgnored)
{
    ASSERT_EQ(rig.Start("x.MVA", CountingImage(50)), 1);
    // The worker exists only once the search has found the processor, so from here the update is
    // really under way.
    ASSERT_TRUE(rig.Pump([&] { return rig.comm.HasWorker(); }, 1s));
    // 178 is a data frame's code, not the 179 that ends a processor update. The call returns 0 and
    // changes nothing, and the update still runs to its end.
    EXPECT_EQ(rig.fw.OnUpgradeDone(0, 178), 0);
    EXPECT_EQ(g_bUpgradeMode, 1);
    EXPECT_TRUE(rig.comm.HasWorker());
    ASSERT_TRUE(rig.PumpUntilEnd());
}

}  // namespace
