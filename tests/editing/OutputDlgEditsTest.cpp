// The EQ panel's whole-equaliser edits without a window: which outputs each one changes,
// and that the link sees the group's blocks only between switching the link group off and
// back on, under g_csComm, with the master muted around an all-bypass.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editing/OutputDlgEdits.h"
#include "editing/OutputQueue.h"
#include "link/LinkBatches.h"
#include "model/CommMutex.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/SharedDefine.h"
#include "support/ModelTestSupport.h"

namespace {

// Keeps the queue's calls in order as text, and whether g_csComm was held at each.
class CQueueLog : public IOutputQueue {
public:
    void SendCommand(int code, int slot) override
    {
        EXPECT_EQ(code, SYS_MASTER);
        EXPECT_EQ(slot, 0);
        // Read before the lock below is taken; afterwards the answer would be true for every call.
        const bool held = g_csComm.IsHeldByThisThread();
        CommLock lock(g_csComm);
        // The command carries just a code and a slot, so the mute value is read from the block at
        // the moment of the call. This is how the log can tell muting from unmuting.
        calls.push_back("master mute " + std::to_string(g_SysBlock[SB_MASTER_MUTE]));
        locked.push_back(held);
    }
    void MuteLinkGroup(int channel, int bMute) override
    {
        // Every value other than MUTE_GROUP is logged as switching the group on.
        Log((bMute == MUTE_GROUP ? "group off " : "group on ") + std::to_string(channel));
    }
    void SendChannelBlock(int channel) override { Log("block " + std::to_string(channel)); }
    void QueueOutputBlock(int channel) override { Log("output " + std::to_string(channel)); }

    std::vector<std::string> calls;
    std::vector<bool> locked;

private:
    void Log(const std::string& call)
    {
        // Both lists grow by one entry per call, here and in SendCommand, so the same index in
        // each means the same call.
        calls.push_back(call);
        locked.push_back(g_csComm.IsHeldByThisThread());
    }
};

// Output 2 is current, in a link group with outputs 1 and 4; outputs 2 and 3 are a linked
// pair; the master is unmuted (1).
class OutputDlgEditsTest : public KtvModelTest {
protected:
    void SetUp() override
    {
        KtvModelTest::SetUp();
        // The pair table is global and outlives the fixture, so it is kept here and put back in
        // TearDown.
        savedPairs = g_LinkPair;
        g_nCurChannel = 2;
        {
            CommLock lock(g_csComm);
            // Outputs with the same value in g_nLinkGroup form a group. Outputs 1 and 4 take the
            // value 2 and so join output 2, whose own entry is left as the base set it up.
            g_nLinkGroup[1] = g_nLinkGroup[4] = 2;
            g_SysBlock[SB_MASTER_MUTE] = 1;
        }
        g_LinkPair = {};
        // The table counts its outputs from 1: outputs 2 and 3 (CH3 and CH4).
        g_LinkPair[1] = {1, 3, 4};
        // Every output starts with band 7 off its flat position, so a test can tell the outputs an
        // edit flattened from those it left alone.
        for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
            SetBandGain(ch, 7, 260);
    }
    void TearDown() override
    {
        g_LinkPair = savedPairs;
        KtvModelTest::TearDown();
    }

    void SetBandGain(int ch, int band, int pos)
    {
        Out(ch).EditNode(
            band, [pos](CFilter& f) { f.SetGainPos(pos); }, OWN_NODE_ONLY);
    }
    // Band 7 stands for the whole equaliser here because it is the one the setup moves; 200 is the
    // flat position.
    bool IsFlat(int ch) { return Out(ch).GetBand(7)->GetGainPos() == 200; }
    std::vector<bool> FlatOutputs()
    {
        std::vector<bool> flat;
        for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
            flat.push_back(IsFlat(ch));
        return flat;
    }

    // The model exists from SetUp on.
    COutputDlgEdits Edits() { return {*model, queue}; }

