// The EQ response graph as a window over the model: its colours at computed places (plot
// fill, grid columns and rows, handles, the current and the other outputs' curves, the
// highlight), the grid-only plot before a channel is chosen, handle drags that change the
// model as the drag rules say, the lowest node winning where handles overlap, and the
// change notification in fake time: one per tick, and the final value of a drag on release
// and before a channel change. A picture of the graph with several curves is written to
// the build folder.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <wx/frame.h>

#include "controls/SkinPanel.h"
#include "editing/FStatic.h"
#include "gui/FakeControlClock.h"
#include "gui/GuiSupport.h"
#include "gui/MouseDrive.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "res/ArtPalette.h"
#include "res/RectConvert.h"
#include "res/SharedObjects.h"
#include "support/CaseName.h"

namespace {

// Control 1000 of the form: 655 x 147 dialog units.
const wxSize kGraphSize(982, 257);
// Its plot: 35 px for the dB scale at the left, 10 above, 10 at the right, 20 below.
const CRect kPlot{35, 10, 972, 237};
constexpr int kDecade = (972 - 35) / 3;  // pixels per decade, in whole pixels

const wxColour kPlotFill(14, 9, 41);
const wxColour kGridDot(194, 217, 255);
const wxColour kHandleFill(216, 36, 45);
const wxColour kHighlight(68, 86, 98);
const wxColour kOtherCurve(83, 83, 83);
const wxColour kFrontLeftCurve(255, 14, 198);

// The column of a frequency, as the axis is defined: 20 Hz on the plot's left edge.
int ColumnOf(double hz)
{
    return kPlot.left + static_cast<int>(std::log10(hz / 20.0) * kDecade);
}

int Distance(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue());
}

struct CurveNotice {
    long node;
    long code;
    friend bool operator==(const CurveNotice&, const CurveNotice&) = default;
};
void PrintTo(const CurveNotice& n, std::ostream* out)
{
    *out << "{node " << n.node << ", code " << n.code << "}";
}

class EqGraphTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        if (!g_fontArial14.IsOk())
            CreateSharedObjects();
        data = std::make_unique<CKTV_Data>();
        frame = new wxFrame(nullptr, wxID_ANY, "graph", wxPoint(0, 0), wxSize(1010, 290));
        panel = new CSkinPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(1010, 290));
        panel->SetPainter([](wxDC& dc, const wxSize& size) {
            dc.SetBrush(wxBrush(ART_GROUND));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(wxPoint(0, 0), size);
        });
        panel->Bind(EVT_EQ_CURVE_CHANGED, [this](CControlEvent& e) {
            notices.push_back({e.GetWParam(), e.GetLParam()});
        });
        graph = new CFStatic(panel, 1000, wxPoint(10, 10), kGraphSize);
        frame->Show();
        PumpUntil([&] { return frame->IsShownOnScreen(); });
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpUntilNoWindows();
        data.reset();
        ResetProgramState();
    }

    // The view's initial update and first channel selection.
    void ShowOutput(int ch)
    {
        graph->SetOwner(panel);
        graph->AttachData(data.get());
        graph->SelectOutputChannel(ch);
        graph->SetMode(EQ_GRAPH_OUTPUT);
    }

    CFilter& NodeOf(int ch, int node) { return *data->GetOutput(ch)->GetBand(node); }
    wxPoint Centre(const CFilter& node)
    {
        const CPoint c = node.GetMarkerRect().CenterPoint();
        return {c.x, c.y};
    }
    // The plot buffer as an image; its pixel (x, y) is client pixel (x + 35, y + 10).
    wxImage Plot() { return graph->GetPlotBuffer().ConvertToImage(); }
    wxColour PlotPixel(const wxImage& plot, int x, int y) { return PixelOf(plot, x - kPlot.left, y - kPlot.top); }

    // The notices that reached the owner by now, the queue worked off.
    std::vector<CurveNotice> Arrived()
    {
        PumpEvents(20);
        return notices;
    }

    // The pointer brought over a handle and pressed there.
    void Grab(const wxPoint& at)
    {
        SendMouse(*graph, wxEVT_MOTION, at);
        Press(*graph, at);
    }
    // Grab, moves with the button held, release: a user's drag of a handle.
    void Drag(const wxPoint& from, const std::vector<wxPoint>& path)
    {
        Grab(from);
        for (const wxPoint& p : path)
            MoveHeld(*graph, p);
        Release(*graph, path.empty() ? from : path.back());
    }

    ScopedFakeControlClock fake;
    std::unique_ptr<CKTV_Data> data;
    wxFrame* frame = nullptr;
    CSkinPanel* panel = nullptr;
    CFStatic* graph = nullptr;
    std::vector<CurveNotice> notices;
};

