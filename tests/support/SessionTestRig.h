#pragma once
// The link session wired as the main view wires it, with the simulated processor behind
// the HID interface, a virtual clock, claims in memory, and recorders in place of the
// view's screen and message window. The test's thread plays the user-interface thread:
// Drive lets virtual time pass and hands the posted messages to the session's handlers
// as the view's message map does. LinkSessionRig holds what this rig shares with the
// real-time rig of the Wi-Fi and COM links (StreamLinkRig.h).

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "link/DeviceMessages.h"
#include "link/LinkSession.h"
#include "link/SettingsClaimStore.h"
#include "model/KTV_Data.h"
#include "support/LinkTestRig.h"
#include "support/MemorySettingsStore.h"

// A progress bar that any thread may move; keeps every position it was given.
class CBarRecorder : public IProgressSink {
public:
    void SetRange(int lower, int upper) override
    {
        std::lock_guard lock(m_mutex);
        m_lower = lower;
        m_upper = upper;
        m_positions.clear();
    }
    void SetPos(int position) override
    {
        std::lock_guard lock(m_mutex);
        m_pos = position;
        m_positions.push_back(position);
    }
    int GetPos() const override
    {
        std::lock_guard lock(m_mutex);
        return m_pos;
    }
    int Upper() const
    {
        std::lock_guard lock(m_mutex);
        return m_upper;
    }
    int Lower() const
    {
        std::lock_guard lock(m_mutex);
        return m_lower;
    }
    std::vector<int> Positions() const
    {
        std::lock_guard lock(m_mutex);
        return m_positions;
    }

private:
    mutable std::mutex m_mutex;
    int m_lower = 0, m_upper = 0, m_pos = 0;
    std::vector<int> m_positions;
};

// The view's screen as the link sees it: records what the link did to it, in order.
class CScreenRecorder : public ILinkScreen {
public:
    explicit CScreenRecorder(IClock& clock) : m_clock(clock) {}

    void ShowProgress(int bOverProgramDlg) override { Record(bOverProgramDlg ? "show 1" : "show 0"); }
    void HideProgress() override { Record("hide"); }
    IProgressSink* FormProgress() override { return &form; }
    void RefreshAllControls() override
    {
        Record("refresh");
        onlineAtRefresh = g_bOnline.load();
    }
    void ResetLinkDisplay() override { Record("reset display"); }
    int IsLinkModeButtonOn(int mode) override { return buttonsOn.count(mode) ? 1 : 0; }
    int ChooseAllPresetsFile() override
    {
        Record("choose file");
        return fileChosen;
    }
    void Record(const std::string& event)
    {
        events.push_back(event);
        times.push_back(m_clock.Now());
    }
    // The time of the first event of that name.
    IClock::TimePoint TimeOf(const std::string& event) const
    {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i] == event)
                return times[i];
        return {};
    }

    int Count(const std::string& event) const
    {
        int n = 0;
        for (const std::string& e : events)
            n += e == event;
        return n;
    }

    std::vector<std::string> events;
    std::vector<IClock::TimePoint> times;
    CBarRecorder form;
    std::set<int> buttonsOn;
    int fileChosen = 1;
    int onlineAtRefresh = -1;

private:
    IClock& m_clock;
};

// Counts the device handles that are open, to show that every open is closed again, and
// the searches made (listings asked for), to tell when a search has run.
class CCountingBackend : public IHidBackend {
public:
    explicit CCountingBackend(IHidBackend& inner) : m_inner(inner) {}
    std::vector<HidDeviceInfo> Enumerate() override
    {
        ++m_enumerations;
        return m_inner.Enumerate();
    }
    bool GetAttributes(const std::string& path, HidDeviceInfo& info) override
    {
        return m_inner.GetAttributes(path, info);
    }
    std::unique_ptr<IHidDevice> Open(const std::string& path) override
    {
        std::unique_ptr<IHidDevice> device = m_inner.Open(path);
        if (!device)
            return nullptr;
        return std::make_unique<Counted>(std::move(device), m_open);
    }
    int OpenHandles() const { return m_open; }
    int Enumerations() const { return m_enumerations; }

private:
    class Counted : public IHidDevice {
    public:
        Counted(std::unique_ptr<IHidDevice> inner, std::atomic<int>& open) : m_inner(std::move(inner)), m_open(open)
        {
            ++m_open;
        }
        ~Counted() override { --m_open; }
        bool SendOutputReport(const std::uint8_t* report) override { return m_inner->SendOutputReport(report); }
        bool GetInputReport(std::uint8_t* report) override { return m_inner->GetInputReport(report); }

    private:
        std::unique_ptr<IHidDevice> m_inner;
        std::atomic<int>& m_open;
    };

    IHidBackend& m_inner;
    std::atomic<int> m_open{0};
    std::atomic<int> m_enumerations{0};
};

// Hands one posted message to the session's handler as the view's message map does;
// false when the session has none for it.
inline bool DispatchToSession(CLinkSession& session, const PostedMessage& post)
{
    switch (post.message) {
    case WM_DEVICE_ID_READ: session.OnDeviceId(post.wParam, post.lParam); return true;
    case WM_TRANSFER_DONE: session.OnTransferDone(post.wParam, post.lParam); return true;
    case WM_LIVE_SETTINGS_READ: session.OnLiveSettingsRead(post.wParam, post.lParam); return true;
    case WM_DEVICE_NO_DATA: session.OnNoDataReply(post.wParam, post.lParam); return true;
    case WM_LINK_LOST: session.OnLinkLost(post.wParam, post.lParam); return true;
    default: return false;
    }
}

