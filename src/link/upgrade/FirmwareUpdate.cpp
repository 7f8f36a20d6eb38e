#include "link/upgrade/FirmwareUpdate.h"

#include "link/LinkGlobals.h"
#include "link/upgrade/UpgradeStatus.h"
#include "model/SharedDefine.h"

CFirmwareUpdate::CFirmwareUpdate(CCommThread& comm, IHidBackend& backend, ISettingsStore& settings,
                                 UpgradeViewHooks hooks)
    : m_Comm(comm),
      m_Hooks(std::move(hooks)),
      m_Settings(settings),
      m_Hid(backend),
      m_Transaction(comm.ForUpgrade(), m_Sequence, m_Hid),
      m_Search(comm.Clock(), m_Hid, comm.Command())
{
    m_Comm.SetUpgradeTransaction(&m_Transaction);
    m_Comm.Command().SetFirmwareProgress(&m_Progress);
}

CFirmwareUpdate::~CFirmwareUpdate()
{
    m_Search.Cancel();
    m_Comm.SetUpgradeTransaction(nullptr);
    m_Comm.Command().SetFirmwareProgress(nullptr);
    CloseUpgradeDevice();
}

int CFirmwareUpdate::StartUpgrade()
{
    if (g_bUpgradeMode)
        return 0;
    if (!LoadFirmwareFile())
        return 0;
    CloseLinkForUpgrade();
    g_nConnectType = CONNECT_USB;
    return ConnectForUpgrade();
}

int CFirmwareUpdate::CloseLinkForUpgrade()
{
    if (m_Comm.IsDeviceOpen()) {
        m_Comm.StopCommThread(CLOSE_LINK);
        if (m_Hooks.closeLink)
            m_Hooks.closeLink();
    }
    return 0;
}

int CFirmwareUpdate::ConnectForUpgrade()
{
    // Only USB HID reaches the processor in this system.
    if (g_nConnectType != CONNECT_USB)
        return 0;
    g_bCommPause = 0;
    m_Progress.SetChinese(g_bChinese);
    // Set for the search as well: the dialog stays open until it has ended.
    g_bUpgradeMode = 1;
    unsigned number = 0;
    if (!m_Search.Start(g_bChinese, number)) {
        g_bUpgradeMode = 0;
        return 0;
    }
    return 1;
}

int CFirmwareUpdate::OnSearchEnd(WPARAM_T wParam, LPARAM_T lParam)
{
    if (!g_bUpgradeMode || LPARAM_T(m_Search.GetNumber()) != lParam)
        return 0;
    m_Search.Join();
    m_Comm.Command().RemoveAll();
    if (!wParam) {
        LeaveUpgradeMode();
        if (m_Hooks.showConnectFailure)
            m_Hooks.showConnectFailure();
        return 0;
    }
    g_strHidPath = m_Hid.GetHidPath();
    m_Comm.SetDevice(m_Hid.GetDevice());
    m_Comm.StartCommThread();
    if (IProgressSink* bar = g_pUpgradeProgress.load()) {
        bar->SetRange(0, m_Sequence.GetPacketCount());
        bar->SetPos(0);
    }
    return 1;
}

int CFirmwareUpdate::OnUpgradeDone(WPARAM_T, LPARAM_T lParam)
{
    if (lParam != DONE_LPARAM)
        return 0;
    m_Comm.StopCommThread(CLOSE_LINK);
    LeaveUpgradeMode();
    if (m_Hooks.closeLink)
        m_Hooks.closeLink();
    ShowNotice(LangText("固件更新完成!", "Update successfully!"));
    return 1;
}

void CFirmwareUpdate::OnUpgradeFailed()
{
    const bool open = m_Comm.IsDeviceOpen() != 0;
    if (open)
        m_Comm.StopCommThread(CLOSE_LINK);
    // Leaving update mode ends its search and frame code too, as every end of an update
    // does.
    LeaveUpgradeMode();
    if (open && m_Hooks.closeLink)
        m_Hooks.closeLink();
    ShowNotice(LangText("固件更新失败！", "The firmware update failed"));
}

void CFirmwareUpdate::LeaveUpgradeMode()
{
    m_Search.Cancel();
    g_bUpgradeMode = 0;
    // Left at 176 it would make every later removal of the processor count as its
    // restart.
    g_nHeadCommandCode = 0;
    CloseUpgradeDevice();
}

void CFirmwareUpdate::CloseUpgradeDevice()
{
    // The worker of an update uses the interface: it must have left before it closes.
    if (m_Hid.GetDevice() && m_Comm.HasWorker())
        m_Comm.StopCommThread(CLOSE_LINK);
    if (m_Hid.GetDevice() && m_Comm.GetDevice() == m_Hid.GetDevice())
        m_Comm.SetDevice(nullptr);
    m_Hid.CloseHid();
}
