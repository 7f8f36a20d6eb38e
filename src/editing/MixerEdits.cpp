/*
 * Carries the mixer panel's level and system-byte changes into the model, after tests that make an
 * input outside the grid or a value out of range change nothing.
 */
#include "editing/MixerEdits.h"

#include "editing/MixLevels.h"
#include "editing/ViewQueue.h"
#include "model/CommMutex.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"

// From {0, 3} the next cell is {1, 0}, and from {6, 3} it is {0, 0}.
MixerCell CMixerEdits::NextShownCell(MixerCell cell)
{
    if (cell.input + 1 < SHOWN_INPUTS)
        return {cell.output, cell.input + 1};
    if (cell.output + 1 < SHOWN_OUTPUTS)
        return {cell.output + 1, 0};
    return {0, 0};
}

void CMixerEdits::StoreLevel(MixerCell cell, int level)
{
    if (cell.input < 0 || cell.input >= GRID || level < 0 || level > MAX_LEVEL)
        return;
    if (CKTV_OutData* record = m_Data.GetOutput(cell.output))
        StoreMixLevel(*record, cell.input, std::uint8_t(level), MIXER_FIRST_MIX2_INPUT);
}

int CMixerEdits::LevelOf(MixerCell cell) const
{
    const CKTV_OutData* record = m_Data.GetOutput(cell.output);
    if (!record || cell.input < 0 || cell.input >= GRID)
        return 0;
    return record->GetMix()[cell.input];
}

bool CMixerEdits::StoreSysAuxByte(int index, int value)
{
    if (index < 0 || index >= SYS_AUX_BYTES || value < 0 || value > 255)
        return false;
    {
        CommLock lock(g_csComm);
        std::uint8_t& byte = g_SysAux[std::size_t(index)];
        if (byte == value)
            return false;
        byte = std::uint8_t(value);
    }
    // The lock is already released here, so it is not held while the command is queued.
    m_Queue.SendCommand(SYS_AUX, 0);
    return true;
}
