// The user-interface thread's calls made while the communication thread is in the middle
// of a transaction. The worker holds g_csComm for the whole transaction, so every call
// that queues waits for its end and its requests go out in the next transaction; a
// record's setter takes only the model mutex and returns at once. Both threads take
// g_csComm before the model mutex (the worker in its poll of the model, the calls in
// their packing), which ThreadSanitizer checks when this suite runs under it.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "support/ContendedCall.h"
#include "support/SessionTestRig.h"

namespace {

using namespace std::chrono_literals;

struct ContentionCase {
    const char* name;
    std::function<void(SessionRig&)> call;
    bool waits;             // for the end of the transaction under way
    int type, code, index;  // the first request after that transaction
};
void PrintTo(const ContentionCase& c, std::ostream* out)
{
    *out << c.name;
}

const ContentionCase kCases[] = {
    {"SendCommand", [](SessionRig& r) { r.session->Batches().SendCommand(SYS_CHANNEL_TYPES, 0); }, true, TYPE_SYSTEM,
     SYS_CHANNEL_TYPES, 0},
    {"CopyChannel", [](SessionRig& r) { r.session->Batches().CopyChannel(0, 1); }, true, TYPE_OUTPUT, 1, 0},
    {"SendChannelBlock", [](SessionRig& r) { r.session->Batches().SendChannelBlock(3); }, true, TYPE_OUTPUT, 3, 31},
    {"StorePreset", [](SessionRig& r) { r.session->Batches().SendPreset(2, PACK_RECORDS); }, true, TYPE_SYSTEM,
     SYS_PRESET_NAME, 0},
    {"RecallPreset", [](SessionRig& r) { r.session->Batches().ReadChannelBlocks(2, SKIP_MUTE); }, true, TYPE_OUTPUT, 0,
     0},
    {"MuteLinkGroup", [](SessionRig& r) { r.session->Batches().MuteLinkGroup(5, MUTE_GROUP); }, true, TYPE_OUTPUT, 5,
     31},
    // The identification's handler queues the read-back.
    {"OnDeviceId",
     [](SessionRig& r) {
         const PostedMessage id = r.posts.Of(WM_DEVICE_ID_READ).back();
         r.session->OnDeviceId(id.wParam, id.lParam);
     },
     true, TYPE_SYSTEM, SYS_MASTER, 0},
    // An edit only marks its group; the poll after the transaction sends it.
    {"SetGain", [](SessionRig& r) { r.data->GetOutput(2)->SetGain(41); }, false, TYPE_OUTPUT, 2, 31},
};

class LockContentionTest : public ::testing::TestWithParam<ContentionCase> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.session->OnAutoConnect(), 1);
        ASSERT_TRUE(rig.DriveToLiveSettings());
        ASSERT_EQ(g_bOnline.load(), 1);
        // Each answer comes in the fifth input report, so a transaction lasts 270 ms.
        rig.processor.SetReplyPolls(4);
    }
    SessionRig rig;
};

TEST_P(LockContentionTest, QueueingWaitsForTheTransactionUnderWayAndGoesOutNext)
{
    const ContentionCase& c = GetParam();
    const std::size_t before = rig.processor.RequestCount();
    ASSERT_TRUE(rig.clock.RunUntil([&] { return rig.processor.RequestCount() > before; }, 2s));
    const sim::SimLogEntry underWay = rig.processor.Log().back();
    ASSERT_TRUE(IsStatusRequest(underWay.request)) << "an idle poll is under way";

    const ContendedCall made = CallDuringTransaction(rig.clock, [&] { c.call(rig); });
    ASSERT_TRUE(made.returned);
    EXPECT_EQ(made.madeAt, underWay.time);
    EXPECT_EQ(made.waitedForLock, c.waits);
    if (c.waits) {
        EXPECT_EQ(made.returnedAt - underWay.time, 20ms + 5 * 50ms) << "held until the answer";
    } else {
        EXPECT_EQ(made.returnedAt, made.madeAt) << "an edit does not wait for the link";
    }

    rig.clock.RunFor(1s);
    const std::vector<sim::SimLogEntry> next = rig.processor.RequestsSince(underWay.time + 1ms);
    ASSERT_FALSE(next.empty());
    const sim::SimFrame& first = next.front().request;
    EXPECT_EQ(first.type, c.type);
    EXPECT_EQ(first.channel, c.code);
    EXPECT_EQ(first.index, c.index);
    if (c.waits) {
        EXPECT_EQ(next.front().time - made.returnedAt, 10ms) << "sent by the next transaction";
    }
    EXPECT_TRUE(rig.posts.Of(WM_LINK_LOST).empty());
}

INSTANTIATE_TEST_SUITE_P(Calls, LockContentionTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
