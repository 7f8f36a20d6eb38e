/*
 * Carries out the equaliser, bypass and crossover edits on the output records and hands the
 * results to the send queue. Changes that touch a whole group run inside one bracket that takes
 * g_csComm, mutes the link group, applies the change, queues whole blocks and unmutes. Single-band
 * edits take a shorter path, through the record's EditNode, whose last argument decides whether
 * linked outputs follow. The current output is read from g_nCurChannel at each step, so it must
 * stay the same for the length of an action.
 */
#include "editing/OutputDlgEdits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "editing/LinkPairs.h"
#include "editing/OutputQueue.h"
#include "link/LinkBatches.h"
#include "model/CommMutex.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/SharedDefine.h"

namespace {

// The output whose crossover edits stay its own, and the last output they reach.
constexpr int UNCOPIED_CROSSOVER_OUTPUT = 5;
constexpr int LAST_CROSSOVER_COPY = 6;
// On that output the high-pass frequency stays at or below this.
constexpr int HPF_LIMIT_ON_UNCOPIED = 100;

}  // namespace

// Both indices are range-checked before they index g_nLinkGroup; with either out of range the
// answer is false, so loops simply skip that output.
bool COutputDlgEdits::IsInCurrentGroup(int channel)
{
    return g_nCurChannel >= 0 && g_nCurChannel < OUTPUT_COUNT && channel >= 0 && channel < OUTPUT_COUNT &&
           g_nLinkGroup[std::size_t(channel)] == g_nLinkGroup[std::size_t(g_nCurChannel)];
}

CKTV_OutData* COutputDlgEdits::Current() const
{
    return m_Data.GetOutput(g_nCurChannel);
}

// The unmute looks up g_nCurChannel again, so change() must leave it alone, or a different group
// would be unmuted than was muted.
template <class Change>
void COutputDlgEdits::WithLinkGroupOff(Change change)
{
    CommLock lock(g_csComm);
    m_Queue.MuteLinkGroup(g_nCurChannel, MUTE_GROUP);
    change();
    m_Queue.MuteLinkGroup(g_nCurChannel, UNMUTE_GROUP);
}

bool COutputDlgEdits::SwitchAllBypass(int bOn)
{
    CKTV_OutData* current = Current();
    if (!current)
        return false;
    current->SetAllBypass(bOn);
    if (!bOn && current->UpdateAllBypassed()) {
        // Every band is bypassed by itself (a flat equaliser): the all-bypass stays on and
        // nothing changes at the processor.
        current->SetAllBypass(1);
        return false;
    }
    // Read back from the record instead of reusing bOn, so the linked outputs copy the state that
    // really holds.
    const int allBypass = current->UpdateAllBypassed();

    // The master is muted around the group's blocks, so no output sounds half changed.
    std::uint8_t savedMaster = 0;
    {
        // The lock covers only the save and the write; it is released before the command is sent
        // and before the group change takes it again.
        CommLock lock(g_csComm);
        savedMaster = g_SysBlock[SB_MASTER_MUTE];
        g_SysBlock[SB_MASTER_MUTE] = 0;
    }
    m_Queue.SendCommand(SYS_MASTER, 0);
    WithLinkGroupOff([&] {
        for (int i = 0; i < OUTPUT_COUNT; ++i) {
            if (!IsInCurrentGroup(i))
                continue;
            if (i != g_nCurChannel)
                if (CKTV_OutData* output = m_Data.GetOutput(i))
                    output->SetAllBypass(allBypass);
            m_Queue.SendChannelBlock(i);
        }
    });
    {
        // Restoring the saved value rather than a fixed "on" keeps a master that was already 0 at
        // 0.
        CommLock lock(g_csComm);
        g_SysBlock[SB_MASTER_MUTE] = savedMaster;
    }
    m_Queue.SendCommand(SYS_MASTER, 0);
    return true;
}

void COutputDlgEdits::SwitchEqMode(int bGeq)
{
    CKTV_OutData* current = Current();
    if (!current)
        return;
    current->SetEqMode(std::uint8_t(bGeq));
    ResetLinkGroupEq();
}

void COutputDlgEdits::ResetLinkGroupEq()
{
    WithLinkGroupOff([this] {
        for (int i = 0; i < OUTPUT_COUNT; ++i)
            if (IsInCurrentGroup(i))
                ResetOutputEq(i);
    });
}

