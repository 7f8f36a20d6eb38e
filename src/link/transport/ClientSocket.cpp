/*
 * Runs a TCP connection whose connect and receive are asynchronous operations driven to their end
 * inside the call, while sending blocks directly. Connect drops an earlier connection first, and
 * when it fails the socket is left closed. A failed Send or Receive does not close the socket, so
 * the caller has to call Close.
 */
#include "link/transport/ClientSocket.h"

#include <string>

#include "link/transport/AsioRun.h"

using asio::ip::tcp;

struct CClientSocket::Impl {
    asio::io_context io;
    tcp::socket socket{io};

    void Cancel()
    {
        asio::error_code ignored;
        socket.cancel(ignored);
    }
};

CClientSocket::CClientSocket() : m_pImpl(std::make_unique<Impl>()) {}

CClientSocket::~CClientSocket()
{
    Close();
}

bool CClientSocket::Connect(const std::string& host, int port, std::chrono::milliseconds timeout)
{
    Close();
    asio::error_code error;
    tcp::resolver resolver(m_pImpl->io);
    // The port travels as digits (80 becomes "80"), and numeric_service keeps it from being looked
    // up as a service name.
    const auto endpoints = resolver.resolve(host, std::to_string(port), tcp::resolver::numeric_service, error);
    if (error)
        return false;
    bool done = false;
    asio::error_code result = asio::error::timed_out;
    asio::async_connect(m_pImpl->socket, endpoints, [&](const asio::error_code& e, const tcp::endpoint&) {
        result = e;
        done = true;
    });
    RunWithTimeout(m_pImpl->io, timeout, done, [this] {
        // A connect that is still trying ends only when the socket closes.
        asio::error_code ignored;
        m_pImpl->socket.close(ignored);
    });
    // After a time-out the handler has run as well, so done alone does not mean connected; result
    // has to be checked too.
    if (!done || result) {
        Close();
        return false;
    }
    // Small packets go out at once instead of being held back to be merged. A refusal is ignored,
    // as the connection works without it.
    m_pImpl->socket.set_option(tcp::no_delay(true), error);
    return true;
}

void CClientSocket::Close()
{
    asio::error_code ignored;
    if (m_pImpl->socket.is_open()) {
        m_pImpl->socket.shutdown(tcp::socket::shutdown_both, ignored);
        m_pImpl->socket.close(ignored);
    }
}

bool CClientSocket::IsOpen() const
{
    return m_pImpl->socket.is_open();
}

bool CClientSocket::Send(const std::uint8_t* bytes, std::size_t count)
{
    if (!IsOpen())
        return false;
    asio::error_code error;
    // Writes until all bytes are handed over; on false, part of them may already have been sent.
    asio::write(m_pImpl->socket, asio::buffer(bytes, count), error);
    return !error;
}

int CClientSocket::Receive(std::uint8_t* bytes, std::size_t max, std::chrono::milliseconds timeout)
{
    if (!IsOpen())
        return -1;
    bool done = false;
    std::size_t count = 0;
    asio::error_code result;
    m_pImpl->socket.async_read_some(asio::buffer(bytes, max), [&](const asio::error_code& e, std::size_t n) {
        result = e;
        count = n;
        done = true;
    });
    RunWithTimeout(m_pImpl->io, timeout, done, [this] { m_pImpl->Cancel(); });
    if (count > 0)
        return int(count);
    // 0 means that nothing came within the time-out and the connection still stands.
    if (!result || result == asio::error::operation_aborted)
        return 0;
    return -1;  // closed by the peer, or broken
}
