// The mixer panel's edits: one cell's level reaches only its output's record, whole rows
// keep the levels the panel does not show, the pending marks follow the changed levels
// only online, the hidden system controls queue the auxiliary block only for a new value,
// and Enter walks the shown cells.

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "editing/MixerEdits.h"
#include "editing/ViewQueue.h"
#include "model/CommMutex.h"
#include "support/ModelTestSupport.h"

namespace {

// Edits go through CMixerEdits into the model's output records or the global auxiliary block, and
// the tests read the result back from there. The recorder takes the place of the view's queue and
// keeps each command's code and slot in order, so a test can also prove that nothing was queued.
// Grid levels are expected to leave it empty, while a new system control value adds one command.
class CQueueRecorder : public IViewQueue {
public:
    void SendCommand(int code, int slot) override { commands.push_back({code, slot}); }
    std::vector<std::array<int, 2>> commands;
};

class MixerEdits : public KtvModelTest {
protected:
    void SetUp() override
    {
        // The base creates the model, so it has to run before the model is dereferenced below.
        KtvModelTest::SetUp();
        edits = std::make_unique<CMixerEdits>(*model, queue);
    }
    std::array<std::uint8_t, MIX_INPUT_COUNT> Row(int o)
    {
        // A copy, so that a row taken before an edit still holds the old levels after it.
        std::array<std::uint8_t, MIX_INPUT_COUNT> row{};
        std::copy_n(Out(o).GetMix(), row.size(), row.begin());
        return row;
    }
    void FillRow(int o, std::uint8_t first)
    {
        std::array<std::uint8_t, MIX_INPUT_COUNT> row{};
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = std::uint8_t(first + i);
        Out(o).SetMix(row.data());
        // Both marks are cleared after the row is set, so a mark seen later comes from the edit
        // under test.
        Out(o).SetMixPending(0);
        Out(o).SetMix2Pending(0);
    }

    // Declared before edits and therefore destroyed after it, so the queue outlives the object
    // that was given it.
    CQueueRecorder queue;
    std::unique_ptr<CMixerEdits> edits;
};

TEST_F(MixerEdits, ALevelChangesOnlyItsCellOfItsOutputLinkedOrNot)
{
    for (int o = 0; o < OUTPUT_COUNT; ++o)
        FillRow(o, std::uint8_t(10 * o));
    // Output 2 shares a group with 0, 1 and 3, so a level that followed the link would show up in
    // their rows.
    g_nLinkGroup[0] = g_nLinkGroup[1] = g_nLinkGroup[2] = g_nLinkGroup[3] = 0;
    std::vector<std::array<std::uint8_t, MIX_INPUT_COUNT>> before;
    for (int o = 0; o < OUTPUT_COUNT; ++o)
        before.push_back(Row(o));

    edits->StoreLevel({2, 1}, 75);

    std::array<std::uint8_t, MIX_INPUT_COUNT> expected = before[2];
    expected[1] = 75;
    EXPECT_EQ(Row(2), expected) << "levels the panel does not show (10 and 11 included) are kept";
    for (int o = 0; o < OUTPUT_COUNT; ++o)
        if (o != 2) {
            EXPECT_EQ(Row(o), before[std::size_t(o)]) << "output " << o << " changed";
        }
    EXPECT_TRUE(queue.commands.empty()) << "the grid queues nothing itself";
}

TEST_F(MixerEdits, MarksTheGroupOfTheChangedLevelOnlyOnline)
{
    FillRow(0, 1);
    edits->StoreLevel({0, 3}, 50);
    EXPECT_EQ(Out(0).GetMixPending(), 0) << "offline nothing is marked";
    EXPECT_EQ(Out(0).GetMix2Pending(), 0);

    GoOnline();
    // Cleared again so that the marks start from 0 whatever going online did to them. The next
    // level, 60, differs from the stored 50 and so counts as a change.
    Out(0).SetMixPending(0);
    Out(0).SetMix2Pending(0);
    edits->StoreLevel({0, 3}, 60);
    EXPECT_EQ(Out(0).GetMixPending(), 1);
    EXPECT_EQ(Out(0).GetMix2Pending(), 0);

    Out(0).SetMixPending(0);
    edits->StoreLevel({0, 9}, 60);
    EXPECT_EQ(Out(0).GetMixPending(), 0);
    EXPECT_EQ(Out(0).GetMix2Pending(), 1) << "levels 8..11 travel in the second mix item";
}

TEST_F(MixerEdits, RefusesLevelsAndCellsOutsideTheGrid)
{
    FillRow(1, 5);
    const auto before = Row(1);
    // The cells lie just outside inputs 0..11 and outputs 0..7; the levels 101 and -1 below lie
    // just outside 0..100.
    for (const MixerCell cell : {MixerCell{1, -1}, MixerCell{1, 12}, MixerCell{8, 0}, MixerCell{-1, 0}})
        edits->StoreLevel(cell, 40);
    edits->StoreLevel({1, 0}, 101);
    edits->StoreLevel({1, 0}, -1);
    EXPECT_EQ(Row(1), before);
    EXPECT_EQ(edits->LevelOf({8, 0}), 0);
}

TEST_F(MixerEdits, SystemControlsQueueTheAuxiliaryBlockOnlyForANewValue)
{
    {
        // The inner block releases the lock before the edits run.
        CommLock lock(g_csComm);
        g_SysAux[1] = 7;
    }
    EXPECT_FALSE(edits->StoreSysAuxByte(1, 7));
    EXPECT_TRUE(queue.commands.empty()) << "the byte's own value queues nothing";
    EXPECT_TRUE(edits->StoreSysAuxByte(1, 9));
    ASSERT_EQ(queue.commands.size(), 1u);
    EXPECT_EQ(queue.commands[0], (std::array<int, 2>{SYS_AUX, 0}));
    CommLock lock(g_csComm);
    EXPECT_EQ(g_SysAux[1], 9);
    EXPECT_FALSE(edits->StoreSysAuxByte(3, 1)) << "only bytes 0..2 have controls";
}

struct WalkCase {
    const char* name;
    MixerCell from;
    MixerCell to;
};

// The shown cells are inputs 0..3 of outputs 0..6. From {3, 3} the input wraps to 0 and the output
// moves on to 4; from {6, 3} both wrap.
const WalkCase WALK_CASES[] = {
    {"the next input of the same output", {0, 0}, {0, 1}},
    {"after input 3 the next output's first", {3, 3}, {4, 0}},
    {"after the last shown cell the first", {6, 3}, {0, 0}},
};

TEST(MixerEnterWalk, GoesToTheNextShownCell)
{
    for (const WalkCase& c : WALK_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CMixerEdits::NextShownCell(c.from), c.to);
    }
}

}  // namespace
