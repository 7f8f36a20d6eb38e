/*
 * Converts between raw parameter codes, block bytes, equaliser nodes and display texts, and builds
 * the points of a record's response curve. Loading limits each crossover value before it reaches a
 * node, while packing copies what the nodes hold into the caller's block and skips an empty one.
 * The free functions keep no state; CRecordCurve does, and needs SetCurveRect before UpdateCurve,
 * because only the former stores the plot size and the x positions.
 */
#include "model/RecordSupport.h"

#include <algorithm>

#include "model/ModelLock.h"
#include "model/SharedDefine.h"

namespace {
constexpr int kMaxFamily = 2;
}  // namespace

std::string InputDelayText(int code)
{
    // The two scales meet without a gap: 99 gives 9.9ms, 100 gives 10.0ms and 105 gives 15.0ms.
    const double ms = code <= 99 ? code * 0.1 : (code - 100) + 10.0;
    return FormatText("%0.1fms", ms);
}

std::string InputGainText(int code)
{
    return FormatText("%d", code - 80) + "dB";
}

std::string InputThresholdText(int code)
{
    return code == 0 ? std::string("OFF") : FormatText("%0.1fdBu", code - 120.0);
}

std::string InputLimitThresholdText(int code)
{
    return FormatText("%0.1f", code * 0.1 - 30.0);
}

std::string InputPolarityText(int inverted)
{
    return inverted ? LangText("反相", "Pol-") : LangText("正相", "Pol+");
}

std::string InputOnText(int on)
{
    return on ? "On" : "OFF";
}

void LoadCrossoverNode(CFilter& node, const std::uint8_t* bytes)
{
    // Block bytes may hold any 16-bit value, so a stored 0 becomes MIN_FREQ instead of reaching
    // the node.
    const int hz = std::clamp<int>(GetU16(bytes), MIN_FREQ, MAX_FREQ);
    node.SetFreq(hz, NO_MARK);
    node.SetFamily(std::min<int>(bytes[2], kMaxFamily), NO_MARK);
    node.SetSlope(std::min<int>(bytes[3], CROSSOVER_SLOPE_OFF), NO_MARK);
    node.StepDeviceFreq(0);
}

void WriteCrossoverNode(std::uint8_t* bytes, const CFilter& node)
{
    // The device frequency is packed, not the target; the two can differ while a node is pending.
    SetU16(bytes, std::uint16_t(node.GetDeviceFreq()));
    bytes[2] = node.GetFamilyByte();
    bytes[3] = node.GetSlopeByte();
}

void PackBand(std::span<std::uint8_t> block, const CKTVEQ& eq, int i, int bands)
{
    std::span<std::uint8_t> target = ItemOf(block, i);
    // The index check matters even when the item exists: items behind the bands carry other
    // groups, such as the input crossover in item 10.
    if (target.empty() || i < 0 || i >= bands)
        return;
    const BandItem item = eq.BandToItem(i);
    std::copy(item.begin(), item.end(), target.begin());
}

void PackBands(std::span<std::uint8_t> block, const CKTVEQ& eq, int bands)
{
    for (int i = 0; i < bands; ++i)
        PackBand(block, eq, i, bands);
}

int AllBypassed(CKTVEQ& eq, int count)
{
    // Starts at 1, so a count of 0 reports bypassed; after the first active node the rest are no
    // longer asked.
    int all = 1;
    for (int i = 0; i < count; ++i)
        all = all && eq.GetAt(i)->IsBypassed();
    return all;
}

void SetNodesBypass(CKTVEQ& eq, int count, int on)
{
    for (int i = 0; i < count; ++i)
        eq.GetAt(i)->SetAllBypass(on);
}

void PackInputCrossover(std::span<std::uint8_t> block, CKTVEQ& eq)
{
    if (block.empty())
        return;
    WriteCrossoverNode(&block[IN_HPF_FREQ], *eq.GetHpf());
    WriteCrossoverNode(&block[IN_LPF_FREQ], *eq.GetLpf());
}

void PackInputLimiter(std::span<std::uint8_t> block, int threshold, int attack, int release)
{
    if (block.empty())
        return;
    SetU16(&block[IN_LIMIT_THRESHOLD], std::uint16_t(threshold));
    // The casts keep the low byte only, so attack and release must arrive within 0..255; 256 would
    // be stored as 0.
    block[IN_LIMIT_ATTACK] = std::uint8_t(attack);
    block[IN_LIMIT_RELEASE] = std::uint8_t(release);
}

void SettleNodes(CKTVEQ& eq, int v)
{
    for (int i = 0; i < eq.GetSize(); ++i) {
        CFilter& node = *eq.GetAt(i);
        // Target first, then the step: with no distance left to cover, the step just leaves v as
        // the pending mark.
        node.SetDeviceFreq(node.GetFreq());
        node.StepDeviceFreq(v);
    }
}

std::string BlockNameText(const std::uint8_t* field)
{
    std::uint8_t cut[CHANNEL_NAME_SIZE];
    // The round trip through the packing routine makes the cut: "ABCDEFGH" comes back as
    // "ABCDEFG".
    CStringToField(cut, CHANNEL_NAME_SIZE, FieldToCStringFull(field, CHANNEL_NAME_SIZE));
    return FieldToCStringFull(cut, CHANNEL_NAME_SIZE);
}

void CRecordCurve::SetCurveRect(const CRect& plot, CKTVEQ& eq, bool bZeroLine)
{
    m_nHeight = plot.Height();
    m_nWidth = plot.Width();
    for (int i = 0; i < kCurvePointCount; ++i) {
        m_Points[i] = {FreqToX(g_FreqTable[i], m_nWidth) + GRAPH_PLOT_LEFT, m_nHeight / 2};
        m_PointsF[i].x = static_cast<float>(FreqToXf(g_FreqTable[i], m_nWidth) + GRAPH_PLOT_LEFT);
    }
    // The equaliser needs the new plot before UpdateCurve, which takes its y values from there.
    eq.SetCurveRect(plot);
    UpdateCurve(eq, bZeroLine);
}

void CRecordCurve::UpdateCurve(CKTVEQ& eq, bool bZeroLine)
{
    if (bZeroLine)
        m_nZeroLine = GainToY(0.0, m_nHeight) + GRAPH_PLOT_TOP;
    // The sum must be refreshed before the points are read, or the graph would get the previous
    // curve.
    eq.UpdateSumCurve();
    const auto& points = eq.GetCurvePoints();
    const auto& pointsF = eq.GetCurvePointsF();
    for (int i = 0; i < kCurvePointCount; ++i) {
        m_Points[i].y = points[i].y;
        m_PointsF[i].y = pointsF[i].y;
    }
}
