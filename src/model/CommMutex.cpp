#include "model/CommMutex.h"

void CCommMutex::lock()
{
    m_Mutex.lock();
    NoteTaken();
}

bool CCommMutex::try_lock()
{
    if (!m_Mutex.try_lock())
        return false;
    NoteTaken();
    return true;
}

void CCommMutex::unlock()
{
    if (--m_nDepth == 0)
        m_Holder.store(std::thread::id());
    m_Mutex.unlock();
}

void CCommMutex::NoteTaken()
{
    if (m_nDepth++ == 0)
        m_Holder.store(std::this_thread::get_id());
}

bool CCommMutex::IsHeldByThisThread() const
{
    return m_Holder.load() == std::this_thread::get_id();
}
