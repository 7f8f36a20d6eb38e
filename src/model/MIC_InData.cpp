/*
 * Keeps the microphone's settings and moves them between edits, the device image and an archive. A
 * setter takes g_csModel, stores its value and marks the group it belongs to; the Write methods
 * pack a group into the microphone block of g_CurImage under ImageLock and, when asked, return the
 * FrameRequest that names its item. They leave the four group marks as they are, so clearing them
 * takes a separate call. LoadFromBlock runs the other way, from a block into the fields.
 * BuildBands has to come first, since loading and packing work on the nodes it creates.
 */
#include "model/MIC_InData.h"

#include <algorithm>
#include <cstring>

#include "model/ArchiveFields.h"
#include "model/ModelLock.h"
#include "model/SharedDefine.h"

// ---- build and setters ----------------------------------------------------------------------

void CMIC_InData::BuildBands(int lastBand, int crossoverItem, int /*ignored*/)
{
    ModelLock lock(g_csModel);
    m_Eq.BuildInputBands(lastBand, crossoverItem, 20000);
}

// Cuts the name by bytes: "Mic 1" is followed by three zero bytes, while eight or more bytes fill
// the field with no terminator, so a reader must bound its search by the array size.
void CMIC_InData::SetName(const std::string& name)
{
    ModelLock lock(g_csModel);
    // The copy below writes only the bytes given; without this a shorter name would keep the tail
    // of the old one.
    m_Name.fill(0);
    std::memcpy(m_Name.data(), name.data(), std::min(name.size(), m_Name.size()));
    // The mark is assigned, not just raised: an edit made offline also clears a mark left by an
    // online one.
    m_bPendingName = g_bOnline;
}
void CMIC_InData::SetLevel(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nLevel, v, m_bPendingA);
}

// Leaves m_nGain alone, so unmuting brings the former gain back; until then GetGain() reports 0.
void CMIC_InData::SetMuted(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_bMuted, v, m_bPendingA);
}

void CMIC_InData::SetDelay(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nDelay, v, m_bPendingA);
}

void CMIC_InData::SetOn(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nOn, v, m_bPendingA);
}

void CMIC_InData::SetPolarity(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nPolarity, v, m_bPendingA);
}

void CMIC_InData::SetAuxFlag(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nFlag, v, m_bPendingA);
}

void CMIC_InData::SetThreshold(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nThreshold, v, m_bPendingThreshold);
}

void CMIC_InData::SetLimitAttack(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nLimitAttack, v, m_bPendingLimiter);
}

void CMIC_InData::SetLimitRelease(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nLimitRelease, v, m_bPendingLimiter);
}

// Gain and mute move together here: code 0 mutes, and any other code lifts a mute set through
// SetMuted.
void CMIC_InData::SetGain(int code)
{
    ModelLock lock(g_csModel);
    m_nGain = code;
    m_bMuted = code == 0;
    m_bPendingA = g_bOnline;
}

void CMIC_InData::SetLimitThreshold(std::uint16_t code)
{
    ModelLock lock(g_csModel);
    m_nLimitThreshold = code;
    m_bPendingLimiter = g_bOnline;
}

// ---- pending marks ------------------------------------------------------------------------------

void CMIC_InData::SetPendingA(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingA = v;
}
void CMIC_InData::SetPendingName(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingName = v;
}
void CMIC_InData::SetPendingThreshold(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingThreshold = v;
}
void CMIC_InData::SetPendingLimiter(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingLimiter = v;
}
int CMIC_InData::GetPendingA() const
{
    ModelLock lock(g_csModel);
    return m_bPendingA;
}
int CMIC_InData::GetPendingName() const
{
    ModelLock lock(g_csModel);
    return m_bPendingName;
}
int CMIC_InData::GetPendingThreshold() const
{
    ModelLock lock(g_csModel);
    return m_bPendingThreshold;
}
int CMIC_InData::GetPendingLimiter() const
{
    ModelLock lock(g_csModel);
    return m_bPendingLimiter;
}

// Marks and nodes change within one lock, so no setter can slip its own mark in between the two
// steps.
void CMIC_InData::SetAllPending(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingA = m_bPendingName = m_bPendingThreshold = m_bPendingLimiter = v;
    SettleNodes(m_Eq, v);
}

// GetSize() counts the crossover nodes as well as the bands, so both are switched. m_bAllBypassed
// keeps its old value until UpdateAllBypassed runs.
void CMIC_InData::SetAllBypass(int on)
{
    ModelLock lock(g_csModel);
    SetNodesBypass(m_Eq, m_Eq.GetSize(), on);
}

std::string CMIC_InData::GetName() const
{
    const auto end = std::find(m_Name.begin(), m_Name.end(), std::uint8_t(0));
    return std::string(m_Name.begin(), end);
}

// ---- image --------------------------------------------------------------------------------------

