/*
 * Passes request bytes from a socket or a terminal to a simulated processor and sends its answers
 * back. In both peers a thread polls, reads up to 512 bytes and hands them to the answerer, which
 * buffers them, cuts out frames and exchanges each one for input reports. Once that thread runs,
 * it alone touches the buffer. Other threads steer it through atomic flags, which its loops test
 * between short polls, so a request to stop or drop takes effect only when a loop comes round.
 */
#include "sim/SimStreamPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace sim {

namespace {

constexpr std::array<std::uint8_t, 4> kStart = {0xA2, 0xA2, 0xA2, 0xA3};
constexpr std::size_t kHeaderBytes = 14;  // up to and including the length
// Byte 0 of a report comes before the frame, so a frame can fill one byte less than the report.
constexpr std::size_t kReportFrameBytes = HID_REPORT_SIZE - 1;
constexpr int kAnswerPolls = 12;
constexpr int kPollMs = 10;

// Hang-up and error count as readable, so that the caller's read meets the end of the stream. The
// wait is bounded by kPollMs, which lets the loops look at their flags.
bool Readable(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, kPollMs) > 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR));
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    // A write may take only part: if 60 of 100 bytes go out, the next round sends 40 from offset
    // 60. An empty answer writes nothing and succeeds.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

// ---- frames in, answers out -----------------------------------------------------------------

std::vector<std::uint8_t> CSimStreamAnswerer::Feed(const std::uint8_t* bytes, std::size_t count)
{
    m_pending.insert(m_pending.end(), bytes, bytes + count);
    std::vector<std::uint8_t> answers;
    // One read may complete several frames, so the loop runs until the buffer holds no whole one;
    // an unfinished frame stays for the next call.
    for (;;) {
        const auto start = std::search(m_pending.begin(), m_pending.end(), kStart.begin(), kStart.end());
        m_pending.erase(m_pending.begin(), start);
        if (m_pending.size() < kHeaderBytes)
            return answers;
        // The length is low byte first: 0x28 and 0x01 in bytes 12 and 13 mean 40 + 256 = 296
        // payload bytes, to which the overhead is added.
        const std::size_t size = kFrameOverhead + m_pending[12] + 256u * m_pending[13];
        // This bound also keeps the copy in Answer within its report. Only the start bytes are
        // dropped, so a frame that begins inside the claimed length is still found.
        if (size > kReportFrameBytes) {
            m_pending.erase(m_pending.begin(), m_pending.begin() + kStart.size());
            continue;  // no report carries such a frame: look for the next start
        }
        if (m_pending.size() < size)
            return answers;
        const std::vector<std::uint8_t> answer = Answer(m_pending.data(), size);
        answers.insert(answers.end(), answer.begin(), answer.end());
        m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(size));
    }
}

std::vector<std::uint8_t> CSimStreamAnswerer::Answer(const std::uint8_t* frame, std::size_t size)
{
    HidReport report{};
    std::copy_n(frame, size, report.begin() + 1);
    // Taken once, so that the request and all its polls belong to the same boot, as with a device
    // handle opened before a restart.
    const unsigned boot = m_processor.Boot();
    std::vector<std::uint8_t> answer;
    if (!m_processor.SendOutputReport(report.data(), boot))
        return answer;
    // The answer may take empty polls first and may be spread over several reports; a
    // frame ends in 0xAA, so the zeros after it in a report are padding.
    bool answered = false;
    for (int poll = 0; poll < kAnswerPolls; ++poll) {
        HidReport in{};
        m_processor.GetInputReport(in.data(), boot);
        // Searches backwards for the last non-zero byte, leaving out byte 0. If that is index 20,
        // last.base() points at index 21 and bytes 1 to 20 are copied.
        auto last = std::find_if(in.rbegin(), in.rend() - 1, [](std::uint8_t b) { return b != 0; });
        if (last == in.rend() - 1) {
            // An empty report before the answer means it is not ready yet; one after it means it
            // is complete.
            if (answered)
                break;
            continue;
        }
        answered = true;
        answer.insert(answer.end(), in.begin() + 1, last.base());
    }
    return answer;
}

// ---- over TCP ---------------------------------------------------------------------------------

