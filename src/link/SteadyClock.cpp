#include "link/SteadyClock.h"

#include <thread>

IClock::TimePoint CSteadyClock::Now()
{
    return std::chrono::steady_clock::now();
}

void CSteadyClock::SleepFor(Duration duration)
{
    std::this_thread::sleep_for(duration);
}

bool CSteadyClock::WaitFor(const std::function<bool()>& ready, Duration timeout)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, ready);
}

void CSteadyClock::Notify()
{
    // Taking the lock orders the notice after a waiter's test of its condition, so a
    // change made just before Notify is never missed.
    std::lock_guard lock(m_mutex);
    m_changed.notify_all();
}