TEST_F(EqGraphTest, PlotFillAndDottedGridAtTheAxisFrequencies)
{
    ShowOutput(0);
    EXPECT_EQ(graph->GetPlotRect(), kPlot);
    const wxImage plot = Plot();
    EXPECT_EQ(PlotPixel(plot, 110, 20), kPlotFill);
    // Above the handles and curves (which lie on the 0 dB row) a grid column alternates its
    // dots with gaps; its neighbours carry only the dots of the grid rows.
    for (double hz : {30.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0, 10000.0}) {
        SCOPED_TRACE(hz);
        const int x = ColumnOf(hz);
        int onLine = 0, beside = 0;
        for (int y = kPlot.top + 2; y < kPlot.top + 90; ++y) {
            onLine += PlotPixel(plot, x, y) == kGridDot;
            beside += PlotPixel(plot, x + 3, y) == kGridDot;
        }
        EXPECT_GE(onLine, 40);
        EXPECT_LE(beside, 4);
    }
    // The rows at every eighth of the plot height (+15, +10 and +5 dB here).
    for (int k = 1; k <= 3; ++k) {
        const int y = kPlot.top + (kPlot.Height() * k) / 8;
        int dots = 0;
        for (int x = 40; x < 100; ++x)
            dots += PlotPixel(plot, x, y) == kGridDot;
        EXPECT_GE(dots, 25) << "row " << k;
    }
}

TEST_F(EqGraphTest, HandlesAndTheCurrentOutputsCurveInItsColour)
{
    ShowOutput(0);
    CFilter& band = NodeOf(0, 17);  // 1 kHz
    band.SetGainPos(200 + 100);     // +10 dB
    band.SetBandwidth(1.0);
    graph->Redraw(EQ_NODE_NONE);
    const wxImage plot = Plot();
    // Inside each handle's circle, just above its number.
    for (int node : {0, 10, 17, 30, EQ_NODE_HPF, EQ_NODE_LPF}) {
        const CRect& r = NodeOf(0, node).GetMarkerRect();
        EXPECT_EQ(PlotPixel(plot, r.CenterPoint().x, r.top - 1), kHandleFill) << "node " << node;
    }
    // The curve on the 0 dB row far from the boosted band, between two handles, and over the
    // boosted band between its handle and the plot's top.
    const int zeroY = kPlot.top + kPlot.Height() / 2;
    const int between = (NodeOf(0, 3).GetMarkerRect().right + NodeOf(0, 4).GetMarkerRect().left) / 2;
    int best = 999;
    for (int y = zeroY - 3; y <= zeroY + 3; ++y)
        best = std::min(best, Distance(PlotPixel(plot, between, y), kFrontLeftCurve));
    EXPECT_LT(best, 60);
    const int peakY = kPlot.top + kPlot.Height() / 4;  // +10 dB
    int curveY = -1;
    for (int y = kPlot.top; y < zeroY - 5 && curveY < 0; ++y)
        if (Distance(PlotPixel(plot, ColumnOf(1000) + 20, y), kFrontLeftCurve) < 60)
            curveY = y;
    EXPECT_NEAR(curveY, peakY, 8);
}

