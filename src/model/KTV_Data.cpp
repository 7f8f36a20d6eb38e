#include "model/KTV_Data.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int kCorrectedOutputs = 6;  // outputs 0..5 get their crossover range corrected

// Keeps the high-pass at most 20000 Hz and the low-pass at least 20 Hz, in the image itself.
void CorrectCrossoverRange(std::span<std::uint8_t> block)
{
    if (GetU16(&block[OUT_HPF_FREQ]) > MAX_FREQ)
        SetU16(&block[OUT_HPF_FREQ], MAX_FREQ);
    if (GetU16(&block[OUT_LPF_FREQ]) < MIN_FREQ)
        SetU16(&block[OUT_LPF_FREQ], MIN_FREQ);
}
}  // namespace

CKTV_Data::CKTV_Data()
{
    InitLinkTable();
}

CKTV_Data::~CKTV_Data()
{
    // The link table must not keep pointers to outputs that are gone.
    for (auto& entry : g_pOutData)
        for (int i = 0; i < m_OutRoute.GetSize(); ++i)
            if (entry == m_OutRoute.GetAt(i))
                entry = nullptr;
}

// The link table is read by the frame builders on the communication thread under g_csComm.
void CKTV_Data::InitLinkTable()
{
    CommLock comm(g_csComm);
    ModelLock lock(g_csModel);
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        g_nLinkGroup[std::size_t(i)] = i;
        g_pOutData[std::size_t(i)] = m_OutRoute.GetAt(i);
    }
}

void CKTV_Data::LoadFromImage(PresetImage& image, int mode)
{
    CommLock comm(g_csComm);
    ModelLock model(g_csModel);
    if (mode == 0 || mode == 6)
        m_Effect.LoadFromImage(EffectBlockOf(std::as_const(image)));
    m_MicRoute.LoadChannel(MicBlockOf(std::as_const(image)), 0);
    m_MusicRoute.LoadChannel(MusicBlockOf(std::as_const(image)), 0);
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        if (i < kCorrectedOutputs)
            CorrectCrossoverRange(OutputBlockOf(image, i));
        m_OutRoute.LoadChannel(OutputBlockOf(std::as_const(image), i), i);
    }
}

void CKTV_Data::SaveToImage()
{
    CommLock comm(g_csComm);
    ModelLock model(g_csModel);
    m_Effect.SaveToImage();
    if (CMIC_InData* mic = GetMicIn(0))
        mic->WriteToImage();
    if (CMusic_InData* music = GetMusicIn(0))
        music->WriteToImage();
    for (int i = 0; i < m_OutRoute.GetSize(); ++i)
        m_OutRoute.GetAt(i)->WriteToImage();
}

void CKTV_Data::SetAllPending()
{
    ModelLock model(g_csModel);
    m_Effect.SetAllPending(0);
    m_MicRoute.SetAllPending(0);
    m_MusicRoute.SetAllPending(0);
    m_OutRoute.SetAllPending(0);
    // An output's own clear keeps its name and second-mix marks; at connect they must go
    // too, or a mark left from the last connection would send the record's old value
    // before the read-back.
    for (int i = 0; i < m_OutRoute.GetSize(); ++i) {
        m_OutRoute.GetAt(i)->SetNamePending(0);
        m_OutRoute.GetAt(i)->SetMix2Pending(0);
    }
    g_bMasterDirty = 0;
    g_bExtraLevelDirty = 0;
}

void CKTV_Data::SetCurveRect(const CRect& plot)
{
    ModelLock model(g_csModel);
    m_Effect.SetCurveRect(plot);
    if (CMIC_InData* mic = GetMicIn(0))
        mic->SetCurveRect(plot);
    if (CMusic_InData* music = GetMusicIn(0))
        music->SetCurveRect(plot);
    for (int i = 0; i < m_OutRoute.GetSize(); ++i)
        m_OutRoute.GetAt(i)->SetCurveRect(plot);
}

FrameRequest CKTV_Data::TakeNextDirty()
{
    CommLock comm(g_csComm);
    ModelLock model(g_csModel);
    return ServeFirstPending();
}

FrameRequest CKTV_Data::ServeFirstPending()
{
    if (g_bMasterDirty.exchange(0))
        return FrameRequest::System(0, SYS_MASTER);
    if (g_bExtraLevelDirty.exchange(0))
        return FrameRequest::System(0, SYS_EXTRA_LEVELS);
    if (CMusic_InData* music = GetMusicIn(0))
        if (auto request = music->ServeNextPending())
            return *request;
    for (int i = 0; i < m_OutRoute.GetSize(); ++i)
        if (auto request = m_OutRoute.GetAt(i)->ServeNextPending())
            return *request;
    return FrameRequest::Status();
}

// ---- archive ------------------------------------------------------------------------------

namespace {

template <class Route>
int SerializeRoute(Route& route, CArchive& ar)
{
    for (int i = 0; i < route.GetSize(); ++i)
        if (!route.GetAt(i)->Serialize(ar))
            return 0;
    return 1;
}

}  // namespace

int CKTV_Data::Serialize(CArchive& ar)
{
    return m_Effect.Serialize(ar) && SerializeRoute(m_MicRoute, ar) && SerializeRoute(m_MusicRoute, ar) &&
           SerializeRoute(m_OutRoute, ar);
}
