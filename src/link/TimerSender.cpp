/*
 * Serves the queue head once per tick. A step chosen by connection type sends the head when it is
 * due, counts silent ticks in the head's attempts, and returns an outcome that is acted on only
 * after g_csComm is released. A reconnect rearms the same head for the next tick, while giving up
 * closes the link and shows the failure.
 */
#include "link/TimerSender.h"

#include "link/DeviceMessages.h"
#include "link/LinkSession.h"
#include "link/SocketLink.h"
#include "model/SharedDefine.h"

CTimerSender::CTimerSender(CLinkSession& session, CKTVCommand& command, CCommThread& comm, ILinkScreen& screen,
                           CSerial& serial, CSocketLink* socket)
    : m_Session(session),
      m_Command(command),
      m_Comm(comm),
      m_Screen(screen),
      m_Serial(serial),
      m_pSocket(socket)
{
}

long CTimerSender::SendHeadSerial(CSendData& head, long timeoutMs)
{
    std::size_t written = 0;
    const long result = m_Serial.Write(head.GetFrame(), std::size_t(head.GetLength()), &written, timeoutMs);
    head.SetSendOffset(head.GetLength());
    return result;
}

// ---- the tick -------------------------------------------------------------------------------------

void CTimerSender::OnTimer(unsigned id)
{
    // Both senders would send the head.
    if (id != TIMER_ID || !m_bTimerRunning || m_Comm.HasWorker())
        return;
    Outcome outcome = Outcome::Continue;
    {
        CommLock lock(g_csComm);
        // HidStep may drop a finished head and go on to the next frame in the same tick, so two
        // frames are wanted here; SocketStep removes nothing and needs one.
        if (g_nConnectType == CONNECT_USB && TopUp(2))
            outcome = HidStep();
        else if (g_nConnectType == CONNECT_WIFI && m_pSocket && TopUp(1))
            outcome = SocketStep();
    }
    Finish(outcome);
}

bool CTimerSender::TopUp(int threshold)
{
    if (m_Command.GetCount() >= threshold)
        return true;
    if (IPendingFrameSource* pending = m_Comm.GetPendingSource())
        m_Command.AddCommand(pending->NextDirtyFrame());
    return m_Command.GetCount() > 0;
}

// Runs one step without OnTimer's top-up or its test for a running worker, so the caller must know
// that no worker is sending.
void CTimerSender::HidTimerStep()
{
    Outcome outcome;
    {
        CommLock lock(g_csComm);
        outcome = HidStep();
    }
    Finish(outcome);
}

void CTimerSender::SocketTimerStep()
{
    if (!m_pSocket)
        return;
    Outcome outcome;
    {
        CommLock lock(g_csComm);
        outcome = SocketStep();
    }
    Finish(outcome);
}

// The closing steps show a message, so they run after g_csComm is released.
void CTimerSender::Finish(Outcome outcome)
{
    switch (outcome) {
    case Outcome::CloseHid:
        m_Session.CloseHid();
        m_Session.ShowConnectFailure();
        break;
    case Outcome::Reconnect: ReconnectOrClose(); break;
    case Outcome::Continue: break;
    }
}

// ---- sending ------------------------------------------------------------------------------------------

void CTimerSender::SendWhole(CSendData& head, bool serial)
{
    if (serial)
        SendHeadSerial(head, SERIAL_WRITE_TIMEOUT_MS);
    else
        m_pSocket->SendWholeFrame(head);
    head.SetSendWhole(0);
}

// A batch member moves the form's bar to the next position once it has gone out.
void CTimerSender::SendAndMoveBar(CSendData& head, bool serial)
{
    SendWhole(head, serial);
    if (head.HasMoreToSend())
        return;
    IProgressSink* bar = m_Screen.FormProgress();
    // With the bar at 4 the send count becomes 5; without a bar it is set to 1 on every send.
    const int position = (bar ? bar->GetPos() : 0) + 1;
    m_Session.Batches().SetSendCount(position);
    if (bar)
        bar->SetPos(position);
    if (head.IsWriteBatchEnd())
        m_Command.PostToOwner(WM_TRANSFER_DONE, 0, 1);
    else if (head.IsReadBatchEnd())
        m_Command.PostToOwner(WM_TRANSFER_DONE, 0, 0);
}

CTimerSender::Outcome CTimerSender::HidStep()
{
    CSendData* head = m_Command.GetHead();
    if (!head)
        return Outcome::Continue;
    if (head->IsDone()) {
        m_Command.RemoveHead();
        head = m_Command.GetHead();
        if (!head)
            return Outcome::Continue;
    }
    if (head->HasMoreToSend()) {
        if (head->IsInBatch()) {
            SendAndMoveBar(*head, true);
            head->SetAttempts(0);
        } else if (!head->IsDelayed() || head->GetAttempts() == HID_DELAYED_SEND_AT) {
            // A delayed frame is held back: its attempts rise by one a tick from 0, and it goes
            // out on the 51st tick, when they equal 50.
            SendWhole(*head, true);
            head->SetAttempts(0);
        }
    }
    // The head stays queued until its reply removes it.
    head->SetAttempts(head->GetAttempts() + 1);
    // A send resets the count and the line above makes it 1, so the 200th further tick without a
    // reply reaches 201 and closes the link.
    return head->GetAttempts() > HID_GIVE_UP_AFTER ? Outcome::CloseHid : Outcome::Continue;
}

CTimerSender::Outcome CTimerSender::SocketStep()
{
    CSendData* head = m_Command.GetHead();
    if (!head)
        return Outcome::Continue;
    if (head->HasMoreToSend()) {
        if (head->IsInBatch())
            SendAndMoveBar(*head, false);
        else if (!head->IsDelayed() || head->GetAttempts() == SOCKET_DELAYED_SEND_AT)
            SendWhole(*head, false);
        return Outcome::Continue;
    }
    // Gone out, waiting for the reply.
    head->SetAttempts(head->GetAttempts() + 1);
    // Counted from 0, the 81st waiting tick asks for a reconnect.
    return head->GetAttempts() > SOCKET_RECONNECT_AFTER ? Outcome::Reconnect : Outcome::Continue;
}

void CTimerSender::ReconnectOrClose()
{
    // Runs without g_csComm, since ReconnectSocket sleeps between closing and connecting. The
    // fourth try in a row closes the link, and so does a reconnect that fails, even with tries
    // left.
    if (++g_nReconnectTries <= SOCKET_MAX_RECONNECTS && m_pSocket->ReconnectSocket()) {
        CommLock lock(g_csComm);
        if (CSendData* head = m_Command.GetHead()) {
            head->SetAttempts(0);
            head->SetSendWhole(1);  // the head goes out again at the next tick
        }
        m_Command.ResetReceiver();
        return;
    }
    m_pSocket->CloseSocket();
    m_Session.ShowConnectFailure();
}

void CTimerSender::OnSocketReceived(WPARAM_T, LPARAM_T count)
{
    if (count == 0)
        return;
    // CSocketLink::ReceivePiece holds this same lock around the same parser call, so the two never
    // feed it at once.
    CommLock lock(g_csComm);
    m_Command.ReceiveSocket(int(count));
}
