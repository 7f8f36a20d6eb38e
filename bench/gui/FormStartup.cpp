// Measures the program's form beside a bare toolkit window of the form's size (1280 x 686)
// in the same run, each figure with its ratio to the bare window's:
// - the time from starting the program to the form's first paint (goal under 0.5 s and at
//   most 2.0 times the bare window's), and the resident memory of the running form (goal
//   at most 40 MB more than the bare window's); beside them, for information, those of a
//   bare window brought up without GDK's OpenGL probe, as the program brings the toolkit up;
// - the CPU the whole program takes while connected to the simulated processor and idle,
//   over 10 s (goal under 0.5 % of a core), and that of its user-interface thread (goal
//   under 0.1 %), with the thread's wakes a second;
// - a full repaint of the connected form, an expose of the whole window: the
//   user-interface thread's CPU (goal under 16 ms) and the wall time until it is drawn.
//
// Each is a process of its own, started by this one from its own binary, so that the
// figures start from the same ground and the start time includes loading the program.
// For the start the form runs as the program does, over a HID subsystem with no processor
// in it and per-user settings in memory; for the idle figures it connects to the simulated
// processor, paced in real time. Needs a display (run it under scripts/xvfb-exec.sh).
//
// Usage: FormStartup [rounds]   (default 5; the median start time of the rounds counts).
// Exit status 1 when a figure misses its goal.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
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
#include "gui/SimLinkPlatform.h"
#include "link/LinkGlobals.h"
#include "link/SteadyClock.h"
#include "model/DataDefine.h"
#include "sim/SimProcessor.h"
#include "support/MemorySettingsStore.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFirstPaintGoalMs = 500.0;
constexpr double kFirstPaintGoalRatio = 2.0;
constexpr double kExtraMemoryGoalMb = 40.0;
constexpr double kIdleProgramGoalPercent = 0.5;
constexpr double kIdleUiGoalPercent = 0.1;
constexpr double kRepaintCpuGoalMs = 16.0;
constexpr int kIdleSeconds = 10;
constexpr int kRepaints = 20;
// After connecting, the program runs this long before the idle time is measured, so that
// what the read-back leaves behind has settled.
constexpr int kIdleSettleMs = 2000;
constexpr int kFormWidth = 1280;
constexpr int kFormHeight = 686;
// After the first paint the window runs this long before its memory is read, so that
// what start-up leaves for the event loop (the first connect attempt, timers) has run.
constexpr int kSettleMs = 1000;

const char* const kFormMode = "--form";
const char* const kBareMode = "--bare";
// The bare window as the program brings the toolkit up, without GDK's OpenGL probe: shown
// beside the goal's bare window, which pays for the probe, so that the ratio's share of it
// is plain.
const char* const kBareWithoutGlMode = "--bare-without-gl";
const char* const kIdleFormMode = "--idle-form";
const char* const kIdleBareMode = "--idle-bare";

long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The number after "<field>:" in a status file of /proc, or -1.
long StatusField(const char* path, const std::string& field)
{
    std::ifstream status(path);
    std::string line;
    const std::string start = field + ":";
    while (std::getline(status, line))
        if (line.rfind(start, 0) == 0)
            return std::atol(line.c_str() + start.size());
    return -1;
}

long ResidentKb()
{
    return StatusField("/proc/self/status", "VmRSS");
}

long long ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

