/*
 * Runs the worker that carries device traffic and the calls that start, suspend, resume and stop
 * it. The worker loops on the lowest signalled event and does one step per pass; since events stay
 * set, a step repeats until something resets its event or a lower-numbered one comes first. A
 * normal step is one send-and-read exchange, over HID with g_csComm held, or through the typed
 * link without it. Controlling threads reach the worker through events and atomic flags, and
 * stopping waits until it has left its loop.
 */
#include "link/CommThread.h"

#include "link/DeviceMessages.h"
#include "link/LinkGlobals.h"
#include "link/LinkTrace.h"
#include "model/SharedDefine.h"

CCommThread::CCommThread(IClock& clock, CKTVCommand& command) : m_Clock(clock), m_Command(command), m_Events(clock) {}

CCommThread::~CCommThread()
{
    if (HasWorker())
        StopCommThread(KEEP_LINK_OPEN);
}

// ---- the links other than USB HID --------------------------------------------------------

void CCommThread::SetTypedLink(int type, ITypedLink* link)
{
    if (type > CONNECT_USB && type < int(m_TypedLinks.size()))
        m_TypedLinks[type] = link;
}

ITypedLink* CCommThread::GetTypedLink(int type) const
{
    if (type > CONNECT_USB && type < int(m_TypedLinks.size()))
        return m_TypedLinks[type];
    return nullptr;
}

// ---- start and stop ---------------------------------------------------------------------

void CCommThread::CreateCommThread(CCommEvents::Event firstStep)
{
    m_Events.ResetAll();
    m_Events.Set(firstStep);
    // Set before the worker starts: SignalEndUntilLeft signals the end only while this is
    // non-zero, so a stop that came before the worker's first instruction would otherwise go
    // straight to the join with no end event set.
    m_bCommAlive = 1;
    m_bCommActive = 0;
    m_bResume = 0;
    m_Worker.Start(m_Clock, [this] { CommThreadProc(); });
}

int CCommThread::StartCommThread()
{
    g_bNoDataReply = 0;
    // The link is marked open before the worker's first step, so that step already
    // sends.
    g_bHidOpen = 1;
    m_bDeviceOpen = 1;
    if (!HasWorker()) {
        // Only a new worker opens a new generation; a second start while one runs just sets the
        // flags again.
        m_Command.NewLinkGeneration();
        CreateCommThread(g_bUpgradeMode ? CCommEvents::EV_UPGRADE : CCommEvents::EV_NORMAL);
    }
    return 1;
}

void CCommThread::SignalEndUntilLeft()
{
    while (m_bCommAlive) {
        // The end event ranks lowest in number, so the worker takes it before any other pending
        // step, but only after the step under way returns. A step waiting for a reply can hold
        // this loop for about three seconds.
        m_Events.Set(CCommEvents::EV_END);
        m_Clock.WaitFor([this] { return m_bCommAlive == 0; }, STEP_PAUSE);
    }
    m_Worker.Join();
}

int CCommThread::StopCommThread(int bClose)
{
    if (!bClose) {
        if (!m_bCommActive)
            ResumeCommThread();
        SignalEndUntilLeft();
        return 0;
    }
    SignalEndUntilLeft();
    m_bCommAlive = 0;
    m_bCommActive = 1;
    m_Events.ResetAll();
    g_bHidOpen = 0;
    m_bDeviceOpen = 0;
    // Replies already posted for this link no longer count.
    m_Command.NewLinkGeneration();
    return 1;
}

void CCommThread::SuspendCommThread()
{
    // Takes effect between steps: this event outranks the upgrade and normal ones but does not
    // interrupt a running transaction.
    m_Events.Set(CCommEvents::EV_SUSPEND);
}

void CCommThread::ResumeCommThread()
{
    m_bResume = 1;
    m_Clock.Notify();
}

// ---- the worker -----------------------------------------------------------------------------

void CCommThread::CommThreadProc()
{
    m_bCommAlive = 1;
    m_bCommActive = 1;
    for (;;) {
        switch (m_Events.Wait(EVENT_WAIT)) {
        case CCommEvents::EV_END:
            m_bCommAlive = 0;
            // Wakes SignalEndUntilLeft, which waits for the alive flag to fall.
            m_Clock.Notify();
            return;
        case CCommEvents::EV_SUSPEND: SuspendSelf(); break;
        case CCommEvents::EV_UPGRADE: UpgradeStep(); break;
        case CCommEvents::EV_NORMAL: NormalStep(); break;
        default: break;  // time-out: wait again
        }
    }
}

