#pragma once
// A control clock whose time moves only when the test says so, so that auto-repeat and
// notification throttles run in fake time. Put in place with ScopedFakeControlClock for
// the controls made while it lives; Advance runs every tick that falls due, in order.

#include <memory>
#include <vector>

#include "controls/ControlClock.h"

class FakeControlClock : public IControlClock {
public:
    std::unique_ptr<IControlTimer> MakeTimer(std::function<void()> onTick) override;
    long long NowMs() const override { return m_now; }

    // Moves time forward by ms, running each timer's ticks at their times.
    void Advance(long long ms);
    // How many timers are running now.
    int RunningTimers() const;

private:
    class Timer;
    friend class Timer;

    long long m_now = 0;
    std::vector<Timer*> m_timers;
};

// Puts a fake clock in place for the controls made in its lifetime.
class ScopedFakeControlClock {
public:
    ScopedFakeControlClock() { SetControlClock(&clock); }
    ~ScopedFakeControlClock() { SetControlClock(nullptr); }
    FakeControlClock clock;
};
