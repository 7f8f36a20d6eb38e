#include "link/LinkSession.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#include "link/LinkGlobals.h"
#include "link/LinkTrace.h"
#include "link/upgrade/FirmwareUpdate.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/SharedDefine.h"

namespace {

constexpr std::size_t MODEL_TAG_CHARS = 15;

struct FailureText {
    const char* chinese;
    const char* english;
};
// By connection type: USB HID, Wi-Fi, COM.
constexpr FailureText CONNECT_FAILURE[] = {
    {"无法连接设备", "unable to connect"},
    {"     连接失败!    ", "Connection failure!"},
    {"连接失败  请检查COM线缆是否插好或重启计算机和设备后再尝试连接!", "Connection failure!"},
};

}  // namespace

CLinkSession::CLinkSession(CKTVCommand& command, CCommThread& comm, CKTV_Data& data, IHidBackend& backend,
                           IClaimStore& claims, ILinkScreen& screen, LinkMessageFunction showMessage)
    : m_Command(command),
      m_Comm(comm),
      m_Data(data),
      m_Backend(backend),
      m_Claims(claims),
      m_Screen(screen),
      m_ShowMessage(std::move(showMessage)),
      m_FrameSource(data),
      m_Batches(command, comm, data, screen, [this] { ShowConnectFailure(); })
{
    m_Comm.SetPendingSource(&m_FrameSource);
}

CLinkSession::~CLinkSession()
{
    // The worker reads the device and the frame source until it has left its loop.
    if (m_Comm.HasWorker())
        m_Comm.StopCommThread(KEEP_LINK_OPEN);
    m_Comm.SetDevice(nullptr);
    m_Comm.SetPendingSource(nullptr);
}

// ---- messages ---------------------------------------------------------------------------------

// The message box is a modal loop: the communication thread would wait for g_csComm for as
// long as it is up.
void CLinkSession::ShowMessage(const char* chinese, const char* english)
{
    AssertNoCommLockHeld();
    if (m_ShowMessage)
        m_ShowMessage(LangText(chinese, english));
}

void CLinkSession::ShowConnectFailure()
{
    // Only the connect paths set the type, always to one of the three.
    assert(g_nConnectType >= CONNECT_USB && g_nConnectType <= CONNECT_COM);
    const int type = std::clamp(g_nConnectType.load(), int(CONNECT_USB), int(CONNECT_COM));
    ShowMessage(CONNECT_FAILURE[type].chinese, CONNECT_FAILURE[type].english);
}

void CLinkSession::LeaveUpgradeMode()
{
    const bool upgrading = g_bUpgradeMode.exchange(0) != 0;
    if (upgrading && m_LeaveUpgradeMode)
        m_LeaveUpgradeMode();
}

// ---- the HID link -----------------------------------------------------------------------------

void CLinkSession::CloseDevice()
{
    if (m_pDevice)
        LinkTrace("HID: interface closed");
    m_Comm.SetDevice(nullptr);
    m_pDevice.reset();
    g_HidInReport.fill(0);
    g_HidOutReport.fill(0);
}

int CLinkSession::FindHidDevice()
{
    // A link that runs keeps its device: searching would pull it from under the worker.
    if (m_Comm.IsDeviceOpen() || m_Comm.HasWorker())
        return 0;
    g_bHidOpen = 0;
    CloseDevice();
    m_pDevice = OpenFirstProcessor(m_Backend, g_strHidPath);
    if (!m_pDevice)
        return 0;
    LinkTrace("HID: interface opened");
    m_Comm.SetDevice(m_pDevice.get());
    g_bHidOpen = 1;
    return 1;
}

int CLinkSession::OpenHidPath()
{
    if (m_Comm.IsDeviceOpen() || m_Comm.HasWorker())
        return 0;
    CloseDevice();
    m_pDevice = m_Backend.Open(g_strHidPath);
    if (!m_pDevice)
        return 0;
    LinkTrace("HID: interface opened");
    m_Comm.SetDevice(m_pDevice.get());
    g_bHidOpen = 1;
    m_Claims.ClaimDevice(g_strHidPath);
    return 1;
}

