#pragma once
// The COM link's port: the device frames carried unchanged over a serial line, with a
// monitoring thread of the port's own. The communication thread hands the port one
// queue item at a time (g_pSerialItem, the write and resume events); the port thread
// sends it, feeds the reply to the parser one byte at a time and signals the serial-done
// event when a frame is complete. Lost replies are retried; four unanswered attempts,
// or a port that fails, make a close request: WM_LINK_LOST (0, 2) to the command
// object's owner, whose handler closes the link.
//
// Open, StartThread and Close run on the user-interface thread; the port thread is the
// only user of the port in between. The port thread takes g_csComm whenever it touches
// the item or the parser, and never waits with it held.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "link/Clock.h"
#include "link/ClockThread.h"
#include "link/KTVCommand.h"
#include "link/SerialDevice.h"

// Shows the port's configuration errors (a caption and a text), modally, on the
// user-interface thread.
using SerialErrorFunction = std::function<void(const std::string& caption, const std::string& text)>;

class CSerialPort {
public:
    // The port's events, in the order of g_hPortEvents.
    enum PortEvent { EV_SHUTDOWN = 0, EV_WRITE = 1, EV_COMM = 2, EV_RESUME = 3 };

    static constexpr auto UPGRADE_WAIT = std::chrono::milliseconds(5000);
    static constexpr auto BATCH_END_WAIT = std::chrono::milliseconds(2000);
    static constexpr auto ITEM_WAIT = std::chrono::milliseconds(500);
    static constexpr auto AFTER_RECEIVE = std::chrono::milliseconds(5);
    static constexpr auto RECEIVE_RETRY = std::chrono::milliseconds(10);
    static constexpr auto SEND_PAUSE = std::chrono::milliseconds(10);
    static constexpr auto RESTART_PAUSE = std::chrono::milliseconds(4000);  // after code 176
    static constexpr auto CLOSE_POLL = std::chrono::milliseconds(50);
    // How often the port is looked at for received bytes while the thread waits.
    static constexpr auto PORT_POLL = std::chrono::milliseconds(5);
    static constexpr int MAX_ATTEMPTS = 4;
    static constexpr int EMPTY_POLL_LIMIT = 50;
    static constexpr int EXIT_CODE = 100;

    CSerialPort(IClock& clock, CKTVCommand& command, SerialDeviceFactory makeDevice,
                SerialErrorFunction showError = {});
    ~CSerialPort();  // ends the thread and closes the port
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Opens portName with the given line settings; a running thread is ended first. A
    // setting the port refuses is shown (ShowError) and the open goes on. false when the
    // port does not open.
    bool Open(int owner, const std::string& portName, int baudRate, char parity, int dataBits, int stopBits,
              unsigned eventMask, int writeBufferSize);
    bool StartThread();
    // Ends the thread and closes the port. Returns true.
    bool Close();
    // Like Close, without the pause between the thread's end and the close, and frees the
    // write buffer.
    void Shutdown();

    // Signals event i of g_hPortEvents' order.
    void SetPortEvent(int event);
    // The serial-done event: set by the port thread when the current item's reply is in.
    void ResetSerialDone() { m_bSerialDone = false; }
    bool IsSerialDone() const { return m_bSerialDone; }
    bool IsCloseRequested() const { return m_bCloseRequested; }
    bool IsThreadAlive() const { return m_bThreadAlive; }
    bool IsOpen() const;

    // Copies text into the write buffer, which it must fit, and signals the write event.
    bool WriteString(const std::string& text);
    SerialSettings GetDCB() const { return m_Settings; }
    unsigned GetEventMask() const { return m_nEventMask; }
    int GetWriteBufferSize() const { return int(m_WriteBuffer.size()); }

    // Used by the thread; public for tests of one step.
    void SendItem();
    void ReceiveBytes();
    void RequestClose();
    void ShowError(const std::string& step);

private:
    enum class Woken { Shutdown, Write, Comm, Timeout, Failed };

    void ThreadProc();
    bool ServeItem();
    void OnItemTimeout();
    Woken WaitForPortEvent(IClock::Duration timeout);
    void WaitForResume();
    IClock::Duration ItemTimeout();
    bool IsSet(PortEvent event) const { return m_Events[event]; }
    void Reset(PortEvent event) { m_Events[event] = false; }
    void SignalEndUntilLeft(IClock::Duration pause);
    void CloseDevice();

    IClock& m_Clock;
    CKTVCommand& m_Command;
    SerialDeviceFactory m_MakeDevice;
    SerialErrorFunction m_ShowError;
    CClockThread m_Thread;
    std::mutex m_PortMutex;  // the port lock: one port operation at a time
    std::unique_ptr<ISerialDevice> m_pDevice;
    std::atomic<bool> m_Events[4] = {};
    std::atomic<bool> m_bSerialDone{false};
    std::atomic<bool> m_bCloseRequested{false};
    std::atomic<bool> m_bThreadAlive{false};
    int m_nOwner = 0;
    std::string m_PortName;
    SerialSettings m_Settings;
    unsigned m_nEventMask = 0;
    std::vector<std::uint8_t> m_WriteBuffer;
    int m_nEmptyPolls = 0;
};
