#include "link/SocketLink.h"

#include "link/DeviceMessages.h"
#include "link/LinkSession.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"

namespace {

constexpr int CODE_RESTART_WAIT = 177;  // the processor takes its time over this frame

}  // namespace

CSocketLink::CSocketLink(CLinkSession& session, CKTVCommand& command, CCommThread& comm, StreamSocketFactory makeSocket)
    : m_Session(session),
      m_Command(command),
      m_Comm(comm),
      m_MakeSocket(std::move(makeSocket))
{
}

CSocketLink::~CSocketLink()
{
    std::lock_guard lock(m_SocketMutex);
    m_pSocket.reset();
}

// ---- connecting ---------------------------------------------------------------------------------

std::unique_ptr<IStreamSocket> CSocketLink::Connected()
{
    std::unique_ptr<IStreamSocket> socket = m_MakeSocket ? m_MakeSocket() : nullptr;
    if (!socket || !socket->Connect(g_strHostAddress, g_nTcpPort, CONNECT_GUARD))
        return nullptr;
    return socket;
}

void CSocketLink::CloseConnection()
{
    std::unique_ptr<IStreamSocket> old;
    {
        std::lock_guard lock(m_SocketMutex);
        old = std::move(m_pSocket);
    }
    if (old)
        old->Close();
}

int CSocketLink::ConnectSocket()
{
    CloseConnection();
    std::unique_ptr<IStreamSocket> socket = Connected();
    g_bSocketWaitEnd = 1;
    g_bSocketReplyDone = 0;
    if (!socket) {
        m_Session.ShowConnectFailure();
        m_Session.UpdateConnectButton(0);
        return 0;
    }
    {
        std::lock_guard lock(m_SocketMutex);
        m_pSocket = std::move(socket);
    }
    g_nReconnectTries = 0;
    m_Command.RemoveAll();
    m_Session.Batches().SetSendCount(0);
    m_Comm.SetDeviceOpen(1);
    // Like every connect, this one identifies the processor first; the reply's handler
    // queues the read-back.
    m_Session.Batches().QueueHandshake(IDENTIFY_ONLY);
    m_Session.UpdateConnectButton(1);
    g_bSocketRxEnabled = 0;
    return 1;
}

void CSocketLink::CloseSocket()
{
    CloseConnection();
    g_bSocketWaitEnd = 0;
    m_Session.ResetLinkState();
}

int CSocketLink::ReconnectSocket()
{
    CloseConnection();
    m_Comm.Clock().SleepFor(RECONNECT_PAUSE);
    std::unique_ptr<IStreamSocket> socket = Connected();
    if (!socket)
        return 0;
    {
        std::lock_guard lock(m_SocketMutex);
        m_pSocket = std::move(socket);
    }
    m_Comm.Clock().SleepFor(RECONNECT_SETTLE);
    return 1;
}

void CSocketLink::OnSocketTimeout(WPARAM_T, LPARAM_T)
{
    if (++g_nReconnectTries < MAX_RECONNECT_TRIES) {
        m_bReconnecting = 1;
        ReconnectSocket();
        m_Command.ResetReceiver();
        // The wait under way was for a frame sent on the old connection; it ends, and
        // the head goes out again on the new one.
        g_bSocketWaitEnd = 1;
        m_bReconnecting = 0;
        m_Comm.Clock().Notify();
        m_Comm.StartCommThread();
        return;
    }
    m_Comm.StopCommThread(CLOSE_LINK);
    CloseSocket();
    g_nReconnectTries = 0;
    m_Session.ShowConnectFailure();
}

// ---- sending and receiving ----------------------------------------------------------------------------

void CSocketLink::SendHead(CSendData& head)
{
    g_bSocketWaitEnd = 0;
    g_bSocketReplyDone = 0;
    g_bSocketRxEnabled = 1;
    std::lock_guard lock(m_SocketMutex);
    // A send that fails (the connection is gone) is noticed by the reply wait's time-out.
    if (m_pSocket && head.GetFrame())
        (void)m_pSocket->Send(head.GetFrame(), std::size_t(head.GetLength()));
}