void CCommThread::SuspendSelf()
{
    m_bCommActive = 0;
    // Must be reset here, or the worker would suspend again right after a resume. The end event
    // also breaks the wait below and stays set, so the main loop sees it next.
    m_Events.Reset(CCommEvents::EV_SUSPEND);
    while (!m_Clock.WaitFor([this] { return m_bResume != 0 || m_Events.IsSet(CCommEvents::EV_END); }, EVENT_WAIT)) {
    }
    m_bResume = 0;
    m_bCommActive = 1;
}

void CCommThread::UpgradeStep()
{
    ITypedLink* typed = GetTypedLink(g_nConnectType);
    IUpgradeTransaction* upgrade = m_pUpgrade;
    if (g_bUpgradeDone || (!upgrade && !typed)) {
        // With nothing left to run, the event has to go, or the loop would come back here without
        // pause. Otherwise it stays set and the next pass runs the next transaction.
        m_Events.Reset(CCommEvents::EV_UPGRADE);
        return;
    }
    if (typed)
        typed->UpgradeTransaction();
    else
        upgrade->HidUpgradeTransaction();
}

void CCommThread::NormalStep()
{
    // The Wi-Fi and COM transactions take g_csComm only around their queue work: their
    // replies may be collected by another thread, which needs the lock for the parser.
    ITypedLink* typed = GetTypedLink(g_nConnectType);
    bool run = false;
    {
        CommLock lock(g_csComm);
        if (g_bCommPause || g_bNoDataReply)
            m_Events.Reset(CCommEvents::EV_NORMAL);  // wait, idle, until stopped
        else if (typed)
            run = true;
        else
            HidTransaction();
    }
    if (run)
        typed->Transaction();
    // Sleeps after the lock's scope has closed, which gives other threads a chance to take
    // g_csComm between transactions.
    m_Clock.SleepFor(STEP_PAUSE);
}

// ---- the parameter transaction ----------------------------------------------------------------

int CCommThread::HidTransaction()
{
    // The clock starts before the write, so sending counts toward the reply time-out: five reports
    // at 20 ms each use up at least 100 of the 3000 ms.
    MarkTransferStart();
    if (HidWrite())
        return HidRead();
    return 0;
}

int CCommThread::HidWrite()
{
    IHidDevice* device = m_pDevice;
    if (!device || !g_bHidOpen)
        return 0;
    CSendData* head = m_Command.GetHead();
    if (!head) {
        // This transaction only queues the next item; the next one sends it.
        if (IPendingFrameSource* pending = m_pPending)
            m_Command.AddCommand(pending->NextDirtyFrame());
        return 0;
    }
    // A head already sent in full (it stayed queued after its reply) sends nothing and
    // goes straight to the read.
    while (head->NextReport(g_HidOutReport)) {
        SendReportUnchecked(*device, g_HidOutReport.data());
        m_Clock.SleepFor(REPORT_PAUSE);
        if (!g_bHidOpen)
            return 0;
    }
    return 1;
}

int CCommThread::HidRead()
{
    IHidDevice* device = m_pDevice;
    for (;;) {
        if (!g_bHidOpen || !device)
            return 0;
        // Cleared so that a read which leaves bytes unwritten cannot pass parts of the previous
        // report to the parser.
        g_HidInReport.fill(0);
        ReadReportUnchecked(*device, g_HidInReport.data());
        if (!g_bHidOpen)
            return 0;
        m_Clock.SleepFor(POLL_PAUSE);
        if (ReceiveHidReport(HID_REPORT_SIZE)) {
            LinkTrace("HID: reply accepted");
            return 1;
        }
        // Checked after the parse, so a reply found in the last poll still counts. With 50 ms per
        // poll, the limit is reached after roughly 60 rounds.
        if (SinceTransferStart() > REPLY_TIMEOUT) {
            LinkTrace("HID: no reply within 3 s");
            m_Clock.SleepFor(STEP_PAUSE);
            if (g_bHidOpen)
                m_Command.PostToOwner(WM_LINK_LOST, 0, 0);
            return 0;
        }
    }
}

int CCommThread::ReceiveHidReport(int size)
{
    return m_Command.ReceiveHid(g_HidInReport, size);
}
