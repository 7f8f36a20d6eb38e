#pragma once
// The communication thread: one worker per connection carries all device traffic. It
// sends the head of the send queue as HID output reports, polls input reports into the
// reply parser until one valid frame arrives, and when the queue is empty asks the
// parameter model for its next pending item (a status request when nothing is
// pending), so the processor is polled continuously.
//
// The view owns one CCommThread and calls StartCommThread / StopCommThread on the
// user-interface thread. Never call StopCommThread with g_csComm held: the worker
// takes it for each transaction and the stop waits for the worker.

#include <array>
#include <atomic>
#include <memory>

#include "link/Clock.h"
#include "link/ClockThread.h"
#include "link/CommEvents.h"
#include "link/HidDevice.h"
#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "link/SendData.h"
#include "link/TypedLink.h"
#include "model/SharedDefine.h"

// Where the worker gets its next item when the queue is empty: the parameter model's
// next pending frame, or the status request when nothing is pending. Called with
// g_csComm held.
class IPendingFrameSource {
public:
    virtual ~IPendingFrameSource() = default;
    virtual std::unique_ptr<CSendData> NextDirtyFrame() REQUIRES(g_csComm) = 0;
};

// What a firmware transaction may use of the communication thread: the worker's device
// slot (a firmware reopen puts the new interface there), its clock, its step events and
// the command object. The thread outlives every transaction that holds it.
struct UpgradeContext {
    std::atomic<IHidDevice*>& device;
    IClock& clock;
    CCommEvents& events;
    CKTVCommand& command;
};

// One firmware transaction, run by the worker while its firmware-step event is set
// (without g_csComm).
class IUpgradeTransaction {
public:
    virtual ~IUpgradeTransaction() = default;
    virtual int HidUpgradeTransaction() = 0;
};

// What StopCommThread does with the link besides ending the worker.
constexpr int KEEP_LINK_OPEN = 0;
constexpr int CLOSE_LINK = 1;

class CCommThread {
public:
    static constexpr auto REPORT_PAUSE = std::chrono::milliseconds(20);
    static constexpr auto POLL_PAUSE = std::chrono::milliseconds(50);
    static constexpr auto STEP_PAUSE = std::chrono::milliseconds(10);
    static constexpr auto REPLY_TIMEOUT = std::chrono::milliseconds(3000);
    static constexpr auto EVENT_WAIT = std::chrono::milliseconds(3000);
    static constexpr int EXIT_CODE = 100;

    CCommThread(IClock& clock, CKTVCommand& command);
    CCommThread(const CCommThread&) = delete;
    CCommThread& operator=(const CCommThread&) = delete;
    ~CCommThread();  // ends a running worker

    // The open HID interface (not owned), null while the link is closed. Set it on the
    // user-interface thread while no worker runs, or on the worker itself (a firmware
    // reopen).
    void SetDevice(IHidDevice* device) { m_pDevice = device; }
    IHidDevice* GetDevice() const { return m_pDevice; }
    void SetPendingSource(IPendingFrameSource* source) { m_pPending = source; }
    IPendingFrameSource* GetPendingSource() const { return m_pPending; }
    void SetUpgradeTransaction(IUpgradeTransaction* upgrade) { m_pUpgrade = upgrade; }
    // The Wi-Fi (CONNECT_WIFI) or COM (CONNECT_COM) link; while g_nConnectType names
    // one, the worker runs its transactions in place of the HID ones. Set while no worker
    // runs; null removes it.
    void SetTypedLink(int type, ITypedLink* link);
    ITypedLink* GetTypedLink(int type) const;

    // Clears g_bNoDataReply, starts a worker unless one exists (its first step the
    // firmware step while g_bUpgradeMode is set, else the normal step), and marks the
    // link open (g_bHidOpen, IsDeviceOpen). Returns 1.
    int StartCommThread();
    // CLOSE_LINK: ends the worker after the transaction under way, resets the events and
    // marks the link closed; returns 1. KEEP_LINK_OPEN (the program ends): ends the worker
    // and leaves the flags as they are; returns 0.
    int StopCommThread(int bClose) EXCLUDES(g_csComm);
    void SuspendCommThread();
    void ResumeCommThread();

    // One parameter transaction and its steps; the worker runs them with g_csComm held.
    int HidTransaction() REQUIRES(g_csComm);
    int HidWrite() REQUIRES(g_csComm);
    int HidRead() REQUIRES(g_csComm);
    int ReceiveHidReport(int size) REQUIRES(g_csComm);

    bool HasWorker() const { return m_Worker.IsRunning(); }
    int IsCommAlive() const { return m_bCommAlive; }
    int IsCommActive() const { return m_bCommActive; }
    // The link is open for queueing; set by the connect and close operations.
    int IsDeviceOpen() const { return m_bDeviceOpen; }
    void SetDeviceOpen(int open) { m_bDeviceOpen = open; }

    IClock& Clock() { return m_Clock; }
    // The worker has been told to end: a transaction that waits for another thread ends
    // its wait. Quick, and safe inside a clock's WaitFor condition.
    bool IsStopping() const { return m_Events.IsSet(CCommEvents::EV_END); }
    CKTVCommand& Command() { return m_Command; }
    // The part of the thread a firmware transaction runs on.
    UpgradeContext ForUpgrade() { return {m_pDevice, m_Clock, m_Events, m_Command}; }

private:
    // Start of the transaction under way; the reply time-out counts from it.
    void MarkTransferStart() { m_TransferStart = m_Clock.Now(); }
    IClock::Duration SinceTransferStart() const { return m_Clock.Now() - m_TransferStart; }
    void CreateCommThread(CCommEvents::Event firstStep);
    void CommThreadProc();
    void NormalStep();
    void UpgradeStep();
    void SuspendSelf();
    void SignalEndUntilLeft();

    IClock& m_Clock;
    CKTVCommand& m_Command;
    CCommEvents m_Events;
    CClockThread m_Worker;
    std::atomic<IHidDevice*> m_pDevice{nullptr};
    std::atomic<IPendingFrameSource*> m_pPending{nullptr};
    std::atomic<IUpgradeTransaction*> m_pUpgrade{nullptr};
    std::array<std::atomic<ITypedLink*>, 3> m_TypedLinks{};
    std::atomic<int> m_bCommAlive{0};
    std::atomic<int> m_bCommActive{1};
    std::atomic<int> m_bDeviceOpen{0};
    std::atomic<int> m_bResume{0};
    IClock::TimePoint m_TransferStart{};
};