long long ProcessCpuNs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) { return t.tv_sec * 1000000000LL + t.tv_usec * 1000LL; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// How often the calling thread has gone to sleep and been woken.
long ThreadWakes()
{
    return StatusField("/proc/thread-self/status", "voluntary_ctxt_switches");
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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Runs the event loop until ready() holds and the settling time has passed, then measures
// the process and this thread while they idle, then repaints `top` whole a number of times,
// and prints "<process cpu ns> <thread cpu ns> <thread wakes> <idle ns> <repaint cpu ms>
// <repaint wall ms>" (repaints as medians) and closes `top`. Only the checks for ready()
// and the timers that end each stage wake the thread, none during the idle time itself.
void RunIdleAndReport(const std::function<bool()>& ready, wxWindow& top)
{
    wxTimer poll, settle, idle;
    long long processAt = 0, threadAt = 0, idleAt = 0;
    long wakesAt = 0;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!ready())
            return;
        poll.Stop();
        settle.StartOnce(kIdleSettleMs);
    });
    settle.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        processAt = ProcessCpuNs();
        threadAt = ThreadCpuNs();
        wakesAt = ThreadWakes();
        idleAt = NowNs();
        idle.StartOnce(kIdleSeconds * 1000);
    });
    idle.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const long long processCpu = ProcessCpuNs() - processAt;
        const long long threadCpu = ThreadCpuNs() - threadAt;
        const long wakes = ThreadWakes() - wakesAt;
        const long long idleNs = NowNs() - idleAt;
        std::vector<double> cpuMs, wallMs;
        for (int i = 0; i < kRepaints; ++i) {
            const long long cpu = ThreadCpuNs();
            const long long wall = NowNs();
            top.Refresh();
            top.Update();
            cpuMs.push_back(double(ThreadCpuNs() - cpu) / 1e6);
            wallMs.push_back(double(NowNs() - wall) / 1e6);
        }
        std::printf("%lld %lld %ld %lld %.3f %.3f\n", processCpu, threadCpu, wakes, idleNs, Median(cpuMs),
                    Median(wallMs));
        std::fflush(stdout);
        top.Close(true);
    });
    poll.Start(50);
    wxTheApp->OnRun();
}

// Starts the program over the platform as the program starts, runs `measure` on it and
// shuts it down.
int RunProgram(ILinkPlatform& platform, int argc, char** argv, const std::function<void(CCarvelaApp&)>& measure)
{
    auto* app = new CCarvelaApp;
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv))
        return 1;
    app->SetLinkPlatform(&platform);
    if (!app->InitInstance(wxEmptyString) || !g_pMainView)
        return 1;
    measure(*app);
    app->OnExit();
    app->SetLinkPlatform(nullptr);
    wxEntryCleanup();
    return 0;
}

// A bare toolkit window of the form's size, shown, for `measure`.
int RunBareWindow(int argc, char** argv, const std::function<void(wxFrame&)>& measure)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    frame->SetClientSize(kFormWidth, kFormHeight);
    frame->Centre();
    frame->Show();
    measure(*frame);
    wxEntryCleanup();
    return 0;
}

int RunForm(long long mainAt, int argc, char** argv)
{
    CQuietPlatform platform;
    return RunProgram(platform, argc, argv,
                      [mainAt](CCarvelaApp& app) { RunAndReport(mainAt, *g_pMainView, *app.GetMainFrame()); });
}

int RunBare(long long mainAt, int argc, char** argv)
{
    return RunBareWindow(argc, argv, [mainAt](wxFrame& frame) { RunAndReport(mainAt, frame, frame); });
}

int RunIdleForm(int argc, char** argv)
{
    CSimLinkPlatform platform;
    platform.PlugIn();
    return RunProgram(platform, argc, argv, [](CCarvelaApp& app) {
        RunIdleAndReport([] { return g_bOnline == 1 && g_bLinkBusy == 0; }, *app.GetMainFrame());
    });
}

int RunIdleBare(int argc, char** argv)
{
    return RunBareWindow(argc, argv,
                         [](wxFrame& frame) { RunIdleAndReport([&frame] { return frame.IsShownOnScreen(); }, frame); });
}

// ---- the measuring process --------------------------------------------------------------

struct Sample {
    double mainMs = 0;  // from the start to main(), to the windows made, to the first paint
    double madeMs = 0;
    double firstPaintMs = 0;
    long residentKb = 0;
    bool ok = false;
};

