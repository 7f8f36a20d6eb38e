#pragma once
// The equaliser response graph of the main form (control 1000): over a logarithmic axis of
// 20 Hz .. 20 kHz and a gain axis of +20 .. -20 dB it plots the current output's summed
// response in that output's colour, the other outputs whose curve is switched on
// (g_bCurveVisible) in grey, a handle per band and for the high-pass ("Hi") and low-pass
// ("Lo") filter, the bandwidth handles of the hovered peaking band, and the response area
// and values of the hovered or highlighted node.
//
// The plot is rendered into a back buffer by Redraw, which then invalidates it; the paint
// handler (Render) draws the frame and the axis labels over the parent's picture and shows
// the buffer. Dragging a handle edits the node of the model at once and redraws; the owner
// learns which node changed through EVT_EQ_CURVE_CHANGED, at most once per 50 ms tick of the
// control clock, and always with the last value of a drag: on release, before another node
// is taken up, and before the graph moves to another channel (that one sent at once, with
// the old channel's code, so the owner still has the old channel in hand).
//
// User-interface thread only. Drags change the nodes under the model mutex, since the
// communication thread's poll steps and packs the same nodes.

#include <array>
#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/graphics.h>

#include "controls/ControlClock.h"
#include "controls/ControlEvents.h"
#include "controls/SkinControl.h"
#include "controls/TextCache.h"
#include "model/Rect.h"

class CFilter;
class CKTVEQ;
class CKTV_Data;
class CKTV_OutData;
class CKTV_OutRoute;

// The graph's change notification: wParam = EqNodeIndex 0..32 (a band, 31 the high-pass,
// 32 the low-pass node), lParam = EqGraphChannelCode (768 + the output). Posted to the owner
// at the notification tick; sent when a drag's final value must arrive before anything else.
constexpr unsigned WM_EQ_CURVE_CHANGED = CONTROL_MESSAGE_BASE + 100;
wxDECLARE_EVENT(EVT_EQ_CURVE_CHANGED, CControlEvent);

// An index of a node in an output's equaliser.
constexpr int EQ_NODE_NONE = -1;
constexpr int EQ_NODE_HPF = 31;
constexpr int EQ_NODE_LPF = 32;
constexpr int EQ_NODE_COUNT = 33;

// What the graph shows.
constexpr int EQ_GRAPH_GRID_ONLY = 0;  // no channel selected yet
constexpr int EQ_GRAPH_OUTPUT = 4;     // an output channel

// The channel code of output ch: 768 + ch.
constexpr int EQ_GRAPH_CHANNEL_BASE = 768;

class CFStatic : public CSkinControl {
public:
    static constexpr int GRID_LINE_COUNT = 27;
    static constexpr int NOTIFY_TICK_MS = 50;

