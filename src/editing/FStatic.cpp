// The graph's object, layout, channel selection, mouse rules and change notification; the
// drawing is in FStaticDraw.cpp.
#include "editing/FStatic.h"

#include <cmath>

#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/ModelLock.h"

wxDEFINE_EVENT(EVT_EQ_CURVE_CHANGED, CControlEvent);

namespace {

// The plot inside the client area: room for the dB scale at the left and the frequency
// scale below.
constexpr int kPlotMarginRight = 10;
constexpr int kPlotMarginBottom = 20;
// How far a handle's circle reaches past the plot: half a marker, its rim and a pixel.
constexpr int kHandleReach = 8 + 3 + 1;

// The grid's frequencies: 20..100 Hz, 200..1000 Hz and 2..10 kHz in steps of a tenth of a
// decade's top.
constexpr std::array<int, CFStatic::GRID_LINE_COUNT> kGridFrequencies = {
    20,  30,  40,  50,   60,   70,   80,   90,   100,  200,  300,  400,  500,   600,
    700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000,
};

// Whether pt lies in r (right and bottom just outside).
bool Contains(const CRect& r, CPoint pt)
{
    return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}

bool IsCrossoverNode(const CFilter& node)
{
    return node.GetType() == FILTER_HIGH_PASS || node.GetType() == FILTER_LOW_PASS;
}

void ClearInteraction(CFilter& node)
{
    node.m_bMarkerHot = node.m_bLowHandleHot = node.m_bHighHandleHot = 0;
    node.m_bMarkerDragging = node.m_bLowHandleDragging = node.m_bHighHandleDragging = 0;
}

CPoint PointOf(const wxMouseEvent& event)
{
    return {event.GetX(), event.GetY()};
}

}  // namespace

