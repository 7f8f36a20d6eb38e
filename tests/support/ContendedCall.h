#pragma once
// A call of the user-interface thread made while the communication thread is in the
// middle of a transaction: the call runs on a thread of its own in the user-interface
// thread's place, and what it did is judged in virtual time: when it was made, when it
// returned, and whether it had to wait for g_csComm.
//
// Use it at a still point of the clock at which the worker holds g_csComm (a
// RunUntil that stopped while a request is unanswered). Time stands until the call
// either returned or sleeps on g_csComm; then time passes up to the first point at which
// the worker holds no g_csComm, and stands there while the call finishes, so the worker
// cannot take the lock back first and the call's own requests go out in the next
// transaction.

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "sim/VirtualClock.h"
#include "support/LinkTestRig.h"
#include "support/ThreadProbe.h"

struct ContendedCall {
    IClock::TimePoint madeAt{};
    IClock::TimePoint returnedAt{};
    bool waitedForLock = false;  // it slept on g_csComm
    bool returned = false;
};

inline ContendedCall CallDuringTransaction(CVirtualClock& clock, const std::function<void()>& call,
                                           IClock::Duration limit = std::chrono::seconds(10))
{
    ContendedCall result;
    result.madeAt = clock.Now();
    std::atomic<pid_t> tid{0};
    std::atomic<bool> done{false};
    IClock::TimePoint returnedAt{};
    std::thread ui([&] {
        tid = CurrentThreadId();
        call();
        returnedAt = clock.Now();
        done = true;
    });
    result.waitedForLock = AwaitWaitingOnLock([&] { return tid.load(); }, g_csComm, [&] { return done.load(); });
    if (result.waitedForLock) {
        // The worker has let go of the lock once the call no longer sleeps on it or the
        // lock is free.
        clock.RunUntil([&] { return !IsWaitingOnLock(tid.load(), g_csComm) || CommLockIsFree(); }, limit);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
    }
    if (!done)
        clock.RunUntil([&] { return done.load(); }, limit);
    ui.join();
    result.returnedAt = returnedAt;
    result.returned = done;
    return result;
}
