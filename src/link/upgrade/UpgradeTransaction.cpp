#include "link/upgrade/UpgradeTransaction.h"

#include "link/DeviceMessages.h"
#include "link/LinkGlobals.h"
#include "link/LinkTrace.h"
#include "link/upgrade/UpgradeHid.h"
#include "link/upgrade/UpgradeSequence.h"
#include "link/upgrade/UpgradeStatus.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"

std::chrono::milliseconds CUpgradeTransaction::ReplyPause(int code)
{
    using std::chrono::milliseconds;
    switch (code) {
    case UPG_DSP_BEGIN:
    case UPG_DSP_HEADER:
    case UPG_DSP_DATA:
    case UPG_DSP_END: return milliseconds(2);
    case UPG_CTRL_BEGIN:
    case UPG_CTRL_PREPARE: return milliseconds(5000);
    case UPG_CTRL_DATA: return milliseconds(700);
    case UPG_CTRL_END: return milliseconds(300);
    default: return milliseconds(0);
    }
}

void CUpgradeTransaction::PostLinkLost()
{
    m_Link.command.PostToOwner(WM_LINK_LOST, 0, 0);
    // Without this the next cycles would send again at once and post again.
    m_Link.events.Reset(CCommEvents::EV_UPGRADE);
}

int CUpgradeTransaction::HidUpgradeTransaction()
{
    m_TransferStart = m_Link.clock.Now();
    if (HidUpgradeWrite())
        return HidUpgradeRead();
    return 0;
}

int CUpgradeTransaction::HidUpgradeWrite()
{
    IHidDevice* device = m_Hid.GetDevice();
    if (!device || !g_bHidOpen) {
        // The device is closed (its removal is being handled, or it did not come back):
        // the step waits for the stop that follows instead of running again at once.
        m_Link.clock.WaitFor([this] { return m_Link.events.IsSet(CCommEvents::EV_END); }, IDLE_PAUSE);
        return 0;
    }
    CKTVCommand& command = m_Link.command;
    CSendData* head = nullptr;
    {
        // In update mode nothing else queues, but the queue is only ever touched
        // under the lock.
        CommLock lock(g_csComm);
        if (command.GetCount() == 0)
            m_Sequence.NextUpgradeStep(command);
        head = command.GetHead();
        if (head) {
            m_nUpgradeCommand = head->GetCommand();
            g_nHeadCommandCode = m_nUpgradeCommand;
            head->SetAttempts(head->GetAttempts() + 1);
        }
    }
    if (!head) {
        m_Link.clock.SleepFor(IDLE_PAUSE);
        return 0;
    }
    if (m_nUpgradeCommand == UPG_SEARCH)
        return SearchForWaitingDevice(*device);
    if (head->GetAttempts() > MAX_SENDS) {
        PostLinkLost();
        return 0;
    }
    // Every firmware frame fills one report; no pause between reports.
    while (g_bHidOpen) {
        {
            CommLock lock(g_csComm);
            if (!head->NextReport(m_OutReport))
                return 1;
        }
        SendReportUnchecked(*device, m_OutReport.data());
    }
    return 0;
}

int CUpgradeTransaction::SearchForWaitingDevice(IHidDevice& device)
{
    m_OutReport.fill(0);
    for (std::size_t i = 1; i + 1 <= 64; i += 2) {
        m_OutReport[i] = 'C';
        m_OutReport[i + 1] = 0x11;
    }
    while (g_bHidOpen) {
        SendReportUnchecked(device, m_OutReport.data());
        m_Link.clock.SleepFor(SEARCH_REPORT_PAUSE);
        SetUpgradeStatusText(LangText("搜索待升级设备", "Search for upgraded devices"));
        if (m_Link.clock.Now() - m_TransferStart > SEARCH_TIME) {
            m_Link.command.RemoveHead();
            m_Link.clock.SleepFor(SEARCH_END_PAUSE);
            return 0;
        }
    }
    return 0;
}

int CUpgradeTransaction::HidUpgradeRead()
{
    IHidDevice* device = m_Hid.GetDevice();
    IClock& clock = m_Link.clock;
    while (g_bHidOpen && device) {
        m_InReport.fill(0);
        ReadReportUnchecked(*device, m_InReport.data());
        if (!g_bHidOpen)
            return 0;
        clock.SleepFor(ReplyPause(m_nUpgradeCommand));
        int accepted = 0;
        int kind = 0;
        {
            CommLock lock(g_csComm);
            accepted = m_Link.command.ReceiveHid(m_InReport);
            kind = m_Link.command.GetReplyKind();
        }
        if (!accepted) {
            if (clock.Now() - m_TransferStart <= REPLY_TIMEOUT)
                continue;
            LinkTrace("HID: no firmware reply within 10 s");
            clock.SleepFor(LOST_PAUSE);
            if (g_bHidOpen)
                PostLinkLost();
            return 0;
        }
        // Only an acknowledgement ends the update well, and a send-again reply sends the
        // frame again; any other answer to the last frame leaves an update that can no
        // longer succeed (a data reply even takes the frame off the queue, and the update
        // would idle on for ever).
        if (IsLastUpgradeFrame(m_nUpgradeCommand) && kind != REPLY_ACK && kind != REPLY_RESEND) {
            PostLinkLost();
            return 1;
        }
        if (m_nUpgradeCommand == UPG_DSP_BEGIN) {
            // The processor restarts after answering the begin frame and enumerates
            // anew; its old interface is gone.
            clock.SleepFor(RESTART_WAIT);
            const int reopened = m_Hid.ReopenHid();
            m_Link.device = m_Hid.GetDevice();
            if (!reopened)
                PostLinkLost();
        }
        return 1;
    }
    return 0;
}
