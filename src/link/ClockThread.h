#pragma once
// A worker thread that its clock knows of (see IClock::ThreadStarting).

#include <functional>
#include <thread>

#include "link/Clock.h"

class CClockThread {
public:
    CClockThread() = default;
    CClockThread(const CClockThread&) = delete;
    CClockThread& operator=(const CClockThread&) = delete;
    ~CClockThread();

    // Starts body on a new thread; false when one is still running.
    bool Start(IClock& clock, std::function<void()> body);
    // Waits for the body to return; nothing when no thread was started.
    void Join();
    bool IsRunning() const { return m_thread.joinable(); }

private:
    std::thread m_thread;
};