TEST_F(EqGraphTest, OtherOutputsCurvesInGreyAndOnlyWhenSwitchedOn)
{
    // Output 2 cut hard at the low end: its curve leaves the 0 dB row there.
    NodeOf(2, EQ_NODE_HPF).SetFreq(150, MARK_EDIT);
    NodeOf(2, EQ_NODE_HPF).SetSlope(0, MARK_EDIT);
    ShowOutput(0);
    const int x = ColumnOf(60);
    auto greyInColumn = [&](const wxImage& plot) {
        int grey = 0;
        for (int y = kPlot.top + kPlot.Height() / 2 + 20; y < kPlot.bottom - 2; ++y)
            grey += Distance(PlotPixel(plot, x, y), kOtherCurve) < 30;
        return grey;
    };
    EXPECT_EQ(greyInColumn(Plot()), 0);
    g_bCurveVisible[2] = 1;
    graph->Redraw(EQ_NODE_NONE);
    EXPECT_GE(greyInColumn(Plot()), 1);
}

TEST_F(EqGraphTest, HighlightedNodeShowsItsResponseAreaOnlyWhileHighlighted)
{
    ShowOutput(0);
    NodeOf(0, 17).SetGainPos(200 + 120);
    auto areaPixels = [&] {
        const wxImage plot = Plot();
        int n = 0;
        for (int y = kPlot.top; y < kPlot.bottom; ++y)
            for (int x = ColumnOf(400); x < ColumnOf(2500); ++x)
                n += PlotPixel(plot, x, y) == kHighlight;
        return n;
    };
    graph->Redraw(EQ_NODE_NONE);
    EXPECT_EQ(areaPixels(), 0);
    graph->Redraw(17);
    EXPECT_GT(areaPixels(), 500);
    EXPECT_EQ(graph->GetHighlight(), 17);
}

TEST_F(EqGraphTest, BeforeAChannelIsChosenTheGridOnlyPlotShows)
{
    graph->Redraw(EQ_NODE_NONE);
    const wxImage plot = Plot();
    EXPECT_EQ(PlotPixel(plot, kPlot.left + 1, kPlot.top + 100), wxColour(255, 0, 0));
    EXPECT_EQ(PlotPixel(plot, 110, 120), wxColour(0, 0, 0));
    EXPECT_EQ(PlotPixel(plot, ColumnOf(100), 120), wxColour(21, 100, 21));
    EXPECT_EQ(graph->GetMode(), EQ_GRAPH_GRID_ONLY);
}

TEST_F(EqGraphTest, DraggingABandMovesItsFrequencyAndGainInWholeDecibels)
{
    g_bOnline = 1;
    ShowOutput(0);
    CFilter& band = NodeOf(0, 15);
    const wxPoint from = Centre(band);
    const wxPoint to(from.x + 37, from.y - 41);
    Drag(from, {wxPoint(from.x + 10, from.y - 10), to});
    const int W = kPlot.Width(), H = kPlot.Height();
    EXPECT_EQ(band.GetFreq(), XToFreq(to.x - kPlot.left, W));
    EXPECT_EQ(band.GetGain(), std::trunc(YToGain(to.y - kPlot.top, H)));
    EXPECT_GT(band.GetGain(), 0.0);
    EXPECT_TRUE(band.IsPending());
    // The handle followed the pointer.
    EXPECT_NEAR(Centre(band).x, to.x, 2);
    EXPECT_EQ(Arrived(), (std::vector<CurveNotice>{{15, 768}}));
}

TEST_F(EqGraphTest, TheBandwidthHandleWidensABand)
{
    ShowOutput(1);
    CFilter& band = NodeOf(1, 17);
    band.SetGainPos(200 + 60);
    graph->Redraw(EQ_NODE_NONE);
    const double before = band.GetBandwidth();
    SendMouse(*graph, wxEVT_MOTION, Centre(band));  // hovered: its bandwidth handles show
    const CPoint grip = band.GetHighHandleRect().CenterPoint();
    Drag(wxPoint(grip.x, grip.y), {wxPoint(grip.x + 20, grip.y), wxPoint(grip.x + 60, grip.y)});
    EXPECT_GT(band.GetBandwidth(), before + 0.2);
    EXPECT_EQ(Arrived(), (std::vector<CurveNotice>{{17, 769}}));
}