std::span<std::uint8_t> CMIC_InData::Block() const
{
    // A record with another index gets an empty span, which keeps it from overwriting the
    // microphone's bytes; code that indexes the block must test for empty first.
    return m_nIndex == MIC_CHANNEL ? MicBlockOf(g_CurImage) : std::span<std::uint8_t>{};
}

std::optional<FrameRequest> CMIC_InData::Request(int bSend, int item) const
{
    if (!bSend)
        return std::nullopt;
    return FrameRequest::Item(TYPE_MIC, m_nIndex, item);
}

void CMIC_InData::LoadFromBlock(std::span<const std::uint8_t> block)
{
    // A short block is refused whole, before any field changes, because the offsets below reach
    // across the full block.
    if (block.size() < std::size_t(INPUT_BLOCK_SIZE))
        return;
    ImageLock lock;
    for (int i = 0; i < m_Eq.GetBandCount(); ++i)
        m_Eq.ItemToBand(ItemOf(block, i), i);
    std::copy_n(&block[IN_NAME], CHANNEL_NAME_SIZE, m_Name.begin());
    m_nLevel = block[IN_LEVEL];
    m_nPolarity = block[IN_POLARITY];
    m_nOn = block[IN_ON];
    m_nFlag = block[IN_FLAG];
    m_nDelay = GetU16(&block[IN_DELAY]);
    m_nGain = GetU16(&block[IN_GAIN]);
    // Gain 0 stands for mute in the block. A muted record that is packed and loaded again
    // therefore comes back with gain 0, and its former gain is lost.
    m_bMuted = m_nGain == 0;
    m_nThreshold = block[IN_THRESHOLD];
    m_nLimitThreshold = GetU16(&block[IN_LIMIT_THRESHOLD]);
    m_nLimitAttack = block[IN_LIMIT_ATTACK];
    m_nLimitRelease = block[IN_LIMIT_RELEASE];
    LoadCrossoverNode(*m_Eq.GetHpf(), &block[IN_HPF_FREQ]);
    LoadCrossoverNode(*m_Eq.GetLpf(), &block[IN_LPF_FREQ]);
}

void CMIC_InData::WriteToImage()
{
    // Held across all the groups, so another holder of the lock never finds the block half packed.
    // The writers below take it again, so it must allow nesting on one thread.
    ImageLock lock;
    std::span<std::uint8_t> block = Block();
    if (block.empty())
        return;
    PackBands(block, m_Eq, m_Eq.GetBandCount());
    WriteName(PACK_ONLY);
    WritePartA(PACK_ONLY);
    WriteCrossover(PACK_ONLY);
    WriteLimiter(PACK_ONLY);
    WriteThreshold(PACK_ONLY);
}

std::optional<FrameRequest> CMIC_InData::WriteName(int bSend)
{
    ImageLock lock;
    if (std::span<std::uint8_t> block = Block(); !block.empty())
        CStringToField(&block[IN_NAME], CHANNEL_NAME_SIZE, GetName());
    return Request(bSend, m_nNameItem);
}

std::optional<FrameRequest> CMIC_InData::WritePartA(int bSend)
{
    ImageLock lock;
    if (std::span<std::uint8_t> block = Block(); !block.empty()) {
        // The casts keep the low 8 bits (16 for delay and gain), so values must already be in
        // range: a level of 300 would be packed as 44.
        block[IN_LEVEL] = std::uint8_t(m_nLevel);
        block[IN_FLAG] = std::uint8_t(m_nFlag);
        block[IN_ON] = std::uint8_t(m_nOn);
        block[IN_POLARITY] = std::uint8_t(m_nPolarity);
        SetU16(&block[IN_DELAY], std::uint16_t(m_nDelay));
        // Uses GetGain() because mute has no byte of its own here: with m_nGain 40 and mute on,
        // the block gets 0 while the record keeps 40.
        SetU16(&block[IN_GAIN], std::uint16_t(GetGain()));
    }
    return Request(bSend, m_nPartAItem);
}

std::optional<FrameRequest> CMIC_InData::WriteCrossover(int bSend)
{
    ImageLock lock;
    PackInputCrossover(Block(), m_Eq);
    return Request(bSend, IN_ITEM_CROSSOVER);
}

std::optional<FrameRequest> CMIC_InData::WriteThreshold(int bSend)
{
    ImageLock lock;
    if (std::span<std::uint8_t> block = Block(); !block.empty())
        block[IN_THRESHOLD] = std::uint8_t(m_nThreshold);
    return Request(bSend, m_nThresholdItem);
}

std::optional<FrameRequest> CMIC_InData::WriteLimiter(int bSend)
{
    ImageLock lock;
    PackInputLimiter(Block(), m_nLimitThreshold, m_nLimitAttack, m_nLimitRelease);
    return Request(bSend, m_nLimiterItem);
}

