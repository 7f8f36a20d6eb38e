// Measures, against the simulated processor paced in real time by the communication
// thread, how long the link takes from opening the processor to the unpacked live
// settings (limit 2.5 s) and how long an edit takes to reach the processor (limit
// 200 ms, the worst of several edits made at different moments of the poll).
// The main thread plays the user-interface thread: it handles the posted messages.
//
// Usage: LinkTimings [edits]   (default 20). Exit status 1 when a figure is over its limit.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "link/DeviceMessages.h"
#include "link/LinkSession.h"
#include "link/SteadyClock.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/SharedDefine.h"
#include "sim/SimProcessor.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr auto READ_BACK_LIMIT = std::chrono::milliseconds(2500);
constexpr auto EDIT_LIMIT = std::chrono::milliseconds(200);

struct Message {
    unsigned message;
    WPARAM_T wParam;
    LPARAM_T lParam;
};

// The view's message queue: posted from any thread, handled on the main thread.
class CMessageQueue : public INotifier {
public:
    void Post(unsigned message, WPARAM_T wParam, LPARAM_T lParam) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_messages.push_back({message, wParam, lParam});
        }
        m_posted.notify_one();
    }
    // Hands every message to handle until done() holds or the time is over.
    bool PumpUntil(const std::function<void(const Message&)>& handle, const std::function<bool()>& done,
                   Clock::time_point until)
    {
        while (!done()) {
            std::unique_lock lock(m_mutex);
            if (!m_posted.wait_until(lock, until, [&] { return !m_messages.empty(); }))
                return done();
            const Message message = m_messages.front();
            m_messages.pop_front();
            lock.unlock();
            handle(message);
        }
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<Message> m_messages;
};

class CQuietScreen : public ILinkScreen {
public:
    void ShowProgress(int) override {}
    void HideProgress() override {}
    IProgressSink* FormProgress() override { return nullptr; }
    void RefreshAllControls() override {}
    void ResetLinkDisplay() override {}
    int IsLinkModeButtonOn(int) override { return 0; }
    int ChooseAllPresetsFile() override { return 0; }
};

class CFreeClaims : public IClaimStore {
public:
    bool IsDeviceFree(const std::string&) override { return true; }
    bool ClaimDevice(const std::string&) override { return true; }
    bool ReleaseDeviceClaim(const std::string&) override { return true; }
};

void SeedProcessor(sim::CSimProcessor& processor)
{
    sim::SimMemory memory = processor.Memory();
    std::copy(g_CurImage.begin(), g_CurImage.end(), memory.live.begin());
    std::copy(g_SysBlock.begin(), g_SysBlock.end(), memory.system.begin());
    processor.SetMemory(memory);
    processor.SetStatus(GetU16(g_SysBlock.data() + SB_MASTER_VOLUME), g_SysBlock[SB_MASTER_MUTE], g_InputSource.load());
}

// When the processor first received a write of output `channel`'s gain group at or
// after `since`.
bool FindGainWrite(sim::CSimProcessor& processor, int channel, Clock::time_point since, Clock::time_point& at)
{
    for (const sim::SimLogEntry& entry : processor.RequestsSince(since)) {
        const sim::SimFrame& f = entry.request;
        if (entry.valid && f.command == sim::kWrite && f.type == TYPE_OUTPUT && f.channel == channel && f.index == 31) {
            at = entry.time;
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const int edits = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    InitData();
    CSteadyClock clock;
    sim::CSimProcessor processor(clock);
    SeedProcessor(processor);
    sim::CSimHidBackend backend;
    backend.AddDevice("/dev/hidraw-sim0", processor);

    CKTV_Data data;
    data.LoadFromImage(g_CurImage, 0);
    CMessageQueue queue;
    CKTVCommand command;
    command.SetOwner(&queue);
    CCommThread comm(clock, command);
    CQuietScreen screen;
    CFreeClaims claims;
    int messages = 0;
    CLinkSession session(command, comm, data, backend, claims, screen, [&](const std::string& text) {
        std::printf("message: %s\n", text.c_str());
        ++messages;
    });

    bool liveRead = false;
    auto handle = [&](const Message& m) {
        switch (m.message) {
        case WM_DEVICE_ID_READ: session.OnDeviceId(m.wParam, m.lParam); break;
        case WM_TRANSFER_DONE: session.OnTransferDone(m.wParam, m.lParam); break;
        case WM_LIVE_SETTINGS_READ:
            session.OnLiveSettingsRead(m.wParam, m.lParam);
            liveRead = true;
            break;
        case WM_LINK_LOST: session.OnLinkLost(m.wParam, m.lParam); break;
        default: break;
        }
    };

    const Clock::time_point opened = Clock::now();
    if (!session.OnAutoConnect()) {
        std::printf("the simulated processor did not open\n");
        return 1;
    }
    queue.PumpUntil(
        handle, [&] { return liveRead; }, opened + std::chrono::seconds(10));
    const Ms readBack = Clock::now() - opened;
    if (!liveRead) {
        std::printf("no live settings within 10 s\n");
        return 1;
    }

    // Edits at moments spread over the poll cycle.
    Ms worst{0}, total{0};
    int reached = 0;
    for (int i = 0; i < edits; ++i) {
        const Clock::time_point settle = Clock::now() + std::chrono::milliseconds(100 + (i * 37) % 90);
        queue.PumpUntil(
            handle, [] { return false; }, settle);
        const int channel = i % OUTPUT_COUNT;
        const Clock::time_point edited = Clock::now();
        data.GetOutput(channel)->SetDelay(std::uint16_t(100 + i));
        Clock::time_point at{};
        queue.PumpUntil(
            handle, [&] { return FindGainWrite(processor, channel, edited, at); }, edited + std::chrono::seconds(2));
        if (at == Clock::time_point{})
            continue;
        const Ms latency = at - edited;
        worst = std::max(worst, latency);
        total += latency;
        ++reached;
    }
    comm.StopCommThread(CLOSE_LINK);

    std::printf("open to live settings unpacked: %.1f ms (limit %.0f ms)\n", readBack.count(),
                Ms(READ_BACK_LIMIT).count());
    std::printf("edit to processor: worst %.1f ms, mean %.1f ms over %d of %d edits (limit %.0f ms)\n", worst.count(),
                reached ? total.count() / reached : 0.0, reached, edits, Ms(EDIT_LIMIT).count());
    const bool ok = readBack <= READ_BACK_LIMIT && reached == edits && worst <= EDIT_LIMIT && messages == 0;
    return ok ? 0 : 1;
}