CFStatic::CFStatic(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSkinControl(parent, id, pos, size),
      m_hMoveCursor(wxCURSOR_SIZING),
      m_pNotifyTimer(ControlClock().MakeTimer([this] { OnNotifyTick(); }))
{
    // A press takes the focus, so that a value typed into a box elsewhere is committed.
    SetTakesFocus(true);
    Bind(wxEVT_MOTION, &CFStatic::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &CFStatic::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CFStatic::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CFStatic::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CFStatic::OnCaptureLost, this);
    Bind(wxEVT_SET_CURSOR, &CFStatic::OnSetCursor, this);
    // The grid-only plot shows before a model is attached.
    ComputeLayout();
}

CFStatic::~CFStatic()
{
    m_pNotifyTimer->Stop();
    if (HasCapture())
        ReleaseMouse();
}

void CFStatic::AttachData(CKTV_Data* data)
{
    m_pData = data;
    m_pOutputs = data ? &data->GetOutRoute() : nullptr;
    ComputeLayout();
}

void CFStatic::ComputeLayout()
{
    const wxSize size = GetClientSize();
    m_rcClient = {0, 0, size.x, size.y};
    m_rcPlot = {m_rcClient.left + GRAPH_PLOT_LEFT, m_rcClient.top + GRAPH_PLOT_TOP, m_rcClient.right - kPlotMarginRight,
                m_rcClient.bottom - kPlotMarginBottom};
    for (int i = 0; i < GRID_LINE_COUNT; ++i)
        m_nGridX[i] = FreqToX(kGridFrequencies[i], m_rcPlot.Width()) + GRAPH_PLOT_LEFT;
    if (m_pData)
        m_pData->SetCurveRect(m_rcPlot);
    MakePlotLayers();
    m_plotBuffer = wxBitmap();
}

CFilter* CFStatic::Node(int index) const
{
    return m_pNodes && index >= 0 && index < EQ_NODE_COUNT ? m_pNodes->GetAt(index) : nullptr;
}

void CFStatic::SelectOutputChannel(int ch)
{
    CKTV_OutData* output = m_pOutputs && ch >= 0 && ch < OUTPUT_COUNT ? m_pOutputs->GetAt(ch) : nullptr;
    if (!output)
        return;
    // The old channel's last change reaches the owner while it still shows that channel.
    NotifyFinalValue();
    // A drag that a channel change cut off must not go on when the channel comes back.
    if (m_pHover)
        ClearInteraction(*m_pHover);
    m_pSource = output;
    m_pNodes = output->GetEq();
    m_pHover = nullptr;
    m_bOverHandle = 0;
    m_nChannelCode = EQ_GRAPH_CHANNEL_BASE + ch;
    m_nMode = EQ_GRAPH_OUTPUT;
    Redraw(EQ_NODE_NONE);
}

void CFStatic::SetMode(int mode)
{
    m_nMode = mode;
    Redraw(EQ_NODE_NONE);
}

void CFStatic::Redraw(int node)
{
    m_nHighlight = node;
    RenderPlot();
    // The handles at the plot's edges reach past it by up to half a handle and its rim.
    wxRect plot(m_rcPlot.left, m_rcPlot.top, m_rcPlot.Width(), m_rcPlot.Height());
    RefreshRect(plot.Inflate(kHandleReach).Intersect(wxRect(GetClientSize())), false);
}

// ---- mouse rules ----------------------------------------------------------------------------------

void CFStatic::OnMotion(wxMouseEvent& event)
{
    if (ShowsOutput())
        MoveOverOutput(PointOf(event));
    event.Skip();
}

void CFStatic::MoveOverOutput(CPoint pt)
{
    if (CFilter* hover = m_pHover) {
        if (IsCrossoverNode(*hover)) {
            MoveOverCrossover(*hover, pt);
            return;
        }
        if (MoveOverBand(*hover, pt))
            return;
    }
    SearchHandle(pt);
}

// The hovered band follows the pointer over its own handles; false when the pointer is over
// none of them and no drag holds it, so the search takes over.
bool CFStatic::MoveOverBand(CFilter& node, CPoint pt)
{
    const bool inMarker = Contains(node.GetMarkerRect(), pt);
    if (!inMarker && node.m_bMarkerDragging) {
        DragBand(node, pt, true);
        m_bOverHandle = 0;
        return true;
    }
    if (inMarker) {
        node.m_bMarkerHot = 1;
        node.m_bLowHandleHot = node.m_bHighHandleHot = 0;
        if (node.m_bMarkerDragging)
            DragBand(node, pt, false);
        m_bOverHandle = Contains(node.GetMarkerRect(), pt);
        return true;
    }
    if (node.IsGeq())
        return false;
    return MoveOverBandwidthHandle(node, pt, true) || MoveOverBandwidthHandle(node, pt, false);
}

bool CFStatic::MoveOverBandwidthHandle(CFilter& node, CPoint pt, bool left)
{
    const CRect& rect = left ? node.GetLowHandleRect() : node.GetHighHandleRect();
    int& dragging = left ? node.m_bLowHandleDragging : node.m_bHighHandleDragging;
    const bool inside = Contains(rect, pt);
    if (!inside && dragging) {
        DragBandwidth(node, pt);
        m_bOverHandle = 0;
        return true;
    }
    if (!inside)
        return false;
    node.m_bMarkerHot = 0;
    node.m_bLowHandleHot = left;
    node.m_bHighHandleHot = !left;
    // Reaching one bandwidth handle ends a drag of the other.
    (left ? node.m_bHighHandleDragging : node.m_bLowHandleDragging) = 0;
    if (dragging)
        DragBandwidth(node, pt);
    m_bOverHandle = Contains(left ? node.GetLowHandleRect() : node.GetHighHandleRect(), pt);
    return true;
}

// The crossover handles are held only while they are dragged: leaving one without a press
// lets it go.
void CFStatic::MoveOverCrossover(CFilter& node, CPoint pt)
{
    if (Contains(node.GetMarkerRect(), pt) || node.m_bMarkerDragging) {
        if (node.m_bMarkerDragging)
            DragCrossover(node, pt, !Contains(node.GetMarkerRect(), pt));
        m_bOverHandle = 1;
        return;
    }
    node.m_bMarkerHot = 0;
    m_pHover = nullptr;
    m_bOverHandle = 0;
    // Its response area and values go with it.
    Redraw(EQ_NODE_NONE);
}

// The first node whose handle holds the pointer, the lowest index winning where handles
// overlap, becomes the hovered one.
void CFStatic::SearchHandle(CPoint pt)
{
    for (int i = 0; i < EQ_NODE_COUNT; ++i) {
        CFilter* node = Node(i);
        if (!node || !Contains(node->GetMarkerRect(), pt))
            continue;
        // The node the owner is still to hear about keeps its notification.
        if (i != m_nNotifyNode)
            NotifyFinalValue();
        m_pHover = node;
        node->m_bMarkerHot = 1;
        m_nNotifyNode = i;
        Redraw(EQ_NODE_NONE);
        m_bOverHandle = 1;
        return;
    }
    m_bOverHandle = 0;
}

void CFStatic::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    if (!HasCapture())
        CaptureMouse();
    if (ShowsOutput() && m_bOverHandle && m_pHover)
        StartDrag(PointOf(event));
    event.Skip();
}

