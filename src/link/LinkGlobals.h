#pragma once
// The device link's program-wide state, every piece in this one place with the threads
// that use it and the lock, if any, that guards it. Flags that both the user-interface
// thread and the communication (or a helper) thread touch are atomic; the buffers and the
// queue-related pointers are touched only with g_csComm held; the texts belong to the
// user-interface thread.
//
// The link also reads and writes two flags of the model, which live there because every
// record setter reads them: g_bOnline (DataDefine.h) and g_csComm (SharedDefine.h).
//
// ResetProgramState puts all of it, and the model's state, back to what the program has
// right after start-up; start-up and every test run it.

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "link/HidReport.h"
#include "model/DataDefine.h"

class CSendData;
class IProgressSink;
class IUpgradeStatus;

enum ConnectType { CONNECT_USB = 0, CONNECT_WIFI = 1, CONNECT_COM = 2 };

// ---- the link's state, shared by the user-interface thread and the communication thread
// The HID link is marked open: set when the communication thread starts, cleared when it
// is stopped for a close; the thread's write and read steps stop once it reads 0.
extern std::atomic<int> g_bHidOpen;
// 0 USB HID, 1 Wi-Fi TCP, 2 COM (a ConnectType). Nothing offered to the user selects
// another than USB.
extern std::atomic<int> g_nConnectType;
// A batch of requests is in flight (set by the batches, cleared at their end and on close).
extern std::atomic<int> g_bLinkBusy;
// Pauses the communication thread's normal step; 0 at start (the firmware dialog's start
// clears it).
extern std::atomic<int> g_bCommPause;
// Set by the reply parser on a data reply without payload: the communication thread then
// runs no more parameter transactions until the next start.
extern std::atomic<int> g_bNoDataReply;

// ---- the firmware update, shared by the user-interface, search and communication threads
// A firmware update runs (set for its search too, so the update dialog stays open).
extern std::atomic<int> g_bUpgradeMode;
// The last processor firmware frame was acknowledged: no more firmware transactions.
extern std::atomic<int> g_bUpgradeDone;
// The code of the firmware frame last taken for sending; 0 while no update runs. A
// removal of the processor is ignored while it is 176 or 255 (the processor restarts).
extern std::atomic<int> g_nHeadCommandCode;

// ---- progress displays: published by their window on the user-interface thread, written
// without waiting by the communication thread; null while there is none.
// The bar of the transfer-progress popup, moved by the replies of a batch.
extern std::atomic<IProgressSink*> g_pDisplayProgress;
// The firmware update dialog's bar and status line, published from the dialog's start
// until it closes. The dialog refuses to close while an update runs, so the update's
// threads (which are ended before update mode is left) never use a withdrawn one.
extern std::atomic<IProgressSink*> g_pUpgradeProgress;
extern std::atomic<IUpgradeStatus*> g_pUpgradeStatus;

// ---- report buffers and the last-built frame: only with g_csComm held -----------------
// The one HID output report buffer, filled by CSendData::NextReport.
extern HidReport g_HidOutReport;
// The HID input report buffer, filled by the communication thread's reads.
extern HidReport g_HidInReport;
// The item and the frame bytes most recently built. They own nothing and are cleared when
// that item is freed.
extern std::atomic<CSendData*> g_pLastSendData;
extern std::atomic<const std::uint8_t*> g_pLastFrame;

// ---- what the processor told about itself (written by the reply parser under g_csComm,
// read by the user-interface thread once the reply's message arrives)
extern std::array<char, DEVICE_ID_TEXT_SIZE> g_DeviceIdText GUARDED_BY(g_csComm);  // the identification text
extern std::array<std::int16_t, 250> g_DeviceIdList;  // 1..250 once the command object exists

// ---- the Wi-Fi link: set by its connect and close on the user-interface thread and by its
// transactions on the communication thread
extern int g_nTcpPort;  // 8989
// While set, received bytes go to the parser; set by each send, cleared by a connect.
extern std::atomic<int> g_bSocketRxEnabled;
// Set when the parser accepted a complete frame from the socket; cleared by each send.
extern std::atomic<int> g_bSocketReplyDone;
// Ends a reply wait at once; set by a connect, cleared by each send and by the close.
extern std::atomic<int> g_bSocketWaitEnd;
// Reconnects since the link last answered.
extern std::atomic<int> g_nReconnectTries;
// Set by the firmware dialog's start: the next normal reply wait clears it and ends.
extern std::atomic<int> g_bInterfaceChanged;
// The receive buffer: one piece of received bytes, handed to the parser by ReceiveSocket
// on the communication thread.
constexpr int SOCKET_RX_SIZE = 150;
extern std::array<std::uint8_t, SOCKET_RX_SIZE> g_SocketRxBuf;

// ---- serial transport state ------------------------------------------------------------
// [0] reply awaited, [1] frame complete, [5] frame invalid; written by the serial port's
// thread, the reply parser and the queue owner.
constexpr int COMM_FLAG_COUNT = 14;
extern std::array<std::atomic<std::uint8_t>, COMM_FLAG_COUNT> g_CommFlags;
void ClearCommFlags();
// The queue head that the COM port's thread sends and collects the reply of; null when it
// has none. Removing the head clears it, so the port thread never holds a freed item.
// Read and written with g_csComm held.
extern std::atomic<CSendData*> g_pSerialItem;

// ---- texts of the user-interface thread --------------------------------------------------
extern std::string g_strHostAddress;            // processor address on the network link (a setting)
extern std::string g_strComPort;                // "NULL" at start
extern std::string g_strHidPath;                // device path of the open HID device
extern std::string g_strFirmwarePath;           // the chosen firmware file
extern std::vector<std::string> g_HidPathList;  // interface paths the device search collects

// Everything above and the model's state (ResetModelState) back to what the program has
// right after start-up, the settings of the network and serial links aside. Call it with
// no communication thread running and no progress display published.
void ResetProgramState();
