// Measures, through the real program's form against the simulated processor paced in
// real time by the communication thread, how long a mouse event on a strip control takes
// to reach the processor as a frame (mute and polarity clicks, gain slider drags; goal:
// p95 under 120 ms), and how long a full refresh of the form takes (goal: under 10 ms),
// with and without its wait for the transaction in flight.
// Prints the figures; it fails only when the program cannot connect.
//
// Usage (it needs a display): scripts/xvfb-exec.sh build/FormTimings [edits]  (default 40)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "controls/BitmapSlider.h"
#include "gui/MouseDrive.h"
#include "gui/SimLinkPlatform.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "sim/SimFrame.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr int STRIPS = 7;
constexpr int REFRESHES = 50;
constexpr auto FRAME_WAIT = std::chrono::seconds(3);

// Lets the toolkit handle what is queued until done() holds or the time has passed.
bool PumpUntil(const std::function<bool()>& done, Clock::duration limit)
{
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() >= end)
            return false;
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(1);
    }
    return true;
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

class CFormTimings {
public:
    explicit CFormTimings(CSimLinkPlatform& platform) : m_platform(platform) {}

    // The processor's gain-group write of output ch that arrived after the log held
    // `since` entries: the time it arrived, or none within the wait.
    bool WaitForOutputWrite(std::size_t since, int ch, Clock::time_point& arrived)
    {
        return PumpUntil(
            [&] {
                const std::vector<sim::SimLogEntry> log = m_platform.processor.Log();
                for (std::size_t i = since; i < log.size(); ++i) {
                    const sim::SimFrame& f = log[i].request;
                    if (log[i].valid && f.command == sim::kWrite && f.type == TYPE_OUTPUT && f.channel == ch) {
                        arrived = log[i].time;
                        return true;
                    }
                }
                return false;
            },
            FRAME_WAIT);
    }

    // One edit by the mouse: the time from the event that makes it to its frame at the
    // processor, or a negative time when no frame came.
    double Click(int buttonId, int ch)
    {
        wxWindow& button = *g_pMainView->FindWindow(buttonId);
        const wxPoint centre(button.GetSize().x / 2, button.GetSize().y / 2);
        SendMouse(button, wxEVT_LEFT_DOWN, centre, true);
        const std::size_t since = m_platform.processor.Log().size();
        const Clock::time_point start = Clock::now();
        SendMouse(button, wxEVT_LEFT_UP, centre, false);  // the click is the release
        return Arrival(since, ch, start);
    }

    double Drag(int ch)
    {
        auto& slider = dynamic_cast<CBitmapSlider&>(*g_pMainView->FindWindow(8650 + ch));
        const wxPoint grab(slider.Model().ThumbOrigin().x + 5, slider.Model().ThumbCentre());
        // Down when there is room below the thumb, else up.
        const int step = slider.GetPos() > 10 ? 8 : -8;
        SendMouse(slider, wxEVT_LEFT_DOWN, grab, true);
        PumpUntil([] { return false; }, std::chrono::milliseconds(5));
        const std::size_t since = m_platform.processor.Log().size();
        const Clock::time_point start = Clock::now();
        SendMouse(slider, wxEVT_MOTION, grab + wxPoint(0, step), true);
        const double latency = Arrival(since, ch, start);
        // Letting the slider go settles it, and a settled slider sends its gain once more,
        // changed or not: the next edit is timed from an idle link, not behind that frame.
        const std::size_t released = m_platform.processor.Log().size();
        SendMouse(slider, wxEVT_LEFT_UP, grab + wxPoint(0, step), false);
        Clock::time_point resent;
        WaitForOutputWrite(released, ch, resent);
        return latency;
    }

    double Arrival(std::size_t since, int ch, Clock::time_point start)
    {
        Clock::time_point arrived;
        if (!WaitForOutputWrite(since, ch, arrived))
            return -1;
        return Ms(arrived - start).count();
    }

private:
    CSimLinkPlatform& m_platform;
};

void Report(const char* what, const std::vector<double>& ms, double goal)
{
    const double p95 = Percentile(ms, 0.95);
    std::printf("%-34s n=%3zu  p50 %7.2f ms  p95 %7.2f ms  max %7.2f ms  (goal p95 < %.0f ms: %s)\n", what, ms.size(),
                Percentile(ms, 0.5), p95, ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()), goal,
                p95 < goal ? "met" : "missed");
}

int Run(int edits)
{
    CSimLinkPlatform platform;
    platform.PlugIn();
    auto& app = *static_cast<CCarvelaApp*>(wxTheApp);
    app.SetLinkPlatform(&platform);
    if (!app.InitInstance(""))
        return 1;
    const bool online =
        PumpUntil([] { return g_pMainView && g_bOnline == 1 && g_bLinkBusy == 0; }, std::chrono::seconds(10));
    if (!online) {
        std::fprintf(stderr, "FormTimings: the program did not connect to the simulated processor\n");
        return 1;
    }

    CFormTimings timings(platform);
    std::vector<double> clicks, drags, lost;
    for (int i = 0; i < edits; ++i) {
        const int ch = i % STRIPS;
        const double click = (i / STRIPS) % 2 ? timings.Click(1944 + ch, ch) : timings.Click(6052 + ch, ch);
        (click < 0 ? lost : clicks).push_back(click);
        const double drag = timings.Drag(ch);
        (drag < 0 ? lost : drags).push_back(drag);
        // Let the poll settle between edits, as a hand does.
        PumpUntil([] { return false; }, std::chrono::milliseconds(7 * (i % 5)));
    }

    // The refresh reads the system block under g_csComm, which the communication thread
    // holds for each whole transaction: timed as it comes, and with the lock taken first,
    // which leaves the refresh's own work.
    std::vector<double> refreshes, painted, ownWork;
    for (int i = 0; i < REFRESHES; ++i) {
        const Clock::time_point start = Clock::now();
        g_pMainView->RefreshAllControls();
        const Clock::time_point refreshed = Clock::now();
        g_pMainView->Update();
        refreshes.push_back(Ms(refreshed - start).count());
        painted.push_back(Ms(Clock::now() - start).count());
        CommLock lock(g_csComm);
        const Clock::time_point locked = Clock::now();
        g_pMainView->RefreshAllControls();
        ownWork.push_back(Ms(Clock::now() - locked).count());
    }

    std::vector<double> all = clicks;
    all.insert(all.end(), drags.begin(), drags.end());
    std::printf("Mouse event on a strip control to its frame at the processor:\n");
    Report("  mute and polarity clicks", clicks, 120);
    Report("  gain slider drags", drags, 120);
    Report("  all edits", all, 120);
    if (!lost.empty())
        std::printf("  %zu edits reached the processor not within 3 s\n", lost.size());
    std::printf("Full refresh of the form:\n");
    Report("  RefreshAllControls", refreshes, 10);
    Report("  RefreshAllControls and painting", painted, 10);
    Report("  its own work (no wait for the link)", ownWork, 10);

    for (wxWindow* window : wxTopLevelWindows)
        window->Destroy();
    PumpUntil([] { return wxTopLevelWindows.empty(); }, std::chrono::seconds(10));
    app.ExitInstance();
    app.SetLinkPlatform(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int edits = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    wxApp::SetInstance(new CCarvelaApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    wxInitAllImageHandlers();
    const int result = Run(edits);
    wxEntryCleanup();
    return result;
}
