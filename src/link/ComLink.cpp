#include "link/ComLink.h"

#include "link/LinkSession.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"

CComLink::CComLink(CLinkSession& session, CKTVCommand& command, CCommThread& comm, CSerialPort& port)
    : m_Session(session),
      m_Command(command),
      m_Comm(comm),
      m_Port(port)
{
}

int CComLink::OpenComPort(const std::string& portName)
{
    if (!m_Port.Open(0, portName, BAUD_RATE, 'N', 8, 1, EVENT_MASK, WRITE_BUFFER_SIZE))
        return 0;
    m_Port.StartThread();
    m_Comm.SetDeviceOpen(1);
    return 1;
}

void CComLink::CloseComPort()
{
    m_Port.Close();
    m_Session.ResetLinkState();
}

int CComLink::ConnectLink()
{
    if (!OpenComPort(g_strComPort)) {
        m_Session.ShowConnectFailure();
        return 0;
    }
    m_Command.RemoveAll();
    m_Session.Batches().SetSendCount(0);
    // Like every connect, this one identifies the processor first.
    m_Session.Batches().QueueHandshake(IDENTIFY_ONLY);
    m_Session.UpdateConnectButton(1);
    return 1;
}

int CComLink::ComPrepareStep()
{
    if (!m_Comm.IsDeviceOpen())
        return 0;
    if (CSendData* head = m_Command.GetHead()) {
        ClearCommFlags();
        g_pSerialItem = head;
        return 1;
    }
    if (!g_bUpgradeMode)
        if (IPendingFrameSource* pending = m_Comm.GetPendingSource())
            m_Command.AddCommand(pending->NextDirtyFrame());
    return 0;
}

int CComLink::Transaction()
{
    {
        CommLock lock(g_csComm);
        if (!ComPrepareStep())
            return 0;
    }
    m_Port.ResetSerialDone();
    m_Port.SetPortEvent(CSerialPort::EV_WRITE);
    m_Port.SetPortEvent(CSerialPort::EV_RESUME);
    // The port's thread ends every item with its reply or a close request; a stop of the
    // communication thread ends the wait too.
    const auto ended = [this] { return m_Port.IsSerialDone() || m_Port.IsCloseRequested() || m_Comm.IsStopping(); };
    while (!m_Comm.Clock().WaitFor(ended, CCommThread::EVENT_WAIT)) {
    }
    CommLock lock(g_csComm);
    // The item may be freed by now (its reply removed it): the port no longer holds it.
    g_pSerialItem = nullptr;
    return m_Port.IsSerialDone() ? 1 : 0;
}
