/*
 * Holds one output channel's parameters and moves them between the controls, the live image, the
 * archive and the frame requests. A setter stores its value under the model mutex and marks the
 * item that carries it; the gain, limiter and three legacy-level setters also write into the other
 * outputs of the same link group. The poll later clears one mark, packs that group into g_CurImage
 * and returns a request naming the item. Loading runs the other way and limits numeric fields
 * before they are stored. SetIndex has to come before linking or packing, since both address by
 * m_nIndex.
 */
#include "model/KTV_OutData.h"

#include <algorithm>

#include "model/ArchiveFields.h"
#include "model/ModelLock.h"
#include "model/SharedDefine.h"

namespace {
// Legal ranges of the output fields that reach the controls; a damaged file or device block
// is limited to them when it is unpacked.
constexpr int kMaxGain = 60;
// In samples: 960 at 48 kHz are 20 ms.
constexpr int kMaxDelay = 960;
// In tenths of a dB above -30 dBu, so 360 is +6.0 dBu.
constexpr int kMaxLimitThreshold = 360;
// Code 106 reads as 100 ms in FormatLimitAttack.
constexpr int kMaxLimitAttack = 106;
// The last index of kReleaseText; the two have to grow together.
constexpr int kMaxLimitRelease = 5;
constexpr int kMaxMixLevel = 100;
constexpr int kMix2First = 8;  // item 34 carries levels 8..11
constexpr int kLevelOff = 80;  // level codes: dB + 80

constexpr const char* kReleaseText[] = {"Atk * 2", "Atk * 4", "Atk * 6", "Atk * 8", "Atk * 16", "Atk * 32"};
}  // namespace

CKTV_OutData::CKTV_OutData() = default;

void CKTV_OutData::BuildBands(int role)
{
    ModelLock lock(g_csModel);
    m_Eq.BuildOutputBands(kBandCount - 1, OUT_ITEM_CROSSOVER, role, MIN_FREQ, MAX_FREQ);
}

// ---- link group ---------------------------------------------------------------------------

template <class Fn>
void CKTV_OutData::ForEachLinked(Fn fn)
{
    // The index is used on g_nLinkGroup in the next step, so a record with an index outside the
    // table has to leave here and counts as unlinked.
    if (m_nIndex >= OUTPUT_COUNT)
        return;
    const int group = g_nLinkGroup[m_nIndex];
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        CKTV_OutData* other = g_pOutData[std::size_t(i)];
        // A slot may be null, because the model's destructor clears the entries of its outputs.
        // The pointer test keeps a record from being handed to its own callback.
        if (i != m_nIndex && g_nLinkGroup[std::size_t(i)] == group && other && other != this)
            fn(*other);
    }
}

// Copies the linked part of the gain item only: on state, polarity and delay stay each output's
// own. The mute of the others is worked out from the gain, so gain 0 mutes them and a higher gain
// lifts a mute they had.
void CKTV_OutData::CopyGainToGroup()
{
    ForEachLinked([this](CKTV_OutData& other) REQUIRES(g_csModel) {
        other.m_nGain = m_nGain;
        other.m_bMuted = m_nGain == 0;
        if (other.m_nEqMode != m_nEqMode)
            other.StoreEqMode(m_nEqMode);
        other.m_nLevel2 = m_nLevel2;
        other.m_bGainPending = g_bOnline;
    });
}

// One item carries all three limiter values, so all three are copied even when a single one
// changed; the linked outputs end up with equal limiters.
void CKTV_OutData::CopyLimiterToGroup()
{
    ForEachLinked([this](CKTV_OutData& other) REQUIRES(g_csModel) {
        other.m_nLimitThreshold = m_nLimitThreshold;
        other.m_nLimitAttack = m_nLimitAttack;
        other.m_nLimitRelease = m_nLimitRelease;
        other.m_bLimiterPending = g_bOnline;
    });
}

