/*
 * Wraps a recursive mutex and records the holding thread at the first taking until the last
 * release.
 */
#include "model/CommMutex.h"

void CCommMutex::lock()
{
    m_mutex.lock();
    NoteTaken();
}

bool CCommMutex::try_lock()
{
    if (!m_mutex.try_lock())
        return false;
    NoteTaken();
    return true;
}

void CCommMutex::unlock()
{
    // Cleared before unlocking; afterwards it could wipe the next holder's id.
    if (--m_nDepth == 0)
        m_holder.store(std::thread::id());
    m_mutex.unlock();
}

void CCommMutex::NoteTaken()
{
    if (m_nDepth++ == 0)
        m_holder.store(std::this_thread::get_id());
}

bool CCommMutex::IsHeldByThisThread() const
{
    return m_holder.load() == std::this_thread::get_id();
}
