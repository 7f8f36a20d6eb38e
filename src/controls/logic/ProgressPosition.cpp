#include "controls/logic/ProgressPosition.h"

#include <algorithm>

std::uint64_t CProgressPosition::Pack(int lower, int upper)
{
    return (std::uint64_t(std::uint32_t(upper)) << 32) | std::uint32_t(lower);
}

int CProgressPosition::Lower(std::uint64_t range)
{
    return static_cast<int>(static_cast<std::uint32_t>(range));
}

int CProgressPosition::Upper(std::uint64_t range)
{
    return static_cast<int>(static_cast<std::uint32_t>(range >> 32));
}

void CProgressPosition::SetRange(int lower, int upper)
{
    m_range.store(Pack(lower, upper), std::memory_order_release);
    m_position.store(lower, std::memory_order_release);
    Wake();
}

int CProgressPosition::SetPos(int position)
{
    const std::uint64_t range = m_range.load(std::memory_order_acquire);
    const int lower = Lower(range);
    const int limited = std::clamp(position, lower, std::max(lower, Upper(range)));
    const int previous = m_position.exchange(limited, std::memory_order_acq_rel);
    Wake();
    return previous;
}

// The fences order each side's write before its read of the other's: either the writer
// finds the wake armed, or the reader that armed it finds the new value.
void CProgressPosition::ArmWake()
{
    m_bWakeArmed.store(true);
    std::atomic_thread_fence(std::memory_order_seq_cst);
}

void CProgressPosition::Wake()
{
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (m_wake && m_bWakeArmed.exchange(false))
        m_wake();
}

ProgressReading CProgressPosition::Read() const
{
    const std::uint64_t range = m_range.load(std::memory_order_acquire);
    const int lower = Lower(range);
    const int upper = Upper(range);
    // A position written for the range before is brought into this one.
    const int position = std::clamp(m_position.load(std::memory_order_acquire), lower, std::max(lower, upper));
    return {lower, upper, position};
}