// The mode lives both in the record and in its bands. Changes go through here so that the two
// agree; writing m_nEqMode alone would leave the filters in the former mode.
void CKTV_OutData::StoreEqMode(std::uint8_t mode)
{
    m_nEqMode = mode;
    for (int k = 0; k < kBandCount; ++k)
        if (CFilter* band = m_Eq.GetAt(k))
            band->SetGeq(mode);
}

// ---- setters ----------------------------------------------------------------------------------

void CKTV_OutData::SetName(const std::string& name)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_strName, name, m_bNamePending);
}

void CKTV_OutData::SetDelay(std::uint16_t samples)
{
    ModelLock lock(g_csModel);
    // The delay travels in the gain item, hence the gain mark. It is not copied to the link group,
    // so linked outputs can keep different delays.
    StoreAndMark(m_nDelay, samples, m_bGainPending);
}

void CKTV_OutData::SetOn(std::uint8_t on)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nOn, on, m_bGainPending);
}

void CKTV_OutData::SetLevel2(std::uint8_t code)
{
    ModelLock lock(g_csModel);
    // Changes this output alone for now, but CopyGainToGroup includes the field: the next linked
    // gain, polarity or equaliser mode change hands it to the group.
    StoreAndMark(m_nLevel2, code, m_bGainPending);
}

void CKTV_OutData::SetLevel(std::uint16_t code)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nLevel, code, m_bGainPending);
}

void CKTV_OutData::SetMuted(int muted)
{
    ModelLock lock(g_csModel);
    // The gain code is kept, so clearing the mute brings back the former gain text. The next
    // SetGain works the mute out again from its own code.
    StoreAndMark(m_bMuted, muted, m_bGainPending);
}

// The linked setters store, copy to the link group, then mark their own group.
void CKTV_OutData::GainGroupChanged()
{
    CopyGainToGroup();
    m_bGainPending = g_bOnline;
}

void CKTV_OutData::LimiterChanged()
{
    CopyLimiterToGroup();
    m_bLimiterPending = g_bOnline;
}

void CKTV_OutData::SetGain(std::uint16_t code)
{
    ModelLock lock(g_csModel);
    m_nGain = code;
    m_bMuted = code == 0;
    GainGroupChanged();
}

// The polarity stays with this output; the linked outputs take the gain group once more.
void CKTV_OutData::SetPolarity(std::uint8_t inverted)
{
    ModelLock lock(g_csModel);
    m_nPolarity = inverted;
    GainGroupChanged();
}

void CKTV_OutData::SetEqMode(std::uint8_t mode)
{
    ModelLock lock(g_csModel);
    // The own mode has to be stored before the group copy, which compares the others against
    // m_nEqMode and rebuilds only those that differ.
    StoreEqMode(mode);
    GainGroupChanged();
}

void CKTV_OutData::SetLimitThreshold(std::uint16_t code)
{
    ModelLock lock(g_csModel);
    m_nLimitThreshold = code;
    LimiterChanged();
}

void CKTV_OutData::SetLimitAttack(std::uint8_t code)
{
    ModelLock lock(g_csModel);
    m_nLimitAttack = code;
    LimiterChanged();
}

void CKTV_OutData::SetLimitRelease(std::uint8_t index)
{
    ModelLock lock(g_csModel);
    m_nLimitRelease = index;
    LimiterChanged();
}

// bOwnMix2: the setter's own item when no level changed (0 item 33, 1 item 34).
void CKTV_OutData::StoreMixRow(const std::uint8_t* row, int bOwnMix2)
{
    // Finds which of the two mix items has to be sent. A change at input 3 marks item 33, a change
    // at input 9 marks item 34, and a row that differs at both marks both, whichever setter was
    // called.
    ModelLock lock(g_csModel);
    bool lowChanged = false, highChanged = false;
    for (int i = 0; i < MIX_INPUT_COUNT; ++i)
        if (m_Mix[std::size_t(i)] != row[i])
            (i < kMix2First ? lowChanged : highChanged) = true;
    // Copied only after the comparison; done earlier, no level would differ from the row.
    std::copy_n(row, MIX_INPUT_COUNT, m_Mix.begin());
    // An unchanged row still marks one item, so setting the same levels again while online sends
    // them again.
    if (!lowChanged && !highChanged)
        (bOwnMix2 ? highChanged : lowChanged) = true;
    // A mark is written only for a half that changed, so a mark still waiting for the other half
    // survives this call.
    if (lowChanged)
        m_bMixPending = g_bOnline;
    if (highChanged)
        m_bMix2Pending = g_bOnline;
}

