#pragma once
// What the link tests wire together: the simulated processor behind the HID device
// interface, a virtual clock, the command object and the communication thread, with
// recorders in place of the view.

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "link/CommThread.h"
#include "link/FrameBuilder.h"
#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "link/Notifier.h"
#include "link/ProgressSink.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "sim/SimProcessor.h"
#include "sim/VirtualClock.h"

struct PostedMessage {
    IClock::TimePoint time;
    unsigned message;
    WPARAM_T wParam;
    LPARAM_T lParam;
};

class CPostRecorder : public INotifier {
public:
    explicit CPostRecorder(IClock* clock = nullptr) : m_clock(clock) {}
    void Post(unsigned message, WPARAM_T wParam, LPARAM_T lParam) override
    {
        const IClock::TimePoint now = m_clock ? m_clock->Now() : IClock::TimePoint{};
        std::lock_guard lock(m_mutex);
        m_posts.push_back({now, message, wParam, lParam});
    }
    std::vector<PostedMessage> Posts()
    {
        std::lock_guard lock(m_mutex);
        return m_posts;
    }
    std::vector<PostedMessage> Of(unsigned message)
    {
        std::vector<PostedMessage> found;
        for (const PostedMessage& post : Posts())
            if (post.message == message)
                found.push_back(post);
        return found;
    }
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_posts.clear();
    }

private:
    IClock* m_clock;
    std::mutex m_mutex;
    std::vector<PostedMessage> m_posts;
};

class CProgressRecorder : public IProgressSink {
public:
    void SetRange(int lower, int upper) override { m_lower = lower, m_upper = upper; }
    void SetPos(int position) override { m_pos = position; }
    int GetPos() const override { return m_pos; }

private:
    std::atomic<int> m_lower{0}, m_upper{0}, m_pos{0};
};

// Nothing pending: the status request, as the model hands it out when idle.
class CStatusPoll : public IPendingFrameSource {
public:
    std::unique_ptr<CSendData> NextDirtyFrame() override { return BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0); }
};

// The processor holds what a fresh program holds: the live set, the stored presets, the
// system block, and as its status the program's own master settings, so idle status
// replies report no difference.
inline void SeedProcessorWithProgramState(sim::CSimProcessor& processor)
{
    sim::SimMemory memory = processor.Memory();
    std::copy(g_CurImage.begin(), g_CurImage.end(), memory.live.begin());
    for (std::size_t p = 0; p < memory.presets.size(); ++p)
        std::copy(g_PresetImage[p].begin(), g_PresetImage[p].end(), memory.presets[p].begin());
    std::copy(g_SysBlock.begin(), g_SysBlock.end(), memory.system.begin());
    processor.SetMemory(memory);
    processor.SetStatus(GetU16(g_SysBlock.data() + SB_MASTER_VOLUME), g_SysBlock[SB_MASTER_MUTE], g_InputSource.load());
}

// True when no thread holds g_csComm; only for a still point of the clock, where no
// worker moves.
inline bool CommLockIsFree()
{
    if (!g_csComm.try_lock())
        return false;
    g_csComm.unlock();
    return true;
}

struct LinkRig {
    static constexpr const char* kPath = "/dev/hidraw-sim0";

    CVirtualClock clock;
    sim::CSimProcessor processor{clock};
    sim::CSimHidBackend backend;
    std::unique_ptr<IHidDevice> device;
    CPostRecorder posts{&clock};
    CStatusPoll poll;
    CKTVCommand command;
    CCommThread comm{clock, command};

    LinkRig()
    {
        ResetProgramState();
        // The processor starts with the program's own master settings, so idle status
        // replies report no difference.
        processor.SetStatus(GetU16(g_SysBlock.data() + SB_MASTER_VOLUME), g_SysBlock[SB_MASTER_MUTE],
                            g_InputSource.load());
        backend.AddDevice(kPath, processor);
        device = backend.Open(kPath);
        command.SetOwner(&posts);
        comm.SetDevice(device.get());
        comm.SetPendingSource(&poll);
    }
    ~LinkRig() { comm.StopCommThread(CLOSE_LINK); }

    IClock::Duration Since(IClock::TimePoint t) { return clock.Now() - t; }
};

inline bool IsStatusRequest(const sim::SimFrame& f)
{
    return f.command == sim::kRead && f.type == TYPE_SYSTEM && f.channel == SYS_STATUS;
}