CSimTcpPeer::CSimTcpPeer(CSimProcessor& processor) : m_answerer(processor)
{
    m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname then tells which port it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listenFd, 4) != 0 || ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    m_port = ntohs(address.sin_port);
    // Started last, since Run uses the listening socket. Clients can connect as soon as the
    // constructor returns, because listen has already succeeded.
    m_thread = std::thread([this] { Run(); });
}

CSimTcpPeer::~CSimTcpPeer()
{
    // The thread must be joined before the socket is closed here, as Run may still be polling it.
    m_stop = true;
    m_thread.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
}

// Both wait for the serving thread to have acted, so that a test's next step meets the
// peer as it asked, however late that thread runs on a loaded machine.
void CSimTcpPeer::DropConnection()
{
    // Read before m_drop is set; otherwise a close in between would be missed. With no connection
    // being served the loop ends at once.
    const int closed = m_closed;
    m_drop = true;
    while (m_serving && m_closed == closed)
        ::usleep(1000);
}

void CSimTcpPeer::StopListening()
{
    // Run sees this only outside Serve, so the call waits for as long as a connection is being
    // served.
    m_stopListening = true;
    while (!m_listenClosed)
        ::usleep(1000);
}

void CSimTcpPeer::Run()
{
    while (!m_stop) {
        if (m_stopListening && m_listenFd >= 0) {
            ::close(m_listenFd);
            m_listenFd = -1;
            m_listenClosed = true;
        }
        if (m_listenFd < 0 || !Readable(m_listenFd)) {
            // Without a listening socket there is nothing to poll, so the sleep keeps the loop
            // from spinning until m_stop.
            if (m_listenFd < 0)
                ::usleep(kPollMs * 1000);
            continue;
        }
        const int fd = ::accept(m_listenFd, nullptr, nullptr);
        if (fd < 0)
            continue;
        ++m_connections;
        // Cleared before m_serving is set, so that a drop asked for during service is not wiped
        // out.
        m_drop = false;
        // Half a frame from the previous connection must not be joined to the bytes of this one.
        m_answerer.Reset();
        m_serving = true;
        Serve(fd);
        ::close(fd);
        ++m_closed;
        m_serving = false;
    }
}

void CSimTcpPeer::Serve(int fd)
{
    std::array<std::uint8_t, 512> buffer{};
    while (!m_stop && !m_drop) {
        if (!Readable(fd))
            continue;
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n <= 0)
            return;  // the link closed its end
        const std::vector<std::uint8_t> answers = m_answerer.Feed(buffer.data(), std::size_t(n));
        // A drop that arrives while the answer is being made discards that answer.
        if (!m_drop && !WriteAll(fd, answers))
            return;
    }
}

// ---- over a pseudo-terminal ---------------------------------------------------------------------

CSimPtyPeer::CSimPtyPeer(CSimProcessor& processor) : m_answerer(processor)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        // On failure m_masterFd stays -1 and no thread starts, which is what IsReady reports.
        if (master >= 0)
            ::close(master);
        return;
    }
    m_slavePath = ::ptsname(master);
    m_slaveFd = ::open(m_slavePath.c_str(), O_RDWR | O_NOCTTY);
    // A serial line passes bytes unchanged; the terminal's line editing and echo would not.
    termios settings{};
    if (m_slaveFd >= 0 && ::tcgetattr(m_slaveFd, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(m_slaveFd, TCSANOW, &settings);
    }
    m_masterFd = master;
    m_thread = std::thread([this] { Run(); });
}

CSimPtyPeer::~CSimPtyPeer()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
    if (m_masterFd >= 0)
        ::close(m_masterFd);
}

void CSimPtyPeer::Run()
{
    std::array<std::uint8_t, 512> buffer{};
    while (!m_stop) {
        if (!Readable(m_masterFd))
            continue;
        const ssize_t n = ::read(m_masterFd, buffer.data(), buffer.size());
        // A hung-up terminal polls as readable at once, so a failed read needs a pause.
        if (n <= 0) {
            ::usleep(kPollMs * 1000);
            continue;
        }
        // Counted before framing, so bytes that never form a frame are included.
        m_received += std::size_t(n);
        WriteAll(m_masterFd, m_answerer.Feed(buffer.data(), std::size_t(n)));
    }
}

}  // namespace sim
