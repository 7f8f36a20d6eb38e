/*
 * Builds the single microphone record with its colour, name, index and bands, then passes block
 * loads and pending marks on to it; an index that names no element yields null, and a load for it
 * does nothing.
 */
#include "model/KTV_MicRoute.h"

#include "model/SharedDefine.h"

CKTV_MicRoute::CKTV_MicRoute()
{
    auto mic = std::make_unique<CMIC_InData>();
    mic->SetColor(MakeColorRef(255, 128, 51));
    mic->SetArgb(g_CurveArgb[CURVE_MIC]);
    mic->SetName("Mic 1");
    mic->SetIndex(MIC_CHANNEL);
    mic->BuildBands(INPUT_BAND_COUNT - 1, IN_ITEM_CROSSOVER, 20000);
    m_Elements.push_back(std::move(mic));
}

CMIC_InData* CKTV_MicRoute::GetAt(int i)
{
    return i >= 0 && i < GetSize() ? m_Elements[std::size_t(i)].get() : nullptr;
}

void CKTV_MicRoute::LoadChannel(std::span<const std::uint8_t> block, int i)
{
    if (CMIC_InData* mic = GetAt(i))
        mic->LoadFromBlock(block);
}

void CKTV_MicRoute::SetAllPending(int v)
{
    for (auto& mic : m_Elements)
        mic->SetAllPending(v);
}
