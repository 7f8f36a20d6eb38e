/*
 * Assembles the main view's device link over one platform and takes it apart again. The
 * constructor gives the socket and serial links the same session, command and communication
 * objects, then registers the callbacks between them. Device notices begin only with
 * StartDeviceNotices and pass through the forwarder to the session.
 */
#include "app/ViewLink.h"

#include <utility>

#include "link/transport/AsioSerialDevice.h"
#include "link/transport/ClientSocket.h"
#include "link/transport/ProcessAlive.h"

namespace {

// Each call makes a new device, so m_SerialPort and m_Serial share none.
std::unique_ptr<ISerialDevice> MakeSerialDevice()
{
    return std::make_unique<CAsioSerialDevice>();
}

}  // namespace

// The lambdas capture this and reach the members only when called, which lets session and firmware
// refer to each other; none may run before the member it uses exists.
CViewLink::CViewLink(ILinkPlatform& platform, CKTV_Data& data, ILinkScreen& screen, LinkMessageFunction showMessage)
    : m_Platform(platform),
      m_Comm(platform.Clock(), m_Command),
      m_Claims(platform.Settings(), CurrentProcessId(), IsProcessAlive),
      m_Session(m_Command, m_Comm, data, platform.HidBackend(), m_Claims, screen, std::move(showMessage)),
      m_Firmware(m_Comm, platform.HidBackend(), platform.Settings(),
                 UpgradeViewHooks{[this] { m_Session.CloseHid(); }, [this] { m_Session.ShowConnectFailure(); }}),
      m_SocketLink(m_Session, m_Command, m_Comm, [] { return std::make_unique<CClientSocket>(); }),
      m_SerialPort(platform.Clock(), m_Command, MakeSerialDevice),
      m_ComLink(m_Session, m_Command, m_Comm, m_SerialPort),
      m_Serial(MakeSerialDevice),
      m_TimerSender(m_Session, m_Command, m_Comm, screen, m_Serial, &m_SocketLink)
{
    m_Comm.SetTypedLink(CONNECT_WIFI, &m_SocketLink);
    m_Comm.SetTypedLink(CONNECT_COM, &m_ComLink);
    m_Session.SetOnLinkClosed([this] { m_TimerSender.KillTimer(); });
    m_Session.SetLeaveUpgradeMode([this] { m_Firmware.LeaveUpgradeMode(); });
    m_Session.SetUpgradeHidPath([this] { return m_Firmware.GetHidPath(); });
}

CViewLink::~CViewLink()
{
    // A notice handed to the toolkit before this reaches no session after it.
    m_Platform.DeviceEvents().Stop();
    // The firmware update and the session may go only once the thread has left its loop.
    if (m_Comm.HasWorker())
        m_Comm.StopCommThread(KEEP_LINK_OPEN);
    // Unhooked after the worker has stopped, so it cannot be using a link that is being taken
    // away.
    m_Comm.SetTypedLink(CONNECT_WIFI, nullptr);
    m_Comm.SetTypedLink(CONNECT_COM, nullptr);
    m_Command.SetOwner(nullptr);
}

void CViewLink::StartDeviceNotices(std::function<void()> afterNotice)
{
    // Set before Start, so that even the first notice finds it.
    m_Notices.m_AfterNotice = std::move(afterNotice);
    // Without notices the program still connects at start-up and by button.
    m_Platform.DeviceEvents().Start(&m_Notices);
}

void CViewLink::CNoticeForwarder::OnHidArrival(const std::string& path)
{
    // The session goes first, so the function that follows sees its state after the notice; an
    // empty function is skipped.
    m_Session.OnHidArrival(path);
    if (m_AfterNotice)
        m_AfterNotice();
}

void CViewLink::CNoticeForwarder::OnHidRemoval(const std::string& path)
{
    m_Session.OnHidRemoval(path);
    if (m_AfterNotice)
        m_AfterNotice();
}
