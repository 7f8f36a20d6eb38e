/*
 * Keeps the music input's values in step with its block in the live image, in both directions.
 * Setters store a value and mark its group under the model mutex; the poll then calls
 * ServeNextPending, which packs one marked group into the image and returns the request for its
 * frame. The loaders go the other way, from block bytes to fields, and the curve and archive code
 * work on the same fields and equaliser. Methods that touch the image take ImageLock and often
 * call each other with it held, so both mutexes have to allow re-entry by their holder.
 */
#include "model/Music_InData.h"

#include <algorithm>

#include "model/ArchiveFields.h"
#include "model/ModelLock.h"
#include "model/SharedDefine.h"

void CMusic_InData::BuildBands(int lastBand, int crossoverItem, int /*ignored*/)
{
    // The poll steps and packs the same nodes, so it must not run while they are being built.
    ModelLock lock(g_csModel);
    m_Eq.BuildMusicBands(lastBand, crossoverItem, MAX_FREQ);
}

// ---- setters ----------------------------------------------------------------------------------

void CMusic_InData::SetName(const std::string& name)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_strName, name, m_bPendingName);
}

// On, polarity, gain and delay share the part A mark because WritePartA packs all four together.
// Changing one of them therefore sends the other three again with their current values.
void CMusic_InData::SetOn(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nOn, v, m_bPendingA);
}

void CMusic_InData::SetPolarity(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nPolarity, v, m_bPendingA);
}

void CMusic_InData::SetGain(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nGain, v, m_bPendingA);
}

void CMusic_InData::SetDelay(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nDelay, v, m_bPendingA);
}

void CMusic_InData::SetThreshold(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nThreshold, v, m_bPendingThreshold);
}

// The three limiter values share one mark. ServeNextPending does not look at it, so the group
// reaches the image through a call of WriteLimiter or WriteToImage.
void CMusic_InData::SetLimitThreshold(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nLimitThreshold, v, m_bPendingLimiter);
}

void CMusic_InData::SetLimitAttack(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nLimitAttack, v, m_bPendingLimiter);
}

void CMusic_InData::SetLimitRelease(int v)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nLimitRelease, v, m_bPendingLimiter);
}

void CMusic_InData::SetPendingA(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingA = v;
}
void CMusic_InData::SetPendingName(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingName = v;
}
void CMusic_InData::SetPendingThreshold(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingThreshold = v;
}
void CMusic_InData::SetPendingLimiter(int v)
{
    ModelLock lock(g_csModel);
    m_bPendingLimiter = v;
}
int CMusic_InData::GetPendingA() const
{
    ModelLock lock(g_csModel);
    return m_bPendingA;
}
int CMusic_InData::GetPendingName() const
{
    ModelLock lock(g_csModel);
    return m_bPendingName;
}
int CMusic_InData::GetPendingThreshold() const
{
    ModelLock lock(g_csModel);
    return m_bPendingThreshold;
}
int CMusic_InData::GetPendingLimiter() const
{
    ModelLock lock(g_csModel);
    return m_bPendingLimiter;
}

void CMusic_InData::SetAllPending(int v)
{
    // One lock spans the marks and the nodes, so the poll cannot see the new marks with unsettled
    // nodes.
    ModelLock lock(g_csModel);
    m_bPendingA = m_bPendingName = m_bPendingThreshold = m_bPendingLimiter = v;
    SettleNodes(m_Eq, v);
}

void CMusic_InData::SetAllBypass(int on)
{
    ModelLock lock(g_csModel);
    SetNodesBypass(m_Eq, m_Eq.GetBandCount(), on);
}

// ---- image --------------------------------------------------------------------------------------

std::span<std::uint8_t> CMusic_InData::Block() const
{
    // A record with another index gets an empty span. Writers that index the block themselves must
    // test for that first, as the offsets would otherwise run past its end.
    return m_nIndex == MUSIC_CHANNEL ? MusicBlockOf(g_CurImage) : std::span<std::uint8_t>{};
}

// With bSend zero a writer only changes the image and returns nullopt; otherwise the caller gets
// the request for the group's frame.
std::optional<FrameRequest> CMusic_InData::Request(int bSend, int item) const
{
    if (!bSend)
        return std::nullopt;
    return FrameRequest::Item(TYPE_MUSIC, m_nIndex, item);
}

void CMusic_InData::LoadFromBlock(std::span<const std::uint8_t> block)
{
    // A short block is refused before any field changes, since the reads below use fixed offsets
    // without further checks.
    if (block.size() < std::size_t(INPUT_BLOCK_SIZE))
        return;
    // Held across the whole load so that the poll cannot pack a mix of old and new values. The
    // part loaders take it again.
    ImageLock lock;
    for (int i = 0; i < m_Eq.GetBandCount(); ++i)
        m_Eq.ItemToBand(ItemOf(block, i), i);
    m_strName = BlockNameText(&block[IN_NAME]);
    LoadPartA(&block[IN_LEVEL]);
    LoadCrossover(&block[IN_HPF_FREQ]);
    LoadThreshold(&block[IN_THRESHOLD]);
    LoadLimiter(&block[IN_LIMIT_THRESHOLD]);
}