TEST_F(EqGraphTest, TheHighPassHandleStopsAtTheLowPassFrequency)
{
    ShowOutput(2);
    CFilter& hpf = NodeOf(2, EQ_NODE_HPF);
    CFilter& lpf = NodeOf(2, EQ_NODE_LPF);
    hpf.SetFreq(100, MARK_EDIT);
    lpf.SetFreq(2000, MARK_EDIT);
    graph->Redraw(EQ_NODE_NONE);
    const wxPoint from = Centre(hpf);
    Drag(from, {wxPoint(ColumnOf(1000), from.y), wxPoint(ColumnOf(8000), from.y)});
    EXPECT_EQ(hpf.GetFreq(), 2000);
    EXPECT_EQ(lpf.GetFreq(), 2000);
    EXPECT_EQ(Arrived(), (std::vector<CurveNotice>{{EQ_NODE_HPF, 770}}));
}

// Where handles overlap the lowest node index wins: band before band, a band before either
// crossover node.
struct Overlap {
    int lower;
    int higher;
};

class EqGraphOverlap : public EqGraphTest, public testing::WithParamInterface<Overlap> {};

TEST_P(EqGraphOverlap, TheLowestNodeIsTakenUp)
{
    const Overlap o = GetParam();
    CFilter& lower = NodeOf(0, o.lower);
    CFilter& higher = NodeOf(0, o.higher);
    // Both at one frequency inside the axis, a band on the row where a crossover's handle sits.
    if (o.higher == EQ_NODE_HPF)
        higher.SetFreq(300, MARK_EDIT);
    else if (o.higher == EQ_NODE_LPF)
        higher.SetFreq(5000, MARK_EDIT);
    lower.SetFreq(higher.GetFreq(), MARK_EDIT);
    if (o.higher == EQ_NODE_HPF)
        lower.SetGainPos(200 - 120);
    else if (o.higher == EQ_NODE_LPF)
        lower.SetGainPos(200 - 150);
    ShowOutput(0);
    // A point inside both handles.
    const wxRect both = ToWxRect(lower.GetMarkerRect()).Intersect(ToWxRect(higher.GetMarkerRect()));
    ASSERT_FALSE(both.IsEmpty());
    const wxPoint at(both.x + both.width / 2, both.y + both.height / 2);
    SendMouse(*graph, wxEVT_MOTION, at);
    EXPECT_EQ(graph->GetHover(), &lower);
    EXPECT_TRUE(graph->IsOverHandle());
}

INSTANTIATE_TEST_SUITE_P(Handles, EqGraphOverlap,
                         testing::Values(Overlap{4, 5}, Overlap{20, 21}, Overlap{6, EQ_NODE_HPF},
                                         Overlap{25, EQ_NODE_LPF}),
                         [](const testing::TestParamInfo<Overlap>& row) {
                             return "Nodes" + std::to_string(row.param.lower) + "And" +
                                    std::to_string(row.param.higher);
                         });

TEST_F(EqGraphTest, ChangesWithinOneTickGiveOneNoticeAndTheReleaseGivesTheLast)
{
    ShowOutput(0);
    CFilter& band = NodeOf(0, 12);
    const wxPoint from = Centre(band);
    Grab(from);
    for (int i = 1; i <= 4; ++i)
        MoveHeld(*graph, wxPoint(from.x + 9 * i, from.y - 8 * i));
    EXPECT_TRUE(Arrived().empty());
    fake.clock.Advance(CFStatic::NOTIFY_TICK_MS);
    EXPECT_EQ(Arrived(), (std::vector<CurveNotice>{{12, 768}}));
    // A tick with nothing changed says nothing.
    fake.clock.Advance(CFStatic::NOTIFY_TICK_MS);
    EXPECT_EQ(Arrived().size(), 1u);
    MoveHeld(*graph, wxPoint(from.x + 60, from.y - 50));
    const int finalFreq = band.GetFreq();
    Release(*graph, wxPoint(from.x + 60, from.y - 50));
    // The release delivers it at once, before any tick; the model already holds it.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices.back(), (CurveNotice{12, 768}));
    EXPECT_EQ(band.GetFreq(), finalFreq);
    fake.clock.Advance(3 * CFStatic::NOTIFY_TICK_MS);
    EXPECT_EQ(Arrived().size(), 2u);
}

