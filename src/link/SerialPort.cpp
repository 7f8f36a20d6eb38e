/*
 * Runs one serial port with a monitoring thread that takes the current item, g_pSerialItem,
 * through sending, waiting, receiving and retrying. Open comes before StartThread; after that the
 * thread is steered by events: EV_WRITE sends, EV_RESUME lets it go on after a finished item,
 * EV_SHUTDOWN ends it. On a failure the thread does not close the port but asks the owner to, then
 * waits for EV_SHUTDOWN. g_csComm covers the item and m_PortMutex the device transfers; where both
 * are needed, g_csComm is taken first.
 */
#include "link/SerialPort.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "link/DeviceMessages.h"
#include "link/FrameBuilder.h"
#include "model/SharedDefine.h"

namespace {

constexpr int CODE_RESTART = 176;  // the processor restarts after this frame
// Goes out as the lParam of WM_LINK_LOST when the port asks to be closed.
constexpr LPARAM_T CLOSE_REQUEST = 2;

// The number at the end of a port name (COM3, ttyUSB0); 0 when it has none.
int PortNumber(const std::string& name)
{
    std::size_t digits = name.size();
    // The cast matters because isdigit is undefined for a negative char.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    return digits < name.size() ? std::atoi(name.c_str() + digits) : 0;
}

}  // namespace

CSerialPort::CSerialPort(IClock& clock, CKTVCommand& command, SerialDeviceFactory makeDevice,
                         SerialErrorFunction showError)
    : m_Clock(clock),
      m_Command(command),
      m_MakeDevice(std::move(makeDevice)),
      m_ShowError(std::move(showError))
{
}

CSerialPort::~CSerialPort()
{
    Shutdown();
}

bool CSerialPort::IsOpen() const
{
    return m_pDevice && m_pDevice->IsOpen();
}

// ---- open and close ---------------------------------------------------------------------------

bool CSerialPort::Open(int owner, const std::string& portName, int baudRate, char parity, int dataBits, int stopBits,
                       unsigned eventMask, int writeBufferSize)
{
    // The old thread must be gone before the settings, the buffer and the device it uses are
    // replaced.
    if (m_Thread.IsRunning())
        SignalEndUntilLeft(IClock::Duration::zero());
    // Cleared only after the old thread has left, as these same events told it to end; a leftover
    // EV_SHUTDOWN would end the next thread at once.
    for (auto& event : m_Events)
        event = false;
    m_bSerialDone = false;
    m_nOwner = owner;
    m_PortName = portName;
    m_nEventMask = eventMask;
    m_WriteBuffer.assign(std::size_t(std::max(writeBufferSize, 0)), 0);
    m_Settings = SerialSettings{baudRate, parity, dataBits, stopBits, SerialSettings::HANDSHAKE_NONE};

    std::lock_guard lock(m_PortMutex);
    CloseDevice();
    std::unique_ptr<ISerialDevice> device = m_MakeDevice ? m_MakeDevice() : nullptr;
    if (!device || !device->Open(portName))
        return false;
    m_pDevice = std::move(device);
    if (!m_pDevice->Configure(m_Settings))
        ShowError("SetCommState()");
    m_pDevice->Purge();
    return true;
}

void CSerialPort::CloseDevice()
{
    if (m_pDevice)
        m_pDevice->Close();
    m_pDevice.reset();
}

// Signals the thread until it has left its loop, then joins it. The caller must not hold g_csComm
// or m_PortMutex, which the thread may need on its way out, and must not be the thread itself. A
// zero pause waits in steps of PORT_POLL.
void CSerialPort::SignalEndUntilLeft(IClock::Duration pause)
{
    while (m_bThreadAlive) {
        // Both events are set again in each round, because ReceiveBytes may clear EV_RESUME in
        // between.
        SetPortEvent(EV_SHUTDOWN);
        SetPortEvent(EV_RESUME);
        m_Clock.WaitFor([this] { return !m_bThreadAlive; }, pause > pause.zero() ? pause : PORT_POLL);
    }
    m_Thread.Join();
}

