#pragma once
// A serial port of this machine over Asio's serial port, held by this program alone
// (an advisory lock on the port and the terminal's exclusive mode). Reads are bounded
// by their time-out. Used by one thread at a time (the port classes serialise their
// calls).

#include <memory>

#include "link/SerialDevice.h"

class CAsioSerialDevice : public ISerialDevice {
public:
    CAsioSerialDevice();
    ~CAsioSerialDevice() override;  // closes the port
    CAsioSerialDevice(const CAsioSerialDevice&) = delete;
    CAsioSerialDevice& operator=(const CAsioSerialDevice&) = delete;

    // true when the port at path opens now (the COM listing's skip-busy test).
    static bool CanOpen(const std::string& path);

    bool Open(const std::string& name) override;
    bool Configure(const SerialSettings& settings) override;
    void Close() override;
    bool IsOpen() const override;
    bool Write(const std::uint8_t* bytes, std::size_t count) override;
    int BytesWaiting() override;
    int Read(std::uint8_t* bytes, std::size_t max, std::chrono::milliseconds timeout) override;
    void Purge() override;
    int LastError() const override { return m_nLastError; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
    int m_nLastError = 0;
};