void CKTV_OutData::SetMix(const std::uint8_t* row)
{
    StoreMixRow(row, 0);
}
void CKTV_OutData::SetMix2(const std::uint8_t* row)
{
    StoreMixRow(row, 1);
}

void CKTV_OutData::SetLegacyLinked(Legacy which, std::uint8_t v)
{
    ModelLock lock(g_csModel);
    // Levels A, B and E share this path and reach the whole link group. C and D have setters of
    // their own that stay on this output.
    m_Legacy[which] = v;
    m_bMixPending = g_bOnline;
    ForEachLinked([which, v](CKTV_OutData& other) REQUIRES(g_csModel) {
        other.m_Legacy[which] = v;
        other.m_bMixPending = g_bOnline;
    });
}

void CKTV_OutData::SetLegacyA(std::uint8_t v)
{
    SetLegacyLinked(A, v);
}
void CKTV_OutData::SetLegacyB(std::uint8_t v)
{
    SetLegacyLinked(B, v);
}
void CKTV_OutData::SetLegacyE(std::uint8_t v)
{
    SetLegacyLinked(E, v);
}

// Levels C and D carry their own off flag.
void CKTV_OutData::SetLegacyC(std::uint8_t v)
{
    ModelLock lock(g_csModel);
    // Level 0 switches the off flag on and a level above 0 clears it, so a value of 40 after 0
    // also ends the off state.
    m_Off[C] = v == 0;
    StoreAndMark(m_Legacy[C], v, m_bMixPending);
}

void CKTV_OutData::SetLegacyD(std::uint8_t v)
{
    ModelLock lock(g_csModel);
    m_Off[D] = v == 0;
    StoreAndMark(m_Legacy[D], v, m_bMixPending);
}
void CKTV_OutData::SetBalance(std::uint8_t percent)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nBalance, percent, m_bMixPending);
}

void CKTV_OutData::SetSwitches(std::uint8_t bits)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_nSwitches, bits, m_bMixPending);
}

// Off A and off B switch their level between 1 (shown) and 0.
void CKTV_OutData::SetOffA(int off)
{
    ModelLock lock(g_csModel);
    // The level held before is not remembered: 40 becomes 0 when switched off and 1 when switched
    // on again.
    m_Legacy[A] = off == 0 ? 1 : 0;
    StoreAndMark(m_Off[A], off, m_bMixPending);
}

void CKTV_OutData::SetOffB(int off)
{
    ModelLock lock(g_csModel);
    m_Legacy[B] = off == 0 ? 1 : 0;
    StoreAndMark(m_Off[B], off, m_bMixPending);
}
void CKTV_OutData::SetOffC(int off)
{
    ModelLock lock(g_csModel);
    // Unlike off A and off B, this leaves the level as it is, so it is still there when the flag
    // is cleared.
    StoreAndMark(m_Off[C], off, m_bMixPending);
}

void CKTV_OutData::SetOffD(int off)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_Off[D], off, m_bMixPending);
}

void CKTV_OutData::SetOffE(int off)
{
    ModelLock lock(g_csModel);
    StoreAndMark(m_Off[E], off, m_bMixPending);
}

// The front pairs show one of their legacy levels from the start.
void CKTV_OutData::SetIndex(std::uint8_t index)
{
    // Sets the address of the record: Block, ItemRequest and ForEachLinked all depend on it.
    // Outputs 0, 2 and 4 start with legacy level A, outputs 1, 3 and 5 with B, and outputs 6 and 7
    // get neither.
    m_nIndex = index;
    if (index == 0 || index == 2 || index == 4) {
        m_Legacy[A] = 1;
        m_Off[A] = 0;
    } else if (index == 1 || index == 3 || index == 5) {
        m_Legacy[B] = 1;
        m_Off[B] = 0;
    }
}

