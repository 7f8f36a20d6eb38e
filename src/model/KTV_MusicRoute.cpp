/*
 * Creates the single music record, set up in full before it enters the list, and passes block
 * loads and pending marks on to it.
 */
#include "model/KTV_MusicRoute.h"

#include "model/SharedDefine.h"

CKTV_MusicRoute::CKTV_MusicRoute()
{
    auto music = std::make_unique<CMusic_InData>();
    music->SetColor(MakeColorRef(54, 121, 237));
    music->SetArgb(g_CurveArgb[CURVE_MUSIC]);
    music->SetName("Music 1");
    music->SetIndex(MUSIC_CHANNEL);
    music->BuildBands(INPUT_BAND_COUNT - 1, IN_ITEM_CROSSOVER, 20000);
    m_Elements.push_back(std::move(music));
}

CMusic_InData* CKTV_MusicRoute::GetAt(int i)
{
    return i >= 0 && i < GetSize() ? m_Elements[std::size_t(i)].get() : nullptr;
}

// An index with no element is skipped without a report, so the record keeps its former values.
void CKTV_MusicRoute::LoadChannel(std::span<const std::uint8_t> block, int i)
{
    if (CMusic_InData* music = GetAt(i))
        music->LoadFromBlock(block);
}

// The model has one music input: only element 0 is served.
void CKTV_MusicRoute::SetAllPending(int v)
{
    if (CMusic_InData* music = GetAt(0))
        music->SetAllPending(v);
}
