// Holds one lock of the program (g_csComm or the model mutex) from its construction to the
// end of its scope. Each lock type gets a scoped lock of its own (CommLock, ModelLock), so
// that a scope cannot take the wrong lock by mistake.
#pragma once

#include "model/ThreadSafety.h"

template <class Mutex>
class SCOPED_CAPABILITY CScopedLock {
public:
    explicit CScopedLock(Mutex& mutex) ACQUIRE(mutex) : m_mutex(mutex) { m_mutex.lock(); }
    ~CScopedLock() RELEASE() { m_mutex.unlock(); }
    CScopedLock(const CScopedLock&) = delete;
    CScopedLock& operator=(const CScopedLock&) = delete;

private:
    Mutex& m_mutex;
};
