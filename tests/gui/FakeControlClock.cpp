/*
 * Simulated time for control timers: each timer enters itself in the clock's list while it exists,
 * and Advance runs the callbacks that fall due, in time order, on the caller's stack. The clock
 * must outlive its timers, since they hold a reference to it.
 */
#include "gui/FakeControlClock.h"

#include <algorithm>
#include <limits>

class FakeControlClock::Timer : public IControlTimer {
public:
    Timer(FakeControlClock& clock, std::function<void()> onTick) : m_clock(clock), m_onTick(std::move(onTick))
    {
        m_clock.m_timers.push_back(this);
    }
    ~Timer() override { std::erase(m_clock.m_timers, this); }

    void Start(int milliseconds) override
    {
        // At least 1 ms, because a zero interval would keep the timer due at the same moment and
        // Advance would never end.
        m_interval = std::max(milliseconds, 1);
        m_due = m_clock.m_now + m_interval;
        m_running = true;
    }
    void Stop() override { m_running = false; }
    bool IsRunning() const override { return m_running; }

    long long Due() const { return m_running ? m_due : std::numeric_limits<long long>::max(); }
    void Fire()
    {
        // Moved on before the callback, so that a Start inside it has the last word on the due
        // time.
        m_due += m_interval;
        m_onTick();
    }

private:
    FakeControlClock& m_clock;
    std::function<void()> m_onTick;
    int m_interval = 1;
    long long m_due = 0;
    bool m_running = false;
};

std::unique_ptr<IControlTimer> FakeControlClock::MakeTimer(std::function<void()> onTick)
{
    return std::make_unique<Timer>(*this, std::move(onTick));
}

// A 40 ms timer started at 0 fires at 40 and 80 during Advance(100), and is next due at 120.
// Timers due together fire in order of creation.
void FakeControlClock::Advance(long long ms)
{
    const long long end = m_now + ms;
    for (;;) {
        // The next tick due, if any falls within the step; a tick may start or stop timers.
        Timer* next = nullptr;
        for (Timer* timer : m_timers)
            if (timer->Due() <= end && (!next || timer->Due() < next->Due()))
                next = timer;
        if (!next)
            break;
        // Set before the callback, so a timer started there counts from this tick, not from the
        // end of the step.
        m_now = next->Due();
        next->Fire();
    }
    m_now = end;
}

int FakeControlClock::RunningTimers() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(), [](Timer* timer) { return timer->IsRunning(); }));
}
