#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Point.h"
#include "model/Rect.h"

class CArchive;
class ILinkedSlider;

// Node types of an equaliser.
enum FilterType : int {
    FILTER_PEAKING = 0,
    FILTER_LOW_SHELF = 1,
    FILTER_HIGH_SHELF = 2,
    FILTER_HIGH_PASS = 3,
    FILTER_LOW_PASS = 4,
};

// The mark argument of the node setters: an edit (marked for sending while online, a
// frequency rise of an octave or more left to the poll's glide), or a value taken from an
// image or a file (set and settled, nothing marked).
constexpr int NO_MARK = 0;
constexpr int MARK_EDIT = 1;

// The band gain position of 0 dB (GetGainPos).
constexpr int GAIN_POS_FLAT = 200;

// Number of points of the frequency grid on which every response is drawn.
constexpr int kCurvePointCount = 241;

// Plot columns of the grid frequencies for one plot width; the same for every node of a plot.
using GridColumns = std::array<int, kCurvePointCount>;
GridColumns MakeGridColumns(int width);

// One node of a channel equaliser: a peaking band, a shelf, or a high-pass / low-pass crossover.
// Frequencies are in Hz, gain in dB and bandwidth in octaves; device codes appear only when the
// equaliser packs a band. The node keeps its response on the frequency grid and its geometry
// on the response graph.
//
// The node has no lock of its own: the owning record's model mutex serialises the setters
// (user-interface thread) against the poll's step and pack (communication thread).
class CFilter {
public:
    CFilter();

    // --- accessors ---
    int GetType() const { return m_nType; }
    int GetFreq() const { return m_nFreq; }
    int GetDeviceFreq() const { return m_nDeviceFreq; }
    double GetGain() const { return m_dGain; }
    double GetBandwidth() const { return m_dBandwidth; }
    int GetFamily() const { return m_nFamily; }
    int GetSlope() const { return m_nSlope; }
    int GetItemCode() const { return m_nItemCode; }
    int GetRole() const { return m_nRole; }
    int IsGeq() const { return m_bGeq; }
    int IsPending() const { return m_bPending; }
    int IsBandNode() const { return m_bBandNode; }
    int GetTag() const { return m_nTag; }
    int GetSlopeList() const { return m_nSlopeList; }
    std::uint8_t GetSlopeByte() const { return static_cast<std::uint8_t>(m_nSlope); }
    std::uint8_t GetFamilyByte() const { return static_cast<std::uint8_t>(m_nFamily); }
    std::uint8_t GetTypeByte() const { return static_cast<std::uint8_t>(m_nType); }
    std::uint8_t GetItemCodeByte() const { return static_cast<std::uint8_t>(m_nItemCode); }

    // --- derived values ---
    int GetGainPos() const;    // 0..400 in 0.1 dB steps, 200 = 0 dB (also when bypassed)
    int GetQIndex() const;     // bandwidth as an index of g_QTable
    int IsBypassed() const;    // the channel-wide bypass when set, else the own bypass
    int GetTypeIndex() const;  // 0 peaking, 1..2 low shelf, 3..4 high shelf

    // --- setters (those that change a sent value mark the node with g_bOnline) ---
    void SetFreq(int hz, int bMark);
    void SetDeviceFreq(int hz);
    void StepDeviceFreq(int flag);
    void SetGainPos(int pos);
    void SetGain(double dB);
    void SetQIndex(int index);
    void SetBandwidth(double octaves);
    void SetSlope(int code, int bMark);
    void SetFamily(int family, int bMark);
    void SetType(int type);
    void SetTypeIndex(int index);
    void SetLowShelf(int slope);
    void SetHighShelf(int slope);
    void SetBypass(int bypass);
    void SetAllBypass(int on);
    void ResetToFreq(int hz);
    void SetGeq(int geq) { m_bGeq = geq; }
    void SetSlopeList(int list) { m_nSlopeList = list; }
    void SetItemCode(int code) { m_nItemCode = code; }
    void SetRole(int role) { m_nRole = role; }
    void SetBandNode(int bandNode) { m_bBandNode = bandNode; }
    void SetTag(int tag) { m_nTag = tag; }
    void SetLinkedSlider(ILinkedSlider* slider) { m_pSlider = slider; }

    // One poll of a pending node: one device-frequency step with 0, so the node stays pending
    // while it glides and its mark drops on the poll that sends the final frequency again.
    // Returns the device frequency to send. Call it with the model mutex held.
    int PollStep();

