#pragma once
// The communication thread's four manual-reset events, waited on through the clock.

#include <array>
#include <atomic>

#include "link/Clock.h"

class CCommEvents {
public:
    enum Event { EV_END = 0, EV_SUSPEND = 1, EV_UPGRADE = 2, EV_NORMAL = 3, EV_COUNT = 4 };
    static constexpr int WAIT_TIMEOUT = -1;

    explicit CCommEvents(IClock& clock) : m_clock(clock) {}

    void Set(Event event);
    void Reset(Event event);
    bool IsSet(Event event) const;
    void ResetAll();
    // The lowest signalled event, or WAIT_TIMEOUT when none was signalled in time.
    int Wait(IClock::Duration timeout);

private:
    int LowestSignalled() const;

    IClock& m_clock;
    std::array<std::atomic<bool>, EV_COUNT> m_signalled{};
};
