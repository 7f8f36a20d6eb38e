#pragma once
// What the EQ panel asks of the main view: the response graph drawn again with a node
// highlighted, the view's queueing operations over the link's batches (OutputQueue.h),
// the question box, the form's controls that mirror the panel (the all-bypass button
// 2388 and the hidden EQ-mode button 2306, the pair-link button 2247) and the way out of
// the panel for the keyboard. The view implements it;
// tests put a recorder or the real link against the simulated processor behind it.
// User-interface thread only. The queueing operations may be called with g_csComm held
// (the lock is recursive); Confirm never is.

#include <string>

#include "editing/OutputQueue.h"

class IOutputDlgHost : public IOutputQueue {
public:
    // The graph of the current output drawn again, node 0..32 highlighted, -1 none.
    virtual void RedrawGraph(int node) = 0;

    // An OK/Cancel question with the program's caption; true only for OK.
    virtual bool Confirm(const std::string& text) = 0;

    // ---- the form's mirrors of the panel ----
    virtual int IsAllBypassButtonChecked() = 0;  // button 2388
    virtual void SetAllBypassButton(int bChecked) = 0;
    virtual void SetEqModeButton(int bGeq) = 0;  // hidden button 2306
    virtual int IsPairLinkOn() = 0;              // button 2247

    // Tab out of the last band's gain box: the focus goes to the form's first channel
    // gain box (8630).
    virtual void FocusFormAfterPanel() = 0;
};
