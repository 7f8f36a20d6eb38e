// Where an equaliser node appears on the response graph (marker, bandwidth handles, label,
// filled curve) and how a mouse drag there becomes a frequency, a gain or a bandwidth.
// Everything is in the graph's client coordinates: the plot's top-left corner is at (35, 10).
#include <algorithm>
#include <cmath>

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/LinkedSlider.h"

namespace {

constexpr int kMarkerSize = 16;
constexpr int kHalfMarker = 8;
constexpr double kHighPassMarkerGain = -12.0;
constexpr double kLowPassMarkerGain = -15.0;
constexpr int kFirstBandKeptInside = 9;  // bands from this item code on stay inside the left edge

CRect ToClient(int left, int top, int right, int bottom)
{
    return {left + GRAPH_PLOT_LEFT, top + GRAPH_PLOT_TOP, right + GRAPH_PLOT_LEFT, bottom + GRAPH_PLOT_TOP};
}

}  // namespace

GridColumns MakeGridColumns(int width)
{
    GridColumns columns;
    for (int i = 0; i < kCurvePointCount; ++i)
        columns[i] = FreqToX(g_FreqTable[i], width);
    return columns;
}

void CFilter::SetGraphRect(const CRect& plot)
{
    SetGraphRect(plot, MakeGridColumns(plot.Width()));
}

void CFilter::SetGraphRect(const CRect& plot, const GridColumns& columns)
{
    m_nGraphHeight = plot.Height();
    m_nGraphWidth = plot.Width();
    PlaceMarker();
    const int zeroY = GainToY(0.0, m_nGraphHeight) + GRAPH_PLOT_TOP;
    m_CurvePoints.front() = {GRAPH_PLOT_LEFT, zeroY};
    m_CurvePoints.back() = {m_nGraphWidth + GRAPH_PLOT_LEFT, zeroY};
    for (int i = 0; i < kCurvePointCount; ++i)
        m_CurvePoints[i + 1].x = columns[i] + GRAPH_PLOT_LEFT;
    Recalc();
}

void CFilter::PlaceBandMarker()
{
    const int W = m_nGraphWidth, H = m_nGraphHeight;
    int left = FreqToX(m_nFreq, W) - kHalfMarker;
    int top = GainToY(IsBypassed() ? 0.0 : m_dGain, H) - kHalfMarker;
    left = std::max(left, -kHalfMarker);
    if (top <= 0)
        top = 0;
    if (m_nItemCode >= kFirstBandKeptInside && left <= 0)
        left = 0;
    int right = left + kMarkerSize, bottom = top + kMarkerSize;
    if (right > W) {
        right = W;
        left = W - kMarkerSize;
    }
    if (bottom > H) {
        bottom = H;
        top = H - kMarkerSize;
    }
    m_rcMarker = ToClient(left, top, right, bottom);
    PlaceLabelForBand();
    PlaceHandles();
}

void CFilter::PlaceLabelForBand()
{
    // How far right of the marker a label may start before it is pushed back inside the
    // plot, how wide it is when pushed, and how far it reaches past the marker otherwise.
    struct LabelShape {
        int reach, pushedWidth, extent;
    };
    LabelShape shape;
    switch (m_nType) {
    case FILTER_PEAKING: shape = {200, 200, 210}; break;
    case FILTER_LOW_SHELF:
    case FILTER_HIGH_SHELF: shape = {110, 116, 90}; break;
    default: return;
    }
    const CRect& m = m_rcMarker;
    const int plotRight = m_nGraphWidth + GRAPH_PLOT_LEFT;
    m_rcLabel.top = m.top + 25;
    m_rcLabel.bottom = m.bottom + 25;
    if (m.right + shape.reach > plotRight) {
        m_rcLabel.right = plotRight;
        m_rcLabel.left = plotRight - shape.pushedWidth;
    } else {
        m_rcLabel.left = m.left;
        m_rcLabel.right = m.right + shape.extent;
    }
    // A marker near the bottom of the plot gets its label above it.
    if (m.bottom >= m_nGraphHeight - 15) {
        m_rcLabel.top = m.top - 25;
        m_rcLabel.bottom = m.bottom - 25;
    }
}

void CFilter::PlaceCrossoverMarker()
{
    const int W = m_nGraphWidth, H = m_nGraphHeight;
    const bool highPass = m_nType == FILTER_HIGH_PASS;
    int left = std::max(FreqToX(m_nFreq, W) - kHalfMarker, -kHalfMarker);
    const int top = GainToY(highPass ? kHighPassMarkerGain : kLowPassMarkerGain, H);
    int right = left + kMarkerSize;
    const int bottom = top + kMarkerSize;
    // A crossover marker may reach half its width past the plot's right edge.
    if (right > W + kHalfMarker) {
        right = W + kHalfMarker;
        left = right - kMarkerSize;
    }
    m_rcMarker = ToClient(left, top, right, bottom);
    PlaceLabelForCrossover();
}

void CFilter::PlaceLabelForCrossover()
{
    const CRect& m = m_rcMarker;
    const int plotRight = m_nGraphWidth + GRAPH_PLOT_LEFT;
    if (m_nType == FILTER_HIGH_PASS) {
        m_rcLabel.top = m.top + 15;
        m_rcLabel.bottom = m.bottom + 25;
    } else {
        m_rcLabel.top = m.top - 15;
        m_rcLabel.bottom = m.bottom + 20;
    }
    if (m.right + 50 > plotRight) {
        m_rcLabel.right = plotRight;
        m_rcLabel.left = plotRight - 66;
    } else {
        m_rcLabel.left = m.left;
        m_rcLabel.right = m.right + 50;
    }
}

