#pragma once
// The main view's queueing operations for whole outputs, as the EQ panel's edits use them:
// each goes to the link's batches, which queue nothing while the link is closed. The view
// implements it; tests put a recorder or the real batches behind it. User-interface
// thread only; each may be called with g_csComm held (the lock is recursive).

#include "editing/ViewQueue.h"

class IOutputQueue : public virtual IViewQueue {
public:
    // Every output of the channel's link group switched off (MUTE_GROUP) or back on as it
    // was (UNMUTE_GROUP), each gain group queued.
    virtual void MuteLinkGroup(int channel, int bMute) = 0;
    // The output's whole block between switching it off and back on.
    virtual void SendChannelBlock(int channel) = 0;
    // The output's whole live block alone, packed from its record; its reply ends a
    // link-mode transfer when the output ends it.
    virtual void QueueOutputBlock(int channel) = 0;
};
