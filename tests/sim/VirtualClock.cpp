/*
 * Keeps virtual time under one mutex and moves it in jumps. A thread that waits registers a Waiter
 * on its own stack and calls Advance, which moves time only if no worker is still running, and no
 * further than m_horizon. RunFor and RunUntil set that horizon and then sleep until the workers
 * are blocked again. A single condition variable serves both waiters and observers, so each change
 * wakes everyone to test their own predicate.
 */
#include "sim/VirtualClock.h"

#include <algorithm>

namespace {

// The clock a worker thread announced itself to; null on observer threads.
thread_local const CVirtualClock* t_workerOf = nullptr;

// Compares before adding, so a huge time-out gives the greatest time point, which Advance treats
// as no deadline, instead of overflowing.
IClock::TimePoint SaturatingAdd(IClock::TimePoint when, IClock::Duration duration)
{
    if (duration > IClock::TimePoint::max() - when)
        return IClock::TimePoint::max();
    return when + duration;
}

}  // namespace

IClock::TimePoint CVirtualClock::Now()
{
    std::lock_guard lock(m_mutex);
    return m_now;
}

IClock::Duration CVirtualClock::Elapsed()
{
    std::lock_guard lock(m_mutex);
    return m_now - m_start;
}

void CVirtualClock::SleepFor(Duration duration)
{
    // Notify wakes this wait too, but it goes back to sleep with its deadline unchanged.
    WaitFor([] { return false; }, duration);
}

// The condition runs with the clock's mutex held, so it must not call the clock. It is tested
// before the deadline, so a condition that holds at the very deadline still gives true.
bool CVirtualClock::WaitFor(const std::function<bool()>& ready, Duration timeout)
{
    std::unique_lock lock(m_mutex);
    const bool worker = t_workerOf == this;
    if (worker)
        ++m_workerWaits;
    else
        m_horizon = TimePoint::max();
    const TimePoint deadline = SaturatingAdd(m_now, timeout);
    for (;;) {
        if (ready())
            return true;
        if (m_now >= deadline)
            return false;
        Waiter waiter{deadline, worker};
        m_waiters.push_back(&waiter);
        if (worker)
            ++m_blockedWorkers;
        // The last worker to block moves time on. This may wake its own waiter, and the wait below
        // then returns at once.
        Advance();
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return waiter.awake; });
        m_waiters.remove(&waiter);
    }
}

void CVirtualClock::Notify()
{
    std::lock_guard lock(m_mutex);
    WakeWaiters(false);
}

void CVirtualClock::ThreadStarting()
{
    std::lock_guard lock(m_mutex);
    ++m_workers;
}

void CVirtualClock::ThreadEntered()
{
    t_workerOf = this;
}

void CVirtualClock::ThreadEnded()
{
    t_workerOf = nullptr;
    std::lock_guard lock(m_mutex);
    --m_workers;
    // The thread that ends may have been the only one still running, so time may now be free to
    // move.
    Advance();
    m_changed.notify_all();
}

bool CVirtualClock::AllWorkersWait() const
{
    return m_blockedWorkers == m_workers;
}

// A woken waiter no longer counts as blocked: time stands until it has tested its
// condition again and either returned or gone back to waiting.
void CVirtualClock::WakeWaiters(bool onlyExpired)
{
    for (Waiter* waiter : m_waiters) {
        // Skipping waiters already awake keeps m_blockedWorkers from being lowered twice for one
        // wait.
        if (waiter->awake || (onlyExpired && waiter->deadline > m_now))
            continue;
        waiter->awake = true;
        if (waiter->worker)
            --m_blockedWorkers;
    }
    m_changed.notify_all();
}

void CVirtualClock::Advance()
{
    if (!AllWorkersWait())
        return;
    // With time at 0 s, the horizon at 5 s and deadlines at 3 s and 8 s, the first jump goes to 3
    // s and a later one to 5 s, where time stops.
    TimePoint next = m_horizon;
    for (const Waiter* waiter : m_waiters)
        if (!waiter->awake)
            next = std::min(next, waiter->deadline);
    if (next == TimePoint::max() || next <= m_now)
        return;
    m_now = next;
    WakeWaiters(true);
}

void CVirtualClock::WaitUntilStill(std::unique_lock<std::mutex>& lock, TimePoint target)
{
    m_changed.wait(lock, [&] { return AllWorkersWait() && m_now >= target; });
}

void CVirtualClock::RunFor(Duration duration)
{
    std::unique_lock lock(m_mutex);
    const TimePoint target = SaturatingAdd(m_now, duration);
    m_horizon = target;
    // Needed when all workers already wait, since none of them would call Advance.
    Advance();
    WaitUntilStill(lock, target);
}

bool CVirtualClock::RunUntil(const std::function<bool()>& done, Duration limit)
{
    std::unique_lock lock(m_mutex);
    const TimePoint end = SaturatingAdd(m_now, limit);
    for (;;) {
        m_horizon = m_now;
        WaitUntilStill(lock, m_now);
        // Released so that done may use the clock itself.
        lock.unlock();
        const bool finished = done();
        lock.lock();
        if (finished)
            return true;
        // Tested after done, so the state at the limit is still judged.
        if (m_now >= end)
            return false;
        TimePoint next = end;
        for (const Waiter* waiter : m_waiters)
            if (!waiter->awake)
                next = std::min(next, waiter->deadline);
        // One deadline at a time: with a limit of 10 s and a deadline at 3 s, done is asked at 0 s
        // and again at 3 s.
        m_horizon = next;
        Advance();
        WaitUntilStill(lock, next);
    }
}

void CVirtualClock::Unfreeze()
{
    std::lock_guard lock(m_mutex);
    m_horizon = TimePoint::max();
    Advance();
    m_changed.notify_all();
}

std::size_t CVirtualClock::WorkerWaits()
{
    std::lock_guard lock(m_mutex);
    return m_workerWaits;
}
