/*
 * Keeps four flags that stay set until reset, so a waiting thread gets the same event again on
 * each wait, and the lowest number wins when several are set.
 */
#include "link/CommEvents.h"

void CCommEvents::Set(Event event)
{
    m_signalled[event] = true;
    m_clock.Notify();
}

void CCommEvents::Reset(Event event)
{
    m_signalled[event] = false;
}

bool CCommEvents::IsSet(Event event) const
{
    return m_signalled[event];
}

void CCommEvents::ResetAll()
{
    for (auto& signalled : m_signalled)
        signalled = false;
}

int CCommEvents::LowestSignalled() const
{
    for (int i = 0; i < EV_COUNT; ++i)
        if (m_signalled[i])
            return i;
    return WAIT_TIMEOUT;
}

int CCommEvents::Wait(IClock::Duration timeout)
{
    m_clock.WaitFor([this] { return LowestSignalled() != WAIT_TIMEOUT; }, timeout);
    // Looking again after the wait covers both outcomes: an event that was set, or WAIT_TIMEOUT.
    return LowestSignalled();
}