int CLinkSession::ReopenHid()
{
    // A running worker keeps its device: closing it would pull it from under the worker.
    if (m_Comm.HasWorker())
        return 0;
    CloseDevice();
    m_Comm.SetDeviceOpen(0);
    return FindHidDevice();
}

void CLinkSession::OnHidReopen(WPARAM_T, LPARAM_T)
{
    if (ReopenHid())
        m_Comm.StartCommThread();
}

int CLinkSession::ListHidDevices()
{
    g_HidPathList.clear();
    for (const HidDeviceInfo& info : m_Backend.Enumerate())
        if (IsProcessorInterface(info))
            g_HidPathList.push_back(info.path);
    if (g_HidPathList.empty()) {
        g_bHidOpen = 0;
        return 0;
    }
    return 1;
}

int CLinkSession::FindFreeDevice()
{
    if (!g_strHidPath.empty() && m_Claims.IsDeviceFree(g_strHidPath))
        return 1;
    if (!ListHidDevices())
        return 0;
    for (const std::string& path : g_HidPathList)
        if (m_Claims.IsDeviceFree(path)) {
            g_strHidPath = path;
            return 1;
        }
    g_strHidPath.clear();
    return 0;
}

// The communication thread must have been stopped before.
int CLinkSession::CloseHid()
{
    CloseDevice();
    ResetLinkState();
    ReleaseDeviceClaim();
    return 1;
}

void CLinkSession::ResetLinkState()
{
    m_Comm.SetDeviceOpen(0);
    g_bLinkBusy = 0;
    g_bOnline = 0;
    if (IProgressSink* form = m_Screen.FormProgress())
        form->SetPos(0);
    m_Screen.ResetLinkDisplay();
    m_Data.SetAllPending();
    m_Screen.HideProgress();
    UpdateConnectButton(0);
    if (m_OnLinkClosed)
        m_OnLinkClosed();
}

int CLinkSession::ReleaseDeviceClaim()
{
    m_Claims.ReleaseDeviceClaim(g_strHidPath);
    return 1;
}

void CLinkSession::CloseByType()
{
    if (g_nConnectType == CONNECT_USB)
        CloseHid();
    else if (ITypedLink* link = m_Comm.GetTypedLink(g_nConnectType))
        link->CloseLink();
}

void CLinkSession::Disconnect()
{
    m_Comm.StopCommThread(CLOSE_LINK);
    m_Comm.Clock().SleepFor(CLOSE_PAUSE);
    CloseByType();
}

int CLinkSession::CloseLink()
{
    if (m_Comm.IsDeviceOpen()) {
        m_Comm.StopCommThread(CLOSE_LINK);
        CloseByType();
    }
    return 1;
}

// ---- connecting ---------------------------------------------------------------------------------

void CLinkSession::ConnectSequence(bool bArrival)
{
    m_Command.RemoveAll();
    m_Data.SetAllPending();
    m_Batches.SetSendCount(0);
    m_Comm.SetDeviceOpen(1);
    if (bArrival)
        g_nConnectType = CONNECT_USB;
    m_Batches.QueueHandshake(IDENTIFY_ONLY);
    g_HidInReport.fill(0);
    // A processor plugged in takes the edits made from here on.
    if (bArrival)
        g_bOnline = 1;
    UpdateConnectButton(1);
    m_Comm.StartCommThread();
}

void CLinkSession::ConnectByType()
{
    if (g_nConnectType == CONNECT_USB) {
        // Like every connect, this one identifies the processor before it reads it back.
        if (FindHidDevice())
            ConnectSequence(false);
        else
            ShowConnectFailure();
        return;
    }
    ITypedLink* link = m_Comm.GetTypedLink(g_nConnectType);
    if (link && link->ConnectLink())
        m_Comm.StartCommThread();
}

int CLinkSession::OnAutoConnect(WPARAM_T, LPARAM_T)
{
    if (!FindHidDevice())
        return 0;
    ConnectSequence(false);
    return 1;
}

void CLinkSession::OnConnect()
{
    if (m_Comm.IsDeviceOpen()) {
        Disconnect();
        return;
    }
    g_nConnectType = CONNECT_USB;
    if (FindHidDevice())
        ConnectSequence(false);
    else
        ShowMessage(CONNECT_FAILURE[CONNECT_USB].chinese, CONNECT_FAILURE[CONNECT_USB].english);
}

