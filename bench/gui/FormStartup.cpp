// Measures how quickly the program shows its form and how much memory the running form
// takes: the time from starting the program to the form's first paint (goal under
// 0.5 s), and the resident memory of the running form beside that of a bare toolkit
// window of the form's size (1280 x 686) in the same run (goal at most 40 MB more).
//
// Each is a process of its own, started by this one from its own binary, so that the two
// memory figures start from the same ground and the time includes loading the program.
// The form starts as the program does, over a HID subsystem with no processor in it and
// per-user settings in memory. Needs a display (run it under scripts/xvfb-exec.sh).
//
// Usage: FormStartup [rounds]   (default 5; the median start time of the rounds counts).
// Exit status 1 when a figure misses its goal.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/timer.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "app/LinkPlatform.h"
#include "app/MainFrm.h"
#include "link/SteadyClock.h"
#include "sim/SimProcessor.h"
#include "support/MemorySettingsStore.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFirstPaintGoalMs = 500.0;
constexpr double kExtraMemoryGoalMb = 40.0;
constexpr int kFormWidth = 1280;
constexpr int kFormHeight = 686;
// After the first paint the window runs this long before its memory is read, so that
// what start-up leaves for the event loop (the first connect attempt, timers) has run.
constexpr int kSettleMs = 1000;

const char* const kFormMode = "--form";
const char* const kBareMode = "--bare";

long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// ---- the measured processes -------------------------------------------------------------

class CNoDeviceEvents : public IDeviceEvents {
public:
    bool Start(IDeviceEventSink*) override { return true; }
    void Stop() override {}
};

// The program's link over a HID subsystem that holds no processor.
class CQuietPlatform : public ILinkPlatform {
public:
    IHidBackend& HidBackend() override { return m_backend; }
    IDeviceEvents& DeviceEvents() override { return m_events; }
    ISettingsStore& Settings() override { return m_settings; }
    IClock& Clock() override { return m_clock; }

private:
    sim::CSimHidBackend m_backend;
    CNoDeviceEvents m_events;
    CMemorySettingsStore m_settings;
    CSteadyClock m_clock;
};

// Runs the event loop until `painted` has been painted once and the settling time has
// passed, then prints "<main entered> <windows made> <first paint done> <resident kB>"
// (times in ns of the steady clock, which all processes share) and closes `top`.
void RunAndReport(long long mainAt, wxWindow& painted, wxWindow& top)
{
    const long long madeAt = NowNs();
    long long paintedAt = 0;
    wxTimer settle;
    painted.Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        event.Skip();
        if (paintedAt)
            return;
        // Queued behind the paint, so the time is taken once the window has drawn itself.
        painted.CallAfter([&] {
            paintedAt = NowNs();
            settle.StartOnce(kSettleMs);
        });
    });
    settle.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        std::printf("%lld %lld %lld %ld\n", mainAt, madeAt, paintedAt, ResidentKb());
        std::fflush(stdout);
        top.Close(true);
    });
    wxTheApp->OnRun();
}

int RunForm(long long mainAt, int argc, char** argv)
{
    CQuietPlatform platform;
    auto* app = new CCarvelaApp;
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv))
        return 1;
    app->SetLinkPlatform(&platform);
    if (!app->InitInstance(wxEmptyString) || !g_pMainView)
        return 1;
    RunAndReport(mainAt, *g_pMainView, *app->GetMainFrame());
    app->OnExit();
    app->SetLinkPlatform(nullptr);
    wxEntryCleanup();
    return 0;
}

int RunBare(long long mainAt, int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    frame->SetClientSize(kFormWidth, kFormHeight);
    frame->Centre();
    frame->Show();
    RunAndReport(mainAt, *frame, *frame);
    wxEntryCleanup();
    return 0;
}

// ---- the measuring process --------------------------------------------------------------

struct Sample {
    double mainMs = 0;  // from the start to main(), to the windows made, to the first paint
    double madeMs = 0;
    double firstPaintMs = 0;
    long residentKb = 0;
    bool ok = false;
};

// Starts this binary in the mode and reads its report.
Sample Measure(const char* mode)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = "/proc/self/exe";
    char* const args[] = {self.data(), const_cast<char*>(mode), nullptr};

    const long long startedAt = NowNs();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);

    long long mainAt = 0, madeAt = 0, paintedAt = 0;
    Sample sample;
    if (std::sscanf(report.c_str(), "%lld %lld %lld %ld", &mainAt, &madeAt, &paintedAt, &sample.residentKb) != 4 ||
        paintedAt == 0)
        return {};
    const auto since = [startedAt](long long at) { return double(at - startedAt) / 1e6; };
    sample.mainMs = since(mainAt);
    sample.madeMs = since(madeAt);
    sample.firstPaintMs = since(paintedAt);
    sample.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return sample;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int RunMeasurements(int rounds)
{
    std::vector<double> formMain, formMade, formPaint, barePaint, formMb, bareMb;
    for (int round = 0; round < rounds; ++round) {
        const Sample form = Measure(kFormMode);
        const Sample bare = Measure(kBareMode);
        if (!form.ok || !bare.ok) {
            std::fprintf(stderr, "FormStartup: a measured window did not start or report (is there a display?)\n");
            return 2;
        }
        formMain.push_back(form.mainMs);
        formMade.push_back(form.madeMs);
        formPaint.push_back(form.firstPaintMs);
        barePaint.push_back(bare.firstPaintMs);
        formMb.push_back(double(form.residentKb) / 1024.0);
        bareMb.push_back(double(bare.residentKb) / 1024.0);
    }
    const double paint = Median(formPaint);
    const double extra = Median(formMb) - Median(bareMb);
    const bool paintOk = paint < kFirstPaintGoalMs;
    const bool memoryOk = extra <= kExtraMemoryGoalMb;
    std::printf("start to the form's first paint     median %7.1f ms  worst %7.1f ms  (goal < %.0f ms) %s\n", paint,
                *std::max_element(formPaint.begin(), formPaint.end()), kFirstPaintGoalMs, paintOk ? "ok" : "OVER");
    std::printf("  of which: to main() %.1f ms, to the windows made %.1f ms\n", Median(formMain), Median(formMade));
    std::printf("start to a bare window's first paint median %7.1f ms\n", Median(barePaint));
    std::printf(
        "resident memory: form %.1f MB, bare %dx%d window %.1f MB, form's extra %.1f MB  (goal <= %.0f MB) %s\n",
        Median(formMb), kFormWidth, kFormHeight, Median(bareMb), extra, kExtraMemoryGoalMb, memoryOk ? "ok" : "OVER");
    std::printf("(%d rounds, medians)\n", rounds);
    return paintOk && memoryOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long mainAt = NowNs();
    if (argc > 1 && std::strcmp(argv[1], kFormMode) == 0)
        return RunForm(mainAt, 1, argv);
    if (argc > 1 && std::strcmp(argv[1], kBareMode) == 0)
        return RunBare(mainAt, 1, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    return RunMeasurements(rounds);
}