bool CSerialPort::Close()
{
    SignalEndUntilLeft(CLOSE_POLL);
    std::lock_guard lock(m_PortMutex);
    CloseDevice();
    return true;
}

void CSerialPort::Shutdown()
{
    SignalEndUntilLeft(IClock::Duration::zero());
    std::lock_guard lock(m_PortMutex);
    CloseDevice();
    m_WriteBuffer.clear();
}

void CSerialPort::SetPortEvent(int event)
{
    // Keeps the index inside the event array; other numbers are ignored.
    if (event < EV_SHUTDOWN || event > EV_RESUME)
        return;
    m_Events[event] = true;
    m_Clock.Notify();
}

bool CSerialPort::WriteString(const std::string& text)
{
    if (!IsOpen() || text.size() > m_WriteBuffer.size())
        return false;
    std::copy(text.begin(), text.end(), m_WriteBuffer.begin());
    SetPortEvent(EV_WRITE);
    return true;
}

void CSerialPort::ShowError(const std::string& step)
{
    if (!m_ShowError)
        return;
    const int error = m_pDevice ? m_pDevice->LastError() : 0;
    char text[512];
    std::snprintf(text, sizeof text, "WARNING:  %s Failed with the following error: \n%s\nPort: %d\n", step.c_str(),
                  std::strerror(error), PortNumber(m_PortName));
    m_ShowError("Application Error", text);
}

void CSerialPort::RequestClose()
{
    // Close waits for the monitoring thread to end, so calling it from that thread would wait for
    // itself. The flag makes the thread stop serving items, and the posted message leaves the
    // close to the owner.
    m_bCloseRequested = true;
    m_Command.PostToOwner(WM_LINK_LOST, 0, CLOSE_REQUEST);
}

// ---- the monitoring thread ------------------------------------------------------------------------

bool CSerialPort::StartThread()
{
    if (m_Thread.IsRunning() || !IsOpen())
        return false;
    // Set before the thread starts, so a Close that follows at once still waits for it. A close
    // request left from an earlier run would keep the new thread from serving anything.
    m_bThreadAlive = true;
    m_bCloseRequested = false;
    return m_Thread.Start(m_Clock, [this] { ThreadProc(); });
}

void CSerialPort::ThreadProc()
{
    {
        // Bytes that came in before the thread started belong to no item.
        std::lock_guard lock(m_PortMutex);
        m_pDevice->Purge();
    }
    for (;;) {
        if (m_bCloseRequested) {
            // After a close request the thread leaves the port alone until EV_SHUTDOWN comes; the
            // three seconds only divide the wait.
            while (!m_Clock.WaitFor([this] { return IsSet(EV_SHUTDOWN); }, std::chrono::seconds(3))) {
            }
            break;
        }
        if (IsSet(EV_SHUTDOWN) || !ServeItem())
            break;
        WaitForResume();
    }
    // Lets SignalEndUntilLeft stop signalling and go on to the join; nothing of the port may be
    // used by this thread after it.
    m_bThreadAlive = false;
    m_Clock.Notify();
}

// Firmware update mode decides first, whatever the item; otherwise an item that closes a read or
// write batch gets its own wait.
IClock::Duration CSerialPort::ItemTimeout()
{
    if (g_bUpgradeMode)
        return UPGRADE_WAIT;
    CommLock lock(g_csComm);
    CSendData* item = g_pSerialItem;
    if (item && (item->IsReadBatchEnd() || item->IsWriteBatchEnd()))
        return BATCH_END_WAIT;
    return ITEM_WAIT;
}

