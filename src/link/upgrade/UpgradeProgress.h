#pragma once
// The firmware update's share of the reply parser's progress step: for every accepted
// reply to a firmware frame it sets the status line by the frame's code, steps the
// update's progress bar by one and, on the acknowledgement of the last frame, ends the
// update with WM_UPGRADE_DONE (0, 179). Runs on the communication thread; everything
// it shows goes through the published non-blocking sinks.

#include <atomic>

#include "link/KTVCommand.h"

class CUpgradeSequence;

class CUpgradeProgress : public IFirmwareProgress {
public:
    static constexpr int DONE_LPARAM = 179;

    explicit CUpgradeProgress(const CUpgradeSequence& sequence) : m_Sequence(sequence) {}

    // The language of the status texts, taken on the user-interface thread when an
    // update starts (the dialog is modal, so it cannot change while one runs).
    void SetChinese(int bChinese) { m_bChinese = bChinese; }

    void OnFirmwareReply(CKTVCommand& command, const CSendData& head) REQUIRES(g_csComm) override;

private:
    const CUpgradeSequence& m_Sequence;
    std::atomic<int> m_bChinese{0};
};
