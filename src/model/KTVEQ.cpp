/*
 * Builds a channel's list of filter nodes and converts it to graph points, device items and
 * archive data. A builder appends the bands first, then the high-pass, then the low-pass, and the
 * crossover getters, the band count and the poll all rely on that order. SetCurveRect has to run
 * before the curve updates, which rewrite only y from the stored height. Changing a node does not
 * refresh the summed curve: UpdateSumCurve must be called afterwards to read the nodes' responses
 * again.
 */
#include "model/KTVEQ.h"

#include <algorithm>

#include "model/Archive.h"

namespace {

constexpr int kInputRole = 0;  // drag-limit roles of the crossover nodes
constexpr int kEffectRole = 6;

// Legal ranges of the fields of a band item; values outside them come only from a damaged
// file or device and are limited before they reach a node.
constexpr int kMaxBandType = FILTER_HIGH_SHELF;
// CFilter::CalcShelf has shapes for slope codes 0 and 1 only and draws any other code flat.
constexpr int kMaxShelfSlope = 1;

// A builder gets the index of its last band; it never goes past the band-frequency table.
int BandsToBuild(int lastBand, std::size_t tableSize)
{
    // With a table of 31 entries, a last band of 9 builds 10 bands, -1 builds none and 40 builds
    // 31.
    return std::clamp(lastBand + 1, 0, static_cast<int>(tableSize));
}

}  // namespace

CFilter& CKTVEQ::Append()
{
    // Each node has its own allocation, so a reference returned here stays valid when later
    // appends make the vector grow.
    m_Nodes.push_back(std::make_unique<CFilter>());
    return *m_Nodes.back();
}

CFilter* CKTVEQ::GetAt(int index)
{
    // The range test comes first, so the -2 and -1 that GetHpf and GetLpf pass for an empty list
    // give null.
    return index >= 0 && index < GetSize() ? m_Nodes[index].get() : nullptr;
}

const CFilter* CKTVEQ::GetAt(int index) const
{
    return index >= 0 && index < GetSize() ? m_Nodes[index].get() : nullptr;
}

std::uint8_t CKTVEQ::GetItemCode(int index) const
{
    const CFilter* node = GetAt(index);
    // Zero is also the code the builders give the first band, so it does not tell a missing node
    // from band 0.
    return node ? node->GetItemCodeByte() : 0;
}

// ---------------------------------------------------------------------------------------
// Builders

void CKTVEQ::BuildInputLike(const std::array<int, INPUT_BAND_COUNT>& bandFreq, int lastBand, int crossoverItem,
                            int lowPassHz)
{
    const int count = BandsToBuild(lastBand, bandFreq.size());
    for (int i = 0; i < count; ++i) {
        CFilter& band = Append();
        band.SetFreq(bandFreq[i], MARK_EDIT);
        band.SetItemCode(i);
        // The outermost bands are 6 dB/Oct shelves.
        if (i == 0) {
            band.SetSlope(0, MARK_EDIT);
            band.SetType(FILTER_LOW_SHELF);
        }
        // A separate test, not an else: with a single band both blocks run and the band ends as a
        // high shelf.
        if (i == count - 1) {
            band.SetSlope(0, MARK_EDIT);
            band.SetType(FILTER_HIGH_SHELF);
        }
    }
    // CFilter::Recalc draws a high-pass at MIN_FREQ flat, so this node leaves the curve unchanged
    // until its frequency is raised.
    AppendShortListCrossover(FILTER_HIGH_PASS, MIN_FREQ, crossoverItem, kInputRole, true);
    AppendShortListCrossover(FILTER_LOW_PASS, lowPassHz, crossoverItem, kInputRole, true);
}

// The inputs' and the effect's crossovers: Butterworth on the short slope list. The inputs set
// 12 dB/Oct; the effect keeps the default slope 2, which the short list does not name, so its
// crossovers draw at 24 dB/Oct and show no slope text.
void CKTVEQ::AppendShortListCrossover(int type, int hz, int crossoverItem, int role, bool twelveDb)
{
    CFilter& node = Append();
    node.SetType(type);
    node.SetBandNode(0);
    if (twelveDb)
        node.SetSlope(0, MARK_EDIT);
    node.SetFamily(2, MARK_EDIT);
    node.SetFreq(hz, MARK_EDIT);
    node.SetItemCode(crossoverItem);
    // On list 1 EffectiveSlope turns code 1 into table row 2, so code 0 draws 12 dB/Oct and code 1
    // draws 24 dB/Oct.
    node.SetSlopeList(1);
    node.SetRole(role);
}

