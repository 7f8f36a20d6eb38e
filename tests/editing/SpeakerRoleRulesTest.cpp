// The speaker-role menu's rules, the defaults a role brings, the pair table built from
// the roles with its one partner lookup, and what choosing and clearing roles does to the
// records and the link: all without a display.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editing/ChannelTypeRules.h"
#include "editing/LinkPairs.h"
#include "editing/SpeakerRoleEdits.h"
#include "editing/ViewQueue.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "support/CaseName.h"
#include "support/ModelTestSupport.h"

namespace {

using Roles = std::array<std::uint8_t, OUTPUT_COUNT>;

// ---- the menu's marks ---------------------------------------------------------------------

struct MarksCase {
    const char* name;
    Roles roles;
    // The output whose menu is being prepared. The clashes of its own role are not grayed.
    int ch;
    // Roles that some output holds already, this one included.
    std::vector<int> grayedAndChecked;
    // Roles that are grayed only because they clash with a role in use. A role in neither list
    // must be free.
    std::vector<int> grayedOnly;
};

// googletest finds this overload by the argument's type. Without it a failing row would be shown
// as the raw bytes of the struct.
void PrintTo(const MarksCase& c, std::ostream* out)
{
    *out << c.name;
}

// In the first row the menu is output 2's, while outputs 0 and 1 hold 1 and 7: both are checked,
// and 4, 6, 10 and 12 are grayed as clashes. In the second row the menu belongs to the very output
// that holds 1, so only 1 is marked, because a new choice would replace it there.
const MarksCase MARKS_CASES[] = {
    {"another output's front highs gray their clashes", {1, 7, 0, 0, 0, 0, 0, 0}, 2, {1, 7}, {4, 6, 10, 12}},
    {"the output's own role is checked, its clashes stay free", {1, 0, 0, 0, 0, 0, 0, 0}, 0, {1}, {}},
    {"a full range rules out every other front role",
     {0, 0, 0, 12, 0, 0, 0, 0},
     0,
     {12},
     {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}},
    {"a mid-low rules out its neighbours", {0, 5, 0, 0, 0, 0, 0, 0}, 3, {5}, {2, 3, 4, 6, 8, 9, 10, 12}},
    {"rear, centre and sub rules", {15, 0, 19, 0, 22, 0, 0, 0}, 7, {15, 19, 22}, {13, 14, 16, 17, 21, 24}},
    {"a rear low rules out both full ranges, a sub both side subs",
     {0, 14, 0, 24, 0, 0, 0, 0},
     0,
     {14, 24},
     {15, 18, 22, 23}},
    {"no roles: nothing grayed", {0, 0, 0, 0, 0, 0, 0, 0}, 0, {}, {}},
};

class ChannelTypeMarksTest : public testing::TestWithParam<MarksCase> {};

TEST_P(ChannelTypeMarksTest, GraysTheRolesInUseAndTheirClashes)
{
    const MarksCase& c = GetParam();
    const ChannelTypeMarks marks = PrepareChannelTypeMarks(c.roles, c.ch);
    // The loop goes over all the roles, not just the listed ones, so a role grayed without need
    // fails too.
    for (int role = 0; role < CHANNEL_TYPE_ROLES; ++role) {
        const bool checked =
            std::find(c.grayedAndChecked.begin(), c.grayedAndChecked.end(), role) != c.grayedAndChecked.end();
        // A checked role is expected to be grayed as well, so the rows list it just once.
        const bool grayed = checked || std::find(c.grayedOnly.begin(), c.grayedOnly.end(), role) != c.grayedOnly.end();
        EXPECT_EQ(marks[std::size_t(role)].grayed, grayed) << "role " << role;
        EXPECT_EQ(marks[std::size_t(role)].checked, checked) << "role " << role;
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, ChannelTypeMarksTest, testing::ValuesIn(MARKS_CASES), CaseName());

TEST(ChannelTypeMenuTest, OffersEveryRoleOnceUnderItsCommandAndNoneIsNeverGrayed)
{
    std::vector<int> roles;
    // Rows below 0 carry no role and are left out of the count.
    for (int row : ChannelTypeMenuRows())
        if (row >= 0)
            roles.push_back(row);
    // An assertion, because the loop below indexes roles by this count.
    ASSERT_EQ(roles.size(), std::size_t(CHANNEL_TYPE_ROLES));
    for (int role = 0; role < CHANNEL_TYPE_ROLES; ++role) {
        // Role n standing at place n proves the ascending order and that none is missing or listed
        // twice.
        EXPECT_EQ(roles[std::size_t(role)], role);
        EXPECT_STRNE(ChannelTypeMenuText(role), "") << role;
    }
    EXPECT_STREQ(ChannelTypeMenuText(0), "空");
    // Even with roles the device gave two outputs, or codes past the table.
    const Roles odd = {0, 0, 30, 255, 6, 6, 0, 0};
    // 30 and 255 have no mark of their own and must not be used as an index into the marks. Role 6
    // is held by two outputs and is still simply checked.
    const ChannelTypeMarks marks = PrepareChannelTypeMarks(odd, 0);
    EXPECT_FALSE(marks[0].grayed);
    EXPECT_TRUE(marks[6].checked);
}

// ---- the defaults of a role ---------------------------------------------------------------

struct DefaultsCase {
    int role;
    // Both in Hz. The low pass is the upper edge of the band and the high pass the lower one, so
    // 20000 and 20 are the widest band here.
    int lowPass, highPass;
    // Pairs of input and level. An input that is not listed must have level 0.
    std::vector<std::pair<int, int>> levels;
};

TEST(ChannelTypeDefaultsTest, GiveTheCrossoverAndTheMixOfTheRole)
{
    // Role 1 is to pass 2200 Hz and up and take input 0 at 100. Role 0 keeps the whole band and
    // takes four inputs at 25 each.
    const DefaultsCase CASES[] = {
        {0, 20000, 20, {{0, 25}, {1, 25}, {2, 25}, {3, 25}}},
        {1, 20000, 2200, {{0, 100}}},
        {10, 20000, 600, {{1, 50}}},
        {11, 1600, 20, {{1, 100}}},
        {12, 20000, 20, {{1, 50}}},
        {17, 500, 20, {{3, 100}}},
        {20, 500, 20, {{0, 50}, {1, 50}}},
        {24, 150, 20, {{0, 50}, {1, 50}}},
    };
    for (const DefaultsCase& c : CASES) {
        SCOPED_TRACE("role " + std::to_string(c.role));
        const std::optional<ChannelTypeDefault> d = ChannelTypeDefaults(c.role);
        // Reading an empty optional below would be undefined, so a missing default ends the test
        // here.
        ASSERT_TRUE(d);
        EXPECT_EQ(d->lowPassHz, c.lowPass);
        EXPECT_EQ(d->highPassHz, c.highPass);
        // Starts as all zeros, so comparing the whole array also catches a level on an input the
        // role should not have.
        std::array<std::uint8_t, MIX_LEVELS> want{};
        for (const auto& [input, level] : c.levels)
            want[std::size_t(input)] = std::uint8_t(level);
        EXPECT_EQ(d->mix, want);
    }
    // 24 is the last role, so 25 has no defaults and the optional is empty.
    EXPECT_FALSE(ChannelTypeDefaults(25));
}

// ---- the pair table -------------------------------------------------------------------------

struct PairsCase {
    const char* name;
    Roles roles;
    // How many slots have both of their outputs, which is what BuildLinkPairs returns. A
    // half-filled slot does not count.
    int linked;
    std::vector<std::array<int, 3>> pairs;  // slot, first, second (outputs counted from 1)
};

TEST(LinkPairsTest, PairsTheOutputsOfEachCompleteLeftRightRolePair)
{
    // In the second row role 13 is on output 4 and role 16 on output 2, so slot 6 holds 4 and then
    // 2: the left role comes first, whatever the order of the outputs. In the fifth row role 6 is
    // on outputs 1 and 6, and the later one stays in the slot. With one side alone the output is
    // still entered, but the slot is not linked.
    const PairsCase CASES[] = {
        {"front highs and the side subs", {1, 7, 0, 0, 22, 23, 0, 0}, 2, {{0, 1, 2}, {9, 5, 6}}},
        {"a right role before its left one", {0, 16, 0, 13, 0, 0, 0, 0}, 1, {{6, 4, 2}}},
        {"only centre and sub roles", {19, 20, 21, 24, 0, 0, 0, 0}, 0, {}},
        {"one side alone is no pair", {3, 0, 0, 0, 0, 0, 0, 0}, 0, {{2, 1, 0}}},
        {"the later of two outputs with one role wins", {6, 12, 0, 0, 0, 6, 0, 0}, 1, {{5, 6, 2}}},
        {"the last two outputs", {0, 0, 0, 0, 0, 0, 15, 18}, 1, {{8, 7, 8}}},
    };
    for (const PairsCase& c : CASES) {
        SCOPED_TRACE(c.name);
        LinkPairTable table;
        table.fill(LinkPair{1, 9, 9, {0, 0}});  // whatever an earlier link left
        EXPECT_EQ(BuildLinkPairs(c.roles, table), c.linked);
        LinkPairTable want{};
        // 0 can stand for a missing side because outputs are counted from 1 here; a slot is linked
        // only when neither side is 0.
        for (const auto& [slot, first, second] : c.pairs)
            want[std::size_t(slot)] = {first && second ? 1 : 0, std::uint8_t(first), std::uint8_t(second), {0, 0}};
        // Slots that the row does not name are compared too and must be zero, so the fill above
        // has to be overwritten everywhere.
        for (std::size_t k = 0; k < table.size(); ++k) {
            EXPECT_EQ(table[k].linked, want[k].linked) << "slot " << k;
            EXPECT_EQ(table[k].channelA, want[k].channelA) << "slot " << k;
            EXPECT_EQ(table[k].channelB, want[k].channelB) << "slot " << k;
        }
    }
}

// The table counts outputs from 1, while the argument and the result count from 0. Output 3 is
// number 4, found beside 3 in slot 2, which gives output 2. Output 2 is number 3 and meets slot 1
// first, where its partner 10 is no output; the answer is -1 and the search does not go on to slot
// 2.
TEST(LinkPairsTest, ThePartnerIsTheOtherOutputOfTheFirstLinkedPairHoldingTheOutput)
{
    LinkPairTable table{};
    table[0] = {0, 1, 2, {0, 0}};   // not linked
    table[1] = {1, 3, 10, {0, 0}};  // numbers 3 and 10: 10 is no output
    table[2] = {1, 3, 4, {0, 0}};   // a later pair with number 3
    table[3] = {1, 8, 5, {0, 0}};
    struct Row {
        int ch, partner;
    };
    for (const Row& row :
         {Row{0, -1}, Row{1, -1}, Row{2, -1}, Row{3, 2}, Row{7, 4}, Row{4, 7}, Row{-1, -1}, Row{8, -1}}) {
        SCOPED_TRACE("output " + std::to_string(row.ch));
        EXPECT_EQ(PairPartner(row.ch, table), row.partner);
    }
}

// ---- choosing and clearing roles on the records ---------------------------------------------

class CQueueRecorder : public IViewQueue {
public:
    // Only notes the command, in order, so a test can compare the whole sequence and notice an
    // extra one.
    void SendCommand(int code, int slot) override { sent.push_back({code, slot}); }
    std::vector<std::pair<int, int>> sent;
};

class SpeakerRoleEditsTest : public KtvModelTest {
protected:
    void SetUp() override
    {
        KtvModelTest::SetUp();
        GoOnline();
        edits.emplace(*model, queue);
    }
    // Declared before edits, so it is destroyed after it and the reference handed over in SetUp
    // stays valid.
    CQueueRecorder queue;
    // An optional, because it is built from the model in SetUp and not together with the fixture.
    std::optional<CSpeakerRoleEdits> edits;
};

TEST_F(SpeakerRoleEditsTest, AChosenRoleIsStoredQueuedAndSetsItsOutputsCrossoverAndMixAlone)
{
    g_nLinkGroup[1] = 0;  // output 1 linked with 0: the defaults must stay on 0
    edits->ChooseChannelType(12, 0);
    EXPECT_EQ(g_ChannelType[0], 12);
    EXPECT_EQ(queue.sent, (std::vector<std::pair<int, int>>{{SYS_CHANNEL_TYPES, 0}}));
    EXPECT_EQ(Out(0).GetLpf()->GetFreq(), 20000);
    EXPECT_EQ(Out(0).GetHpf()->GetFreq(), 20);
    const std::uint8_t* mix = Out(0).GetMix();
    EXPECT_EQ(mix[1], 50);
    EXPECT_EQ(mix[0], 0);
    // The mix brings no command of its own into the queue above; it is marked as pending on the
    // output instead.
    EXPECT_EQ(Out(0).GetMixPending(), 1);

    // A second role with a very different low pass, 150 instead of 20000, so that a value carried
    // over to output 1 would show.
    edits->ChooseChannelType(22, 0);
    EXPECT_EQ(Out(0).GetLpf()->GetFreq(), 150);
    EXPECT_NE(Out(1).GetLpf()->GetFreq(), 150) << "the linked output took the role's crossover";
}

TEST_F(SpeakerRoleEditsTest, NoneGivesTheFirstFourInputsAQuarterAndACodePastTheTableLeavesTheFilters)
{
    // Role 3 goes first, so the values checked below have to come from the call with role 0.
    edits->ApplyChannelTypeDefaults(3, 2);
    edits->ApplyChannelTypeDefaults(0, 2);
    EXPECT_EQ(Out(2).GetLpf()->GetFreq(), 20000);
    EXPECT_EQ(Out(2).GetHpf()->GetFreq(), 20);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Out(2).GetMix()[i], 25) << i;

    // Role 2 sets 500 to 1500 Hz. Code 40 has no defaults, so that crossover stays, but the mix is
    // emptied all the same.
    edits->ApplyChannelTypeDefaults(2, 3);
    edits->ApplyChannelTypeDefaults(40, 3);
    EXPECT_EQ(Out(3).GetLpf()->GetFreq(), 1500);
    EXPECT_EQ(Out(3).GetHpf()->GetFreq(), 500);
    for (int i = 0; i < MIX_LEVELS; ++i)
        EXPECT_EQ(Out(3).GetMix()[i], 0) << i;
}

TEST_F(SpeakerRoleEditsTest, ClearingGivesEveryOutputNoRoleAndNoMixAndKeepsTheCrossovers)
{
    // Outputs 0 to 7 get roles 1 to 8, so none starts out with role 0.
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        edits->ChooseChannelType(std::uint8_t(ch + 1), ch);
    // Drops the commands of the choices above, leaving only what the clearing queues.
    queue.sent.clear();
    edits->ClearChannelTypes();
    // One command covers the change of all the outputs.
    EXPECT_EQ(queue.sent, (std::vector<std::pair<int, int>>{{SYS_CHANNEL_TYPES, 0}}));
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(g_ChannelType[std::size_t(ch)], 0);
        // Clearing is not the same as applying role 0's defaults, which would put 25 on the first
        // four inputs.
        for (int i = 0; i < MIX_LEVELS; ++i)
            EXPECT_EQ(Out(ch).GetMix()[i], 0) << i;
    }
    EXPECT_EQ(Out(1).GetLpf()->GetFreq(), 1500) << "role 2's crossover stays";
    EXPECT_EQ(Out(1).GetHpf()->GetFreq(), 500);
}

}  // namespace