    // --- texts ---
    std::string FormatFreq() const;
    std::string FormatGain() const;
    std::string FormatBandwidth() const;
    std::string FormatQ() const;
    std::string FormatFamily() const;
    std::string FormatShelfSlope() const;
    std::string FormatSlope() const;
    std::string FormatType() const;
    std::string MakeGraphLabel();
    const std::string& GetLabel() const { return m_strLabel; }

    void CopyFrom(const CFilter& source);

    // The archived form: type, target and device frequency (32-bit), gain (double), channel-wide
    // and own bypass (32-bit), bandwidth (double), family, slope, item code (32-bit), little-endian.
    static constexpr std::size_t kArchiveSize = 3 * 4 + 8 + 2 * 4 + 8 + 3 * 4;
    void Store(std::vector<std::uint8_t>& archive) const;
    // Reads one node from the front of data; returns the bytes used, 0 when data is too short
    // (the node is then unchanged).
    std::size_t Load(const std::uint8_t* data, std::size_t size);
    // Stores or loads the archived form by the archive's direction; 0 when the archive fails.
    int Serialize(CArchive& ar);

    // --- response (dB on the frequency grid) ---
    void Recalc();
    const std::array<double, kCurvePointCount>& GetResponse() const { return m_Response; }

    // --- graph geometry and dragging ---
    void SetGraphRect(const CRect& plot);
    // The same with the plot's grid columns computed once for all nodes.
    void SetGraphRect(const CRect& plot, const GridColumns& columns);
    void PlaceBandMarker();
    void PlaceCrossoverMarker();
    void PlaceHandles();
    void BeginDrag(CPoint point);
    void BeginHandleDrag(CPoint point);
    int DragPoint(CPoint point);
    int DragHandle(CPoint point);
    int DragCrossover(CPoint point, int limitHz);

    const CRect& GetMarkerRect() const { return m_rcMarker; }
    const CRect& GetLowHandleRect() const { return m_rcLowHandle; }
    const CRect& GetHighHandleRect() const { return m_rcHighHandle; }
    const CRect& GetLabelRect() const { return m_rcLabel; }
    // 243 points closing the node's response against the 0 dB line.
    const std::array<CPoint, kCurvePointCount + 2>& GetCurvePoints() const { return m_CurvePoints; }

    // Interaction flags: written by the response graph, all 0 at rest.
    int m_bMarkerHot = 0;
    int m_bLowHandleHot = 0;
    int m_bHighHandleHot = 0;
    int m_bMarkerDragging = 0;
    int m_bLowHandleDragging = 0;
    int m_bHighHandleDragging = 0;

private:
    bool IsCrossover() const { return m_nType == FILTER_HIGH_PASS || m_nType == FILTER_LOW_PASS; }
    void Mark();
    void BypassByGain();
    void MakeShelf(int type, int slope);
    void PlaceMarker();
    void PlaceLabelForBand();
    void PlaceLabelForCrossover();
    void SetFlat();
    void CalcPeaking();
    void CalcShelf();
    void CalcHighPass();
    void CalcLowPass();
    void UpdateCurveY();
    int CrossoverDragTarget(int f, int limitHz) const;

    std::array<double, kCurvePointCount> m_Response{};
    CPoint m_ptDragOffset;
    int m_nLowGrabOffset = 0;
    int m_nHighGrabOffset = 0;
    CRect m_rcMarker;
    CRect m_rcLowHandle;
    CRect m_rcHighHandle;
    ILinkedSlider* m_pSlider = nullptr;
    int m_nType = FILTER_PEAKING;
    int m_nFreq = 1000;
    int m_nDeviceFreq = 20;
    int m_nRole = 0;
    double m_dGain = 0.0;
    int m_bOwnBypass = 1;
    int m_bAllBypass = 0;
    int m_bSavedAllBypass = 0;
    double m_dBandwidth = 0.2;
    int m_nFamily = 2;
    int m_nSlope = 2;
    int m_nItemCode = 0;
    int m_nGraphWidth = 0;
    int m_nGraphHeight = 0;
    int m_bBandNode = 1;
    int m_bPending = 0;
    int m_nTag = -1;
    int m_nSlopeList = 0;
    int m_bGeq = 0;
    std::array<CPoint, kCurvePointCount + 2> m_CurvePoints{};
    CRect m_rcLabel;
    std::string m_strLabel;
};
