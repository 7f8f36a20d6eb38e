// The EQ panel's whole-equaliser operations against the simulated processor: all-bypass,
// the EQ mode switch and the EQ reset change every output of the link group, with the
// questions in both languages, and the processor receives the frames in order: the
// master muted (all-bypass), the group switched off, the group's whole blocks, the group
// and the master back as they were. Any answer but OK changes nothing; offline nothing
// is queued.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "controls/NumEdit.h"
#include "controls/XPButton.h"
#include "editing/LinkPairs.h"
#include "gui/OutputDlgRig.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "res/OutputDlgMap.h"
#include "support/CaseName.h"

namespace {

using namespace std::chrono_literals;

constexpr int GAIN_GROUP_ITEM = 31;
constexpr int BLOCK_ITEM = 0;

// One request as a short word: M<mute> a master block, G<channel>:<on> a gain group,
// B<channel> an output's whole block.
std::string Describe(const sim::SimFrame& f)
{
    if (f.type == TYPE_SYSTEM && f.channel == SYS_MASTER)
        return "M" + std::to_string(f.payload.at(SB_MASTER_MUTE));
    if (f.type == TYPE_OUTPUT && f.index == GAIN_GROUP_ITEM)
        return "G" + std::to_string(f.channel) + ":" + std::to_string(f.payload.at(0));
    if (f.type == TYPE_OUTPUT && f.index == BLOCK_ITEM)
        return "B" + std::to_string(f.channel);
    return "?" + std::to_string(f.type) + "/" + std::to_string(f.channel) + "/" + std::to_string(f.index);
}

// Output 0 is shown; outputs 0, 2 and 5 share a link group, each sounding and with bands
// of its own; output 1, of another group, has an active band too.
class EqWholeBlockTest : public OutputDlgRig {
protected:
    void SetUp() override
    {
        OutputDlgRig::SetUp();
        Connect();
        LinkOutputs({0, 2, 5});
        for (int ch : {0, 1, 2, 5}) {
            Output(ch).SetOn(1);
            SetBandGain(ch, 4, 260);
            SetBandGain(ch, 17, 150 + ch);
            Output(ch).EditNode(
                9, [](CFilter& f) { f.SetFreq(700, MARK_EDIT); }, 0);
        }
        {
            CommLock lock(g_csComm);
            g_SysBlock[SB_MASTER_MUTE] = 1;
        }
        rig.session->Batches().SendCommand(SYS_MASTER, 0);
        Select(0);
        Settle();
        since = rig.clock.Now();
    }

    // The requests since the operation began, as words, once the link has sent them.
    std::vector<std::string> Sent()
    {
        Settle();
        std::vector<std::string> words;
        for (const sim::SimFrame& f : RequestsSince(since))
            words.push_back(Describe(f));
        return words;
    }

    // Every band of the output flat at its ISO centre, in the record and at the processor.
    void ExpectResetToIso(int ch)
    {
        for (int n = 0; n < EQ_BAND_COUNT; ++n) {
            const CFilter& band = Band(ch, n);
            const int iso = g_IsoFreq31[std::size_t(n)];
            EXPECT_EQ(band.GetFreq(), iso) << ch << "/" << n;
            EXPECT_EQ(band.GetQIndex(), 15) << ch << "/" << n;
            EXPECT_EQ(band.GetGain(), 0.0) << ch << "/" << n;
            EXPECT_TRUE(band.IsBypassed()) << ch << "/" << n;
            const DeviceBand device = ProcessorBand(ch, n);
            EXPECT_EQ(device.freq, iso) << ch << "/" << n;
            EXPECT_EQ(device.gainCode, 600) << ch << "/" << n;
            EXPECT_EQ(device.qIndex, 15) << ch << "/" << n;
        }
    }

    void ExpectUntouched(int ch)
    {
        EXPECT_EQ(Band(ch, 4).GetGainPos(), 260) << ch;
        EXPECT_EQ(Band(ch, 9).GetFreq(), 700) << ch;
        EXPECT_EQ(ProcessorBand(ch, 4).gainCode, 660) << ch;
    }