// The handles sit on the 0 dB side of the marker, just outside the band edges, which lie one
// bandwidth either side of the centre frequency.
void CFilter::PlaceHandles()
{
    const int W = m_nGraphWidth;
    const int cy = m_rcMarker.CenterPoint().y + (m_dGain >= 0.0 ? 10 : -10);
    const double edge = std::pow(2.0, m_dBandwidth);
    const int highX = FreqToX(m_nFreq * edge, W) + 45;
    m_rcHighHandle = {highX - 6, cy - 6, highX + 7, cy + 6};
    const int lowX = FreqToX(m_nFreq / edge, W) + 25;
    m_rcLowHandle = {lowX - 7, cy - 6, lowX + 6, cy + 6};
}

void CFilter::BeginDrag(CPoint point)
{
    m_ptDragOffset = point - m_rcMarker.CenterPoint();
}

void CFilter::BeginHandleDrag(CPoint point)
{
    if (m_bLowHandleDragging)
        m_nLowGrabOffset = point.x - m_rcLowHandle.right;
    else if (m_bHighHandleDragging)
        m_nHighGrabOffset = point.x - m_rcHighHandle.left;
}

int CFilter::DragPoint(CPoint point)
{
    if (IsCrossover())
        return 0;
    const int W = m_nGraphWidth, H = m_nGraphHeight;
    const CPoint p = point - m_ptDragOffset;
    const int x = std::clamp(p.x - GRAPH_PLOT_LEFT, 0, W);
    const int y = std::clamp(p.y - GRAPH_PLOT_TOP, 0, H);
    const int oldFreq = m_nFreq;
    const int oldGainPos = GetGainPos();

    if (!m_bGeq)
        m_nFreq = XToFreq(x, W);
    // The graph moves the gain in whole dB.
    m_dGain = std::clamp(std::trunc(YToGain(y, H)), -20.0, 20.0);
    BypassByGain();
    // At the plot's top edge every move counts, so the pointer held above the plot keeps +20 dB.
    const int changed = m_nFreq != oldFreq || GetGainPos() != oldGainPos || y == 0;
    if (changed)
        SetFreq(m_nFreq, MARK_EDIT);
    if (m_nType == FILTER_LOW_SHELF && m_nFreq > SHELF_LIMIT_HZ)
        SetFreq(SHELF_LIMIT_HZ, MARK_EDIT);
    if (m_nType == FILTER_HIGH_SHELF && m_nFreq < SHELF_LIMIT_HZ)
        SetFreq(SHELF_LIMIT_HZ, MARK_EDIT);
    m_dGain = GetGainPos() * 0.1 - 20.0;
    if (m_pSlider)
        m_pSlider->SetPos(GetGainPos());
    PlaceBandMarker();
    Recalc();
    return changed;
}

int CFilter::DragHandle(CPoint point)
{
    const int x = point.x - GRAPH_PLOT_LEFT;
    double bandwidth;
    if (m_bLowHandleDragging)
        bandwidth = std::log10(static_cast<double>(m_nFreq) / XToFreq(x, m_nGraphWidth)) / std::log10(2.0);
    else if (m_bHighHandleDragging)
        bandwidth = std::log10(static_cast<double>(XToFreq(x, m_nGraphWidth)) / m_nFreq) / std::log10(2.0);
    else
        return 1;
    m_dBandwidth = std::clamp(bandwidth, 0.05, 3.0);
    SetQIndex(GetQIndex());  // snaps to the index step, moves the handles, marks
    return 1;
}

int CFilter::CrossoverDragTarget(int f, int limitHz) const
{
    const bool highPass = m_nType == FILTER_HIGH_PASS;
    switch (m_nRole) {
    case 6:  // the effect keeps its crossovers apart: high-pass up to 1 kHz, low-pass from 5 kHz
        if (highPass)
            return f > limitHz ? limitHz : std::min(f, 1000);
        return f < limitHz ? limitHz : std::max(f, 5000);
    case 9:  // the high-pass passes its limit only to go to the very top of the range
        if (highPass)
            return f > limitHz ? (f == MAX_FREQ ? MAX_FREQ : limitHz) : f;
        return std::max(f, limitHz);
    default:  // roles 0, 7 and 8
        return highPass ? std::min(f, limitHz) : std::max(f, limitHz);
    }
}

int CFilter::DragCrossover(CPoint point, int limitHz)
{
    const CPoint p = point - m_ptDragOffset;
    int x = p.x - GRAPH_PLOT_LEFT;
    const bool leftEdgeSwitchesOff = m_nRole == 0 || m_nRole == 6 || m_nRole == 7;
    if (leftEdgeSwitchesOff && x <= 0) {
        x = 0;
        if (m_nType == FILTER_HIGH_PASS) {
            SetFreq(MIN_FREQ, MARK_EDIT);
            return 1;
        }
    }
    x = std::min(x, m_nGraphWidth);
    const int f = XToFreq(x, m_nGraphWidth);
    if (f == m_nFreq)
        return 0;
    if (!IsCrossover())
        return 0;
    SetFreq(CrossoverDragTarget(f, limitHz), MARK_EDIT);
    return 1;
}
