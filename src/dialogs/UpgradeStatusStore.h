#pragma once
// The firmware update dialog's status line as the link writes it: the search thread and
// the communication thread store the latest text here without waiting for the window,
// and the dialog takes it on the user-interface thread (on its poll timer) and shows it.
// Any thread for SetStatusText; TakeNew on the user-interface thread.

#include <mutex>
#include <optional>
#include <string>

#include "link/upgrade/UpgradeStatus.h"

class CUpgradeStatusStore : public IUpgradeStatus {
public:
    void SetStatusText(const std::string& text) override;
    // The text stored since the last call, if any (only the latest of several).
    std::optional<std::string> TakeNew();

private:
    std::mutex m_mutex;
    std::string m_text;
    bool m_bNew = false;
};
