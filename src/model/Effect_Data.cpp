/*
 * Keeps one effect's name, parameters, filter bands and crossover as plain fields, and moves them
 * between the user interface, the live image and an archive. A setter stores its value and touches
 * a pending mark but leaves the image alone; a Write method later packs the matching item into
 * g_CurImage and returns the FrameRequest that names it. LoadFromImage goes the opposite way, from
 * a full effect block into the fields. Setters, marks and curve updates run under g_csModel, while
 * transfers to and from an image hold an ImageLock.
 */
#include "model/Effect_Data.h"

#include <algorithm>

#include "model/ArchiveFields.h"
#include "model/ModelLock.h"
#include "model/SharedDefine.h"

// Parameter bytes of the EffectBlock: item 16 holds A1..A5, item 17 B1..B6.
const std::array<CEffect_Data::ParamByte, 5> CEffect_Data::kParamsA = {{
    {128, &CEffect_Data::m_nA1},
    {129, &CEffect_Data::m_nA2},
    {130, &CEffect_Data::m_nA3},
    {131, &CEffect_Data::m_nA4},
    {134, &CEffect_Data::m_nA5},
}};
// An offset divided by 8 gives the item: 136 to 143 all fall in item 17. Bytes 141 and 142 have no
// entry, so packing leaves whatever the image already holds there.
const std::array<CEffect_Data::ParamByte, 6> CEffect_Data::kParamsB = {{
    {136, &CEffect_Data::m_nB1},
    {137, &CEffect_Data::m_nB2},
    {138, &CEffect_Data::m_nB3},
    {139, &CEffect_Data::m_nB4},
    {140, &CEffect_Data::m_nB5},
    {143, &CEffect_Data::m_nB6},
}};

namespace {
std::string PercentText(int v)
{
    return FormatText("%d%%", v);
}
}  // namespace

CEffect_Data::CEffect_Data() : m_Argb(g_CurveArgb[CURVE_EFFECT])
{
    m_Eq.BuildEffectBands(kBandCount - 1, 8, MAX_FREQ);
}

// ---- setters ----------------------------------------------------------------------------------

void CEffect_Data::SetName(const std::string& name)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_strName, name, m_bPendingName);
}

// The five A setters share one mark because their bytes share one item: however many of them
// change, a single WriteParamsA packs them all and one request covers them.
void CEffect_Data::SetBalance(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nA1, v, m_bPendingA);
}

void CEffect_Data::SetDelay(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nA2, v, m_bPendingA);
}

void CEffect_Data::SetParamA3(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nA3, v, m_bPendingA);
}

void CEffect_Data::SetParamA4(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nA4, v, m_bPendingA);
}

void CEffect_Data::SetParamA5(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nA5, v, m_bPendingA);
}

// The B setters work the same way through their own mark and WriteParamsB.
void CEffect_Data::SetTime(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nB1, v, m_bPendingB);
}

void CEffect_Data::SetParamB2(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nB2, v, m_bPendingB);
}

void CEffect_Data::SetParamB3(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nB3, v, m_bPendingB);
}

void CEffect_Data::SetParamB4(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nB4, v, m_bPendingB);
}

void CEffect_Data::SetParamB5(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nB5, v, m_bPendingB);
}

void CEffect_Data::SetPreDelay(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nB6, v, m_bPendingB);
}

void CEffect_Data::SetPendingName(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingName = v;
}
void CEffect_Data::SetPendingA(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingA = v;
}
void CEffect_Data::SetPendingB(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingB = v;
}
int CEffect_Data::GetPendingName() const
{
    ModelLock lock(g_csModel);
    return m_bPendingName;
}
int CEffect_Data::GetPendingA() const
{
    ModelLock lock(g_csModel);
    return m_bPendingA;
}
int CEffect_Data::GetPendingB() const
{
    ModelLock lock(g_csModel);
    return m_bPendingB;
}

// Gives the name and both parameter groups the same mark, so 0 clears the three together; the
// bands and crossover keep their marks in the equalizer's nodes and get v through SettleNodes.
void CEffect_Data::SetAllPending(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingName = m_bPendingA = m_bPendingB = v;
    SettleNodes(m_Eq, v);
}

