// The graph's drawing: the frame and axis labels of a paint, and the plot that Redraw
// renders into the back buffer. The plot is drawn in client coordinates through a
// translated graphics context, anti-aliased; the fill, the watermark and the dotted grid are
// made once per layout as plot-sized layers, so a redraw during a drag only lays them down
// and draws what moves.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "editing/FStatic.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "res/Art.h"
#include "res/GraphArt.h"
#include "res/SharedObjects.h"

namespace {

// Colours of the graph.
const wxColour kFrameFill(14, 9, 41);
const wxColour kFrameOutline(28, 28, 30);
const wxColour kAxisText(100, 100, 100);
const wxColour kPlotFill(14, 9, 41);
const wxColour kGridDot(194, 217, 255);
const wxColour kGridGap(28, 28, 30);
const wxColour kHighlightArea(68, 86, 98);
const wxColour kOtherCurve(83, 83, 83);
const wxColour kHandleFill(216, 36, 45);
const wxColour kHandleOutline(62, 62, 65);
const wxColour kHandleText(255, 255, 255);
const wxColour kGridOnlyFill(0, 0, 0);
const wxColour kGridOnlyOutline(255, 0, 0);
const wxColour kGridOnlyLine(21, 100, 21);

constexpr int kWatermarkLeft = 220;  // client coordinates
constexpr int kWatermarkTop = 15;
constexpr double kCurvePen = 2.0;
constexpr int kGridOnlyOutlinePen = 10;
// How a handle's number sits in it.
enum HandleNumberPlace { TEXT_CENTRED, TEXT_LEFT, TEXT_RIGHT, TEXT_ALIGNMENTS };
constexpr int kHandleSize = 16;
constexpr int kHandleWiden = 3;
constexpr int kSpriteMargin = kHandleWiden + 1;
constexpr int kSpriteSize = kHandleSize + 2 * kSpriteMargin;
// Where the circle lies in its sprite, and its size.
constexpr int kCircleInSprite = kSpriteMargin - kHandleWiden;
constexpr int kCircleSize = kHandleSize + 2 * kHandleWiden;
constexpr int kHandleFontPixels = 12;  // Arial 9 pt at 96 dpi
constexpr int kAxisFontPixels = 11;
constexpr int kFrameCornerRadius = 4;  // an 8 x 8 corner ellipse
constexpr int kDbLabelX = 6;
constexpr int kLabelBackingAlpha = 210;
constexpr double kLabelBackingCorner = 3;
constexpr int kOutputRows = 8;
constexpr int kGridOnlyRows = 12;
constexpr int kGridOnlyRowsDrawn = 8;

wxFont HandleFont()
{
    static const wxFont font = FontOfHeight(kHandleFontPixels);
    return font;
}

wxFont AxisFont()
{
    static const wxFont font = FontOfHeight(kAxisFontPixels);
    return font;
}

wxColour ColourOfArgb(std::uint32_t argb)
{
    return wxColour((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, (argb >> 24) & 0xFF);
}

// A plot-sized picture with alpha, transparent until drawn on.
wxImage ClearLayer(int width, int height)
{
    wxImage image(width, height);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), width * height, 0);
    return image;
}

void PutPixel(wxImage& image, int x, int y, const wxColour& colour)
{
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return;
    image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
    image.SetAlpha(x, y, 255);
}

// A dotted line as a cosmetic dotted pen draws it: dots and gaps one pixel each, the gaps in
// their own colour.
void DottedRow(wxImage& image, int y, int x0, int x1)
{
    for (int x = x0; x < x1; ++x)
        PutPixel(image, x, y, (x - x0) % 2 ? kGridGap : kGridDot);
}

void DottedColumn(wxImage& image, int x, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        PutPixel(image, x, y, (y - y0) % 2 ? kGridGap : kGridDot);
}