    CFStatic(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    ~CFStatic() override;

    // The window that receives EVT_EQ_CURVE_CHANGED.
    void SetOwner(wxWindow* owner) { m_pOwner = owner; }
    // The model; lays the plot out for it (ComputeLayout).
    void AttachData(CKTV_Data* data);
    // The plot rectangle and grid columns, handed to the model; starts the notification tick.
    void ComputeLayout();
    // Shows output ch (0..7) in the output mode; another value changes nothing.
    void SelectOutputChannel(int ch);
    void SetMode(int mode);
    // Renders the plot with node highlighted (EQ_NODE_NONE: the hovered node) into the back
    // buffer and has it shown at the next paint.
    void Redraw(int node);

    void Render(wxDC& dc) override;
    // A press gives the graph the focus; Tab passes it by.
    bool AcceptsFocusFromKeyboard() const override { return false; }

    // --- state, for the view and the tests ---
    const CRect& GetPlotRect() const { return m_rcPlot; }
    const std::array<int, GRID_LINE_COUNT>& GetGridColumns() const { return m_nGridX; }
    int GetMode() const { return m_nMode; }
    int GetChannelCode() const { return m_nChannelCode; }
    int GetHighlight() const { return m_nHighlight; }
    const CFilter* GetHover() const { return m_pHover; }
    bool IsOverHandle() const { return m_bOverHandle != 0; }
    // The plot as last rendered (plot-sized; its (0, 0) is the plot's top-left corner).
    const wxBitmap& GetPlotBuffer() const { return m_plotBuffer; }

protected:
    bool ShowsFocusMark() const override { return true; }

private:
    // --- drawing (FStaticDraw.cpp) ---
    void RenderPlot();
    void MakePlotLayers();
    void DrawFrame(wxDC& dc);
    void DrawAxisLabels(wxDC& dc);
    void DrawGridOnly(wxGraphicsContext& gc);
    void DrawOutputMode(wxGraphicsContext& gc);
    void DrawHighlightArea(wxGraphicsContext& gc, const CFilter& node);
    void DrawVisibleCurves(wxGraphicsContext& gc);
    void DrawOutputCurve(wxGraphicsContext& gc, CKTV_OutData& output, const wxColour& colour);
    void DrawHandles(wxGraphicsContext& gc);
    int HandleTextAlignment(const CFilter& node) const;
    wxPoint HandleSpriteOrigin(const CFilter& node) const;
    void DrawHandlesOverEdges(wxDC& dc);
    const wxGraphicsBitmap& HandleSprite(int index, int alignment, wxGraphicsContext& gc);
    void DrawBandwidthHandles(wxGraphicsContext& gc, const CFilter& node);
    void DrawNodeLabel(wxGraphicsContext& gc, CFilter& node);
    CFilter* HighlightedNode() const;

    // --- mouse rules ---
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void MoveOverOutput(CPoint pt);
    bool MoveOverBand(CFilter& node, CPoint pt);
    bool MoveOverBandwidthHandle(CFilter& node, CPoint pt, bool left);
    void MoveOverCrossover(CFilter& node, CPoint pt);
    void SearchHandle(CPoint pt);
    void StartDrag(CPoint pt);
    void EndDrag();
    void DragBand(CFilter& node, CPoint pt, bool alwaysRedraw);
    void DragBandwidth(CFilter& node, CPoint pt);
    void DragCrossover(CFilter& node, CPoint pt, bool alwaysRedraw);
    void TakeDragResult(int result);

    // --- notification ---
    void OnNotifyTick();
    void NotifyFinalValue();

    bool ShowsOutput() const { return m_nMode == EQ_GRAPH_OUTPUT && m_pNodes; }
    CFilter* Node(int index) const;

    wxWindow* m_pOwner = nullptr;
    CKTV_Data* m_pData = nullptr;
    CKTV_OutRoute* m_pOutputs = nullptr;
    CKTV_OutData* m_pSource = nullptr;
    CKTVEQ* m_pNodes = nullptr;
    CFilter* m_pHover = nullptr;
    wxCursor m_hMoveCursor;  // over a handle; the arrow elsewhere, or when it cannot be made
    std::array<int, GRID_LINE_COUNT> m_nGridX{};
    CRect m_rcClient;
    CRect m_rcPlot;
    int m_bOverHandle = 0;
    int m_bDragResult = 0;
    int m_bChanged = 0;
    int m_nNotifyNode = EQ_NODE_NONE;
    int m_nHighlight = EQ_NODE_NONE;
    int m_nMode = EQ_GRAPH_GRID_ONLY;
    int m_nChannelCode = 0;
    wxBitmap m_plotBuffer;
    static constexpr std::size_t AXIS_LABELS = 14;
    std::array<CTextCache, AXIS_LABELS> m_axisLabels;
    // What every output-mode redraw starts from and lays over the highlight: made once per
    // layout, plot-sized, ready for the graphics context.
    wxGraphicsBitmap m_outputBase;  // plot fill, dotted outline, watermark
    wxGraphicsBitmap m_outputGrid;  // the dotted grid, transparent between its lines
    CRect m_rcLayers;               // the plot rectangle the layers were made for
    // The handles, circle and number, by node and number alignment, made on first use.
    std::map<int, wxGraphicsBitmap> m_handleSprites;
    std::unique_ptr<IControlTimer> m_pNotifyTimer;
};
