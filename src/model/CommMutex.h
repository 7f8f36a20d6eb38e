// The type of g_csComm, the lock between the user-interface thread and the communication
// thread, and CommLock, which holds it for a scope. A type of its own, so that it cannot
// be passed where the model mutex is expected or the other way round, and so that clang's
// thread-safety analysis knows which state it guards.
//
// Recursive: the communication thread holds it for a whole transaction and the
// user-interface thread for a whole batch, and inside them the send queue, the frame
// builders and the poll take it once more. The holder also knows it holds it, so that
// debug builds can stop a modal loop from starting while it is held.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "model/ScopedLock.h"
#include "model/ThreadSafety.h"

class CAPABILITY("mutex") CCommMutex {
public:
    CCommMutex() = default;
    CCommMutex(const CCommMutex&) = delete;
    CCommMutex& operator=(const CCommMutex&) = delete;

    void lock() ACQUIRE();
    void unlock() RELEASE();
    bool try_lock() TRY_ACQUIRE(true);

    // True when the calling thread holds it, at any depth.
    bool IsHeldByThisThread() const;

private:
    void NoteTaken();  // with m_mutex just taken

    std::recursive_mutex m_mutex;
    // Written only by the holder: its own id while it holds the lock, none otherwise. So a
    // thread reads its own id here only while it is the holder.
    std::atomic<std::thread::id> m_holder{};
    int m_nDepth = 0;  // the holder's takings; touched only with m_mutex held
};

using CommLock = CScopedLock<CCommMutex>;
