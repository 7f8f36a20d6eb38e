#pragma once
// The Wi-Fi link: the device frames carried unchanged over a stream socket to the
// processor's network interface (TCP port g_nTcpPort at g_strHostAddress). Connect,
// close and reconnect run on the user-interface thread; the transactions run on the
// communication thread, which calls them in place of its HID ones while g_nConnectType
// is CONNECT_WIFI.
//
// Replies are read by the transaction itself, a piece of at most SOCKET_RX_SIZE bytes at
// a time, and fed to the parser with g_csComm held, so the parser stays on one thread.
// The socket is swapped only under the link's own lock, which no wait holds for longer
// than one receive slice.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "link/CommThread.h"
#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "link/Notifier.h"
#include "link/StreamSocket.h"
#include "link/TypedLink.h"

class CLinkSession;

class CSocketLink : public ITypedLink {
public:
    static constexpr auto CONNECT_GUARD = std::chrono::milliseconds(2000);
    static constexpr auto RECONNECT_PAUSE = std::chrono::milliseconds(500);
    static constexpr auto RECONNECT_SETTLE = std::chrono::milliseconds(1000);
    static constexpr auto PIECE_PAUSE = std::chrono::milliseconds(10);
    static constexpr auto RECEIVE_SLICE = std::chrono::milliseconds(20);
    // Replies time out once this many whole seconds have passed since the send.
    static constexpr int REPLY_SECONDS = 1;
    static constexpr int UPGRADE_REPLY_SECONDS = 2;
    static constexpr int RESTART_REPLY_SECONDS = 8;  // firmware code 177
    static constexpr auto RESTART_SEND_WAIT = std::chrono::milliseconds(5000);
    static constexpr int MAX_RECONNECT_TRIES = 3;

    CSocketLink(CLinkSession& session, CKTVCommand& command, CCommThread& comm, StreamSocketFactory makeSocket);
    ~CSocketLink() override;
    CSocketLink(const CSocketLink&) = delete;
    CSocketLink& operator=(const CSocketLink&) = delete;

    // ---- user-interface thread ----
    // Connects and queues the identification request; the session's handler of its
    // reply queues the read-back. Reports a failure. 1 on success.
    int ConnectSocket();
    void CloseSocket();
    // Closes, waits, connects again; 1 on success.
    int ReconnectSocket();
    // Handler of WM_SOCKET_TIMEOUT: two reconnects, the third time-out in a row closes.
    void OnSocketTimeout(WPARAM_T wParam = 0, LPARAM_T lParam = 0);

    // ---- communication thread ----
    int SocketTransaction();
    int SocketWrite();
    int SocketWait();
    int SocketUpgradeTransaction();
    int SocketUpgradeWrite();
    int SocketUpgradeWait();
    // One send of the item's whole frame, as the timer-driven sender sends it; the
    // reply flags are set for its wait. g_csComm held.
    void SendWholeFrame(CSendData& item) { SendHead(item); }
    // The firmware command code of the frame in flight.
    int GetUpgradeCommand() const { return m_nUpgradeCommand; }

    int ConnectLink() override { return ConnectSocket(); }
    void CloseLink() override { CloseSocket(); }
    int Transaction() override { return SocketTransaction(); }
    int UpgradeTransaction() override { return SocketUpgradeTransaction(); }

private:
    std::unique_ptr<IStreamSocket> Connected();
    void CloseConnection();
    // Sends the whole frame of the queue head; g_csComm held.
    void SendHead(CSendData& head);
    // One piece of the reply: what arrived within a receive slice, handed to the parser.
    void ReceivePiece();
    int WholeSecondsSinceSend();
    enum class ReplyWait { Normal, Firmware };
    int WaitForReply(int limitSeconds, ReplyWait kind);

    CLinkSession& m_Session;
    CKTVCommand& m_Command;
    CCommThread& m_Comm;
    StreamSocketFactory m_MakeSocket;
    std::mutex m_SocketMutex;
    std::unique_ptr<IStreamSocket> m_pSocket;
    std::atomic<int> m_nUpgradeCommand{0};
    // Set while the user-interface thread reconnects after a time-out: the reply wait on
    // the communication thread starts afresh meanwhile, so the reconnect's own length
    // is not taken for a further silence.
    std::atomic<int> m_bReconnecting{0};
    IClock::TimePoint m_TransferStart{};
};
