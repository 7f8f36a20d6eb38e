#pragma once
// A clock for tests whose time moves only when every worker thread that takes part
// (announced through IClock::ThreadStarting) is waiting in the clock; it then jumps to
// the earliest deadline. A 3 s time-out thus costs no real time, and the order of
// events in virtual time does not depend on the machine's speed.
//
// Threads that never announced themselves (the test's own thread) are observers:
// their waits hold no one back. Time stands still until the test lets it pass:
// RunFor and RunUntil let it pass and stop it again at a point where every worker
// waits, so that the test looks at a still picture; any wait of an observer (a
// StopCommThread, a SleepFor on the test's thread) and Unfreeze let it run freely
// from then on, as fast as the workers go. While time stands the test's thread must
// not take a lock that a waiting worker holds (g_csComm in the middle of a
// transaction); before the first RunFor no transaction holds it.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>

#include "link/Clock.h"

class CVirtualClock : public IClock {
public:
    TimePoint Now() override;
    void SleepFor(Duration duration) override;
    bool WaitFor(const std::function<bool()>& ready, Duration timeout) override;
    void Notify() override;
    void ThreadStarting() override;
    void ThreadEntered() override;
    void ThreadEnded() override;

    // Time since the clock was made.
    Duration Elapsed();
    // Lets time pass up to Now() + duration, then stops it there with every worker
    // waiting.
    void RunFor(Duration duration);
    // Lets time pass from deadline to deadline until done() holds at a point where
    // every worker waits (true) or the limit has passed (false); time stops there.
    // done is called without the clock's lock, while every worker waits.
    bool RunUntil(const std::function<bool()>& done, Duration limit);
    void Unfreeze();
    // Number of waits that worker threads have begun (a measure of spinning).
    std::size_t WorkerWaits();

private:
    struct Waiter {
        TimePoint deadline;
        bool worker = false;
        bool awake = false;
    };

    bool AllWorkersWait() const;
    void WakeWaiters(bool onlyExpired);
    void Advance();
    void WaitUntilStill(std::unique_lock<std::mutex>& lock, TimePoint target);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    const TimePoint m_start = TimePoint{} + std::chrono::hours(1);
    TimePoint m_now = m_start;
    TimePoint m_horizon = m_start;
    std::list<Waiter*> m_waiters;
    int m_workers = 0;
    int m_blockedWorkers = 0;
    std::size_t m_workerWaits = 0;
};