// ---- pending marks ----------------------------------------------------------------------------

void CKTV_OutData::SetNamePending(int v)
{
    // CKTV_Data::SetAllPending calls this while it already holds the model mutex, so that mutex
    // has to allow the same thread to take it again.
    ModelLock lock(g_csModel);
    m_bNamePending = v;
}
void CKTV_OutData::SetGainPending(int v)
{
    ModelLock lock(g_csModel);
    m_bGainPending = v;
}
void CKTV_OutData::SetMixPending(int v)
{
    ModelLock lock(g_csModel);
    m_bMixPending = v;
}
void CKTV_OutData::SetMix2Pending(int v)
{
    ModelLock lock(g_csModel);
    m_bMix2Pending = v;
}
void CKTV_OutData::SetLimiterPending(int v)
{
    ModelLock lock(g_csModel);
    m_bLimiterPending = v;
}
int CKTV_OutData::GetNamePending() const
{
    ModelLock lock(g_csModel);
    return m_bNamePending;
}
int CKTV_OutData::GetGainPending() const
{
    ModelLock lock(g_csModel);
    return m_bGainPending;
}
int CKTV_OutData::GetMixPending() const
{
    ModelLock lock(g_csModel);
    return m_bMixPending;
}
int CKTV_OutData::GetMix2Pending() const
{
    ModelLock lock(g_csModel);
    return m_bMix2Pending;
}
int CKTV_OutData::GetLimiterPending() const
{
    ModelLock lock(g_csModel);
    return m_bLimiterPending;
}

// Covers the mix, gain and limiter marks and the equaliser nodes. Name and second mix keep their
// marks and are cleared through their own setters.
void CKTV_OutData::SetAllPending(int v)
{
    ModelLock lock(g_csModel);
    m_bMixPending = v;
    m_bGainPending = v;
    m_bLimiterPending = v;
    SettleNodes(m_Eq, v);
}

void CKTV_OutData::SetAllBypass(int on)
{
    ModelLock lock(g_csModel);
    SetNodesBypass(m_Eq, m_Eq.GetSize(), on);
}

// ---- equaliser edits ----------------------------------------------------------------------------

void CKTV_OutData::EditNode(int node, const NodeEdit& edit, int bLinked)
{
    // The same edit runs once on this output and once on each linked one, so it must not depend on
    // being called a single time. One lock spans them all, which keeps the poll from seeing a
    // half-edited group. An output without that node is passed over.
    ModelLock lock(g_csModel);
    if (CFilter* own = m_Eq.GetAt(node))
        edit(*own);
    if (bLinked)
        ForEachLinked([&](CKTV_OutData& other) {
            if (CFilter* theirs = other.m_Eq.GetAt(node))
                edit(*theirs);
        });
}

void CKTV_OutData::CopyBandToGroup(int band)
{
    ModelLock lock(g_csModel);
    const CFilter* source = m_Eq.GetAt(band);
    // Only true bands are copied to the group; a node number from kBandCount upward ends here even
    // if the equaliser has such a node.
    if (!source || band >= kBandCount)
        return;
    ForEachLinked([&](CKTV_OutData& other) {
        CFilter* target = other.m_Eq.GetAt(band);
        if (!target)
            return;
        // The values go through the target's setters rather than a plain copy of the filter, and
        // the frequency is passed as an edit with MARK_EDIT.
        target->SetFreq(source->GetFreq(), MARK_EDIT);
        target->SetQIndex(source->GetQIndex());
        target->SetGainPos(source->GetGainPos());
    });
}

// ---- curve -----------------------------------------------------------------------------------------

