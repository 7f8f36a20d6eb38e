#pragma once
// Time as the link sees it. Every pause and every time-out of the link goes through
// a clock, so that tests can run the link in virtual time.

#include <chrono>
#include <functional>

class IClock {
public:
    using Duration = std::chrono::steady_clock::duration;
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~IClock() = default;

    virtual TimePoint Now() = 0;
    virtual void SleepFor(Duration duration) = 0;
    // Waits until ready() holds or the time-out has passed and returns ready()'s last
    // value. ready is evaluated with the clock's lock held: it must be quick, must not
    // call the clock and must only read state whose writers call Notify afterwards.
    virtual bool WaitFor(const std::function<bool()>& ready, Duration timeout) = 0;
    // Makes every WaitFor test its condition again.
    virtual void Notify() = 0;

    // A clock that must know which threads take part in time (a virtual clock moves
    // only while all of them wait) hears of each worker thread through these three:
    // ThreadStarting on the starting thread before the worker exists, ThreadEntered
    // first thing on the worker, ThreadEnded last thing on the worker.
    virtual void ThreadStarting() {}
    virtual void ThreadEntered() {}
    virtual void ThreadEnded() {}
};