void CFStatic::StartDrag(CPoint pt)
{
    CFilter& node = *m_pHover;
    if (node.m_bMarkerHot) {
        node.m_bMarkerDragging = 1;
        node.BeginDrag(pt);
        return;
    }
    // Only a peaking band has a bandwidth to drag.
    if (node.GetType() != FILTER_PEAKING)
        return;
    if (node.m_bLowHandleHot)
        node.m_bLowHandleDragging = 1;
    else if (node.m_bHighHandleHot)
        node.m_bHighHandleDragging = 1;
    else
        return;
    node.BeginHandleDrag(pt);
}

void CFStatic::OnLeftUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    EndDrag();
    event.Skip();
}

void CFStatic::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Another window took the mouse: the drag ends as on a release.
    EndDrag();
}

// The hovered node stays hovered (its area and values stay shown) until another handle is
// found.
void CFStatic::EndDrag()
{
    if (ShowsOutput() && m_pHover) {
        CFilter& node = *m_pHover;
        if (node.m_bMarkerHot) {
            ClearInteraction(node);
            m_bOverHandle = 0;
        } else {
            if (node.m_bLowHandleHot) {
                node.m_bLowHandleHot = node.m_bLowHandleDragging = 0;
                m_bOverHandle = 0;
            }
            if (node.m_bHighHandleHot) {
                node.m_bHighHandleHot = node.m_bHighHandleDragging = 0;
                m_bOverHandle = 0;
            }
        }
    }
    NotifyFinalValue();
}

void CFStatic::OnSetCursor(wxSetCursorEvent& event)
{
    event.SetCursor(m_bOverHandle && m_hMoveCursor.IsOk() ? m_hMoveCursor : *wxSTANDARD_CURSOR);
}

// ---- drag steps ------------------------------------------------------------------------------------

void CFStatic::DragBand(CFilter& node, CPoint pt, bool alwaysRedraw)
{
    int result;
    {
        ModelLock lock(g_csModel);
        result = node.DragPoint(pt);
    }
    TakeDragResult(result);
    if (result || alwaysRedraw)
        Redraw(EQ_NODE_NONE);
}

void CFStatic::DragBandwidth(CFilter& node, CPoint pt)
{
    int result;
    {
        ModelLock lock(g_csModel);
        result = node.DragHandle(pt);
    }
    TakeDragResult(result);
    if (result)
        Redraw(EQ_NODE_NONE);
}

// A crossover moves up to the other crossover's frequency of the shown output.
void CFStatic::DragCrossover(CFilter& node, CPoint pt, bool alwaysRedraw)
{
    const bool highPass = node.GetType() == FILTER_HIGH_PASS;
    const int limit = (highPass ? m_pSource->GetLpf() : m_pSource->GetHpf())->GetFreq();
    int result;
    {
        ModelLock lock(g_csModel);
        result = node.DragCrossover(pt, limit);
    }
    TakeDragResult(result);
    if (result || alwaysRedraw)
        Redraw(EQ_NODE_NONE);
}

void CFStatic::TakeDragResult(int result)
{
    m_bDragResult = result;
    if (!result)
        return;
    m_bChanged = 1;
    // The timer runs only while a change waits for its notice, so an idle graph never wakes.
    if (!m_pNotifyTimer->IsRunning())
        m_pNotifyTimer->Start(NOTIFY_TICK_MS);
}

// ---- notification ------------------------------------------------------------------------------------

void CFStatic::OnNotifyTick()
{
    if (!m_pOwner || !m_bChanged) {
        // Nothing changed for a whole tick: the drag has paused or ended.
        m_pNotifyTimer->Stop();
        return;
    }
    m_bChanged = 0;
    PostToWindow(*m_pOwner, *this, EVT_EQ_CURVE_CHANGED, m_nNotifyNode, m_nChannelCode);
}

// Sent, not posted: the owner takes the value over before the pointer or the channel moves on.
void CFStatic::NotifyFinalValue()
{
    if (!m_pOwner || !m_bChanged)
        return;
    m_bChanged = 0;
    SendToWindow(*m_pOwner, *this, EVT_EQ_CURVE_CHANGED, m_nNotifyNode, m_nChannelCode);
}
