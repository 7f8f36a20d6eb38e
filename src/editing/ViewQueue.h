#pragma once
// The main view's queueing operations as the editing classes use them: each goes to the
// link's batches, which queue nothing while the link is closed. Tests put a recorder in
// the view's place. User-interface thread only; never called with g_csComm held.

class IViewQueue {
public:
    virtual ~IViewQueue() = default;

    // One system item (a code of DataDefine.h, e.g. SYS_MASTER) for a slot.
    virtual void SendCommand(int code, int slot) = 0;
};
