/*
 * Drives a serial port through Asio, and through direct calls on its descriptor for locking,
 * counting waiting bytes and flushing. Open comes first, then Configure on the open port; Close
 * does nothing on a closed one. Calls that report a failure leave its number in m_nLastError,
 * which a later success does not clear. Only Read runs the io_context, and it does so within the
 * call, so no handler runs between calls.
 */
#include "link/transport/AsioSerialDevice.h"

#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>

#include "link/transport/AsioRun.h"

struct CAsioSerialDevice::Impl {
    // Declared before the port, which refers to it, so that it is built first and destroyed last.
    asio::io_context io;
    asio::serial_port port{io};
};

namespace {

// Upper and lower case count alike; any other character, such as 'N', gives no parity.
asio::serial_port_base::parity::type ParityOf(char parity)
{
    switch (parity) {
    case 'O':
    case 'o': return asio::serial_port_base::parity::odd;
    case 'E':
    case 'e': return asio::serial_port_base::parity::even;
    default: return asio::serial_port_base::parity::none;
    }
}

asio::serial_port_base::flow_control::type FlowOf(int handshake)
{
    switch (handshake) {
    case SerialSettings::HANDSHAKE_HARDWARE: return asio::serial_port_base::flow_control::hardware;
    case SerialSettings::HANDSHAKE_SOFTWARE: return asio::serial_port_base::flow_control::software;
    default: return asio::serial_port_base::flow_control::none;
    }
}

}  // namespace

CAsioSerialDevice::CAsioSerialDevice() : m_pImpl(std::make_unique<Impl>()) {}

CAsioSerialDevice::~CAsioSerialDevice()
{
    Close();
}

bool CAsioSerialDevice::CanOpen(const std::string& path)
{
    // The probe really opens and locks the port, and its destructor closes it again. A port that
    // this program itself holds therefore tests as busy too.
    CAsioSerialDevice probe;
    return probe.Open(path);
}

bool CAsioSerialDevice::Open(const std::string& name)
{
    Close();
    asio::error_code error;
    m_pImpl->port.open(name, error);
    if (error) {
        m_nLastError = error.value();
        return false;
    }
    // Another copy of the program (or any program that locks its ports) holds it: this
    // one keeps off, as the exclusive open of the port does elsewhere.
    const int fd = m_pImpl->port.native_handle();
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before Close, whose system calls may change errno.
        m_nLastError = errno;
        Close();
        return false;
    }
    ::ioctl(fd, TIOCEXCL);
    return true;
}

bool CAsioSerialDevice::Configure(const SerialSettings& settings)
{
    using base = asio::serial_port_base;
    asio::error_code error;
    auto& port = m_pImpl->port;
    // Options are applied one by one and the first refusal stops the rest. If the parity is
    // refused, the baud rate and character size are already in force.
    port.set_option(base::baud_rate(unsigned(settings.baudRate)), error);
    if (!error)
        port.set_option(base::character_size(unsigned(settings.dataBits)), error);
    if (!error)
        port.set_option(base::parity(ParityOf(settings.parity)), error);
    if (!error)
        port.set_option(base::stop_bits(settings.stopBits == 2 ? base::stop_bits::two : base::stop_bits::one), error);
    if (!error)
        port.set_option(base::flow_control(FlowOf(settings.handshake)), error);
    if (error) {
        m_nLastError = error.value();
        return false;
    }
    return true;
}

void CAsioSerialDevice::Close()
{
    asio::error_code ignored;
    if (m_pImpl->port.is_open())
        m_pImpl->port.close(ignored);
}

bool CAsioSerialDevice::IsOpen() const
{
    return m_pImpl->port.is_open();
}

bool CAsioSerialDevice::Write(const std::uint8_t* bytes, std::size_t count)
{
    if (!IsOpen()) {
        m_nLastError = EBADF;
        return false;
    }
    asio::error_code error;
    // Returns once all count bytes are written or an error occurs; no time-out applies here.
    asio::write(m_pImpl->port, asio::buffer(bytes, count), error);
    if (error)
        m_nLastError = error.value();
    return !error;
}

int CAsioSerialDevice::BytesWaiting()
{
    int waiting = 0;
    if (!IsOpen() || ::ioctl(m_pImpl->port.native_handle(), FIONREAD, &waiting) != 0) {
        // On a closed port ioctl is not called and errno would be stale, so EBADF is stored
        // instead. The result of -1 keeps a failure apart from 0, an empty input queue.
        m_nLastError = IsOpen() ? errno : EBADF;
        return -1;
    }
    return waiting;
}

int CAsioSerialDevice::Read(std::uint8_t* bytes, std::size_t max, std::chrono::milliseconds timeout)
{
    if (!IsOpen()) {
        m_nLastError = EBADF;
        return -1;
    }
    bool done = false;
    std::size_t count = 0;
    asio::error_code result;
    m_pImpl->port.async_read_some(asio::buffer(bytes, max), [&](const asio::error_code& e, std::size_t n) {
        result = e;
        count = n;
        done = true;
    });
    // The handler writes to done, count and result by reference, so it must have run before this
    // method returns; cancelling makes a pending read finish with operation_aborted.
    RunWithTimeout(m_pImpl->io, timeout, done, [this] {
        asio::error_code ignored;
        m_pImpl->port.cancel(ignored);
    });
    // Bytes received win over an error or a cancel: 3 bytes read return 3. With none, a time-out
    // returns 0 and a real error -1.
    if (count > 0)
        return int(count);
    if (!result || result == asio::error::operation_aborted)
        return 0;
    m_nLastError = result.value();
    return -1;
}

void CAsioSerialDevice::Purge()
{
    // Drops both the input not yet read and the output not yet sent.
    if (IsOpen())
        ::tcflush(m_pImpl->port.native_handle(), TCIOFLUSH);
}