// Each part loader takes the first byte of its item; offsets are the block's, less the
// item's start.
void CMusic_InData::LoadPartA(const std::uint8_t* item)
{
    // The fields are assigned directly rather than through the setters, so loaded values are not
    // marked for sending back.
    ImageLock lock;
    // The on flag is byte 75 of the block and the item starts at byte 72, so it is read from
    // item[3].
    m_nOn = item[IN_ON - IN_LEVEL];
    m_nPolarity = item[IN_POLARITY - IN_LEVEL];
    m_nGain = GetU16(&item[IN_GAIN - IN_LEVEL]);
    m_nDelay = GetU16(&item[IN_DELAY - IN_LEVEL]);
}

void CMusic_InData::LoadCrossover(const std::uint8_t* item)
{
    ImageLock lock;
    LoadCrossoverNode(*m_Eq.GetHpf(), &item[0]);
    LoadCrossoverNode(*m_Eq.GetLpf(), &item[IN_LPF_FREQ - IN_HPF_FREQ]);
}

void CMusic_InData::LoadThreshold(const std::uint8_t* item)
{
    ImageLock lock;
    m_nThreshold = item[0];
}

void CMusic_InData::LoadLimiter(const std::uint8_t* item)
{
    ImageLock lock;
    // The limiter threshold takes two bytes, as its default of 500 would not fit in one; attack
    // and release take one each.
    m_nLimitThreshold = GetU16(&item[0]);
    m_nLimitAttack = item[IN_LIMIT_ATTACK - IN_LIMIT_THRESHOLD];
    m_nLimitRelease = item[IN_LIMIT_RELEASE - IN_LIMIT_THRESHOLD];
}

// Bytes 72 and 74 (the microphone's level and flag) keep what the image holds.
void CMusic_InData::WriteToImage()
{
    // Keeps the communication thread from seeing a partly packed block between the calls below,
    // each of which locks again.
    ImageLock lock;
    std::span<std::uint8_t> block = Block();
    if (block.empty())
        return;
    PackBands(block, m_Eq, m_Eq.GetBandCount());
    // The requests returned from here on are dropped, and no pending mark is cleared: a group
    // marked before this call is still served by the poll later.
    WriteName();
    WritePartA(PACK_ONLY);
    WriteCrossover(PACK_ONLY);
    WriteLimiter(PACK_ONLY);
    WriteThreshold(PACK_ONLY);
}

std::optional<FrameRequest> CMusic_InData::WritePartA(int bSend)
{
    ImageLock lock;
    // Without a block nothing is packed, but the request below is still returned when bSend asks
    // for it.
    if (std::span<std::uint8_t> block = Block(); !block.empty()) {
        // The cast keeps the low eight bits, so a value of 256 would be packed as 0.
        block[IN_ON] = std::uint8_t(m_nOn);
        block[IN_POLARITY] = std::uint8_t(m_nPolarity);
        // GetGain gives 0 while the record is muted, so the device receives silence and m_nGain
        // keeps the stored value.
        SetU16(&block[IN_GAIN], std::uint16_t(GetGain()));
        SetU16(&block[IN_DELAY], std::uint16_t(m_nDelay));
    }
    return Request(bSend, m_nPartAItem);
}

std::optional<FrameRequest> CMusic_InData::WriteCrossover(int bSend)
{
    ImageLock lock;
    PackInputCrossover(Block(), m_Eq);
    return Request(bSend, IN_ITEM_CROSSOVER);
}

std::optional<FrameRequest> CMusic_InData::WriteThreshold(int bSend)
{
    ImageLock lock;
    if (std::span<std::uint8_t> block = Block(); !block.empty())
        block[IN_THRESHOLD] = std::uint8_t(m_nThreshold);
    return Request(bSend, m_nThresholdItem);
}

std::optional<FrameRequest> CMusic_InData::WriteLimiter(int bSend)
{
    ImageLock lock;
    PackInputLimiter(Block(), m_nLimitThreshold, m_nLimitAttack, m_nLimitRelease);
    return Request(bSend, m_nLimiterItem);
}

// Always returns a request, unlike the group writers, because it has no bSend; WriteToImage simply
// ignores the result.
FrameRequest CMusic_InData::WriteName()
{
    ImageLock lock;
    if (std::span<std::uint8_t> block = Block(); !block.empty())
        CStringToField(&block[IN_NAME], CHANNEL_NAME_SIZE, m_strName);
    return FrameRequest::Item(TYPE_MUSIC, m_nIndex, m_nNameItem);
}

