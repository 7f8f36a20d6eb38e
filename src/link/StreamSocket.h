#pragma once
// A stream connection to the processor's network interface, as the Wi-Fi link sees it.
// The transport layer implements it over a TCP socket; tests may put anything behind it.
//
// One object is used by one thread at a time; the Wi-Fi link serialises its users.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class IStreamSocket {
public:
    virtual ~IStreamSocket() = default;
    // Connects to host:port, giving up after timeout. false on failure; the socket is then
    // closed.
    virtual bool Connect(const std::string& host, int port, std::chrono::milliseconds timeout) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Sends the whole buffer; false when the connection is gone.
    virtual bool Send(const std::uint8_t* bytes, std::size_t count) = 0;
    // Waits up to timeout for bytes and returns their count (at most max); 0 when none
    // came in time, -1 when the connection is closed or broken.
    virtual int Receive(std::uint8_t* bytes, std::size_t max, std::chrono::milliseconds timeout) = 0;
};

// Makes a new, unconnected socket.
using StreamSocketFactory = std::function<std::unique_ptr<IStreamSocket>()>;