void CSocketLink::ReceivePiece()
{
    int count = -1;
    {
        std::lock_guard lock(m_SocketMutex);
        if (m_pSocket)
            count = m_pSocket->Receive(g_SocketRxBuf.data(), g_SocketRxBuf.size(), RECEIVE_SLICE);
    }
    if (count < 0) {
        // No connection: nothing to read, and nothing to spin on until the time-out.
        m_Comm.Clock().SleepFor(RECEIVE_SLICE);
        return;
    }
    if (count == 0 || !g_bSocketRxEnabled)
        return;
    m_Comm.Clock().SleepFor(PIECE_PAUSE);
    CommLock lock(g_csComm);
    if (m_Command.ReceiveSocket(count)) {
        g_bSocketReplyDone = 1;
        // The link answers again: time-outs count as "in a row" from here.
        g_nReconnectTries = 0;
    }
}

int CSocketLink::WholeSecondsSinceSend()
{
    using std::chrono::duration_cast;
    return int(duration_cast<std::chrono::seconds>(m_Comm.Clock().Now() - m_TransferStart).count());
}

// ---- the parameter transaction ----------------------------------------------------------------------------

int CSocketLink::SocketTransaction()
{
    m_TransferStart = m_Comm.Clock().Now();
    if (SocketWrite())
        return SocketWait();
    return 0;
}

int CSocketLink::SocketWrite()
{
    CommLock lock(g_csComm);
    CSendData* head = m_Command.GetHead();
    if (!head) {
        // This cycle only queues the next item; the next one sends it.
        if (IPendingFrameSource* pending = m_Comm.GetPendingSource())
            m_Command.AddCommand(pending->NextDirtyFrame());
        return 0;
    }
    // Firmware frames go only through the firmware transaction.
    if (head->GetCommand() != 0)
        return 0;
    SendHead(*head);
    return 1;
}

int CSocketLink::SocketWait()
{
    return WaitForReply(REPLY_SECONDS, ReplyWait::Normal);
}

int CSocketLink::WaitForReply(int limitSeconds, ReplyWait kind)
{
    for (;;) {
        if (m_bReconnecting)
            m_TransferStart = m_Comm.Clock().Now();
        const int replied = g_bSocketReplyDone;
        if (kind == ReplyWait::Normal && g_bInterfaceChanged.exchange(0))
            return 0;
        if (g_bSocketWaitEnd)
            return 0;
        if (WholeSecondsSinceSend() > limitSeconds) {
            // A silent parameter reply is handled by reconnecting, a silent firmware
            // reply ends the update as a lost link.
            if (kind == ReplyWait::Firmware)
                m_Command.PostToOwner(WM_LINK_LOST, 0, g_nReconnectTries);
            else if (m_Comm.IsDeviceOpen())
                m_Command.PostToOwner(WM_SOCKET_TIMEOUT, 0, g_nReconnectTries);
            return 0;
        }
        if (replied)
            return 1;
        ReceivePiece();
    }
}

// ---- the firmware transaction ----------------------------------------------------------------------------

int CSocketLink::SocketUpgradeTransaction()
{
    m_TransferStart = m_Comm.Clock().Now();
    if (SocketUpgradeWrite())
        return SocketUpgradeWait();
    return 0;
}

int CSocketLink::SocketUpgradeWrite()
{
    {
        CommLock lock(g_csComm);
        CSendData* head = m_Command.GetHead();
        if (!head)
            return 0;
        m_nUpgradeCommand = head->GetCommand();
        head->SetAttempts(head->GetAttempts() + 1);
        SendHead(*head);
    }
    if (m_nUpgradeCommand != CODE_RESTART_WAIT)
        return 1;
    // The processor answers this frame late: collect for a while, then look once.
    const IClock::TimePoint end = m_Comm.Clock().Now() + RESTART_SEND_WAIT;
    while (m_Comm.Clock().Now() < end && !g_bSocketReplyDone)
        ReceivePiece();
    return g_bSocketReplyDone ? 1 : 0;
}

int CSocketLink::SocketUpgradeWait()
{
    return WaitForReply(m_nUpgradeCommand == CODE_RESTART_WAIT ? RESTART_REPLY_SECONDS : UPGRADE_REPLY_SECONDS,
                        ReplyWait::Firmware);
}
