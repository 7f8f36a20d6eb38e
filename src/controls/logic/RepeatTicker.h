#pragma once
// The auto-repeat of a held button, driven by clock readings in milliseconds: a tick falls
// due every interval after the press, so the number of repeats in a hold depends only on how
// long it lasted, however late the toolkit's timer fires. User-interface thread only.

#include <cstdint>

class RepeatTicker {
public:
    static constexpr int XP_BUTTON_INTERVAL_MS = 80;
    static constexpr int SKIN_BUTTON_INTERVAL_MS = 200;

    explicit RepeatTicker(int intervalMs) : m_nInterval(intervalMs) {}

    int Interval() const { return m_nInterval; }
    // A press starts counting again from 0.
    void Press(std::int64_t nowMs);
    void Release();
    bool IsHeld() const { return m_bHeld; }
    // The ticks that fell due since the last call; the count afterwards is Count().
    int Advance(std::int64_t nowMs);
    // Ticks since the press; 0 once released.
    int Count() const { return m_nCount; }

private:
    int m_nInterval;
    bool m_bHeld = false;
    std::int64_t m_nPressedAt = 0;
    int m_nCount = 0;
};
