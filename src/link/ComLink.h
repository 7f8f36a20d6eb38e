#pragma once
// The COM link as the main view drives it: opening and closing the port at g_strComPort
// (57600 baud, 8 data bits, no parity, 1 stop bit) and the communication thread's COM
// step, which hands the queue head to the port's thread and waits until its reply is in.

#include <chrono>

#include "link/CommThread.h"
#include "link/KTVCommand.h"
#include "link/SerialPort.h"
#include "link/TypedLink.h"
#include "model/SharedDefine.h"

class CLinkSession;

class CComLink : public ITypedLink {
public:
    static constexpr int BAUD_RATE = 57600;
    static constexpr unsigned EVENT_MASK = 9;  // received characters and clear-to-send
    static constexpr int WRITE_BUFFER_SIZE = 512;

    CComLink(CLinkSession& session, CKTVCommand& command, CCommThread& comm, CSerialPort& port);

    // ---- user-interface thread ----
    // Opens the port and starts its thread; the link is then open. 1 on success.
    int OpenComPort(const std::string& portName);
    void CloseComPort();

    // ---- communication thread ----
    // Makes the queue head the port's current item (1), or, with an empty queue outside a
    // firmware update, queues the model's next pending frame (0). g_csComm held.
    int ComPrepareStep() REQUIRES(g_csComm);

    // Opens g_strComPort and queues the identification request; reports a failure.
    int ConnectLink() override;
    void CloseLink() override { CloseComPort(); }
    int Transaction() override;
    int UpgradeTransaction() override { return Transaction(); }

private:
    CLinkSession& m_Session;
    CKTVCommand& m_Command;
    CCommThread& m_Comm;
    CSerialPort& m_Port;
};
