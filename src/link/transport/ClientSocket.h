#pragma once
// The Wi-Fi link's TCP socket over Asio: a blocking connect, send and receive, each
// receive and connect bounded by its time-out. Used by one thread at a time (the Wi-Fi
// link serialises its users).

#include <memory>

#include "link/StreamSocket.h"

class CClientSocket : public IStreamSocket {
public:
    CClientSocket();
    ~CClientSocket() override;  // closes the socket
    CClientSocket(const CClientSocket&) = delete;
    CClientSocket& operator=(const CClientSocket&) = delete;

    bool Connect(const std::string& host, int port, std::chrono::milliseconds timeout) override;
    void Close() override;
    bool IsOpen() const override;
    bool Send(const std::uint8_t* bytes, std::size_t count) override;
    int Receive(std::uint8_t* bytes, std::size_t max, std::chrono::milliseconds timeout) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