    CQueueLog queue;
    decltype(g_LinkPair) savedPairs{};
};

// The calls are the complete expected log in order, so an extra, missing or swapped call fails the
// case.
struct BracketCase {
    const char* name;
    std::function<void(COutputDlgEdits&)> action;
    std::vector<std::string> calls;
};

// gtest finds this overload through the argument's type and prints the case name instead of raw
// bytes.
void PrintTo(const BracketCase& c, std::ostream* out)
{
    *out << c.name;
}

// The all-bypass expects channel blocks, the resets and the mode switch expect output blocks. In
// the partner case output 3 comes from the pair table, where 3 and 4 count from 1 and mean outputs
// 2 and 3; outputs 1 and 4 of the link group stay out.
const BracketCase BRACKET_CASES[] = {
    {"AllBypassOn",
     [](COutputDlgEdits& e) { EXPECT_TRUE(e.SwitchAllBypass(1)); },
     {"master mute 0", "group off 2", "block 1", "block 2", "block 4", "group on 2", "master mute 1"}},
    {"LinkGroupReset",
     [](COutputDlgEdits& e) { e.ResetLinkGroupEq(); },
     {"group off 2", "output 1", "output 2", "output 4", "group on 2"}},
    {"EqModeSwitch",
     [](COutputDlgEdits& e) { e.SwitchEqMode(1); },
     {"group off 2", "output 1", "output 2", "output 4", "group on 2"}},
    {"CurrentResetWithPartner",
     [](COutputDlgEdits& e) { e.ResetCurrentEq(1); },
     {"group off 2", "output 2", "output 3", "group on 2"}},
    {"CurrentResetAlone", [](COutputDlgEdits& e) { e.ResetCurrentEq(0); }, {"group off 2", "output 2", "group on 2"}},
};

class GroupBracket : public OutputDlgEditsTest, public testing::WithParamInterface<BracketCase> {};

TEST_P(GroupBracket, QueuesTheBlocksBetweenTheGroupGoingOffAndOnUnderTheLock)
{
    const BracketCase& c = GetParam();
    COutputDlgEdits edits = Edits();
    c.action(edits);
    EXPECT_EQ(queue.calls, c.calls);
    for (std::size_t i = 0; i < queue.calls.size(); ++i) {
        // rfind with position 0 matches only at the start of the text. So "master mute 0" must
        // have been sent without the lock held, and "group off 2" with it.
        const bool inBracket = queue.calls[i].rfind("master", 0) != 0;
        EXPECT_EQ(queue.locked[i], inBracket) << queue.calls[i];
    }
    // The lock belongs to the thread, so one left held would carry over into later tests.
    EXPECT_FALSE(g_csComm.IsHeldByThisThread()) << "the lock is left held";
}

INSTANTIATE_TEST_SUITE_P(Actions, GroupBracket, testing::ValuesIn(BRACKET_CASES),
                         [](const testing::TestParamInfo<BracketCase>& row) { return std::string(row.param.name); });

TEST_F(OutputDlgEditsTest, AllBypassReachesTheLinkGroupAndComesBackOff)
{
    ASSERT_TRUE(Edits().SwitchAllBypass(1));
    // Outputs outside the group are checked as well, so a bypass that reached too far fails here.
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        EXPECT_EQ(Out(ch).GetBand(7)->IsBypassed(), ch == 1 || ch == 2 || ch == 4) << "output " << ch;

    ASSERT_TRUE(Edits().SwitchAllBypass(0));
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        EXPECT_FALSE(Out(ch).GetBand(7)->IsBypassed()) << "output " << ch;
    EXPECT_EQ(Out(4).GetBand(7)->GetGainPos(), 260) << "the gain a band kept comes back";
}

TEST_F(OutputDlgEditsTest, AllBypassOffOnAFlatEqualiserStaysOnAndQueuesNothing)
{
    Edits().ResetLinkGroupEq();
    queue.calls.clear();
    ASSERT_TRUE(Edits().SwitchAllBypass(1));
    // Drops the calls made by switching the bypass on, so the log below covers the refused switch
    // alone.
    queue.calls.clear();
    // With no gain to bring back, the switch answers false and band 0 stays bypassed. The empty
    // log shows that not even the master mute was sent.
    EXPECT_FALSE(Edits().SwitchAllBypass(0));
    EXPECT_TRUE(Out(2).GetBand(0)->IsBypassed());
    EXPECT_TRUE(queue.calls.empty());
}

TEST_F(OutputDlgEditsTest, ResetsFlattenTheGroupOrTheCurrentOutputAndItsPartner)
{
    Edits().ResetLinkGroupEq();
    EXPECT_EQ(FlatOutputs(), (std::vector<bool>{false, true, true, false, true, false, false, false}));
    // A reset also returns the band's frequency to its place in the standard table.
    EXPECT_EQ(Out(1).GetBand(7)->GetFreq(), g_IsoFreq31[7]);

    // The group was flattened above. Without raising every output again, outputs 1 and 4 would
    // still be flat and hide whether the next reset touched them.
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        SetBandGain(ch, 7, 260);
    Edits().ResetCurrentEq(1);
    EXPECT_EQ(FlatOutputs(), (std::vector<bool>{false, false, true, true, false, false, false, false}))
        << "the pair partner is reset, the rest of the link group keeps its bands";
}

TEST_F(OutputDlgEditsTest, TheModeSwitchReachesTheGroupAndFlattensIt)
{
    Edits().SwitchEqMode(1);
    // The conditional binds looser than ||, so the three comparisons together choose between mode
    // 1 and mode 0.
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        EXPECT_EQ(Out(ch).GetEqMode(), ch == 1 || ch == 2 || ch == 4 ? 1 : 0) << "output " << ch;
    EXPECT_EQ(FlatOutputs(), (std::vector<bool>{false, true, true, false, true, false, false, false}));
}

TEST_F(OutputDlgEditsTest, ABandBypassReachesTheGroupAndABypassedBandKeepsItsGainAtTheFlatPosition)
{
    // The return value is the band's state after the call. The edit is made through output 2's
    // record alone, and outputs 1 and 4 must follow.
    EXPECT_EQ(COutputDlgEdits::SetBandBypass(Out(2), 7, 1), 1);
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        EXPECT_EQ(Out(ch).GetBand(7)->IsBypassed(), ch == 1 || ch == 2 || ch == 4) << "output " << ch;

    // While a band is bypassed, setting it to the flat position must not overwrite the kept gain:
    // 260 has to return below. Once the bypass is off, a new position such as 230 is stored and
    // reaches output 4.
    COutputDlgEdits::SetBandGain(Out(2), 7, GAIN_POS_FLAT);
    EXPECT_EQ(COutputDlgEdits::SetBandBypass(Out(2), 7, 0), 0);
    EXPECT_EQ(Out(2).GetBand(7)->GetGainPos(), 260) << "the shown 0 dB taken again threw the gain away";
    COutputDlgEdits::SetBandGain(Out(2), 7, 230);
    EXPECT_EQ(Out(4).GetBand(7)->GetGainPos(), 230);
}

struct CrossoverCase {
    const char* name;
    int current;
    std::vector<int> group;  // the current output's link group
    std::vector<int> reached;
};

void PrintTo(const CrossoverCase& c, std::ostream* out)
{
    *out << c.name;
}

// With output 5 current, the edit stays there although 4 and 6 share its group. In the last case
// output 3 is edited and output 7 is left out in spite of the link.
const CrossoverCase CROSSOVER_CASES[] = {
    {"TheGroupFollows", 2, {1, 2, 4}, {1, 2, 4}},
    {"OutputFiveKeepsItsOwn", 5, {4, 5, 6}, {5}},
    {"OutputSevenIsNeverCopiedTo", 3, {3, 7}, {3}},
};

class CrossoverGroup : public OutputDlgEditsTest, public testing::WithParamInterface<CrossoverCase> {};

TEST_P(CrossoverGroup, AnEditReachesTheOutputsZeroToSixOfTheGroup)
{
    const CrossoverCase& c = GetParam();
    g_nCurChannel = c.current;
    {
        CommLock lock(g_csComm);
        // Each output first gets a group of its own, which undoes the group made in SetUp. The
        // case's outputs then take the current output's number as their shared value.
        for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
            g_nLinkGroup[std::size_t(ch)] = ch;
        for (int ch : c.group)
            g_nLinkGroup[std::size_t(ch)] = c.current;
    }
    // The value 77 serves as a marker: the scan below counts an output as reached if its high-pass
    // node has it, so no output may start with that frequency.
    Edits().EditCrossover(CKTV_OutData::kHpfNode, [](CFilter& f) { f.SetFreq(77, MARK_EDIT); });
    std::vector<int> reached;
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        if (Out(ch).GetBand(CKTV_OutData::kHpfNode)->GetFreq() == 77)
            reached.push_back(ch);
    EXPECT_EQ(reached, c.reached);
    EXPECT_TRUE(queue.calls.empty()) << "the poll sends crossover edits";
}

INSTANTIATE_TEST_SUITE_P(Groups, CrossoverGroup, testing::ValuesIn(CROSSOVER_CASES),
                         [](const testing::TestParamInfo<CrossoverCase>& row) { return std::string(row.param.name); });

TEST(CrossoverLimits, TheHighPassStaysBelowTheLowPassAndOnOutputFiveAtOrBelowAHundredHertz)
{
    struct Row {
        int current, hz, other, expected;
    };
    // The result is the smallest of the bounds that apply. On output 5, 150 under 1000 gives 100,
    // 150 under 80 gives 80, and 90 stays; on output 2, 1500 under 1000 gives 1000.
    const Row hpf[] = {
        {2, 500, 1000, 500}, {2, 1500, 1000, 1000}, {5, 150, 1000, 100}, {5, 150, 80, 80}, {5, 90, 1000, 90}};
    // The high-pass limit depends on the current output, and this test has no fixture to restore
    // it. The checks in the loop are EXPECTs, so a failed one still reaches the restore.
    const int saved = g_nCurChannel;
    for (const Row& r : hpf) {
        SCOPED_TRACE(testing::Message() << "output " << r.current << ", " << r.hz << " Hz under " << r.other);
        g_nCurChannel = r.current;
        EXPECT_EQ(COutputDlgEdits::LimitHpfFreq(r.hz, r.other), r.expected);
    }
    g_nCurChannel = saved;
    // The low-pass limit works the other way: 300 is raised to the high-pass frequency of 500,
    // while 800 stays.
    EXPECT_EQ(COutputDlgEdits::LimitLpfFreq(300, 500), 500);
    EXPECT_EQ(COutputDlgEdits::LimitLpfFreq(800, 500), 800);
}

}  // namespace