// A one-pixel line through the centres of the pixels it names.
void PixelLine(wxGraphicsContext& gc, double x0, double y0, double x1, double y1)
{
    gc.StrokeLine(x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5);
}

}  // namespace

// ---- layers ------------------------------------------------------------------------------------------

void CFStatic::MakePlotLayers()
{
    // The layers show nothing of the model: attaching one (as start-up does right after
    // making the graph) leaves those of the same plot rectangle as they are.
    if (!m_outputBase.IsNull() && m_rcPlot == m_rcLayers)
        return;
    m_rcLayers = m_rcPlot;
    const int w = m_rcPlot.Width(), h = m_rcPlot.Height();
    m_outputBase = m_outputGrid = wxGraphicsBitmap();
    if (w <= 0 || h <= 0)
        return;
    wxGraphicsRenderer& renderer = *wxGraphicsRenderer::GetDefaultRenderer();
    wxImage base(w, h);
    base.SetRGB(wxRect(0, 0, w, h), kPlotFill.Red(), kPlotFill.Green(), kPlotFill.Blue());
    base.InitAlpha();
    std::fill_n(base.GetAlpha(), w * h, 255);
    DottedRow(base, 0, 0, w);
    DottedRow(base, h - 1, 0, w);
    DottedColumn(base, 0, 0, h);
    DottedColumn(base, w - 1, 0, h);
    // The watermark is copied as it is, cut at the plot's edges.
    const wxBitmap watermark = ArtBitmap(IDB_GRAPH_WATERMARK);
    if (watermark.IsOk()) {
        const wxImage mark = watermark.ConvertToImage();
        base.Paste(mark, kWatermarkLeft - m_rcPlot.left, kWatermarkTop - m_rcPlot.top, wxIMAGE_ALPHA_BLEND_COMPOSE);
    }
    m_outputBase = renderer.CreateBitmapFromImage(base);

    wxImage grid = ClearLayer(w, h);
    for (int i = 1; i < GRID_LINE_COUNT; ++i)
        DottedColumn(grid, m_nGridX[i] - m_rcPlot.left, 0, h);
    for (int k = 1; k <= kOutputRows; ++k)
        DottedRow(grid, static_cast<int>(std::floor(h / double(kOutputRows) * k)), 0, w);
    m_outputGrid = renderer.CreateBitmapFromImage(grid);
}

// ---- the plot ----------------------------------------------------------------------------------------

void CFStatic::RenderPlot()
{
    const int w = m_rcPlot.Width(), h = m_rcPlot.Height();
    if (w <= 0 || h <= 0)
        return;
    if (!m_plotBuffer.IsOk() || m_plotBuffer.GetSize() != wxSize(w, h))
        m_plotBuffer.Create(w, h, 24);
    wxMemoryDC dc(m_plotBuffer);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        // Coordinates are placed on pixel centres where it matters, not shifted by the context.
        gc->DisableOffset();
        gc->Translate(-m_rcPlot.left, -m_rcPlot.top);
        if (ShowsOutput())
            DrawOutputMode(*gc);
        else
            DrawGridOnly(*gc);
    }
    dc.SelectObject(wxNullBitmap);
}

void CFStatic::DrawGridOnly(wxGraphicsContext& gc)
{
    const CRect& p = m_rcPlot;
    const int h = p.Height();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(kGridOnlyFill));
    gc.DrawRectangle(p.left, p.top, p.Width(), h);
    // The pen sits on the plot's edge, so half of it shows inside.
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(kGridOnlyOutline).Width(kGridOnlyOutlinePen)));
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    gc.DrawRectangle(p.left, p.top, p.Width(), h);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(kGridOnlyLine).Width(1)));
    for (int i = 1; i < GRID_LINE_COUNT; ++i)
        PixelLine(gc, m_nGridX[i], p.top, m_nGridX[i], p.bottom);
    for (int k = 1; k <= kGridOnlyRowsDrawn; ++k) {
        const int y = p.top + static_cast<int>(std::floor(h / double(kGridOnlyRows) * k));
        PixelLine(gc, p.left, y, p.right, y);
    }
    DrawVisibleCurves(gc);
}

