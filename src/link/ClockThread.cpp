/*
 * Runs one worker thread at a time and tells the clock of its start, entry and end; Join must come
 * before another Start.
 */
#include "link/ClockThread.h"

#include <utility>

CClockThread::~CClockThread()
{
    Join();
}

bool CClockThread::Start(IClock& clock, std::function<void()> body)
{
    if (m_thread.joinable())
        return false;
    clock.ThreadStarting();
    m_thread = std::thread([&clock, work = std::move(body)] {
        clock.ThreadEntered();
        work();
        clock.ThreadEnded();
    });
    return true;
}

void CClockThread::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}
