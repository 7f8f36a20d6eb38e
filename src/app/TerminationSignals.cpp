#include "app/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

namespace {

// The write end of the watching object's pipe, or -1: the one thing the handler reads.
std::atomic<int> g_nSignalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free atomic");

void WriteByte(int fd, unsigned char byte)
{
    while (::write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

void HandleTerminationSignal(int signalNumber)
{
    // Only async-signal-safe calls here; errno belongs to the code the signal cut into.
    const int savedErrno = errno;
    const int fd = g_nSignalPipe.load();
    if (fd >= 0)
        WriteByte(fd, static_cast<unsigned char>(signalNumber));
    errno = savedErrno;
}

}  // namespace

CTerminationSignals::CTerminationSignals(Handler onSignal) : m_onSignal(std::move(onSignal))
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    m_readEnd.Reset(ends[0]);
    m_writeEnd.Reset(ends[1]);
    // A full pipe drops the signal rather than stopping the thread it arrived on; the
    // bytes already in the pipe close the program anyway.
    ::fcntl(m_writeEnd.Get(), F_SETFL, O_NONBLOCK);

    int none = -1;
    if (!g_nSignalPipe.compare_exchange_strong(none, m_writeEnd.Get()))
        return;
    if (!InstallHandlers()) {
        g_nSignalPipe.store(-1);
        return;
    }
    m_watcher = std::thread([this] { Watch(); });
}

CTerminationSignals::~CTerminationSignals()
{
    if (!m_watcher.joinable())
        return;
    RestoreHandlers();
    g_nSignalPipe.store(-1);
    // The watcher's read sees the end of the pipe and the thread ends.
    m_writeEnd.Reset();
    m_watcher.join();
}

bool CTerminationSignals::InstallHandlers()
{
    struct sigaction action {};
    action.sa_handler = HandleTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Calls that the signal cuts into on other threads (the device's reports, waits)
    // carry on rather than fail.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < SIGNALS.size(); ++i)
        if (::sigaction(SIGNALS[i], &action, &m_previous[i]) != 0) {
            for (std::size_t installed = 0; installed < i; ++installed)
                ::sigaction(SIGNALS[installed], &m_previous[installed], nullptr);
            return false;
        }
    return true;
}

void CTerminationSignals::RestoreHandlers()
{
    for (std::size_t i = 0; i < SIGNALS.size(); ++i)
        ::sigaction(SIGNALS[i], &m_previous[i], nullptr);
}

void CTerminationSignals::Watch()
{
    for (;;) {
        unsigned char signalNumber = 0;
        const ssize_t got = ::read(m_readEnd.Get(), &signalNumber, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != 1)
            return;
        m_onSignal(signalNumber);
    }
}