void CKTVEQ::BuildInputBands(int lastBand, int crossoverItem, int lowPassHz)
{
    BuildInputLike(g_MicBandFreq, lastBand, crossoverItem, lowPassHz);
}

void CKTVEQ::BuildMusicBands(int lastBand, int crossoverItem, int lowPassHz)
{
    BuildInputLike(g_MusicBandFreq, lastBand, crossoverItem, lowPassHz);
}

void CKTVEQ::BuildEffectBands(int lastBand, int crossoverItem, int lowPassHz)
{
    // Unlike the inputs, the outermost bands are not made shelves; every band keeps the node's
    // default type.
    const int count = BandsToBuild(lastBand, g_EffectBandFreq.size());
    for (int i = 0; i < count; ++i) {
        CFilter& band = Append();
        band.SetFreq(g_EffectBandFreq[i], MARK_EDIT);
        band.SetItemCode(i);
    }
    AppendShortListCrossover(FILTER_HIGH_PASS, MIN_FREQ, crossoverItem, kEffectRole, false);
    AppendShortListCrossover(FILTER_LOW_PASS, lowPassHz, crossoverItem, kEffectRole, false);
}

void CKTVEQ::BuildOutputBands(int lastBand, int crossoverItem, int role, int highPassHz, int lowPassHz)
{
    const int count = BandsToBuild(lastBand, g_IsoFreq31.size());
    for (int i = 0; i < count; ++i) {
        CFilter& band = Append();
        band.SetFreq(g_IsoFreq31[i], MARK_EDIT);
        band.SetItemCode(i);
    }
    AppendOutputCrossover(FILTER_HIGH_PASS, highPassHz, crossoverItem, role);
    AppendOutputCrossover(FILTER_LOW_PASS, lowPassHz, crossoverItem, role);
}

void CKTVEQ::AppendOutputCrossover(int type, int hz, int crossoverItem, int role)
{
    CFilter& node = Append();
    node.SetType(type);
    node.SetBandNode(0);
    // Set without the edit mark, unlike the bands and the short-list crossovers. Family, slope and
    // slope list stay at the node's defaults.
    node.SetFreq(hz, NO_MARK);
    node.SetItemCode(crossoverItem);
    node.SetRole(role);
}

// ---------------------------------------------------------------------------------------
// Curves

void CKTVEQ::SetCurveRect(const CRect& plot)
{
    m_nGraphHeight = plot.Height();
    m_nGraphWidth = plot.Width();
    const GridColumns columns = MakeGridColumns(m_nGraphWidth);
    // This is the only place x is set; y is a level placeholder until a curve update runs.
    for (int i = 0; i < kCurvePointCount; ++i)
        m_CurvePoints[i] = {columns[i] + GRAPH_PLOT_LEFT, m_nGraphHeight / 2};
    for (auto& node : m_Nodes)
        node->SetGraphRect(plot, columns);
}

// The sum is not limited: beyond +-20 dB it maps above or below the plot.
void CKTVEQ::UpdateSumCurve()
{
    // Responses are in dB, so adding them multiplies the gains: nodes at +6 and -2 dB give +4 dB.
    // A bypassed band adds 0.
    std::array<double, kCurvePointCount> sum{};
    for (const auto& node : m_Nodes) {
        const auto& response = node->GetResponse();
        for (int i = 0; i < kCurvePointCount; ++i)
            sum[i] += response[i];
    }
    for (int i = 0; i < kCurvePointCount; ++i) {
        m_CurvePoints[i].y = GainToY(sum[i], m_nGraphHeight) + GRAPH_PLOT_TOP;
        m_CurvePointsF[i].y = static_cast<float>(GainToYf(sum[i], m_nGraphHeight) + GRAPH_PLOT_TOP);
    }
}

void CKTVEQ::UpdateNodeCurve(int index)
{
    const CFilter* node = GetAt(index);
    if (!node)
        return;
    // Overwrites the same integer points that hold the sum, so the summed curve is gone until
    // UpdateSumCurve runs again; the floating points keep the sum.
    const auto& response = node->GetResponse();
    for (int i = 0; i < kCurvePointCount; ++i)
        m_CurvePoints[i].y = GainToY(response[i], m_nGraphHeight) + GRAPH_PLOT_TOP;
}

// ---------------------------------------------------------------------------------------
// Band items