// The argument i picks the band that is packed and item what the frame request names. Nothing here
// ties the two together, so the caller has to pass a matching pair.
FrameRequest CMusic_InData::WriteBand(int i, int item)
{
    ImageLock lock;
    PackBand(Block(), m_Eq, i, m_Eq.GetBandCount());
    return FrameRequest::Item(TYPE_MUSIC, m_nIndex, item);
}

// Serves at most one group per call. With both marks set, the first call returns part A, the
// second the threshold and the third nullopt. A setter waits for the model mutex meanwhile, so a
// change made after the mark is cleared sets it again and is served by a later call.
std::optional<FrameRequest> CMusic_InData::ServeNextPending()
{
    if (m_bPendingA) {
        m_bPendingA = 0;
        return WritePartA(PACK_AND_SEND);
    }
    if (m_bPendingThreshold) {
        m_bPendingThreshold = 0;
        return WriteThreshold(PACK_AND_SEND);
    }
    return std::nullopt;
}

// ---- curve --------------------------------------------------------------------------------------

void CMusic_InData::SetCurveRect(const CRect& plot)
{
    // The curve is computed from the equaliser nodes, which the poll may otherwise be stepping.
    ModelLock lock(g_csModel);
    m_Curve.SetCurveRect(plot, m_Eq);
}

void CMusic_InData::UpdateCurve()
{
    ModelLock lock(g_csModel);
    m_Curve.UpdateCurve(m_Eq);
}

// Stores the result as well as returning it; GetAllBypassed reports that stored value and goes
// stale until this runs again.
int CMusic_InData::UpdateAllBypassed()
{
    ModelLock lock(g_csModel);
    m_bAllBypassed = AllBypassed(m_Eq, m_Eq.GetBandCount());
    return m_bAllBypassed;
}

int CMusic_InData::TakeCrossoverPending()
{
    ModelLock lock(g_csModel);
    return m_Eq.PollCrossover();
}

// One mutex guards both records, so this single lock covers reading the other one too. The
// record's own four marks are left alone: copied part A values reach the device only after
// SetPendingA, a later setter or a direct write.
void CMusic_InData::CopyFrom(const CMusic_InData& other)
{
    ModelLock lock(g_csModel);
    m_strName = other.m_strName;
    m_nGain = other.m_nGain;
    m_nLimitThreshold = other.m_nLimitThreshold;
    m_nLimitAttack = other.m_nLimitAttack;
    m_nLimitRelease = other.m_nLimitRelease;
    m_nOn = other.m_nOn;
    m_nPolarity = other.m_nPolarity;
    m_nDelay = other.m_nDelay;
    m_Eq.CopyBands(other.m_Eq);
}

// ---- texts --------------------------------------------------------------------------------------

std::string CMusic_InData::FormatGain() const
{
    // Uses the stored gain, not GetGain, so the text still shows it while the record is muted.
    return InputGainText(m_nGain);
}
std::string CMusic_InData::FormatPolarity() const
{
    return InputPolarityText(m_nPolarity);
}
std::string CMusic_InData::FormatOn() const
{
    return InputOnText(m_nOn);
}
std::string CMusic_InData::FormatDelay() const
{
    return InputDelayText(m_nDelay);
}
std::string CMusic_InData::FormatLimitThreshold() const
{
    return InputLimitThresholdText(m_nLimitThreshold);
}
std::string CMusic_InData::FormatThreshold() const
{
    return InputThresholdText(m_nThreshold);
}

// ---- archive ------------------------------------------------------------------------------

int CMusic_InData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CFieldWriter w;
        w.Text(m_strName);
        // The order of this list is the file layout and must match the list of pointers in the
        // loading branch.
        for (const int value :
             {m_nOn, m_nPolarity, m_nGain, m_nDelay, m_nThreshold, m_nLimitThreshold, m_nLimitAttack, m_nLimitRelease})
            w.Long(value);
        // The equaliser follows the record's own fields and is skipped if writing those failed.
        return ar.Write(w.Bytes()) && m_Eq.Serialize(ar);
    }
    CFieldReader r(ar);
    {
        // The lock covers the record's fields and ends before the equaliser is read.
        ImageLock lock;
        r.Text(m_strName);
        for (int* field : {&m_nOn, &m_nPolarity, &m_nGain, &m_nDelay, &m_nThreshold, &m_nLimitThreshold,
                           &m_nLimitAttack, &m_nLimitRelease})
            r.Long(*field);
        // The muted flag is not archived; a loaded gain of 0 counts as muted.
        m_bMuted = m_nGain == 0;
    }
    return r.Ok() && m_Eq.Serialize(ar);
}