// Starts this binary in the mode and reads its report; false when it did not end well.
bool Spawn(const char* mode, std::string& report)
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

    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Sample Measure(const char* mode)
{
    const long long startedAt = NowNs();
    std::string report;
    const bool ended = Spawn(mode, report);
    long long mainAt = 0, madeAt = 0, paintedAt = 0;
    Sample sample;
    if (std::sscanf(report.c_str(), "%lld %lld %lld %ld", &mainAt, &madeAt, &paintedAt, &sample.residentKb) != 4 ||
        paintedAt == 0)
        return {};
    const auto since = [startedAt](long long at) { return double(at - startedAt) / 1e6; };
    sample.mainMs = since(mainAt);
    sample.madeMs = since(madeAt);
    sample.firstPaintMs = since(paintedAt);
    sample.ok = ended;
    return sample;
}

struct IdleSample {
    double processPercent = 0;  // of one core
    double threadPercent = 0;
    double wakesPerSecond = 0;
    double repaintCpuMs = 0;
    double repaintWallMs = 0;
    bool ok = false;
};

IdleSample MeasureIdle(const char* mode)
{
    std::string report;
    const bool ended = Spawn(mode, report);
    long long processCpu = 0, threadCpu = 0, idleNs = 0;
    long wakes = 0;
    IdleSample sample;
    if (std::sscanf(report.c_str(), "%lld %lld %ld %lld %lf %lf", &processCpu, &threadCpu, &wakes, &idleNs,
                    &sample.repaintCpuMs, &sample.repaintWallMs) != 6 ||
        idleNs <= 0)
        return {};
    const double seconds = double(idleNs) / 1e9;
    sample.processPercent = 100.0 * double(processCpu) / double(idleNs);
    sample.threadPercent = 100.0 * double(threadCpu) / double(idleNs);
    sample.wakesPerSecond = double(wakes) / seconds;
    sample.ok = ended;
    return sample;
}

// "  (x 1.73)": a figure's ratio to the bare window's.
std::string Ratio(double figure, double bare)
{
    char text[32];
    if (bare > 0)
        std::snprintf(text, sizeof text, "(x %.2f)", figure / bare);
    else
        std::snprintf(text, sizeof text, "(bare: 0)");
    return text;
}

const char* Verdict(bool ok)
{
    return ok ? "ok" : "OVER";
}

// The connected form idle and repainted, beside the bare window; true when within the goals.
bool ReportIdle()
{
    const IdleSample form = MeasureIdle(kIdleFormMode);
    const IdleSample bare = MeasureIdle(kIdleBareMode);
    if (!form.ok || !bare.ok) {
        std::fprintf(stderr, "FormStartup: the idle form or the bare window did not run or report\n");
        return false;
    }
    const bool processOk = form.processPercent < kIdleProgramGoalPercent;
    const bool threadOk = form.threadPercent < kIdleUiGoalPercent;
    const bool repaintOk = form.repaintCpuMs < kRepaintCpuGoalMs;
    std::printf("idle over %d s, connected: whole program %.3f %% of a core %s  (goal < %.1f %%) %s\n", kIdleSeconds,
                form.processPercent, Ratio(form.processPercent, bare.processPercent).c_str(), kIdleProgramGoalPercent,
                Verdict(processOk));
    std::printf("  user-interface thread %.3f %% %s, %.1f wakes/s (bare %.1f)  (goal < %.1f %%) %s\n",
                form.threadPercent, Ratio(form.threadPercent, bare.threadPercent).c_str(), form.wakesPerSecond,
                bare.wakesPerSecond, kIdleUiGoalPercent, Verdict(threadOk));
    std::printf("  bare window: whole process %.3f %%, its thread %.3f %%\n", bare.processPercent, bare.threadPercent);
    std::printf("full repaint of the connected form: thread CPU %.2f ms %s  (goal < %.0f ms) %s, wall %.2f ms %s\n",
                form.repaintCpuMs, Ratio(form.repaintCpuMs, bare.repaintCpuMs).c_str(), kRepaintCpuGoalMs,
                Verdict(repaintOk), form.repaintWallMs, Ratio(form.repaintWallMs, bare.repaintWallMs).c_str());
    std::printf("  bare window: thread CPU %.2f ms, wall %.2f ms\n", bare.repaintCpuMs, bare.repaintWallMs);
    return processOk && threadOk && repaintOk;
}

