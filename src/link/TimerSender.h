#pragma once
// The main view's second way of draining the send queue, beside the communication
// thread: on each tick of the view's timer 1 it tops the queue up from the parameter
// model and sends the head, through the command object's plain serial port (connection
// type 0) or the Wi-Fi socket (type 1), counting ticks to give up on a silent processor.
// Replies reach the parser elsewhere (the socket's receive message, OnSocketReceived).
//
// Nothing in the program arms timer 1; the sender stands ready. A close of the link
// stops the timer (the view hands KillTimer to CLinkSession::SetOnLinkClosed). User-interface thread only; it takes
// g_csComm around each tick's queue work and never runs while the communication thread runs (both would send the head).

#include "link/CommThread.h"
#include "link/KTVCommand.h"
#include "link/LinkScreen.h"
#include "link/Serial.h"
#include "model/SharedDefine.h"

class CLinkSession;
class CSocketLink;

class CTimerSender {
public:
    static constexpr unsigned TIMER_ID = 1;
    static constexpr long SERIAL_WRITE_TIMEOUT_MS = 150;
    static constexpr int HID_DELAYED_SEND_AT = 50;
    static constexpr int HID_GIVE_UP_AFTER = 200;
    static constexpr int SOCKET_DELAYED_SEND_AT = 20;
    static constexpr int SOCKET_RECONNECT_AFTER = 80;
    static constexpr int SOCKET_MAX_RECONNECTS = 3;

    CTimerSender(CLinkSession& session, CKTVCommand& command, CCommThread& comm, ILinkScreen& screen, CSerial& serial,
                 CSocketLink* socket);

    // Timer 1, as the view would arm and kill it.
    void SetTimer() { m_bTimerRunning = true; }
    void KillTimer() { m_bTimerRunning = false; }
    bool IsTimerRunning() const { return m_bTimerRunning; }

    // Handler of the view's timer messages; acts on timer 1 only.
    void OnTimer(unsigned id);
    void HidTimerStep();
    void SocketTimerStep();
    // Handler of WM_SOCKET_RECEIVED: count bytes of g_SocketRxBuf to the parser.
    void OnSocketReceived(WPARAM_T wParam, LPARAM_T count);

    // Writes the queue head's whole frame through the plain serial port; the frame has
    // then gone out in full. g_csComm held.
    long SendHeadSerial(CSendData& head, long timeoutMs);

private:
    enum class Outcome { Continue, CloseHid, Reconnect };

    // Queues the model's next pending frame when the queue holds fewer than threshold.
    bool TopUp(int threshold) REQUIRES(g_csComm);
    void SendAndMoveBar(CSendData& head, bool serial) REQUIRES(g_csComm);
    void SendWhole(CSendData& head, bool serial) REQUIRES(g_csComm);
    Outcome HidStep() REQUIRES(g_csComm);
    Outcome SocketStep() REQUIRES(g_csComm);
    void Finish(Outcome outcome);
    void ReconnectOrClose();

    CLinkSession& m_Session;
    CKTVCommand& m_Command;
    CCommThread& m_Comm;
    ILinkScreen& m_Screen;
    CSerial& m_Serial;
    CSocketLink* m_pSocket;
    bool m_bTimerRunning = false;
};