    IClock::TimePoint since{};
};

// The group switched off, each output's whole block between its own off and back, the
// group switched back on.
const std::vector<std::string> GROUP_BLOCKS_AROUND_OFF = {
    "G0:0", "G2:0", "G5:0", "G0:0", "B0", "G0:0", "G2:0", "B2", "G2:0", "G5:0", "B5", "G5:0", "G0:1", "G2:1", "G5:1",
};

TEST_F(EqWholeBlockTest, AllBypassMutesTheMasterAndTheGroupAroundTheGroupsBlocks)
{
    ASSERT_EQ(host.allBypassButton, 0);
    panel->AllBypass();
    std::vector<std::string> want = {"M0"};
    want.insert(want.end(), GROUP_BLOCKS_AROUND_OFF.begin(), GROUP_BLOCKS_AROUND_OFF.end());
    want.push_back("M1");
    EXPECT_EQ(Sent(), want);
    EXPECT_EQ(host.allBypassButton, 1);
    EXPECT_EQ(host.redraws.back(), -1);
    EXPECT_EQ(rig.processor.Memory().system[SB_MASTER_MUTE], 1) << "the master sounds again";
    for (int ch : {0, 2, 5})
        for (int n = 0; n < EQ_BAND_COUNT; ++n)
            EXPECT_EQ(ProcessorBand(ch, n).gainCode, 600) << ch << "/" << n;
    EXPECT_EQ(ProcessorBand(1, 4).gainCode, 660) << "another group keeps its equaliser";
    EXPECT_EQ(panel->GainBox(4).Text(), "0.0");
    EXPECT_EQ(panel->BypassButton(4).GetState(), 1);

    // Off again: every band of the group as it was before.
    since = rig.clock.Now();
    panel->AllBypass();
    EXPECT_EQ(Sent(), want);
    EXPECT_EQ(host.allBypassButton, 0);
    for (int ch : {0, 2, 5}) {
        EXPECT_EQ(ProcessorBand(ch, 4).gainCode, 660) << ch;
        EXPECT_EQ(ProcessorBand(ch, 17).gainCode, 550 + ch) << ch;
        EXPECT_EQ(ProcessorBand(ch, 0).gainCode, 600) << "a flat band stays bypassed: " << ch;
    }
    EXPECT_EQ(panel->GainBox(4).Text(), "6.0");
    EXPECT_EQ(panel->BypassButton(4).GetState(), 0);
}

TEST_F(EqWholeBlockTest, AllBypassOffOnAFlatOutputKeepsItOnAndSendsNothing)
{
    Select(3);
    ASSERT_EQ(host.allBypassButton, 1);
    panel->AllBypass();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(host.allBypassButton, 1);
    EXPECT_EQ(Output(3).UpdateAllBypassed(), 1);
}

struct QuestionCase {
    int chinese;
    const char* toGeq;
    const char* toPeq;
    const char* reset;
};

void PrintTo(const QuestionCase& c, std::ostream* out)
{
    *out << (c.chinese ? "Chinese" : "English");
}

class EqQuestionTest : public EqWholeBlockTest, public testing::WithParamInterface<QuestionCase> {
protected:
    void SetUp() override
    {
        EqWholeBlockTest::SetUp();
        g_bChinese = GetParam().chinese;
    }
    CXPButton& ModeButton() { return *dynamic_cast<CXPButton*>(panel->FindControl(IDC_EQ_MODE)); }
    // The panel's own buttons, as a click on them reaches the panel.
    void Click(int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        panel->GetEventHandler()->ProcessEvent(click);
    }
};

TEST_P(EqQuestionTest, EqModeSwitchAsksAndOnlyOkSwitchesTheGroupToFlatBands)
{
    host.answerOk = false;
    Click(IDC_EQ_MODE);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], GetParam().toGeq);
    EXPECT_EQ(ModeButton().GetState(), 0);
    EXPECT_TRUE(panel->FreqBox(0).IsEnabled());
    for (int ch : {0, 2, 5}) {
        EXPECT_EQ(Output(ch).GetEqMode(), 0);
        ExpectUntouched(ch);
    }
    EXPECT_TRUE(Sent().empty());

    host.answerOk = true;
    Click(IDC_EQ_MODE);
    EXPECT_EQ(host.questions.back(), GetParam().toGeq);
    const std::vector<std::string> sent = Sent();
    const std::vector<std::string> want = {"G0:0", "G2:0", "G5:0", "B0", "B2", "B5", "G0:1", "G2:1", "G5:1"};
    ASSERT_GE(sent.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + long(want.size())), want);
    EXPECT_EQ(ModeButton().GetState(), 1);
    EXPECT_EQ(host.eqModeButton, 1);
    EXPECT_FALSE(panel->FreqBox(0).IsEnabled());
    EXPECT_FALSE(panel->QBox(30).IsEnabled());
    EXPECT_EQ(host.allBypassButton, 1) << "flat bands: the all-bypass lights";
    for (int ch : {0, 2, 5}) {
        EXPECT_EQ(Output(ch).GetEqMode(), 1) << ch;
        ExpectResetToIso(ch);
    }
    ExpectUntouched(1);

    // And back to PEQ with its own question.
    Click(IDC_EQ_MODE);
    EXPECT_EQ(host.questions.back(), GetParam().toPeq);
    EXPECT_EQ(Output(2).GetEqMode(), 0);
    EXPECT_TRUE(panel->FreqBox(0).IsEnabled());
}

TEST_P(EqQuestionTest, ResetAsksAndOnlyOkResetsTheWholeGroup)
{
    host.answerOk = false;
    Click(IDC_EQ_RESET);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], GetParam().reset);
    for (int ch : {0, 2, 5})
        ExpectUntouched(ch);
    EXPECT_TRUE(Sent().empty());

    host.answerOk = true;
    Click(IDC_EQ_RESET);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"G0:0", "G2:0", "G5:0", "B0", "B2", "B5", "G0:1", "G2:1", "G5:1"}));
    for (int ch : {0, 2, 5})
        ExpectResetToIso(ch);
    ExpectUntouched(1);
    EXPECT_EQ(panel->FreqBox(9).Text(), "160");
    EXPECT_EQ(panel->BypassButton(4).GetState(), 1);
    EXPECT_EQ(host.allBypassButton, 1);
}