int CLinkSession::ConnectHidPath(const std::string& path)
{
    HidDeviceInfo info;
    if (!m_Backend.GetAttributes(path, info) || !IsProcessorInterface(info))
        return 0;
    if (!m_Claims.IsDeviceFree(path))
        return 0;
    if (m_Comm.IsDeviceOpen() || m_Comm.HasWorker())
        return 0;
    g_strHidPath = path;
    if (!OpenHidPath())
        return 0;
    ConnectSequence(true);
    return 1;
}

// ---- device messages ------------------------------------------------------------------------------

void CLinkSession::OnDeviceId(WPARAM_T, LPARAM_T lParam)
{
    // An identification of a link that has closed since it was posted changes nothing.
    if (!m_Command.IsCurrentLink(lParam) || !m_Comm.IsDeviceOpen())
        return;
    std::array<char, DEVICE_ID_TEXT_SIZE> text{};
    {
        CommLock lock(g_csComm);
        text = g_DeviceIdText;
    }
    if (!std::equal(kModelTag, kModelTag + MODEL_TAG_CHARS, text.begin())) {
        Disconnect();
        m_Command.RemoveAll();
        CommLock lock(g_csComm);
        g_DeviceIdText.fill(' ');
        return;
    }
    CommLock lock(g_csComm);
    m_Batches.QueueHandshake(READ_BACK);
    m_Batches.ReadChannelBlocks(0, SKIP_MUTE);
}

void CLinkSession::OnTransferDone(WPARAM_T, LPARAM_T)
{
    m_Screen.HideProgress();
    g_bLinkBusy = 0;
}

void CLinkSession::OnLiveSettingsRead(WPARAM_T slot, LPARAM_T)
{
    {
        CommLock lock(g_csComm);
        m_Data.LoadFromImage(g_CurImage, int(slot));
    }
    m_Screen.RefreshAllControls();
    // Settings read by a link that has closed since do not make the program online: edits
    // would be marked for a processor that is gone, and offline edits would be held back.
    if (m_Comm.IsDeviceOpen())
        g_bOnline = 1;
    g_bLinkBusy = 0;
}

void CLinkSession::OnNoDataReply(WPARAM_T, LPARAM_T)
{
    if (m_Comm.IsDeviceOpen())
        Disconnect();
    // An update whose link is gone has ended too; left in update mode, its dialog could
    // never close.
    LeaveUpgradeMode();
    ShowMessage("数据回传错误!", "Please Update the Firmware!");
}

void CLinkSession::OnLinkLost(WPARAM_T, LPARAM_T)
{
    // A second loss reported for the same link finds it closed and says nothing.
    if (!m_Comm.IsDeviceOpen())
        return;
    m_Comm.StopCommThread(CLOSE_LINK);
    m_Comm.Clock().SleepFor(CLOSE_PAUSE);
    LeaveUpgradeMode();
    CloseByType();
    m_Command.RemoveAll();
    ShowConnectFailure();
}

// ---- arrival and removal ------------------------------------------------------------------------------

void CLinkSession::OnHidArrival(const std::string& path)
{
    // A firmware update finds and opens the processor itself; a normal connect now would
    // take the device from under its search.
    if (!m_Comm.IsDeviceOpen() && !g_bUpgradeMode)
        ConnectHidPath(path);
}

void CLinkSession::OnHidRemoval(const std::string& path)
{
    // During an update the node that counts is the one the update runs over: a processor
    // back from its restart may sit at a new node, and the old node's late removal is no
    // loss.
    const std::string current = g_bUpgradeMode && m_UpgradeHidPath ? m_UpgradeHidPath() : g_strHidPath;
    // Device node paths are told apart by every character: two nodes may differ in
    // letter case alone.
    if (path != current || !g_bHidOpen)
        return;
    // The processor restarting during a firmware update enumerates again: no loss.
    if (CFirmwareUpdate::IsProcessorRestarting())
        return;
    // Cleared first, so a write or read under way stops at its next test.
    g_bHidOpen = 0;
    const bool upgrading = g_bUpgradeMode.exchange(0) != 0;
    CloseLink();
    if (upgrading && m_LeaveUpgradeMode)
        m_LeaveUpgradeMode();
    ShowConnectFailure();
}
