#pragma once
// One serial port as the COM link sees it. The transport layer implements it over the
// system's serial port; tests may put anything behind it.
//
// The port classes above it serialise their calls; one object is not used by two
// threads at once.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SerialSettings {
    enum Handshake { HANDSHAKE_NONE = 0, HANDSHAKE_HARDWARE = 1, HANDSHAKE_SOFTWARE = 2 };

    int baudRate = 57600;
    char parity = 'N';  // 'N', 'O' or 'E'
    int dataBits = 8;
    int stopBits = 1;
    int handshake = HANDSHAKE_NONE;
};

class ISerialDevice {
public:
    virtual ~ISerialDevice() = default;
    // Opens the port by name for this program alone; false (LastError set) when it does
    // not exist or another program holds it.
    virtual bool Open(const std::string& name) = 0;
    // Applies the line settings; false (LastError set) when the port refuses them.
    virtual bool Configure(const SerialSettings& settings) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Writes the whole buffer; false when the port fails.
    virtual bool Write(const std::uint8_t* bytes, std::size_t count) = 0;
    // Bytes received and not read yet; -1 when the port fails.
    virtual int BytesWaiting() = 0;
    // Waits up to timeout for bytes and reads what is there (at most max); 0 when none
    // came in time, -1 when the port fails.
    virtual int Read(std::uint8_t* bytes, std::size_t max, std::chrono::milliseconds timeout) = 0;
    // Drops what is waiting in both directions.
    virtual void Purge() = 0;
    // The system's error number of the last failure.
    virtual int LastError() const = 0;
};

// Makes a new, closed port.
using SerialDeviceFactory = std::function<std::unique_ptr<ISerialDevice>()>;
