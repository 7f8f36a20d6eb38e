// Pieces every parameter record shares: colours, value texts, the crossover bytes of a
// block, channel names, and the response curve a record hands to the graph.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "model/ColorRefType.h"
#include "model/KTVEQ.h"
#include "model/ModelLock.h"
#include "model/Point.h"
#include "model/Rect.h"
#include "model/SharedDefine.h"

// A setter's body: stores one value, then copies g_bOnline into its group's pending mark.
// The setter holds the model mutex around it.
template <class Field, class Value>
void StoreAndMark(Field& field, Value v, int& mark) REQUIRES(g_csModel);

// Texts shared by the microphone and the music input.
// The delay code: 0.1 ms steps up to 99, whole ms from 100 on.
std::string InputDelayText(int code);
std::string InputGainText(int code);            // "%d" of code - 80, then "dB"
std::string InputThresholdText(int code);       // "%0.1fdBu" of code - 120, "OFF" at 0
std::string InputLimitThresholdText(int code);  // "%0.1f" of code x 0.1 - 30
std::string InputPolarityText(int inverted);
std::string InputOnText(int on);

// A crossover node in a block: u16 device frequency, family byte, slope byte. Loading
// limits the values to their legal ranges (20..20000 Hz, family 0..2, slope 0..7) and
// leaves the node settled: target = device frequency, not pending.
void LoadCrossoverNode(CFilter& node, const std::uint8_t* bytes);
void WriteCrossoverNode(std::uint8_t* bytes, const CFilter& node);

// Band node i as a BandItem into item i of a block; nothing when the block is empty or i is
// not one of the first `bands` nodes.
void PackBand(std::span<std::uint8_t> block, const CKTVEQ& eq, int i, int bands);
// Band nodes 0..bands-1 into items 0..bands-1.
void PackBands(std::span<std::uint8_t> block, const CKTVEQ& eq, int bands);
// 1 when each of the first `count` nodes reports itself bypassed.
int AllBypassed(CKTVEQ& eq, int count);
// The channel-wide bypass switch of the first `count` nodes.
void SetNodesBypass(CKTVEQ& eq, int count, int on);

// The InputBlock groups both inputs write alike: crossover (item 10) and limiter (item 12).
void PackInputCrossover(std::span<std::uint8_t> block, CKTVEQ& eq);
void PackInputLimiter(std::span<std::uint8_t> block, int threshold, int attack, int release);

// Every node settled for a fresh connection: device frequency := target, pending := v.
void SettleNodes(CKTVEQ& eq, int v);

// A name from an 8-byte block field, cut to the 7 characters a block can carry back, so
// that packing it again never fails.
std::string BlockNameText(const std::uint8_t* field);

// The response curve of a record in graph client coordinates, one point per frequency
// of g_FreqTable.
class CRecordCurve {
public:
    // Lays the points' x out for the plot, hands the plot to the equaliser, then updates.
    void SetCurveRect(const CRect& plot, CKTVEQ& eq, bool bZeroLine = true);
    // The equaliser's summed curve into the points; the zero line follows when asked.
    void UpdateCurve(CKTVEQ& eq, bool bZeroLine = true);

    const std::array<CPoint, kCurvePointCount>& GetPoints() const { return m_Points; }
    const std::array<CPointF, kCurvePointCount>& GetPointsF() const { return m_PointsF; }
    int GetZeroLine() const { return m_nZeroLine; }
    int GetPlotHeight() const { return m_nHeight; }
    int GetPlotWidth() const { return m_nWidth; }

private:
    std::array<CPoint, kCurvePointCount> m_Points{};
    std::array<CPointF, kCurvePointCount> m_PointsF{};
    int m_nZeroLine = 0;
    int m_nHeight = 0;
    int m_nWidth = 0;
};

template <class Field, class Value>
void StoreAndMark(Field& field, Value v, int& mark)
{
    field = static_cast<Field>(v);
    mark = g_bOnline;
}