void CFStatic::DrawOutputMode(wxGraphicsContext& gc)
{
    const CRect& p = m_rcPlot;
    if (!m_outputBase.IsNull())
        gc.DrawBitmap(m_outputBase, p.left, p.top, p.Width(), p.Height());
    CFilter* highlighted = HighlightedNode();
    if (highlighted)
        DrawHighlightArea(gc, *highlighted);
    if (!m_outputGrid.IsNull())
        gc.DrawBitmap(m_outputGrid, p.left, p.top, p.Width(), p.Height());
    DrawVisibleCurves(gc);
    DrawOutputCurve(gc, *m_pSource, ColourOfArgb(m_pSource->GetArgb()));
    m_pSource->UpdateAllBypassed();
    DrawHandles(gc);
    if (m_pHover && m_pHover->GetType() == FILTER_PEAKING && !m_pHover->IsGeq())
        DrawBandwidthHandles(gc, *m_pHover);
    if (highlighted)
        DrawNodeLabel(gc, *highlighted);
}

CFilter* CFStatic::HighlightedNode() const
{
    return m_nHighlight >= 0 ? Node(m_nHighlight) : m_pHover;
}

void CFStatic::DrawHighlightArea(wxGraphicsContext& gc, const CFilter& node)
{
    const auto& points = node.GetCurvePoints();
    std::array<wxPoint2DDouble, kCurvePointCount + 2> area;
    for (std::size_t i = 0; i < points.size(); ++i)
        area[i] = wxPoint2DDouble(points[i].x, points[i].y);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(kHighlightArea).Width(1)));
    gc.SetBrush(wxBrush(kHighlightArea));
    gc.DrawLines(area.size(), area.data());
}

// The other outputs whose curve is switched on, the shown one among them (it is drawn over
// in its own colour afterwards).
void CFStatic::DrawVisibleCurves(wxGraphicsContext& gc)
{
    if (!m_pOutputs)
        return;
    for (int i = 0; i < OUTPUT_COUNT; ++i)
        if (g_bCurveVisible[i])
            if (CKTV_OutData* output = m_pOutputs->GetAt(i))
                DrawOutputCurve(gc, *output, kOtherCurve);
}

void CFStatic::DrawOutputCurve(wxGraphicsContext& gc, CKTV_OutData& output, const wxColour& colour)
{
    output.UpdateCurve();
    const auto& points = output.GetCurvePointsF();
    std::array<wxPoint2DDouble, kCurvePointCount> line;
    for (std::size_t i = 0; i < points.size(); ++i)
        line[i] = wxPoint2DDouble(points[i].x, points[i].y);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(colour).Width(kCurvePen).Join(wxJOIN_ROUND).Cap(wxCAP_ROUND)));
    gc.StrokeLines(line.size(), line.data());
}

// From the low-pass node down to band 1, so band 1 ends on top.
void CFStatic::DrawHandles(wxGraphicsContext& gc)
{
    for (int i = EQ_NODE_COUNT - 1; i >= 0; --i) {
        const CFilter* node = Node(i);
        if (!node)
            continue;
        const wxPoint at = HandleSpriteOrigin(*node);
        gc.DrawBitmap(HandleSprite(i, HandleTextAlignment(*node), gc), at.x, at.y, kSpriteSize, kSpriteSize);
    }
}

// Around its marker, but the whole circle inside the control: a handle at the plot's edge
// reaches into the frame, and the low-pass handle at 20 kHz would otherwise lose its last
// pixels at the control's right edge. (The marker itself, which the pointer grabs, stays.)
wxPoint CFStatic::HandleSpriteOrigin(const CFilter& node) const
{
    const CRect& r = node.GetMarkerRect();
    const int lowest = -kCircleInSprite + 1;
    const int rightmost = m_rcClient.Width() - 1 - (kCircleInSprite + kCircleSize);
    const int bottommost = m_rcClient.Height() - 1 - (kCircleInSprite + kCircleSize);
    return {std::clamp(r.left - kSpriteMargin, lowest, std::max(lowest, rightmost)),
            std::clamp(r.top - kSpriteMargin, lowest, std::max(lowest, bottommost))};
}

