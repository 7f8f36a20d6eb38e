// Measures the EQ response graph at the form's size with a busy tune (every band boosted
// or cut, both crossovers in use, four other outputs' curves shown, a band hovered): a full
// repaint (the plot rendered into its buffer, then frame, labels and buffer painted; limit
// 8 ms) and a drag step (a mouse move with the button held, from the event to the plot
// rendered again in the buffer; limit 16 ms), also with the screen's paint after it.
// Needs a display (run it under scripts/xvfb-exec.sh).
//
// Usage: EqGraphTimings [rounds]   (default 200). Exit status 1 when a figure is over its limit.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>

#include "editing/FStatic.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "res/SharedObjects.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr double kRepaintLimitMs = 8.0;
constexpr double kDragStepLimitMs = 16.0;

struct Figures {
    double median;
    double worst;
};

Figures Measure(int rounds, const std::function<void(int)>& step)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        step(i);
        times.push_back(Ms(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

bool Report(const char* what, const Figures& f, double limit)
{
    const bool ok = f.median < limit;
    std::printf("%-44s median %6.2f ms  worst %6.2f ms  (limit %.0f ms) %s\n", what, f.median, f.worst, limit,
                ok ? "ok" : "OVER");
    return ok;
}

void BusyTune(CKTV_Data& data)
{
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
        CKTV_OutData& out = *data.GetOutput(ch);
        for (int b = 0; b < CKTV_OutData::kBandCount; ++b)
            out.GetBand(b)->SetGainPos((b + ch) % 2 ? 260 : 140);
        out.GetHpf()->SetFreq(60 + 10 * ch, MARK_EDIT);
        out.GetHpf()->SetSlope(6, MARK_EDIT);
        out.GetLpf()->SetFreq(9000 + 500 * ch, MARK_EDIT);
        out.GetLpf()->SetSlope(6, MARK_EDIT);
    }
    for (int ch : {1, 2, 3, 4})
        g_bCurveVisible[ch] = 1;
}

void SendMouse(wxWindow& window, wxEventType type, const wxPoint& at, bool leftDown)
{
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(&window);
    event.SetLeftDown(leftDown);
    window.GetEventHandler()->ProcessEvent(event);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "EqGraphTimings: no display\n");
        return 2;
    }
    wxInitAllImageHandlers();
    CreateSharedObjects();
    ResetProgramState();
    auto data = std::make_unique<CKTV_Data>();
    BusyTune(*data);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "graph", wxPoint(0, 0), wxSize(1000, 280));
    auto* graph = new CFStatic(frame, 1000, wxPoint(0, 0), wxSize(982, 257));
    graph->SetOwner(frame);
    graph->AttachData(data.get());
    graph->SelectOutputChannel(0);
    graph->SetMode(EQ_GRAPH_OUTPUT);
    frame->Show();
    wxTheApp->Yield();

    wxBitmap target(982, 257, 24);
    const Figures repaint = Measure(rounds, [&](int) {
        graph->Redraw(EQ_NODE_NONE);
        wxMemoryDC dc(target);
        graph->Render(dc);
    });

    // A drag of band 18 between two places, the band hovered and held.
    CFilter& band = *data->GetOutput(0)->GetBand(17);
    const CPoint c = band.GetMarkerRect().CenterPoint();
    const wxPoint from(c.x, c.y);
    SendMouse(*graph, wxEVT_MOTION, from, false);
    SendMouse(*graph, wxEVT_LEFT_DOWN, from, true);
    auto dragTo = [&](int i) {
        const wxPoint to = i % 2 ? wxPoint(from.x + 40, from.y - 30) : wxPoint(from.x - 25, from.y + 20);
        SendMouse(*graph, wxEVT_MOTION, to, true);
    };
    const Figures drag = Measure(rounds, dragTo);
    const Figures dragShown = Measure(rounds, [&](int i) {
        dragTo(i);
        graph->Update();
    });
    SendMouse(*graph, wxEVT_LEFT_UP, from, false);

    bool ok = Report("full repaint (plot, frame, labels)", repaint, kRepaintLimitMs);
    ok = Report("drag step (mouse event to rendered buffer)", drag, kDragStepLimitMs) && ok;
    ok = Report("drag step with the screen's paint", dragShown, kDragStepLimitMs) && ok;

    frame->Destroy();
    wxTheApp->Yield();
    data.reset();
    ReleaseSharedObjects();
    wxEntryCleanup();
    return ok ? 0 : 1;
}
