/*
 * Sleeps involve only the calling thread, while waits share one mutex and condition variable, so
 * one Notify wakes every waiter to test its own condition.
 */
#pragma once
// The real clock: std::chrono::steady_clock and real sleeps.

#include <condition_variable>
#include <mutex>

#include "link/Clock.h"

class CSteadyClock : public IClock {
public:
    TimePoint Now() override;
    void SleepFor(Duration duration) override;
    bool WaitFor(const std::function<bool()>& ready, Duration timeout) override;
    void Notify() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
};