int CKTV_OutData::UpdateAllBypassed()
{
    ModelLock lock(g_csModel);
    // The result is also kept in the record, because ArchiveFields stores the kept value and does
    // not work it out again.
    m_bAllBypassed = AllBypassed(m_Eq, m_Eq.GetSize());
    return m_bAllBypassed;
}

void CKTV_OutData::SetCurveRect(const CRect& plot)
{
    ModelLock lock(g_csModel);
    m_Curve.SetCurveRect(plot, m_Eq);
}

void CKTV_OutData::UpdateCurve()
{
    ModelLock lock(g_csModel);
    m_Curve.UpdateCurve(m_Eq);
}

// ---- image -------------------------------------------------------------------------------------------

std::span<std::uint8_t> CKTV_OutData::Block() const
{
    // The block of this output inside the live image. Code that indexes into it tests for an empty
    // span first.
    return OutputBlockOf(g_CurImage, m_nIndex);
}

FrameRequest CKTV_OutData::ItemRequest(int item) const
{
    return FrameRequest::Item(TYPE_OUTPUT, m_nIndex, item);
}

std::optional<FrameRequest> CKTV_OutData::Request(int bSend, int item) const
{
    // Lets one packing routine serve both uses: a full save packs and gets no request back, while
    // the poll packs and gets the item to send.
    if (!bSend)
        return std::nullopt;
    return ItemRequest(item);
}

void CKTV_OutData::LoadFromBlock(std::span<const std::uint8_t> block)
{
    // The fields are read at fixed offsets, so a short block is refused as a whole and the record
    // keeps its former values.
    if (block.size() < std::size_t(OUTPUT_DEVICE_BLOCK_SIZE))
        return;
    ImageLock lock;
    for (int k = 0; k < kBandCount; ++k)
        m_Eq.ItemToBand(ItemOf(block, k), k);
    m_strName = BlockNameText(&block[OUT_NAME]);
    LoadCrossoverNode(*m_Eq.GetHpf(), &block[OUT_HPF_FREQ]);
    LoadCrossoverNode(*m_Eq.GetLpf(), &block[OUT_LPF_FREQ]);
    m_nOn = block[OUT_ON];
    m_nPolarity = block[OUT_POLARITY];
    // Values above the range are cut to its end, not rejected: a delay of 2000 is stored as 960
    // and a gain of 200 as 60.
    m_nDelay = std::min<std::uint16_t>(GetU16(&block[OUT_DELAY]), kMaxDelay);
    m_nGain = std::min<std::uint16_t>(GetU16(&block[OUT_GAIN]), kMaxGain);
    // The block has no mute field that is read here, so the mute follows from the gain and has to
    // come after it.
    m_bMuted = m_nGain == 0;
    StoreEqMode(block[OUT_EQ_MODE]);
    m_nLevel2 = block[OUT_LEVEL2];
    m_nLimitThreshold = std::min<std::uint16_t>(GetU16(&block[OUT_LIMIT_THRESHOLD]), kMaxLimitThreshold);
    m_nLimitAttack = std::min<std::uint8_t>(block[OUT_LIMIT_ATTACK], kMaxLimitAttack);
    m_nLimitRelease = std::min<std::uint8_t>(block[OUT_LIMIT_RELEASE], kMaxLimitRelease);
    for (int i = 0; i < MIX_INPUT_COUNT; ++i)
        m_Mix[std::size_t(i)] = std::min<std::uint8_t>(block[std::size_t(OUT_MIX + i)], kMaxMixLevel);
}

void CKTV_OutData::WriteToImage()
{
    ImageLock lock;
    std::span<std::uint8_t> block = Block();
    if (block.empty())
        return;
    PackBands(block, m_Eq, kBandCount);
    WriteName();
    WriteGainGroup(PACK_ONLY);
    WriteCrossover(PACK_ONLY);
    WriteLimiter(PACK_ONLY);
    // This packs the whole row of levels, the ones for the second item included, so no WriteMix2
    // call is needed.
    WriteMix(PACK_ONLY);
}

