#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/DataDefine.h"
#include "model/Filter.h"

// One equaliser band in the device's item format: u16 device frequency, u16 gain code
// (600 = 0 dB or bypassed), u16 bandwidth index, slope byte, type byte; little-endian.
using BandItem = std::array<std::uint8_t, ITEM_SIZE>;

// The equaliser of one channel: its band nodes in band order, then the high-pass and the
// low-pass crossover node. It owns the nodes, keeps the channel's summed response as graph
// points, and packs bands into and out of the device's band items.
//
// No lock of its own: the owning record's model mutex covers the setters, the poll's step and
// pack, and the curve updates. Band items are handed out by value, so a packed item never
// changes under its reader.
class CKTVEQ {
public:
    CKTVEQ() = default;
    CKTVEQ(const CKTVEQ&) = delete;
    CKTVEQ& operator=(const CKTVEQ&) = delete;

    // Builders: called once, on an empty equaliser, when the record is set up.
    void BuildInputBands(int lastBand, int crossoverItem, int lowPassHz);
    void BuildMusicBands(int lastBand, int crossoverItem, int lowPassHz);
    void BuildEffectBands(int lastBand, int crossoverItem, int lowPassHz);
    void BuildOutputBands(int lastBand, int crossoverItem, int role, int highPassHz, int lowPassHz);

    int GetSize() const { return static_cast<int>(m_Nodes.size()); }
    // Node i, or null when the index names no node.
    CFilter* GetAt(int index);
    const CFilter* GetAt(int index) const;
    // The last two nodes are the crossover of every list the records build; debug builds
    // check that they still are.
    CFilter* GetHpf()
    {
        CFilter* node = GetAt(GetSize() - 2);
        assert(!node || node->GetType() == FILTER_HIGH_PASS);
        return node;
    }
    CFilter* GetLpf()
    {
        CFilter* node = GetAt(GetSize() - 1);
        assert(!node || node->GetType() == FILTER_LOW_PASS);
        return node;
    }
    int GetBandCount() const { return GetSize() < 2 ? 0 : GetSize() - 2; }
    std::uint8_t GetItemCode(int index) const;

    // Curve points of the summed response, in graph coordinates.
    void SetCurveRect(const CRect& plot);
    void UpdateSumCurve();
    void UpdateNodeCurve(int index);
    const std::array<CPoint, kCurvePointCount>& GetCurvePoints() const { return m_CurvePoints; }
    // The same curve with a floating y (x stays 0).
    const std::array<CPointF, kCurvePointCount>& GetCurvePointsF() const { return m_CurvePointsF; }
    int GetGraphHeight() const { return m_nGraphHeight; }
    int GetGraphWidth() const { return m_nGraphWidth; }

    // Packs band node index; an index that names no node gives an all-zero item.
    BandItem BandToItem(int index) const;
    // Unpacks an item (at least 8 bytes) into band node index, limiting every field to its
    // legal range. Returns 0, changing nothing, for a short item or an index of no node.
    int ItemToBand(std::span<const std::uint8_t> item, int index);

    // --- the poll (call with the model mutex held) ---
    // Index of the first pending band node, or -1.
    int FirstPendingBand() const;
    // One device-frequency step of band node index, then its item; the node stays pending
    // while it glides and drops its mark on the poll that sends the final frequency again.
    BandItem PollBand(int index);
    // 1 when either crossover node was pending (both read before any step); each pending one
    // takes one device-frequency step. The caller then writes the crossover item from the
    // nodes' device frequency, family and slope.
    int PollCrossover();

    void CopyBands(const CKTVEQ& source);

    // Every node's archived form in element order, no count.
    void Store(std::vector<std::uint8_t>& archive) const;
    // Fills the nodes already built; returns the bytes used, 0 (nothing changed) when data
    // is too short.
    std::size_t Load(const std::uint8_t* data, std::size_t size);
    // Every node's Serialize in element order; 0 as soon as the archive fails.
    int Serialize(CArchive& ar);

private:
    CFilter& Append();
    void BuildInputLike(const std::array<int, INPUT_BAND_COUNT>& bandFreq, int lastBand, int crossoverItem,
                        int lowPassHz);
    void AppendShortListCrossover(int type, int hz, int crossoverItem, int role, bool twelveDb);
    void AppendOutputCrossover(int type, int hz, int crossoverItem, int role);

    std::vector<std::unique_ptr<CFilter>> m_Nodes;
    std::array<CPoint, kCurvePointCount> m_CurvePoints{};
    std::array<CPointF, kCurvePointCount> m_CurvePointsF{};
    int m_nGraphHeight = 0;
    int m_nGraphWidth = 0;
};
