#pragma once
// The termination signals that a desktop session sends at logout, or a terminal when it
// is interrupted or closed (SIGTERM, SIGINT, SIGHUP), turned into an ordinary call, so
// that the program leaves through its normal close path instead of ending with the link
// running and the device still claimed.
//
// Threads: the signal handler itself only writes the signal's number into a pipe, the
// one thing it may safely do. A watcher thread of this object reads the pipe and calls
// the handler function given here on that watcher thread; the function must hand its
// work on to the user-interface thread (the application queues it with CallAfter).
// While the object lives it owns the three signals' dispositions; it gives the earlier
// ones back when it goes. One object at a time in the process: a second one watches
// nothing.

#include <array>
#include <functional>
#include <signal.h>
#include <thread>

#include "link/transport/UniqueFd.h"

class CTerminationSignals {
public:
    using Handler = std::function<void(int signalNumber)>;

    explicit CTerminationSignals(Handler onSignal);
    // Gives the signals their earlier dispositions back, then ends the watcher thread.
    ~CTerminationSignals();
    CTerminationSignals(const CTerminationSignals&) = delete;
    CTerminationSignals& operator=(const CTerminationSignals&) = delete;

    // False when the pipe could not be made or another object watches already; the
    // signals then keep their earlier effect.
    bool IsWatching() const { return m_watcher.joinable(); }

    static constexpr std::array<int, 3> SIGNALS = {SIGTERM, SIGINT, SIGHUP};

private:
    bool InstallHandlers();
    void RestoreHandlers();
    void Watch();

    Handler m_onSignal;
    CUniqueFd m_readEnd;
    CUniqueFd m_writeEnd;
    std::array<struct sigaction, SIGNALS.size()> m_previous{};
    std::thread m_watcher;
};