// The name is cut to the 7 characters the field holds; packing never raises a message.
FrameRequest CKTV_OutData::WriteName()
{
    ImageLock lock;
    if (std::span<std::uint8_t> block = Block(); !block.empty())
        CStringToField(&block[OUT_NAME], CHANNEL_NAME_SIZE, m_strName);
    return ItemRequest(m_nNameItem);
}

std::optional<FrameRequest> CKTV_OutData::WriteGainGroup(int bSend)
{
    ImageLock lock;
    if (std::span<std::uint8_t> block = Block(); !block.empty()) {
        block[OUT_ON] = m_nOn;
        block[OUT_POLARITY] = m_nPolarity;
        SetU16(&block[OUT_GAIN], GetGain());
        SetU16(&block[OUT_DELAY], m_nDelay);
        block[OUT_EQ_MODE] = m_nEqMode;
        block[OUT_LEVEL2] = m_nLevel2;
    }
    return Request(bSend, m_nGainItem);
}

std::optional<FrameRequest> CKTV_OutData::WriteCrossover(int bSend)
{
    ImageLock lock;
    if (std::span<std::uint8_t> block = Block(); !block.empty()) {
        WriteCrossoverNode(&block[OUT_HPF_FREQ], *m_Eq.GetHpf());
        WriteCrossoverNode(&block[OUT_LPF_FREQ], *m_Eq.GetLpf());
    }
    return Request(bSend, OUT_ITEM_CROSSOVER);
}

// Both mix items carry the whole row of levels; they differ only in the item sent.
std::optional<FrameRequest> CKTV_OutData::WriteMixRow(int bSend, int item)
{
    ImageLock lock;
    if (std::span<std::uint8_t> block = Block(); !block.empty())
        std::copy(m_Mix.begin(), m_Mix.end(), &block[OUT_MIX]);
    return Request(bSend, item);
}

std::optional<FrameRequest> CKTV_OutData::WriteMix(int bSend)
{
    return WriteMixRow(bSend, m_nMixItem);
}
std::optional<FrameRequest> CKTV_OutData::WriteMix2(int bSend)
{
    return WriteMixRow(bSend, m_nMix2Item);
}

std::optional<FrameRequest> CKTV_OutData::WriteLimiter(int bSend)
{
    ImageLock lock;
    if (std::span<std::uint8_t> block = Block(); !block.empty()) {
        SetU16(&block[OUT_LIMIT_THRESHOLD], m_nLimitThreshold);
        block[OUT_LIMIT_ATTACK] = m_nLimitAttack;
        block[OUT_LIMIT_RELEASE] = m_nLimitRelease;
    }
    return Request(bSend, m_nLimiterItem);
}

FrameRequest CKTV_OutData::WriteBand(int k, int item)
{
    ImageLock lock;
    PackBand(Block(), m_Eq, k, kBandCount);
    return ItemRequest(item);
}

void CKTV_OutData::CopyFrom(const CKTV_OutData& other)
{
    // Takes over the bands, gain and equaliser mode. Name, index, delay, limiter and mix stay
    // those of this output, and the gain mark is not set here.
    ModelLock lock(g_csModel);
    m_Eq.CopyBands(other.m_Eq);
    m_nGain = other.m_nGain;
    m_bMuted = m_nGain == 0;
    StoreEqMode(other.m_nEqMode);
    // The curve is drawn from m_Eq, so it comes after the bands and their mode have changed.
    m_Curve.UpdateCurve(m_Eq);
}

// ---- the poll ----------------------------------------------------------------------------------------