// Changes the nodes only. m_bAllBypassed keeps its earlier value until UpdateAllBypassed
// recomputes it.
void CEffect_Data::SetAllBypass(int on)
{
    ModelLock lock(g_csModel);
    SetNodesBypass(m_Eq, m_Eq.GetSize(), on);
}

// ---- image --------------------------------------------------------------------------------------

FrameRequest CEffect_Data::Request(int item) const
{
    // The request is given only the data type, effect number and item index, no parameter bytes,
    // which is why the writers pack the image before they return it.
    return FrameRequest::Item(TYPE_EFFECT, m_nEffectNumber, item);
}

int CEffect_Data::LoadFromImage(std::span<const std::uint8_t> block)
{
    // A short block is refused before any field changes. An empty span gives 0, and so does the
    // 96-byte part that an effect block write carries, since the name and parameters lie beyond
    // it.
    if (block.size() < std::size_t(EFFECT_BLOCK_SIZE))
        return 0;
    // LoadCrossover takes this lock again while it is held here, as the Write methods do inside
    // SaveToImage, so ImageLock has to stay re-entrant.
    ImageLock lock;
    m_strName = FieldToCString(&block[FX_NAME], CHANNEL_NAME_SIZE);
    LoadParams(kParamsA, block);
    LoadParams(kParamsB, block);
    LoadCrossover(&block[FX_HPF_FREQ]);
    for (int i = 0; i < kBandCount; ++i)
        m_Eq.ItemToBand(ItemOf(block, i), i);
    return kBandCount;
}

void CEffect_Data::LoadParams(std::span<const ParamByte> params, std::span<const std::uint8_t> block)
{
    for (const ParamByte& p : params)
        this->*p.field = block[std::size_t(p.offset)];
}

void CEffect_Data::PackParams(std::span<const ParamByte> params, std::span<std::uint8_t> block) const
{
    // Each parameter has one byte in the image. The cast keeps the low 8 bits, so fields must stay
    // within 0..255: 300 would be written as 44.
    for (const ParamByte& p : params)
        block[std::size_t(p.offset)] = std::uint8_t(this->*p.field);
}

// Takes the 8 bytes of the crossover item, not the whole block, so offsets count from the item's
// start: the low-pass half begins at 124 - 120 = 4.
void CEffect_Data::LoadCrossover(const std::uint8_t* item)
{
    ImageLock lock;
    LoadCrossoverNode(*m_Eq.GetHpf(), &item[0]);
    LoadCrossoverNode(*m_Eq.GetLpf(), &item[FX_LPF_FREQ - FX_HPF_FREQ]);
}

// Packs the whole record into the live image without sending: the requests returned by the writers
// are dropped. Stored effect presets are not touched.
void CEffect_Data::SaveToImage()
{
    ImageLock lock;
    std::span<std::uint8_t> block = EffectBlockOf(g_CurImage);
    WriteName();
    WriteParamsA();
    WriteParamsB();
    PackBands(block, m_Eq, kBandCount);
    WriteCrossover(PACK_ONLY);
}

// The image is updated whatever bSend is; the flag only decides whether a request is returned.
// Both filters lie in item 15 (bytes 120..127), so one request covers them.
std::optional<FrameRequest> CEffect_Data::WriteCrossover(int bSend)
{
    ImageLock lock;
    std::span<std::uint8_t> block = EffectBlockOf(g_CurImage);
    WriteCrossoverNode(&block[FX_HPF_FREQ], *m_Eq.GetHpf());
    WriteCrossoverNode(&block[FX_LPF_FREQ], *m_Eq.GetLpf());
    return bSend ? std::optional(Request(kCrossoverBlockItem)) : std::nullopt;
}

FrameRequest CEffect_Data::WriteName()
{
    ImageLock lock;
    // The field holds at most 7 bytes of text. A longer m_strName stays whole in the record, but
    // the image gets the cut form, and a later load brings that back.
    CStringToField(&EffectBlockOf(g_CurImage)[FX_NAME], CHANNEL_NAME_SIZE, m_strName);
    return Request(kNameBlockItem);
}

FrameRequest CEffect_Data::WriteParamsA()
{
    ImageLock lock;
    PackParams(kParamsA, EffectBlockOf(g_CurImage));
    return Request(kParamsABlockItem);
}

FrameRequest CEffect_Data::WriteParamsB()
{
    ImageLock lock;
    PackParams(kParamsB, EffectBlockOf(g_CurImage));
    return Request(kParamsBBlockItem);
}