// One wake of the thread for the current item; false when the thread is to end.
bool CSerialPort::ServeItem()
{
    if (!g_pSerialItem)
        return !IsSet(EV_SHUTDOWN);
    switch (WaitForPortEvent(ItemTimeout())) {
    case Woken::Shutdown: return false;
    case Woken::Write: SendItem(); break;
    case Woken::Comm:
        // SendItem sets this flag after a successful write, so bytes are parsed only while a
        // request is out.
        if (g_CommFlags[0]) {
            ReceiveBytes();
            m_Clock.SleepFor(AFTER_RECEIVE);
        } else {
            // Bytes nobody waits for: a late answer to an item already given up.
            std::lock_guard lock(m_PortMutex);
            m_pDevice->Purge();
        }
        break;
    case Woken::Timeout: OnItemTimeout(); break;
    case Woken::Failed: RequestClose(); break;
    }
    return true;
}

// Reports the first thing that needs attention, with shutdown before write and write before
// received bytes. The port is asked before the deadline is tested, so bytes that are there at the
// last moment still count.
CSerialPort::Woken CSerialPort::WaitForPortEvent(IClock::Duration timeout)
{
    const IClock::TimePoint deadline = m_Clock.Now() + timeout;
    for (;;) {
        if (IsSet(EV_SHUTDOWN))
            return Woken::Shutdown;
        if (IsSet(EV_WRITE))
            return Woken::Write;
        int waiting = 0;
        {
            std::lock_guard lock(m_PortMutex);
            waiting = m_pDevice->BytesWaiting();
        }
        if (waiting < 0)
            return Woken::Failed;
        if (waiting > 0)
            return Woken::Comm;
        const IClock::TimePoint now = m_Clock.Now();
        if (now >= deadline)
            return Woken::Timeout;
        // Incoming bytes set no event, so the wait is cut into slices and the port is asked after
        // each; the minimum keeps the last slice within the deadline.
        m_Clock.WaitFor([this] { return IsSet(EV_SHUTDOWN) || IsSet(EV_WRITE); },
                        std::min<IClock::Duration>(PORT_POLL, deadline - now));
    }
}

void CSerialPort::WaitForResume()
{
    // Waiting does not clear EV_RESUME. It stays set while an item is being worked on, and the
    // loop passes straight through; once ReceiveBytes clears it for a finished item, the thread
    // rests here until it is set again.
    while (!m_Clock.WaitFor([this] { return IsSet(EV_RESUME) || IsSet(EV_SHUTDOWN); }, std::chrono::seconds(3))) {
    }
}

void CSerialPort::OnItemTimeout()
{
    // The step is chosen under g_csComm but carried out after its release, because sending and
    // receiving include pauses that would hold up the other users of the lock.
    enum class Step { Nothing, Send, SendFirst, Receive, Close } step = Step::Nothing;
    {
        CommLock lock(g_csComm);
        CSendData* item = g_pSerialItem;
        if (!item)
            return;
        if (!g_CommFlags[0]) {
            // Nothing has gone out for this item yet.
            CSendData* last = g_pLastSendData;
            // Raising the count to 1 makes this first send happen once, even if time-outs go on
            // before anything is written.
            if (last && last->GetAttempts() == 0) {
                last->SetAttempts(1);
                step = Step::SendFirst;
            }
        } else {
            // While the count is below MAX_ATTEMPTS, a time-out that makes it 2 sends again and
            // the others only listen again: from 0, the first listens and the second sends.
            const int attempt = item->GetAttempts() + 1;
            if (attempt >= MAX_ATTEMPTS) {
                step = Step::Close;
            } else {
                item->SetAttempts(attempt);
                step = attempt == 2 ? Step::Send : Step::Receive;
            }
        }
    }
    switch (step) {
    case Step::SendFirst: SendItem(); break;
    case Step::Send:
        m_Command.ResetReceiver();
        SendItem();
        break;
    case Step::Receive:
        m_Clock.SleepFor(RECEIVE_RETRY);
        ReceiveBytes();
        break;
    case Step::Close: RequestClose(); break;
    case Step::Nothing: break;
    }
}