BandItem CKTVEQ::BandToItem(int index) const
{
    BandItem item{};
    const CFilter* node = GetAt(index);
    if (!node)
        return item;
    // A bypassed band packs as flat, so its own gain position cannot be recovered from the item.
    // Otherwise position 0 packs as MIN_GAIN_CODE, and ItemToBand subtracts the same offset.
    const int gainCode = node->IsBypassed() ? BAND_GAIN_FLAT : node->GetGainPos() + MIN_GAIN_CODE;
    SetU16(&item[BAND_FREQ], static_cast<std::uint16_t>(node->GetDeviceFreq()));
    SetU16(&item[BAND_GAIN], static_cast<std::uint16_t>(gainCode));
    SetU16(&item[BAND_Q], static_cast<std::uint16_t>(node->GetQIndex()));
    item[BAND_SLOPE] = node->GetSlopeByte();
    item[BAND_TYPE] = node->GetTypeByte();
    return item;
}

int CKTVEQ::ItemToBand(std::span<const std::uint8_t> item, int index)
{
    CFilter* node = GetAt(index);
    // Checked before any field is read or set, so a rejected item leaves the node untouched.
    if (!node || item.size() < ITEM_SIZE)
        return 0;
    const int freq = std::clamp<int>(GetU16(&item[BAND_FREQ]), MIN_FREQ, MAX_FREQ);
    const int gainCode = std::clamp<int>(GetU16(&item[BAND_GAIN]), MIN_GAIN_CODE, MAX_GAIN_CODE);
    const int qIndex = std::min<int>(GetU16(&item[BAND_Q]), MAX_Q_INDEX);
    const int type = std::min<int>(item[BAND_TYPE], kMaxBandType);
    // Only a shelf reads its slope; a peaking band carries the byte through unchanged.
    int slope = item[BAND_SLOPE];
    // Tests the limited type: a type byte above the high shelf's has already become a high shelf,
    // so its slope is limited too. A shelf slope byte of 5 becomes 1.
    if (type == FILTER_LOW_SHELF || type == FILTER_HIGH_SHELF)
        slope = std::min(slope, kMaxShelfSlope);

    node->SetGainPos(gainCode - MIN_GAIN_CODE);
    node->SetQIndex(qIndex);
    node->SetSlope(slope, MARK_EDIT);
    node->SetType(type);
    node->SetFreq(freq, MARK_EDIT);
    node->StepDeviceFreq(0);
    return 1;
}

// ---------------------------------------------------------------------------------------
// The poll

int CKTVEQ::FirstPendingBand() const
{
    // The lowest pending band wins, so a gliding band holds back those above it until its mark
    // drops. Crossover nodes are left to PollCrossover.
    for (int i = 0; i < GetBandCount(); ++i)
        if (m_Nodes[i]->IsPending())
            return i;
    return -1;
}

BandItem CKTVEQ::PollBand(int index)
{
    // The step comes before packing, so the item carries the frequency just reached.
    if (CFilter* node = GetAt(index))
        node->PollStep();
    return BandToItem(index);
}

int CKTVEQ::PollCrossover()
{
    CFilter* hpf = GetHpf();
    CFilter* lpf = GetLpf();
    if (!hpf || !lpf)
        return 0;
    // PollStep can drop the mark, so testing afterwards would miss the poll that sends the final
    // frequency.
    const int hpfPending = hpf->IsPending();
    const int lpfPending = lpf->IsPending();
    if (hpfPending)
        hpf->PollStep();
    if (lpfPending)
        lpf->PollStep();
    return hpfPending || lpfPending;
}

// ---------------------------------------------------------------------------------------
// Copy and archive

void CKTVEQ::CopyBands(const CKTVEQ& source)
{
    // Nodes pair by index, so crossover meets crossover only when both lists have the same number
    // of bands.
    const int count = std::min(GetSize(), source.GetSize());
    for (int i = 0; i < count; ++i)
        m_Nodes[i]->CopyFrom(*source.m_Nodes[i]);
}

void CKTVEQ::Store(std::vector<std::uint8_t>& archive) const
{
    for (const auto& node : m_Nodes)
        node->Store(archive);
}

std::size_t CKTVEQ::Load(const std::uint8_t* data, std::size_t size)
{
    // The whole length is checked before the first node is filled, so a short block cannot leave
    // the list half loaded. An empty list also returns 0.
    const std::size_t needed = m_Nodes.size() * CFilter::kArchiveSize;
    if (size < needed)
        return 0;
    for (std::size_t i = 0; i < m_Nodes.size(); ++i)
        m_Nodes[i]->Load(data + i * CFilter::kArchiveSize, CFilter::kArchiveSize);
    return needed;
}

int CKTVEQ::Serialize(CArchive& ar)
{
    // Nodes handled before a failure are not rolled back, unlike Load, which refuses short data at
    // the start.
    for (auto& node : m_Nodes)
        if (!node->Serialize(ar))
            return 0;
    return 1;
}
