// A progress bar's range and position, stored so that any thread may write them without
// waiting and without touching a window: the communication thread moves a bar as
// answers arrive while the bar itself lives on the user-interface thread, which reads
// the store (on its repaint timer) and repaints when the reading changed. While nothing
// moves the bar rests its timer; the next write wakes it.
//
// The range is one atomic word, so a reader never sees the bounds of two different
// ranges; the stored position always lies within the range (the lower bound for an empty
// or reversed range), so no painter divides by an empty range or draws past its end.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

struct ProgressReading {
    int lower = 0;
    int upper = 100;
    int position = 0;

    bool Empty() const { return upper <= lower; }
    friend bool operator==(const ProgressReading&, const ProgressReading&) = default;
};

class CProgressPosition {
public:
    // Any thread. The position starts at the new lower bound.
    void SetRange(int lower, int upper);
    // Any thread; limited to the range. The position stored before.
    int SetPos(int position);
    // Any thread.
    int GetPos() const { return m_position.load(std::memory_order_acquire); }
    ProgressReading Read() const;

    // The function that the first write after ArmWake runs, once, on the writing thread.
    // Set it before any other thread writes.
    void SetWake(std::function<void()> wake) { m_wake = std::move(wake); }
    // Arms the wake. A write that came just before it may have found the wake unarmed:
    // the caller reads the store once more afterwards.
    void ArmWake();

private:
    void Wake();

    static std::uint64_t Pack(int lower, int upper);
    static int Lower(std::uint64_t range);
    static int Upper(std::uint64_t range);

    std::atomic<std::uint64_t> m_range{Pack(0, 100)};
    std::atomic<int> m_position{0};
    std::function<void()> m_wake;
    std::atomic<bool> m_bWakeArmed{false};
};