TEST_F(EqGraphTest, TheNoticeTimerRunsOnlyWhileAChangeWaitsForItsNotice)
{
    ShowOutput(0);
    EXPECT_EQ(fake.clock.RunningTimers(), 0) << "an idle graph wakes the program";
    CFilter& band = NodeOf(0, 12);
    const wxPoint from = Centre(band);
    Grab(from);
    MoveHeld(*graph, wxPoint(from.x + 20, from.y - 20));
    EXPECT_EQ(fake.clock.RunningTimers(), 1) << "a change waits for no notice";
    fake.clock.Advance(CFStatic::NOTIFY_TICK_MS);
    EXPECT_EQ(Arrived().size(), 1u);
    // A pause in the drag: one tick finds nothing new and the timer rests until the next move.
    fake.clock.Advance(CFStatic::NOTIFY_TICK_MS);
    EXPECT_EQ(fake.clock.RunningTimers(), 0);
    MoveHeld(*graph, wxPoint(from.x + 40, from.y - 30));
    fake.clock.Advance(CFStatic::NOTIFY_TICK_MS);
    EXPECT_EQ(Arrived().size(), 2u) << "the move after the pause gave no notice";
    Release(*graph, wxPoint(from.x + 40, from.y - 30));
    fake.clock.Advance(CFStatic::NOTIFY_TICK_MS);
    EXPECT_EQ(fake.clock.RunningTimers(), 0);
}

TEST_F(EqGraphTest, AChannelChangeWithinTheTickDeliversTheOldChannelsChangeFirst)
{
    ShowOutput(3);
    CFilter& band = NodeOf(3, 8);
    const wxPoint from = Centre(band);
    Grab(from);
    MoveHeld(*graph, wxPoint(from.x + 30, from.y - 30));
    graph->SelectOutputChannel(4);
    // Delivered before the switch, with the old channel's code.
    EXPECT_EQ(notices, (std::vector<CurveNotice>{{8, 768 + 3}}));
    EXPECT_EQ(graph->GetChannelCode(), 768 + 4);
    Release(*graph, wxPoint(from.x + 30, from.y - 30));
    fake.clock.Advance(2 * CFStatic::NOTIFY_TICK_MS);
    EXPECT_EQ(Arrived().size(), 1u);
    // The cut-off drag does not go on when the channel comes back.
    graph->SelectOutputChannel(3);
    const int freq = band.GetFreq();
    SendMouse(*graph, wxEVT_MOTION, wxPoint(from.x + 80, from.y));
    EXPECT_EQ(band.GetFreq(), freq);
}

TEST_F(EqGraphTest, PictureWithSeveralCurves)
{
    // A typical tune: a two-way front with its crossovers, a few corrections, the other
    // outputs' curves shown behind.
    struct BandEdit {
        int ch, band, gainPos;
    };
    for (const BandEdit& e : std::vector<BandEdit>{{0, 4, 250},
                                                   {0, 11, 160},
                                                   {0, 17, 245},
                                                   {0, 22, 170},
                                                   {0, 27, 230},
                                                   {1, 6, 240},
                                                   {1, 19, 150},
                                                   {2, 9, 260},
                                                   {4, 14, 130},
                                                   {5, 3, 280}})
        NodeOf(e.ch, e.band).SetGainPos(e.gainPos);
    NodeOf(0, EQ_NODE_HPF).SetFreq(80, MARK_EDIT);
    NodeOf(0, EQ_NODE_LPF).SetFreq(12000, MARK_EDIT);
    NodeOf(1, EQ_NODE_HPF).SetFreq(2500, MARK_EDIT);
    NodeOf(5, EQ_NODE_LPF).SetFreq(90, MARK_EDIT);
    NodeOf(5, EQ_NODE_LPF).SetSlope(4, MARK_EDIT);
    for (int ch : {1, 2, 4, 5})
        g_bCurveVisible[ch] = 1;
    ShowOutput(0);
    SendMouse(*graph, wxEVT_MOTION, Centre(NodeOf(0, 17)));
    const wxBitmap picture = graph->RenderToBitmap();
    ASSERT_TRUE(picture.SaveFile(SCREENSHOT_DIR "/eq-graph.png", wxBITMAP_TYPE_PNG));
}

}  // namespace