std::optional<FrameRequest> CKTV_OutData::ServeNextPending()
{
    // Each call serves one group at most, and the order of the tests is the priority. With gain
    // and limiter both marked, the first call returns the gain item and the next one the limiter.
    // The caller, CKTV_Data::ServeFirstPending, already holds g_csComm and the model mutex.
    if (m_bNamePending) {
        m_bNamePending = 0;
        return WriteName();
    }
    if (m_bGainPending) {
        m_bGainPending = 0;
        return WriteGainGroup(PACK_AND_SEND);
    }
    // No mark is cleared here because PollCrossover looks after its own. While a crossover glides
    // it stays pending, so mix, limiter and bands of this output wait until it arrives.
    if (m_Eq.PollCrossover())
        return WriteCrossover(PACK_AND_SEND);
    if (m_bMixPending) {
        m_bMixPending = 0;
        return WriteMix(PACK_AND_SEND);
    }
    if (m_bMix2Pending) {
        m_bMix2Pending = 0;
        return WriteMix2(PACK_AND_SEND);
    }
    if (m_bLimiterPending) {
        m_bLimiterPending = 0;
        return WriteLimiter(PACK_AND_SEND);
    }
    const int band = m_Eq.FirstPendingBand();
    // Nothing is left on this output; the empty result lets the caller move on to the next one.
    if (band < 0)
        return std::nullopt;
    // Band items are packed by value: the step and the pack happen under the lock.
    const BandItem bytes = m_Eq.PollBand(band);
    std::span<std::uint8_t> target = ItemOf(Block(), band);
    if (!target.empty())
        std::copy(bytes.begin(), bytes.end(), target.begin());
    return ItemRequest(m_Eq.GetItemCode(band));
}

// ---- texts ---------------------------------------------------------------------------------------------

std::string CKTV_OutData::FormatGain() const
{
    // The code counts dB above -60: 60 gives 0.0dB and 45 gives -15.0dB. A muted output shows the
    // bottom value whatever its stored gain is.
    return m_bMuted ? std::string("-60.0dB") : FormatText("%0.1fdB", m_nGain - 60.0);
}

std::string CKTV_OutData::FormatPolarity() const
{
    return m_nPolarity ? LangText("反相", "Pol-") : LangText("正相", "Pol+");
}

std::string CKTV_OutData::FormatOn() const
{
    return m_nOn ? LangText("开音", "On") : LangText("静音", "OFF");
}

// The delay is kept in samples at 48 kHz and shown in milliseconds.
std::string CKTV_OutData::FormatDelay() const
{
    return FormatText("%0.1fms", std::int16_t(m_nDelay) * g_dDelayStepMs);
}

std::string CKTV_OutData::FormatLimitThreshold() const
{
    // Steps of 0.1 dB from -30: code 0 gives -30.0dBu, 300 gives 0.0dBu and 360 gives 6.0dBu.
    return FormatText("%0.1fdBu", m_nLimitThreshold * 0.1 - 30.0);
}

std::string CKTV_OutData::FormatLimitAttack() const
{
    // Two scales joined at code 6. Codes 0 to 6 give 0.3 to 0.9 ms in steps of 0.1, and from code
    // 7 on each step is a whole millisecond, so 7 gives 1ms.
    if (m_nLimitAttack <= 6)
        return FormatText("%0.1fms", (m_nLimitAttack + 3) * 0.1);
    return FormatText("%dms", m_nLimitAttack - 6);
}

std::string CKTV_OutData::FormatLimitRelease() const
{
    // The setter stores the index unchecked, so the bound is tested here; an index past the table
    // gives an empty text.
    return m_nLimitRelease < std::size(kReleaseText) ? kReleaseText[m_nLimitRelease] : "";
}

namespace {
std::string PercentText(int off, int level)
{
    return off ? std::string("0%") : FormatText("%d%%", level);
}
}  // namespace

std::string CKTV_OutData::FormatPercentA() const
{
    return PercentText(m_Off[A], m_Legacy[A]);
}
std::string CKTV_OutData::FormatPercentB() const
{
    return PercentText(m_Off[B], m_Legacy[B]);
}
std::string CKTV_OutData::FormatPercentE() const
{
    return PercentText(m_Off[E], m_Legacy[E]);
}
std::string CKTV_OutData::FormatPercentC() const
{
    // Passes 0 for the off flag, so the text shows the stored level even while m_Off[C] is set;
    // FormatPercentD does the same.
    return PercentText(0, m_Legacy[C]);
}
std::string CKTV_OutData::FormatPercentD() const
{
    return PercentText(0, m_Legacy[D]);
}