// Takes no bSend, so a request always comes back. The item is not derived from i; the caller must
// pass the two that belong together.
FrameRequest CMIC_InData::WriteBand(int i, int item)
{
    ImageLock lock;
    PackBand(Block(), m_Eq, i, m_Eq.GetBandCount());
    return FrameRequest::Item(TYPE_MIC, m_nIndex, item);
}

// ---- curve --------------------------------------------------------------------------------------

void CMIC_InData::SetCurveRect(const CRect& plot)
{
    ModelLock lock(g_csModel);
    m_Curve.SetCurveRect(plot, m_Eq);
}

void CMIC_InData::UpdateCurve()
{
    ModelLock lock(g_csModel);
    m_Curve.UpdateCurve(m_Eq);
}

// Caches the answer that GetAllBypassed() and Serialize use without recomputing it, so call this
// after a bypass change and before saving.
int CMIC_InData::UpdateAllBypassed()
{
    ModelLock lock(g_csModel);
    m_bAllBypassed = AllBypassed(m_Eq, m_Eq.GetSize());
    return m_bAllBypassed;
}

// More than a query: polling advances the pending nodes, so a repeated call can give a different
// answer.
int CMIC_InData::TakeCrossoverPending()
{
    ModelLock lock(g_csModel);
    return m_Eq.PollCrossover();
}

// Level, polarity, threshold and limiter keep their own values. None of the four marks is set, so
// a caller that wants the copy in the image must write it there itself.
void CMIC_InData::CopyFrom(const CMIC_InData& other)
{
    ModelLock lock(g_csModel);
    m_Name = other.m_Name;
    m_nGain = other.m_nGain;
    m_nDelay = other.m_nDelay;
    m_Eq.CopyBands(other.m_Eq);
}

// ---- texts --------------------------------------------------------------------------------------

std::string CMIC_InData::FormatLevel() const
{
    // Level 0 is worded as off instead of shown as a number; level 3 gives " 3Level" when the
    // second text is chosen.
    if (m_nLevel == 0)
        return LangText(" 关 ", " OFF ");
    return FormatText(LangText(" %d级", " %dLevel"), m_nLevel);
}

// Formats the stored gain, so a mute made through SetMuted does not show in this text.
std::string CMIC_InData::FormatGain() const
{
    return InputGainText(m_nGain);
}
std::string CMIC_InData::FormatPolarity() const
{
    return InputPolarityText(m_nPolarity);
}
std::string CMIC_InData::FormatOn() const
{
    return InputOnText(m_nOn);
}
std::string CMIC_InData::FormatDelay() const
{
    return InputDelayText(m_nDelay);
}
std::string CMIC_InData::FormatLimitThreshold() const
{
    return InputLimitThresholdText(m_nLimitThreshold);
}
std::string CMIC_InData::FormatThreshold() const
{
    return InputThresholdText(m_nThreshold);
}

// ---- archive ------------------------------------------------------------------------------

int CMIC_InData::Serialize(CArchive& ar)
{
    // Field order and widths are the format: the reading half must take the same fields in the
    // same order, so a change to one list needs the same change in the other.
    if (ar.IsStoring()) {
        CFieldWriter w;
        w.Text(std::string(reinterpret_cast<const char*>(m_Name.data()),
                           std::find(m_Name.begin(), m_Name.end(), 0) - m_Name.begin()));
        for (const int value : {m_nLevel, m_nOn, m_nPolarity, m_nFlag, m_nGain, m_nDelay, m_nThreshold})
            w.Long(value);
        w.Word(m_nLimitThreshold);
        for (const int value : {m_nLimitAttack, m_nLimitRelease, m_bAllBypassed})
            w.Long(value);
        // The equaliser follows only when the record's own bytes were written; a failure in either
        // gives 0.
        return ar.Write(w.Bytes()) && m_Eq.Serialize(ar);
    }
    CFieldReader r(ar);
    {
        ImageLock lock;
        std::string name;
        if (r.Text(name)) {
            m_Name.fill(0);
            std::copy_n(name.begin(), std::min(name.size(), std::size_t(8)), m_Name.begin());
        }
        for (int* field : {&m_nLevel, &m_nOn, &m_nPolarity, &m_nFlag, &m_nGain, &m_nDelay, &m_nThreshold})
            r.Long(*field);
        r.Word(m_nLimitThreshold);
        for (int* field : {&m_nLimitAttack, &m_nLimitRelease, &m_bAllBypassed})
            r.Long(*field);
        // Mute is not archived, so it is derived here, after the loop above has read the gain; any
        // earlier it would reflect the old gain.
        m_bMuted = m_nGain == 0;
    }
    // The fields above are already assigned at this point, so a failure in the equaliser returns 0
    // but leaves them changed.
    return r.Ok() && m_Eq.Serialize(ar);
}
