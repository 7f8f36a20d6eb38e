/*
 * Holds the state that the link's threads share, with start values that describe a closed USB link
 * with no transfer, update or progress display. ResetProgramState assigns these values again one
 * by one after the model's own reset, so a start value changed here must be changed there too.
 * Items and progress sinks are held by plain pointers: a reset drops them and frees nothing.
 */
#include "link/LinkGlobals.h"

#include "model/SharedDefine.h"

std::atomic<int> g_bHidOpen{0};
std::atomic<int> g_nConnectType{CONNECT_USB};
std::atomic<int> g_bLinkBusy{0};
std::atomic<int> g_bCommPause{0};
std::atomic<int> g_bNoDataReply{0};

std::atomic<int> g_bUpgradeMode{0};
std::atomic<int> g_bUpgradeDone{0};
std::atomic<int> g_nHeadCommandCode{0};

std::atomic<IProgressSink*> g_pDisplayProgress{nullptr};
std::atomic<IProgressSink*> g_pUpgradeProgress{nullptr};
std::atomic<IUpgradeStatus*> g_pUpgradeStatus{nullptr};

HidReport g_HidOutReport{};
HidReport g_HidInReport{};
std::atomic<CSendData*> g_pLastSendData{nullptr};
std::atomic<const std::uint8_t*> g_pLastFrame{nullptr};

std::array<char, DEVICE_ID_TEXT_SIZE> g_DeviceIdText{};
std::array<std::int16_t, 250> g_DeviceIdList{};

int g_nTcpPort = 8989;
std::atomic<int> g_bSocketRxEnabled{1};
// Starts at 1, as does g_bSocketWaitEnd: no reply is awaited until a send clears both.
std::atomic<int> g_bSocketReplyDone{1};
std::atomic<int> g_bSocketWaitEnd{1};
std::atomic<int> g_nReconnectTries{0};
std::atomic<int> g_bInterfaceChanged{0};
std::array<std::uint8_t, SOCKET_RX_SIZE> g_SocketRxBuf{};

std::array<std::atomic<std::uint8_t>, COMM_FLAG_COUNT> g_CommFlags{};
std::atomic<CSendData*> g_pSerialItem{nullptr};

std::string g_strHostAddress = "192.168.1.100";
std::string g_strComPort = "NULL";
std::string g_strHidPath;
std::string g_strFirmwarePath;
std::vector<std::string> g_HidPathList;

void ClearCommFlags()
{
    // Each flag is a separate atomic store, so another thread can meanwhile find [0] cleared and
    // [1] still set.
    for (auto& flag : g_CommFlags)
        flag = 0;
}

void ResetProgramState()
{
    ResetModelState();
    g_bHidOpen = 0;
    g_nConnectType = CONNECT_USB;
    g_bLinkBusy = 0;
    g_bCommPause = 0;
    g_bNoDataReply = 0;
    g_bUpgradeMode = 0;
    g_bUpgradeDone = 0;
    g_nHeadCommandCode = 0;
    g_pDisplayProgress = nullptr;
    g_pUpgradeProgress = nullptr;
    g_pUpgradeStatus = nullptr;
    {
        CommLock lock(g_csComm);
        g_HidOutReport.fill(0);
        g_HidInReport.fill(0);
        g_pLastSendData = nullptr;
        g_pLastFrame = nullptr;
        g_DeviceIdText.fill(0);
    }
    g_bSocketRxEnabled = 1;
    g_bSocketReplyDone = 1;
    g_bSocketWaitEnd = 1;
    g_nReconnectTries = 0;
    g_bInterfaceChanged = 0;
    g_SocketRxBuf.fill(0);
    ClearCommFlags();
    g_pSerialItem = nullptr;
    // The host address, COM port and TCP port keep their values; g_DeviceIdList is not refilled
    // either, so its numbers survive a reset.
    g_strHidPath.clear();
    g_strFirmwarePath.clear();
    g_HidPathList.clear();
}