// ---- sending and receiving ---------------------------------------------------------------------------

void CSerialPort::SendItem()
{
    // Cleared before the work, so a write asked for while this one is going out is served next
    // instead of being lost.
    Reset(EV_WRITE);
    int code = 0;
    {
        CommLock commLock(g_csComm);
        CSendData* item = g_pSerialItem;
        if (!item || !item->GetFrame())
            return;
        // Copied because the item may be gone once the lock is released, and the pause below still
        // needs the code.
        code = item->GetCommand();
        std::lock_guard lock(m_PortMutex);
        // Old input would otherwise be taken for the answer to this frame.
        m_pDevice->Purge();
        if (!m_pDevice->Write(item->GetFrame(), std::size_t(item->GetLength()))) {
            RequestClose();
            return;
        }
    }
    g_CommFlags[0] = 1;
    m_Clock.SleepFor(code == CODE_RESTART ? RESTART_PAUSE : SEND_PAUSE);
}

// Feeds the parser until it accepts an answer or g_CommFlags[1] marks a complete frame. An
// accepted answer finishes the item; a rejected one leads to another send or to the close request.
void CSerialPort::ReceiveBytes()
{
    do {
        int waiting = 0;
        {
            std::lock_guard lock(m_PortMutex);
            waiting = m_pDevice->BytesWaiting();
        }
        if (waiting < 0) {
            RequestClose();
            return;
        }
        if (waiting == 0) {
            // The count lasts over several calls and a received byte resets it, so only an
            // unbroken run of EMPTY_POLL_LIMIT empty polls leads to another send.
            if (++m_nEmptyPolls < EMPTY_POLL_LIMIT)
                return;
            m_nEmptyPolls = 0;
            CommLock lock(g_csComm);
            CSendData* item = g_pSerialItem;
            if (item && item->GetAttempts() < MAX_ATTEMPTS)
                SetPortEvent(EV_WRITE);  // send again
            else if (item)
                RequestClose();
            return;
        }
        m_nEmptyPolls = 0;
        std::uint8_t byte = 0;
        int read = 0;
        {
            std::lock_guard lock(m_PortMutex);
            // Taking one byte at a time stops the reading right behind the byte that ends a frame.
            read = m_pDevice->Read(&byte, 1, RECEIVE_RETRY);
        }
        if (read < 0) {
            RequestClose();
            return;
        }
        // Goes to the loop's test of g_CommFlags[1], not straight to the next read.
        if (read == 0)
            continue;
        CommLock lock(g_csComm);
        if (m_Command.ReceiveByte(byte)) {
            // EV_RESUME is cleared before the item is shown as done; the other way round, a resume
            // given in response could be wiped out and the thread would stay at rest.
            Reset(EV_RESUME);
            m_bSerialDone = true;
            m_Clock.Notify();
            return;
        }
    } while (!g_CommFlags[1]);

    // A complete frame that the parser did not accept.
    CommLock lock(g_csComm);
    // Without g_CommFlags[5] the item is finished all the same; only with it is the frame asked
    // for again.
    if (!g_CommFlags[5]) {
        Reset(EV_RESUME);
        m_bSerialDone = true;
        m_Clock.Notify();
        return;
    }
    m_Command.ResetReceiver();
    // Left set, it would end the next receive loop after a single byte.
    g_CommFlags[1] = 0;
    // A rejected answer uses up an attempt, so a line that garbles every answer ends in
    // the close request instead of sending for ever.
    CSendData* item = g_pSerialItem;
    // With no item there is nothing to repeat, so the count goes straight to the limit and the
    // close is requested.
    const int attempt = item ? item->GetAttempts() + 1 : MAX_ATTEMPTS;
    if (item)
        item->SetAttempts(attempt);
    if (attempt < MAX_ATTEMPTS)
        SetPortEvent(EV_WRITE);
    else
        RequestClose();
}
