// The first-in first-out queue of send items; only its head is in flight. The queue owns
// every item from the moment it is added and frees it when it is removed.
//
// Every operation takes g_csComm itself (the lock is recursive, so callers that already
// hold it for a whole transaction or batch may call freely). A head pointer stays valid
// only while the caller holds g_csComm.
#pragma once

#include <deque>
#include <memory>

#include "link/SendData.h"
#include "model/SharedDefine.h"

class CSendDataQueue {
public:
    void Add(std::unique_ptr<CSendData> item);  // a null item is ignored
    CSendData* GetHead() const;                 // null when empty
    int GetCount() const;
    void RemoveHead();  // frees the head; nothing when empty
    void RemoveAll();   // frees every item
    void RewindHead();  // the head goes out again from its first byte

private:
    std::deque<std::unique_ptr<CSendData>> m_Items GUARDED_BY(g_csComm);
};
