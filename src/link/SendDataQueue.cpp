/*
 * Keeps the send items in order, each method holding g_csComm for its own duration.
 */
#include "link/SendDataQueue.h"

#include "model/SharedDefine.h"

void CSendDataQueue::Add(std::unique_ptr<CSendData> item)
{
    // A stored null would make GetHead look like an empty queue while GetCount still counted it.
    if (!item)
        return;
    CommLock lock(g_csComm);
    m_Items.push_back(std::move(item));
}

CSendData* CSendDataQueue::GetHead() const
{
    CommLock lock(g_csComm);
    return m_Items.empty() ? nullptr : m_Items.front().get();
}

int CSendDataQueue::GetCount() const
{
    CommLock lock(g_csComm);
    return int(m_Items.size());
}

void CSendDataQueue::RemoveHead()
{
    CommLock lock(g_csComm);
    // Freeing the item runs its destructor, which also clears the last-built pointers if they name
    // it.
    if (!m_Items.empty())
        m_Items.pop_front();
}

void CSendDataQueue::RemoveAll()
{
    CommLock lock(g_csComm);
    m_Items.clear();
}

void CSendDataQueue::RewindHead()
{
    CommLock lock(g_csComm);
    if (!m_Items.empty())
        m_Items.front()->Rewind();
}
