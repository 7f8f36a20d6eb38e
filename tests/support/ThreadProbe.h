#pragma once
// Whether a thread of this process sleeps waiting for a given lock, read from the
// kernel's view of the thread (the system call it sleeps in and its futex word), so that
// a test can tell "blocked on this lock" from "not there yet" without guessing a sleep.

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

// The calling thread's id, as /proc/self/task names it.
inline pid_t CurrentThreadId()
{
    return ::gettid();
}

// True while thread `tid` sleeps in a futex call whose word lies inside the object
// [object, object + size): a mutex wait on a lock that object holds.
inline bool IsWaitingOnLock(pid_t tid, const void* object, std::size_t size)
{
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
    std::string call, word;
    if (!(in >> call >> word) || call != std::to_string(SYS_futex))
        return false;
    const auto address = std::uintptr_t(std::stoull(word, nullptr, 16));
    const auto begin = reinterpret_cast<std::uintptr_t>(object);
    return address >= begin && address < begin + size;
}

template <class Lock>
bool IsWaitingOnLock(pid_t tid, const Lock& lock)
{
    return IsWaitingOnLock(tid, &lock, sizeof lock);
}

// Polls, in real time, until the thread waits on the lock (true) or finished() holds or
// the limit has passed (false).
template <class Lock>
bool AwaitWaitingOnLock(const std::function<pid_t()>& tid, const Lock& lock, const std::function<bool()>& finished,
                        std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < giveUp) {
        if (finished())
            return false;
        if (const pid_t id = tid(); id != 0 && IsWaitingOnLock(id, lock))
            return true;
        std::this_thread::yield();
    }
    return false;
}