int RunMeasurements(int rounds)
{
    std::vector<double> formMain, formMade, formPaint, barePaint, formMb, bareMb, noGlPaint, noGlMb;
    for (int round = 0; round < rounds; ++round) {
        const Sample form = Measure(kFormMode);
        const Sample bare = Measure(kBareMode);
        const Sample noGl = Measure(kBareWithoutGlMode);
        if (!form.ok || !bare.ok || !noGl.ok) {
            std::fprintf(stderr, "FormStartup: a measured window did not start or report (is there a display?)\n");
            return 2;
        }
        formMain.push_back(form.mainMs);
        formMade.push_back(form.madeMs);
        formPaint.push_back(form.firstPaintMs);
        barePaint.push_back(bare.firstPaintMs);
        formMb.push_back(double(form.residentKb) / 1024.0);
        bareMb.push_back(double(bare.residentKb) / 1024.0);
        noGlPaint.push_back(noGl.firstPaintMs);
        noGlMb.push_back(double(noGl.residentKb) / 1024.0);
    }
    const double paint = Median(formPaint);
    const double bareFirstPaint = Median(barePaint);
    const double extra = Median(formMb) - Median(bareMb);
    const bool paintOk = paint < kFirstPaintGoalMs && paint <= kFirstPaintGoalRatio * bareFirstPaint;
    const bool memoryOk = extra <= kExtraMemoryGoalMb;
    std::printf(
        "start to the form's first paint     median %7.1f ms %s  worst %7.1f ms  (goal < %.0f ms and x %.1f) %s\n",
        paint, Ratio(paint, bareFirstPaint).c_str(), *std::max_element(formPaint.begin(), formPaint.end()),
        kFirstPaintGoalMs, kFirstPaintGoalRatio, Verdict(paintOk));
    std::printf("  of which: to main() %.1f ms, to the windows made %.1f ms\n", Median(formMain), Median(formMade));
    std::printf("start to a bare window's first paint median %7.1f ms\n", bareFirstPaint);
    std::printf("  the same without the toolkit's OpenGL probe, as the program starts: %.1f ms, %.1f MB "
                "(the form x %.2f, its extra memory %.1f MB)\n",
                Median(noGlPaint), Median(noGlMb), paint / Median(noGlPaint), Median(formMb) - Median(noGlMb));
    std::printf(
        "resident memory: form %.1f MB, bare %dx%d window %.1f MB, form's extra %.1f MB  (goal <= %.0f MB) %s\n",
        Median(formMb), kFormWidth, kFormHeight, Median(bareMb), extra, kExtraMemoryGoalMb, Verdict(memoryOk));
    std::printf("(%d rounds, medians)\n", rounds);
    const bool idleOk = ReportIdle();
    return paintOk && memoryOk && idleOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long mainAt = NowNs();
    if (argc > 1 && std::strcmp(argv[1], kFormMode) == 0)
        return RunForm(mainAt, 1, argv);
    if (argc > 1 && std::strcmp(argv[1], kBareMode) == 0)
        return RunBare(mainAt, 1, argv);
    if (argc > 1 && std::strcmp(argv[1], kBareWithoutGlMode) == 0) {
        ::setenv("GDK_GL", "disable", 0);
        return RunBare(mainAt, 1, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], kIdleFormMode) == 0)
        return RunIdleForm(1, argv);
    if (argc > 1 && std::strcmp(argv[1], kIdleBareMode) == 0)
        return RunIdleBare(1, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    return RunMeasurements(rounds);
}
