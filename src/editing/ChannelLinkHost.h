#pragma once
// What the linking, role and layout desks of the form ask of the main view besides the
// view host: the group mute around a copy, the group-update bracket, and the pieces of the
// form that show a copy (a strip, the crossover controls, the graph, the EQ panel). The
// view implements it. User-interface thread only; the queueing calls may be made with
// g_csComm held (the lock is recursive).

#include "editing/ViewHost.h"

class IChannelLinkHost : public virtual IViewHost {
public:
    // Every output of the channel's group switched off (bMute 1) and back (0), each gain
    // group queued.
    virtual void MuteLinkGroup(int channel, int bMute) = 0;
    virtual void GroupUpdateHook(int bBegin) = 0;
    virtual void RefreshChannelStrip(int ch) = 0;
    virtual void UpdateCrossoverControls() = 0;
    // The graph of the current output drawn again, node 0..32 highlighted, -1 none.
    virtual void RedrawGraph(int node) = 0;
    // The EQ panel loads the current output again.
    virtual void LoadOutputDlg() = 0;
    // Every output back in its own group, the link buttons off, the role buttons enabled.
    virtual void ResetLinkControls() = 0;
};
