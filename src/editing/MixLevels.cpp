/*
 * Copies the record's whole mix row, replaces one level and hands it back through one of two
 * setters: input 8 uses SetMix2 for routing, SetMix for the mixer.
 */
#include "editing/MixLevels.h"

#include <algorithm>
#include <array>

#include "model/DataDefine.h"
#include "model/KTV_OutData.h"

void StoreMixLevel(CKTV_OutData& record, int input, std::uint8_t level, int firstMix2Input)
{
    if (input < 0 || input >= MIX_INPUT_COUNT)
        return;
    std::array<std::uint8_t, MIX_INPUT_COUNT> row{};
    std::copy_n(record.GetMix(), row.size(), row.begin());
    row[std::size_t(input)] = level;
    if (input < firstMix2Input)
        record.SetMix(row.data());
    else
        record.SetMix2(row.data());
}
