/*
 * Writes speaker roles into the shared role table and sets the matching crossover and mix on the
 * output records. Choosing a role stores it, queues the role bytes and then applies the defaults,
 * which can also be applied on their own. The table is locked only while a role byte is written,
 * so the record edits and the queueing run without this code holding the lock.
 */
#include "editing/SpeakerRoleEdits.h"

#include <array>

#include "editing/ChannelTypeRules.h"
#include "editing/ViewQueue.h"
#include "model/CommMutex.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"

namespace {

// Only this output's node: a role's cut-offs belong to its own speaker, not to its group.
constexpr int OWN_NODE_ONLY = 0;

// The index isn't checked here; callers pass an output they have looked up or one from a loop over
// the outputs.
void StoreRole(int ch, std::uint8_t role)
{
    CommLock lock(g_csComm);
    g_ChannelType[std::size_t(ch)] = role;
}

void SetCutOff(CKTV_OutData& output, int node, int hz)
{
    // MARK_EDIT marks the new frequency for sending.
    output.EditNode(
        node, [hz](CFilter& f) { f.SetFreq(hz, MARK_EDIT); }, OWN_NODE_ONLY);
}

void SetMixLevels(CKTV_OutData& output, const std::array<std::uint8_t, MIX_LEVELS>& mix)
{
    output.SetMix(mix.data());
    output.SetMix2(mix.data());
}

}  // namespace

CSpeakerRoleEdits::CSpeakerRoleEdits(CKTV_Data& data, IViewQueue& queue) : m_Data(data), m_Queue(queue) {}

void CSpeakerRoleEdits::ChooseChannelType(std::uint8_t role, int ch)
{
    // An output without a record is turned away before its role is stored or anything is queued.
    if (!m_Data.GetOutput(ch))
        return;
    StoreRole(ch, role);
    m_Queue.SendCommand(SYS_CHANNEL_TYPES, 0);
    ApplyChannelTypeDefaults(role, ch);
}

void CSpeakerRoleEdits::ApplyChannelTypeDefaults(std::uint8_t role, int ch)
{
    CKTV_OutData* output = m_Data.GetOutput(ch);
    if (!output)
        return;
    // Starts at zero, so a role without defaults silences the mix instead of keeping the previous
    // role's levels.
    std::array<std::uint8_t, MIX_LEVELS> mix{};
    if (const auto defaults = ChannelTypeDefaults(role)) {
        SetCutOff(*output, output->GetLpfIndex(), defaults->lowPassHz);
        SetCutOff(*output, output->GetHpfIndex(), defaults->highPassHz);
        mix = defaults->mix;
    }
    SetMixLevels(*output, mix);
}

void CSpeakerRoleEdits::ClearChannelTypes()
{
    const std::array<std::uint8_t, MIX_LEVELS> silent{};
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
        StoreRole(ch, 0);
        if (CKTV_OutData* output = m_Data.GetOutput(ch))
            output->SetMix(silent.data());
    }
    // Queued once after the loop, as one command carries all the role bytes.
    m_Queue.SendCommand(SYS_CHANNEL_TYPES, 0);
}
