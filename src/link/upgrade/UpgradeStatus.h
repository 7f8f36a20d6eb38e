#pragma once
// The firmware update dialog's status line as the link sees it: a text store that any
// thread may write without waiting for the window; the dialog shows the text on its own
// thread. Together with the dialog's progress bar it is published while the dialog
// exists, and the update writes to both from the communication thread.

#include <atomic>
#include <string>

#include "link/ProgressSink.h"

class IUpgradeStatus {
public:
    virtual ~IUpgradeStatus() = default;
    virtual void SetStatusText(const std::string& text) = 0;
};

// Published by the update dialog from its start until it closes; null otherwise. The
// dialog refuses to close while an update runs, so the update's threads (which are
// ended before update mode is left) never use a withdrawn one.
extern std::atomic<IProgressSink*> g_pUpgradeProgress;
extern std::atomic<IUpgradeStatus*> g_pUpgradeStatus;

// Sets the status line when one is published.
void SetUpgradeStatusText(const std::string& text);
// A Chinese/English pair chosen by a language flag.
inline const char* LanguageText(int bChinese, const char* chinese, const char* english)
{
    return bChinese ? chinese : english;
}
