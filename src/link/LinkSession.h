#pragma once
// The main view's link to the processor over USB HID: finding and opening the
// processor, the three ways of connecting (at start-up, with the Connect button, on the
// arrival of the processor), the identification check and the read-back of the
// processor's settings, the reaction to removal, a lost link and a reply without data,
// and the close. The batch operations are reached through Batches().
//
// The view owns one session and calls it on the user-interface thread: its handlers of
// WM_AUTO_CONNECT, WM_DEVICE_ID_READ, WM_TRANSFER_DONE, WM_LIVE_SETTINGS_READ,
// WM_DEVICE_NO_DATA and WM_LINK_LOST, the Connect button, and the arrival and removal
// notices (IDeviceEventSink). None of them may be called with g_csComm held: several
// stop the communication thread, which takes that lock for each transaction.

#include <functional>
#include <memory>
#include <string>

#include "link/ClaimStore.h"
#include "link/CommThread.h"
#include "link/DeviceEvents.h"
#include "link/HidBackend.h"
#include "link/KTVCommand.h"
#include "link/LinkBatches.h"
#include "link/LinkScreen.h"
#include "link/ModelFrameSource.h"

class CKTV_Data;

// The first characters of the identification text of the processor this program drives.
inline constexpr const char* kModelTag = "KRM-810-31EQ-V3";

class CLinkSession : public IDeviceEventSink {
public:
    // How long a close waits after the communication thread has stopped.
    static constexpr auto CLOSE_PAUSE = std::chrono::milliseconds(500);

    CLinkSession(CKTVCommand& command, CCommThread& comm, CKTV_Data& data, IHidBackend& backend, IClaimStore& claims,
                 ILinkScreen& screen, LinkMessageFunction showMessage);
    ~CLinkSession() override;  // ends a running worker before the device goes
    CLinkSession(const CLinkSession&) = delete;
    CLinkSession& operator=(const CLinkSession&) = delete;

    // Ends a firmware update's own share of the link (its search and its interface) when
    // a lost link or a removal ends the update; called after the worker has stopped.
    void SetLeaveUpgradeMode(std::function<void()> leave) { m_LeaveUpgradeMode = std::move(leave); }
    // The path of the interface a firmware update runs over; the processor may come back
    // from its restart at another node, and then that node's removal is the one that
    // counts (CFirmwareUpdate::GetHidPath).
    void SetUpgradeHidPath(std::function<std::string()> path) { m_UpgradeHidPath = std::move(path); }

    CLinkBatches& Batches() { return m_Batches; }
    // Runs on every close of the link, whatever its type (the view's timer 1 stops).
    void SetOnLinkClosed(std::function<void()> onClosed) { m_OnLinkClosed = std::move(onClosed); }

    // ---- connecting ----
    int OnAutoConnect(WPARAM_T wParam = 0, LPARAM_T lParam = 0);
    void OnConnect();
    int ConnectHidPath(const std::string& path);

    // ---- device messages ----
    void OnDeviceId(WPARAM_T wParam, LPARAM_T lParam);
    void OnTransferDone(WPARAM_T wParam = 0, LPARAM_T lParam = 0);
    // Unpacks the live image into the records, refreshes the screen, and from then on
    // edits are sent (while the link is still open).
    void OnLiveSettingsRead(WPARAM_T slot, LPARAM_T lParam = 0);
    void OnNoDataReply(WPARAM_T wParam = 0, LPARAM_T lParam = 0);
    void OnLinkLost(WPARAM_T wParam = 0, LPARAM_T lParam = 0);

    // ---- arrival and removal of HID interfaces ----
    void OnHidArrival(const std::string& path) override;
    void OnHidRemoval(const std::string& path) override;

    // ---- the HID link ----
    int FindHidDevice();
    int OpenHidPath();
    int CloseHid();
    // Stops the worker and closes the link when it is open; no message. Returns 1.
    int CloseLink();
    int StopCommThread(int bClose) { return m_Comm.StopCommThread(bClose); }
    // Closes the interface and searches again; 0 while a worker runs over it.
    int ReopenHid();
    // Handler of WM_HID_REOPEN (nothing posts it): reopens, and starts the worker when the
    // processor was found.
    void OnHidReopen(WPARAM_T wParam = 0, LPARAM_T lParam = 0);

    // ---- the search among several processors (nothing calls it yet) ----
    // g_HidPathList := the path of every present processor interface; 0 when there is
    // none (the link is then marked closed).
    int ListHidDevices();
    // g_strHidPath := a processor interface no running copy has claimed: the current one
    // when it is free, else the first free one listed; emptied and 0 when none is free.
    int FindFreeDevice();
    int ReleaseDeviceClaim();
    // The steps every close shares, whatever the connection type: the link marked closed,
    // nothing pending, the link display reset and the Connect button shown disconnected.
    void ResetLinkState();

    // Connects by g_nConnectType with the full read-back: USB as the Connect button does,
    // the Wi-Fi or COM link through the link registered with the communication thread.
    void ConnectByType();

    void ShowConnectFailure() EXCLUDES(g_csComm);
    // The Connect button's look: open (1) or closed (0). The view reads it after every
    // call into the session and chooses the bitmaps by language.
    void UpdateConnectButton(int bOpen) { m_bConnectButtonOpen = bOpen; }
    int GetConnectButtonOpen() const { return m_bConnectButtonOpen; }
    int IsDeviceOpen() const { return m_Comm.IsDeviceOpen(); }

private:
    void ConnectSequence(bool bArrival);
    // Stop, pause and close by connection type: the Connect button's disconnect.
    void Disconnect();
    void CloseByType();
    void CloseDevice();
    void ShowMessage(const char* chinese, const char* english) EXCLUDES(g_csComm);
    void LeaveUpgradeMode();

    CKTVCommand& m_Command;
    CCommThread& m_Comm;
    CKTV_Data& m_Data;
    IHidBackend& m_Backend;
    IClaimStore& m_Claims;
    ILinkScreen& m_Screen;
    LinkMessageFunction m_ShowMessage;
    std::function<void()> m_LeaveUpgradeMode;
    std::function<std::string()> m_UpgradeHidPath;
    std::function<void()> m_OnLinkClosed;
    CModelFrameSource m_FrameSource;
    CLinkBatches m_Batches;
    std::unique_ptr<IHidDevice> m_pDevice;
    int m_bConnectButtonOpen = 0;
};