// The parts of the handles that lie outside the plot, over the frame: the plot's buffer
// ends at the plot's edge. Drawn strip by strip around the plot, in the plot's order.
void CFStatic::DrawHandlesOverEdges(wxDC& dc)
{
    if (!ShowsOutput())
        return;
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    gc->DisableOffset();
    const CRect& p = m_rcPlot;
    const int w = m_rcClient.Width(), h = m_rcClient.Height();
    const wxRect strips[] = {{0, 0, p.left, h},
                             {p.right, 0, w - p.right, h},
                             {p.left, 0, p.Width(), p.top},
                             {p.left, p.bottom, p.Width(), h - p.bottom}};
    for (const wxRect& strip : strips) {
        if (strip.IsEmpty())
            continue;
        gc->Clip(strip.x, strip.y, strip.width, strip.height);
        for (int i = EQ_NODE_COUNT - 1; i >= 0; --i) {
            const CFilter* node = Node(i);
            if (!node)
                continue;
            const wxPoint at = HandleSpriteOrigin(*node);
            if (wxRect(at, wxSize(kSpriteSize, kSpriteSize)).Intersects(strip))
                gc->DrawBitmap(HandleSprite(i, HandleTextAlignment(*node), *gc), at.x, at.y, kSpriteSize, kSpriteSize);
        }
        gc->ResetClip();
    }
}

// The number sits top-aligned in the handle; at the ends of the axis it leans inwards, and a
// handle held at the plot's right edge has it left-aligned.
int CFStatic::HandleTextAlignment(const CFilter& node) const
{
    if (node.GetMarkerRect().right == m_rcPlot.right || node.GetFreq() >= MAX_FREQ)
        return TEXT_LEFT;
    if (node.GetFreq() <= MIN_FREQ)
        return TEXT_RIGHT;
    return TEXT_CENTRED;
}

// A handle drawn once: the circle around the 16-pixel handle widened by 3 pixels, its dotted
// outline and its number, in a sprite with a pixel to spare for the smoothing.
const wxGraphicsBitmap& CFStatic::HandleSprite(int index, int alignment, wxGraphicsContext& gc)
{
    const int key = index * TEXT_ALIGNMENTS + alignment;
    auto it = m_handleSprites.find(key);
    if (it != m_handleSprites.end())
        return it->second;
    wxImage image = ClearLayer(kSpriteSize, kSpriteSize);
    {
        std::unique_ptr<wxGraphicsContext> sprite(wxGraphicsContext::Create(image));
        sprite->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        sprite->DisableOffset();
        sprite->SetPen(sprite->CreatePen(wxGraphicsPenInfo(kHandleOutline).Width(1).Style(wxPENSTYLE_DOT)));
        sprite->SetBrush(wxBrush(kHandleFill));
        sprite->DrawEllipse(kCircleInSprite + 0.5, kCircleInSprite + 0.5, kCircleSize - 1, kCircleSize - 1);
        const std::string text = index == EQ_NODE_HPF ? "Hi" : index == EQ_NODE_LPF ? "Lo" : std::to_string(index + 1);
        sprite->SetFont(HandleFont(), kHandleText);
        double width = 0, height = 0;
        sprite->GetTextExtent(text, &width, &height);
        double x = kSpriteMargin + (kHandleSize - width) / 2;
        if (alignment == TEXT_LEFT)
            x = kSpriteMargin;
        else if (alignment == TEXT_RIGHT)
            x = kSpriteMargin + kHandleSize - width;
        sprite->DrawText(text, x, kSpriteMargin);
    }  // the context writes the image back when it goes
    return m_handleSprites.emplace(key, gc.GetRenderer()->CreateBitmapFromImage(image)).first->second;
}