std::string CKTV_OutData::FormatLevel() const
{
    const int code = std::int16_t(m_nLevel);
    if (code == kLevelOff)
        return LangText("关闭", "OFF");
    return FormatText("%0.1fdB", code - double(kLevelOff));
}

std::string CKTV_OutData::FormatLevel2() const
{
    // Has no off text, unlike FormatLevel: code 80 reads 0.0dB here and code 74 reads -6.0dB.
    return FormatText("%0.1fdB", m_nLevel2 - double(kLevelOff));
}

std::string CKTV_OutData::FormatBalance() const
{
    // Shows both shares, so 30 gives "30%:70%".
    return FormatText("%d%%:", m_nBalance) + FormatText("%d%%", 100 - m_nBalance);
}

std::string CKTV_OutData::FormatSwitchA() const
{
    // Reads the level, not the off flag; SetOffA keeps the two opposite.
    return m_Legacy[A] ? "ON" : "OFF";
}
std::string CKTV_OutData::FormatSwitchB() const
{
    return m_Legacy[B] ? "ON" : "OFF";
}

std::string CKTV_OutData::FormatSwitch(int bit) const
{
    // Switches are bits 0 to 4. With m_nSwitches at 5, bits 0 and 2 read On and bit 1 reads OFF; a
    // bit number outside the range also reads OFF.
    return bit >= 0 && bit <= 4 && (m_nSwitches >> bit) & 1 ? "On" : "OFF";
}

// ---- archive ------------------------------------------------------------------------------

// The archived fields in their order; the writer and the reader walk the same list.
template <class Fields>
void CKTV_OutData::ArchiveFields(Fields& f)
{
    // The order and width of these calls are the archive layout. Moving, adding or resizing one
    // makes existing archives read into the wrong fields. A field that is not listed keeps its
    // present value on reading.
    f.Text(m_strName);
    f.Byte(m_nOn);
    f.Byte(m_nPolarity);
    f.Word(m_nGain);
    f.Word(m_nDelay);
    f.Word(m_nLevel);
    f.Byte(m_Legacy[A]);
    f.Byte(m_Legacy[B]);
    f.Byte(m_Legacy[E]);
    f.Byte(m_nBalance);
    f.Byte(m_nLimitAttack);
    f.Word(m_nLimitThreshold);
    f.Byte(m_nLimitRelease);
    f.Long(m_bAllBypassed);
}

int CKTV_OutData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CFieldWriter w;
        ArchiveFields(w);
        // The bands follow the fields, and are written only when the fields went out; a failure of
        // either gives 0.
        return ar.Write(w.Bytes()) && m_Eq.Serialize(ar);
    }
    CFieldReader r(ar);
    {
        ImageLock lock;
        ArchiveFields(r);
        // The mute and these off flags are not archived, so they are rebuilt from the gain and
        // levels just read. Levels C and D are not in the list, and their flags are left alone.
        m_bMuted = m_nGain == 0;
        // Off A pairs with legacy A, as its setters pair them.
        m_Off[A] = m_Legacy[A] == 0;
        m_Off[B] = m_Legacy[B] == 0;
        m_Off[E] = m_Legacy[E] == 0;
    }
    // A failed field read returns 0 without trying to read the bands.
    return r.Ok() && m_Eq.Serialize(ar);
}

void CKTV_OutData::LoadLegacyLevels(const std::uint8_t* bytes)
{
    // The bytes come in the order A, B, E, D, with C absent. The input 1, 0, 50, 0 gives A 1, B 0,
    // E 50 and D 0, with B and D off. The caller has to supply four bytes.
    constexpr Legacy ORDER[] = {A, B, E, D};
    for (int i = 0; i < 4; ++i) {
        m_Legacy[ORDER[i]] = bytes[i];
        m_Off[ORDER[i]] = bytes[i] == 0;
    }
}