// The session and everything it is wired to, over the clock the rig runs on. Members are
// built in the order declared (the clock before the processor, the command before the
// communication thread) and the session ends first, then the thread, then the command.
// The backends live here too: the session's device handle reports its close to the
// counting backend, so the backend must outlive the session.
template <class Clock>
struct LinkSessionRig {
    static constexpr const char* kPath = "/dev/hidraw-sim0";
    static constexpr long kOwnPid = 4242;

    Clock clock;
    sim::CSimProcessor processor{clock};
    sim::CSimHidBackend simBackend;
    CCountingBackend backend{simBackend};
    CMemorySettingsStore settings;
    CSettingsClaimStore claims;
    CPostRecorder posts{&clock};
    CScreenRecorder screen{clock};
    CBarRecorder popupBar;
    std::vector<std::string> messages;
    CKTVCommand command;
    CCommThread comm{clock, command};
    std::unique_ptr<CKTV_Data> data;
    std::unique_ptr<CLinkSession> session;

    std::size_t delivered = 0;
    std::vector<unsigned> handled;  // the messages handed to the session, in order

    // isRunning tells the claims which processes are alive; it is asked only while the
    // session is up.
    LinkSessionRig(bool processorOnUsb, std::function<bool(long)> isRunning)
        : claims{settings, kOwnPid, std::move(isRunning)}
    {
        ResetProgramState();
        if (processorOnUsb)
            simBackend.AddDevice(kPath, processor);
        // The processor holds what a fresh program holds, unless a test changes it.
        SeedProcessorWithProgramState(processor);
        data = std::make_unique<CKTV_Data>();
        data->LoadFromImage(g_CurImage, 0);
        command.SetOwner(&posts);
        g_pDisplayProgress = &popupBar;
        session = std::make_unique<CLinkSession>(command, comm, *data, backend, claims, screen,
                                                 [this](const std::string& text) { messages.push_back(text); });
    }
    ~LinkSessionRig()
    {
        session.reset();
        comm.StopCommThread(CLOSE_LINK);
        ResetProgramState();
    }
    LinkSessionRig(const LinkSessionRig&) = delete;
    LinkSessionRig& operator=(const LinkSessionRig&) = delete;

    bool HasUndelivered() { return posts.Posts().size() > delivered; }

    // The oldest message posted and not yet handed on, counted as handed on.
    std::optional<PostedMessage> NextPost()
    {
        const std::vector<PostedMessage> all = posts.Posts();
        if (delivered >= all.size())
            return std::nullopt;
        return all[delivered++];
    }

    int Count(unsigned message) const
    {
        int n = 0;
        for (const unsigned m : handled)
            n += m == message;
        return n;
    }
    bool Handled(unsigned message) const { return Count(message) > 0; }

    // Every request the processor received that was not a status poll.
    std::vector<sim::SimFrame> Requests()
    {
        std::vector<sim::SimFrame> requests;
        for (const sim::SimLogEntry& entry : processor.Log())
            if (entry.valid && !IsStatusRequest(entry.request))
                requests.push_back(entry.request);
        return requests;
    }

    CMemorySettingsStore::Values Claims() const { return settings.ValuesOf(kClaimKey); }
};

struct SessionRig : LinkSessionRig<CVirtualClock> {
    static constexpr long kOtherPid = 5151;

    std::set<long> running{kOwnPid, kOtherPid};
    int onlineAtTransferDone = -1;

    explicit SessionRig(bool withProcessor = true)
        : LinkSessionRig(withProcessor, [this](long pid) { return running.count(pid) != 0; })
    {
    }

    // Lets time pass to a point where the communication thread holds no g_csComm and
    // stops it there, so the test's thread may take the lock as the user-interface thread
    // does between two transactions.
    void QuietPoint() { clock.RunUntil(CommLockIsFree, std::chrono::seconds(10)); }

    // Hands every message posted since the last call to the session, in order.
    void Deliver()
    {
        while (const std::optional<PostedMessage> post = NextPost()) {
            QuietPoint();
            Dispatch(*post);
        }
    }

    void Dispatch(const PostedMessage& post)
    {
        handled.push_back(post.message);
        if (post.message == WM_TRANSFER_DONE)
            onlineAtTransferDone = g_bOnline;
        DispatchToSession(*session, post);
    }

    // Runs virtual time, handling posted messages as they come, until done() holds
    // (true) or the limit has passed with nothing left to handle (false). A handler that
    // stops the worker lets time run freely until the next RunUntil, so posts may come in
    // past the limit while others are handled; they are handled too. done must not take
    // g_csComm.
    bool Drive(const std::function<bool()>& done, IClock::Duration limit)
    {
        // Time may still be running freely after an earlier stop; the limit counts from a
        // still point, or a slow test thread would see it used up before it began.
        QuietPoint();
        const IClock::TimePoint end = clock.Now() + limit;
        for (;;) {
            Deliver();
            if (done())
                return true;
            const IClock::TimePoint now = clock.Now();
            if (now >= end) {
                if (HasUndelivered())
                    continue;
                return false;
            }
            clock.RunUntil([&] { return HasUndelivered() || done(); }, end - now);
        }
    }

    // Connected and read back: the live settings have been unpacked.
    bool DriveToLiveSettings(IClock::Duration limit = std::chrono::seconds(5))
    {
        return Drive([&] { return Handled(WM_LIVE_SETTINGS_READ); }, limit);
    }
};
