#pragma once
// The firmware update dialog's status line as the link sees it: a text store that any
// thread may write without waiting for the window; the dialog shows the text on its own
// thread. Together with the dialog's progress bar it is published while the dialog
// exists, and the update writes to both from the communication thread.

#include <atomic>
#include <string>

#include "link/LinkGlobals.h"
#include "link/ProgressSink.h"

class IUpgradeStatus {
public:
    virtual ~IUpgradeStatus() = default;
    virtual void SetStatusText(const std::string& text) = 0;
};

// The dialog publishes both through g_pUpgradeProgress and g_pUpgradeStatus
// (link/LinkGlobals.h).

// Sets the status line when one is published.
void SetUpgradeStatusText(const std::string& text);