FrameRequest CEffect_Data::WriteBand(int i, int item)
{
    ImageLock lock;
    PackBand(EffectBlockOf(g_CurImage), m_Eq, i, kBandCount);
    return Request(item);
}

// ---- curve --------------------------------------------------------------------------------------

void CEffect_Data::SetCurveRect(const CRect& plot)
{
    ModelLock lock(g_csModel);
    m_Curve.SetCurveRect(plot, m_Eq, false);
}

void CEffect_Data::UpdateCurve()
{
    ModelLock lock(g_csModel);
    m_Curve.UpdateCurve(m_Eq, false);
}

int CEffect_Data::UpdateAllBypassed()
{
    ModelLock lock(g_csModel);
    // The result is cached because Serialize stores the member itself, so an archive holds the
    // state found by the latest call.
    m_bAllBypassed = AllBypassed(m_Eq, m_Eq.GetSize());
    return m_bAllBypassed;
}

int CEffect_Data::TakeCrossoverPending()
{
    ModelLock lock(g_csModel);
    return m_Eq.PollCrossover();
}

// ---- texts --------------------------------------------------------------------------------------

// Balance: 0..99 right, 100 centre, 101..195 left.
std::string CEffect_Data::FormatBalance() const
{
    // The code counts down towards the centre on this side: 0 gives "R_100%" and 99 gives "R_1%".
    if (m_nA1 >= 0 && m_nA1 <= 99)
        return FormatText("R_%d%%", 100 - m_nA1);
    if (m_nA1 == 100)
        return "OFF";
    // Here the code counts up from the centre: 101 gives "L_1%" and 195 gives "L_95%". Codes
    // outside 0..195 give an empty text.
    if (m_nA1 >= 101 && m_nA1 <= 195)
        return FormatText("L_%d%%", m_nA1 - 100);
    return "";
}

std::string CEffect_Data::FormatDelay() const
{
    // One step is 2 ms, so a code of 150 reads "300ms".
    return FormatText("%dms", 2 * m_nA2);
}
std::string CEffect_Data::FormatParamA3() const
{
    return PercentText(m_nA3);
}
std::string CEffect_Data::FormatParamA4() const
{
    return PercentText(m_nA4);
}
std::string CEffect_Data::FormatParamA5() const
{
    return FormatText("%d", m_nA5);
}
std::string CEffect_Data::FormatTime() const
{
    // One step is a tenth of a second: 25 reads "2.5s".
    return FormatText("%0.1fs", m_nB1 * 0.1);
}
std::string CEffect_Data::FormatParamB2() const
{
    return PercentText(m_nB2);
}
std::string CEffect_Data::FormatParamB3() const
{
    return FormatText("%d", m_nB3);
}
std::string CEffect_Data::FormatParamB4() const
{
    return PercentText(m_nB4);
}
std::string CEffect_Data::FormatParamB5() const
{
    return PercentText(m_nB5);
}
std::string CEffect_Data::FormatPreDelay() const
{
    return FormatText("%dms", m_nB6);
}

// ---- archive ------------------------------------------------------------------------------

int CEffect_Data::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CFieldWriter w;
        w.Text(m_strName);
        // The order of this list is the archive's layout. The reading list below must name the
        // same fields in the same order, so change both together.
        for (const int value : {m_nA1, m_nA2, m_nA3, m_nA4, m_nA5, m_nB1, m_nB2, m_nB3, m_nB4, m_nB6, m_bAllBypassed})
            w.Long(value);
        return ar.Write(w.Bytes()) && m_Eq.Serialize(ar);
    }
    CFieldReader r(ar);
    {
        // Keeps a packer, which takes the same lock, from copying a mix of old and newly read
        // values. The image and the pending marks for name and parameters stay as they were, so
        // SaveToImage must follow before the image shows the loaded values.
        ImageLock lock;
        r.Text(m_strName);
        for (int* field :
             {&m_nA1, &m_nA2, &m_nA3, &m_nA4, &m_nA5, &m_nB1, &m_nB2, &m_nB3, &m_nB4, &m_nB6, &m_bAllBypassed})
            r.Long(*field);
    }
    // The equalizer's data follows these fields in the archive, so it is read only if they were
    // read without error.
    return r.Ok() && m_Eq.Serialize(ar);
}
