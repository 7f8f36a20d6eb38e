// Measures the CPU time the communication thread takes while the link is open and idle
// (status polls only) against the simulated processor, over real time. The main thread
// sleeps meanwhile, so the process's CPU time is the worker's.
//
// Usage: CommIdleCpu [seconds]   (default 3)

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "link/CommThread.h"
#include "link/FrameBuilder.h"
#include "link/KTVCommand.h"
#include "link/SteadyClock.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "sim/SimProcessor.h"

namespace {

// Builds a new status request on each call and passes its ownership to the caller, so this source
// always has a frame to offer and never an edit.
class CStatusPoll : public IPendingFrameSource {
public:
    std::unique_ptr<CSendData> NextDirtyFrame() override { return BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0); }
};

class CDropPosts : public INotifier {
public:
    void Post(unsigned, WPARAM_T, LPARAM_T) override { ++m_count; }
    // Atomic because posts may arrive from the communication thread while the main thread holds
    // and later reads the counter.
    std::atomic<int> m_count{0};
};

// Adds user and system time over all threads of the process, so only the difference between two
// calls says anything about an interval.
double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    InitData();
    CSteadyClock clock;
    sim::CSimProcessor processor(clock);
    processor.SetStatus(GetU16(g_SysBlock.data() + SB_MASTER_VOLUME), g_SysBlock[SB_MASTER_MUTE], g_InputSource.load());
    sim::CSimHidBackend backend;
    backend.AddDevice("/dev/hidraw-sim0", processor);
    auto device = backend.Open("/dev/hidraw-sim0");
    CKTVCommand command;
    CDropPosts posts;
    command.SetOwner(&posts);
    CStatusPoll poll;
    CCommThread comm(clock, command);
    // The worker gets plain pointers here; device and poll are declared before comm and therefore
    // outlive it.
    comm.SetDevice(device.get());
    comm.SetPendingSource(&poll);

    // Both readings start after the setup, which keeps its cost out, but before the thread starts,
    // so starting and stopping it count.
    const double cpuBefore = ProcessCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    comm.StartCommThread();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    comm.StopCommThread(CLOSE_LINK);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double cpu = ProcessCpuSeconds() - cpuBefore;

    const std::size_t requests = processor.RequestCount();
    std::printf("idle link: %.2f s real, %zu status requests (one every %.1f ms), %d posts\n", wall, requests,
                requests ? wall * 1000.0 / double(requests) : 0.0, posts.m_count.load());
    std::printf("communication thread CPU: %.4f s = %.3f %% of one core (target < 1 %%)\n", cpu, 100.0 * cpu / wall);
    // The exit status follows the target: 0.015 s of CPU over 3 s is 0.5 %, giving 0; 1 % or more
    // gives 1.
    return 100.0 * cpu / wall < 1.0 ? 0 : 1;
}