TEST_P(EqQuestionTest, FormResetTakesTheCurrentOutputAndItsPairPartnerOnly)
{
    const auto pairs = g_LinkPair;
    for (LinkPair& pair : g_LinkPair)
        pair.linked = 0;
    g_LinkPair[3] = {1, 1, 2, {0, 0}};  // CH1 with CH2
    host.pairLinkOn = 1;
    panel->OnResetChannelEq();
    EXPECT_EQ(host.questions.back(), GetParam().reset);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"G0:0", "G2:0", "G5:0", "B0", "B1", "G0:1", "G2:1", "G5:1"}));
    ExpectResetToIso(0);
    ExpectResetToIso(1);
    ExpectUntouched(2);
    ExpectUntouched(5);

    // With the pair link off, the current output alone.
    SetBandGain(0, 4, 260);
    Settle();
    since = rig.clock.Now();
    host.pairLinkOn = 0;
    panel->OnResetChannelEq();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"G0:0", "G2:0", "G5:0", "B0", "G0:1", "G2:1", "G5:1"}));
    ExpectResetToIso(0);
    ExpectUntouched(2);
    g_LinkPair = pairs;
}

// The pair table names outputs counted from 1: the reset of a linked output reaches the
// output the table pairs it with, whichever pair of the table holds it and whichever side
// is current.
TEST_F(EqWholeBlockTest, FormResetOfAPairedOutputResetsExactlyItsPartner)
{
    struct PairCase {
        int slot;
        int left, right;  // the outputs given the pair's two roles
        int current;
    };
    static constexpr PairCase CASES[] = {
        {0, 0, 1, 0}, {1, 0, 1, 1}, {2, 2, 3, 2}, {3, 3, 2, 2}, {4, 4, 5, 5},
        {5, 6, 7, 6}, {6, 2, 3, 3}, {7, 6, 7, 7}, {8, 1, 6, 1}, {9, 4, 5, 4},
    };
    const auto pairs = g_LinkPair;
    const auto roles = std::vector<std::uint8_t>(g_ChannelType.begin(), g_ChannelType.end());
    host.pairLinkOn = 1;
    for (const PairCase& c : CASES) {
        SCOPED_TRACE("pair " + std::to_string(c.slot) + ", current output " + std::to_string(c.current));
        std::fill(g_ChannelType.begin(), g_ChannelType.end(), std::uint8_t(0));
        g_ChannelType[std::size_t(c.left)] = LINK_PAIR_ROLES[std::size_t(c.slot)].left;
        g_ChannelType[std::size_t(c.right)] = LINK_PAIR_ROLES[std::size_t(c.slot)].right;
        ASSERT_EQ(BuildLinkPairs(std::span<const std::uint8_t>(g_ChannelType.data(), OUTPUT_COUNT), g_LinkPair), 1);
        for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
            SetBandGain(ch, 4, 260);
        Select(c.current);
        panel->OnResetChannelEq();
        const int partner = c.current == c.left ? c.right : c.left;
        for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
            const bool reset = ch == c.current || ch == partner;
            EXPECT_EQ(Band(ch, 4).GetGainPos(), reset ? 200 : 260) << "output " << ch;
        }
    }
    std::copy(roles.begin(), roles.end(), g_ChannelType.begin());
    g_LinkPair = pairs;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EqQuestionTest,
    testing::Values(QuestionCase{0, "Whether the PEQMode convert to GEQMode?",
                                 "Whether the GEQMode convert to PEQMode?", "Whether the reset all EQ?"},
                    QuestionCase{1, "是否把参量均衡模式转换为图示均衡模式?", "是否把图示均衡模式转换为参量均衡模式?",
                                 "是否恢复所有EQ的初始值"}),
    [](const testing::TestParamInfo<QuestionCase>& row) {
        return std::string(row.param.chinese ? "Chinese" : "English");
    });

TEST_F(OutputDlgRig, OfflineTheWholeBlockOperationsChangeTheRecordsAndQueueNothing)
{
    LinkOutputs({0, 4});
    Output(4).EditNode(
        4, [](CFilter& f) { f.SetGainPos(260); }, 0);
    Select(0);
    const std::uint8_t master = g_SysBlock[SB_MASTER_MUTE];
    panel->ResetLinkedEq();
    EXPECT_EQ(Band(4, 4).GetGainPos(), 200);
    panel->AllBypass();
    host.answerOk = true;
    panel->ToggleEqMode();
    EXPECT_EQ(Output(4).GetEqMode(), 1);
    EXPECT_EQ(rig.command.GetCount(), 0);
    EXPECT_EQ(rig.processor.RequestCount(), 0u);
    EXPECT_EQ(g_SysBlock[SB_MASTER_MUTE], master) << "the master byte is put back as it was";
}

}  // namespace
