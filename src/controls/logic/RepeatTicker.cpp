/*
 * Works out the total ticks due since the press and hands out only those not yet given, so late
 * calls catch up: at 80 ms, 250 ms yields 3.
 */
#include "controls/logic/RepeatTicker.h"

void RepeatTicker::Press(std::int64_t nowMs)
{
    m_bHeld = true;
    m_nPressedAt = nowMs;
    m_nCount = 0;
}

void RepeatTicker::Release()
{
    m_bHeld = false;
    m_nCount = 0;
}

int RepeatTicker::Advance(std::int64_t nowMs)
{
    if (!m_bHeld || m_nInterval <= 0 || nowMs < m_nPressedAt)
        return 0;
    const auto due = int((nowMs - m_nPressedAt) / m_nInterval);
    const int fresh = due - m_nCount;
    if (fresh <= 0)
        return 0;
    m_nCount = due;
    return fresh;
}