void COutputDlgEdits::ResetCurrentEq(int bWithPartner)
{
    WithLinkGroupOff([this, bWithPartner] {
        // OWN_NODE_ONLY inside the reset is what lets other linked outputs keep their bands here,
        // though the mute covers the whole group.
        ResetOutputEq(g_nCurChannel);
        if (!bWithPartner)
            return;
        const int partner = PairPartner(g_nCurChannel, g_LinkPair);
        if (partner >= 0)
            ResetOutputEq(partner);
    });
}

void COutputDlgEdits::ResetOutputEq(int ch)
{
    CKTV_OutData* output = m_Data.GetOutput(ch);
    if (!output)
        return;
    for (int n = 0; n < OUTPUT_BAND_COUNT; ++n)
        output->EditNode(
            n, [hz = g_IsoFreq31[std::size_t(n)]](CFilter& f) { f.ResetToFreq(hz); }, OWN_NODE_ONLY);
    // Queued once after the band loop, so one block carries all the reset bands.
    m_Queue.QueueOutputBlock(ch);
}

// ---- band edits ---------------------------------------------------------------------------------

void COutputDlgEdits::SetBandFreq(CKTV_OutData& output, int band, int hz)
{
    output.EditNode(
        band, [hz](CFilter& f) { f.SetFreq(hz, MARK_EDIT); }, WITH_LINK_GROUP);
}

void COutputDlgEdits::SetBandQ(CKTV_OutData& output, int band, int qIndex)
{
    output.EditNode(
        band, [qIndex](CFilter& f) { f.SetQIndex(qIndex); }, WITH_LINK_GROUP);
}

void COutputDlgEdits::SetBandGain(CKTV_OutData& output, int band, int gainPos)
{
    // Only the flat position is held back: any other position is written even while the band is
    // bypassed.
    if (gainPos == GAIN_POS_FLAT && output.GetBand(band)->IsBypassed())
        return;
    output.EditNode(
        band, [gainPos](CFilter& f) { f.SetGainPos(gainPos); }, WITH_LINK_GROUP);
}

// Works in two passes: the own node first, then the linked ones with the outcome. With the
// channel-wide bypass on, bWant 0 can still read back as 1, and the linked bands then get 1.
int COutputDlgEdits::SetBandBypass(CKTV_OutData& output, int band, int bWant)
{
    CFilter* own = output.GetBand(band);
    output.EditNode(
        band, [bWant](CFilter& f) { f.SetBypass(bWant); }, OWN_NODE_ONLY);
    const int bypassed = own->IsBypassed();
    output.EditNode(
        band,
        [own, bypassed](CFilter& f) {
            // The group pass visits the own node too; writing the outcome there would undo a
            // release just requested, as 1 would replace bWant 0.
            if (&f != own)
                f.SetBypass(bypassed);
        },
        WITH_LINK_GROUP);
    return bypassed;
}

// ---- the crossover --------------------------------------------------------------------------------

void COutputDlgEdits::EditCrossover(int node, const std::function<void(CFilter&)>& edit)
{
    CKTV_OutData* current = Current();
    if (!current)
        return;
    // The same callable runs once per output reached, so it must give the same result each time.
    current->EditNode(node, edit, OWN_NODE_ONLY);
    if (g_nCurChannel == UNCOPIED_CROSSOVER_OUTPUT)
        return;
    for (int i = 0; i <= LAST_CROSSOVER_COPY; ++i)
        if (i != g_nCurChannel && IsInCurrentGroup(i))
            if (CKTV_OutData* output = m_Data.GetOutput(i))
                output->EditNode(node, edit, OWN_NODE_ONLY);
}

// On output 5, a request of 150 gives 100 with the low-pass at 200, but 80 with it at 80;
// elsewhere 150 against 200 stays 150.
int COutputDlgEdits::LimitHpfFreq(int hz, int lpfHz)
{
    if (g_nCurChannel == UNCOPIED_CROSSOVER_OUTPUT && hz > HPF_LIMIT_ON_UNCOPIED)
        return std::min(HPF_LIMIT_ON_UNCOPIED, lpfHz);
    return std::min(hz, lpfHz);
}

// A request of 50 with the high-pass at 80 gives 80, so the two may meet but not cross.
int COutputDlgEdits::LimitLpfFreq(int hz, int hpfHz)
{
    return std::max(hz, hpfHz);
}
