#pragma once
// What this process holds, to show that a component gives back all it took.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <thread>

inline std::size_t EntriesIn(const char* folder)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

inline std::size_t OpenFdCount()
{
    return EntriesIn("/proc/self/fd");
}

inline std::size_t ThreadCount()
{
    return EntriesIn("/proc/self/task");
}

// The thread count once it has reached expected, or after a second the count then: a
// joined thread may stay listed for a moment while the kernel finishes its exit.
inline std::size_t ThreadCountSettlingAt(std::size_t expected)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::size_t count = ThreadCount();
    while (count != expected && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        count = ThreadCount();
    }
    return count;
}

// Starts and joins one thread, so that helper threads which a runtime (a sanitizer's,
// say) starts with the first thread are already there when counting starts.
inline void StartRuntimeThreads()
{
    std::thread([] {}).join();
}

// The thread count once it has held still for a little while, so that threads that
// earlier work joined no longer count.
inline std::size_t SettledThreadCount()
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::size_t count = ThreadCount();
    while (std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::size_t now = ThreadCount();
        if (now == count)
            break;
        count = now;
    }
    return count;
}