void CFStatic::DrawBandwidthHandles(wxGraphicsContext& gc, const CFilter& node)
{
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(kHandleFill).Width(1)));
    gc.SetBrush(wxBrush(kHandleFill));
    for (const CRect* r : {&node.GetLowHandleRect(), &node.GetHighHandleRect()})
        gc.DrawEllipse(r->left, r->top, r->Width(), r->Height());
}

// The values often fall over the handles of the neighbouring bands, so they sit on a
// see-through backing of the plot's fill to stay readable.
void CFStatic::DrawNodeLabel(wxGraphicsContext& gc, CFilter& node)
{
    const std::string text = node.MakeGraphLabel();
    const CRect& r = node.GetLabelRect();
    double width = 0, height = 0;
    gc.SetFont(HandleFont(), kHandleText);
    gc.GetTextExtent(text, &width, &height);
    const double x = r.left + (r.Width() - width) / 2;
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(kPlotFill.Red(), kPlotFill.Green(), kPlotFill.Blue(), kLabelBackingAlpha)));
    gc.DrawRoundedRectangle(x - 4, r.top - 1, width + 8, height + 2, kLabelBackingCorner);
    gc.DrawText(text, x, r.top);
}

// ---- frame and axis labels (paint only) -----------------------------------------------------------------

void CFStatic::Render(wxDC& dc)
{
    PaintParentUnder(dc);
    DrawFrame(dc);
    DrawAxisLabels(dc);
    if (!m_plotBuffer.IsOk())
        RenderPlot();
    if (m_plotBuffer.IsOk())
        dc.DrawBitmap(m_plotBuffer, m_rcPlot.left, m_rcPlot.top);
    DrawHandlesOverEdges(dc);
}

void CFStatic::DrawFrame(wxDC& dc)
{
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    gc->DisableOffset();
    gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(kFrameOutline).Width(1)));
    gc->SetBrush(wxBrush(kFrameFill));
    const CRect& c = m_rcClient;
    gc->DrawRoundedRectangle(c.left + 0.5, c.top + 0.5, c.Width() - 1, c.Height() - 1, kFrameCornerRadius);
}

void CFStatic::DrawAxisLabels(wxDC& dc)
{
    const int h = m_rcPlot.Height();
    const int step = h / kOutputRows;
    const int y = m_rcPlot.bottom;
    auto column = [&](int hz) { return FreqToX(hz, m_rcPlot.Width()) + GRAPH_PLOT_LEFT; };
    struct AxisLabel {
        const char* text;
        int x, y;
    };
    const AxisLabel labels[AXIS_LABELS] = {
        {"+20", kDbLabelX, m_rcClient.top + 5},
        {"+15", kDbLabelX, 1 * step + 3},
        {"+10", kDbLabelX, 2 * step + 3},
        {"+5", kDbLabelX, 3 * step + 3},
        {"0dB", kDbLabelX, 4 * step + 3},
        {"-5", kDbLabelX, 5 * step + 3},
        {"-10", kDbLabelX, 6 * step + 3},
        {"-15", kDbLabelX, 7 * step + 3},
        {"-20", kDbLabelX, h},
        {"20", 30, y},
        {"100", column(100) - 10, y},
        {"1K", column(1000) - 8, y},
        {"10K", column(10000) - 10, y},
        {"20K", column(20000) - 15, y},
    };
    // The labels stand on the frame's own fill: drawn over it as they are, each copied
    // from a picture of its own once drawn, not laid out again on every paint.
    dc.SetFont(AxisFont());
    dc.SetTextForeground(kAxisText);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (std::size_t k = 0; k < AXIS_LABELS; ++k)
        m_axisLabels[k].Draw(dc, labels[k].text, labels[k].x, labels[k].y);
}
