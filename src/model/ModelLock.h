// The model mutex g_csModel, ModelLock, which holds it for a scope, and ImageLock, which
// holds g_csComm and then the model mutex. The rules of both locks (who holds them, the
// lock order, no modal loop with either held) stand once, in SharedDefine.h.
//
// The model mutex keeps the records' setters (user-interface thread) and the poll's
// read-step-pack (communication thread, inside NextDirtyFrame) apart, and it covers
// LoadFromImage / SaveToImage; each holder keeps it briefly. It guards the records'
// pending marks, which both threads write. The records' values are written only by the
// user-interface thread, with the lock held, and read by the poll with the lock held; the
// user-interface thread reads them without it.
//
// Equaliser nodes have no lock of their own: edit them through the records' EditNode, or
// hold a ModelLock around direct CFilter setter calls, since the poll steps and packs the
// same nodes.
#pragma once

#include <mutex>

#include "model/ScopedLock.h"
#include "model/SharedDefine.h"
#include "model/ThreadSafety.h"

class CAPABILITY("mutex") CModelMutex {
public:
    CModelMutex() = default;
    CModelMutex(const CModelMutex&) = delete;
    CModelMutex& operator=(const CModelMutex&) = delete;

    void lock() ACQUIRE() { m_mutex.lock(); }
    void unlock() RELEASE() { m_mutex.unlock(); }

private:
    // Recursive: a group change or an equaliser edit function that holds it may call a
    // setter that takes it again, and the packing and unpacking of the whole set call the
    // records' own, which take it too. Inside the model the takings that need it held say so
    // (REQUIRES), so the analysis checks them.
    std::recursive_mutex m_mutex;
};

extern CModelMutex g_csModel ACQUIRED_AFTER(g_csComm);

using ModelLock = CScopedLock<CModelMutex>;

// Held by the records' readers and writers of the device images (unpacking, packing, the
// group writers and the poll's serve). The images are shared with the communication
// thread's reply parser and frame builders under g_csComm, so a record that touches them
// takes g_csComm first and then the model mutex, whoever calls it.
class SCOPED_CAPABILITY ImageLock {
public:
    ImageLock() ACQUIRE(g_csComm, g_csModel)
    {
        g_csComm.lock();
        g_csModel.lock();
    }
    ~ImageLock() RELEASE()
    {
        g_csModel.unlock();
        g_csComm.unlock();
    }
    ImageLock(const ImageLock&) = delete;
    ImageLock& operator=(const ImageLock&) = delete;
};
