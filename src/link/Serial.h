#pragma once
// The command object's plain serial port: blocking writes and reads, each bounded by a
// time-out, reporting every failure as its last error value (0 success, the system's
// error number otherwise). The timer-driven sender writes through it.
//
// One thread at a time; CancelRead may come from another thread and ends a read's wait.

#include <atomic>
#include <memory>
#include <string>

#include "link/SerialDevice.h"

class CSerial {
public:
    static constexpr long ERROR_INVALID_HANDLE = 6;
    static constexpr long WAIT_TIMEOUT = 258;
    static constexpr long ERROR_IO_PENDING = 997;
    static constexpr long E_INVALIDARG = 0x80070057L;
    // Parity and stop-bit codes as the callers give them.
    enum Parity { NOPARITY = 0, ODDPARITY = 1, EVENPARITY = 2 };
    enum StopBits { ONESTOPBIT = 0, TWOSTOPBITS = 2 };
    static constexpr int READ_CHUNK = 256;

    explicit CSerial(SerialDeviceFactory makeDevice);
    virtual ~CSerial();
    CSerial(const CSerial&) = delete;
    CSerial& operator=(const CSerial&) = delete;

    // Handshake 0 none, 1 hardware, 2 software; any other leaves the flow control as it
    // was, keeps the port open and returns E_INVALIDARG.
    virtual long Open(const std::string& portName, int baudRate, int byteSize, int parity, int stopBits, int handshake);
    virtual long Close();
    virtual long Write(const void* data, std::size_t size, std::size_t* written, long timeoutMs);
    // Reads until size bytes have come or the time-out has passed: WAIT_TIMEOUT when none
    // came, ERROR_IO_PENDING when fewer than size did.
    virtual long Read(void* data, std::size_t size, std::size_t* read, long timeoutMs);
    // Ends the wait of a read in progress.
    void CancelRead() { m_bCancelRead = true; }

    bool IsOpen() const { return m_pDevice != nullptr; }
    long GetLastError() const { return m_nLastError; }

private:
    SerialDeviceFactory m_MakeDevice;
    std::unique_ptr<ISerialDevice> m_pDevice;
    long m_nLastError = 0;
    std::atomic<bool> m_bCancelRead{false};
};
