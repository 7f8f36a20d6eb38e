#pragma once
// The firmware update of the processor ("*.MVA") or of its hand controller
// ("*.contr") as the main view and the update dialog drive it, on the user-interface
// thread:
//
//   start-up      LoadUpgradeSettings (creates "Software\KRM-910-PRO.exe\USB" when missing)
//   Browse (OK)   OnFirmwareFileChosen
//   Start         g_strFirmwarePath := the path edit's text, then StartUpgrade: loads the
//                 file (a failure leaves the link as it is), closes the open link, and
//                 starts the search for the processor on a thread of its own
//   WM_UPGRADE_SEARCH_END   OnSearchEnd: found, the communication thread starts running
//                 firmware transactions and the progress bar gets its range; not found,
//                 update mode ends, the queue is emptied and the connection failure shown
//   WM_UPGRADE_DONE         OnUpgradeDone: stops the worker, leaves update mode, closes
//                 the link and reports success
//   WM_LINK_LOST, removal   the view's own handling, which calls LeaveUpgradeMode after
//                 stopping the worker
//
// The dialog publishes its progress bar and status line (g_pUpgradeProgress,
// g_pUpgradeStatus) while it exists and refuses to close while g_bUpgradeMode is set,
// which covers the search too.

#include <functional>
#include <string>

#include "link/CommThread.h"
#include "link/HidBackend.h"
#include "link/Notifier.h"
#include "link/SettingsStore.h"
#include "link/upgrade/UpgradeHid.h"
#include "link/upgrade/UpgradeProgress.h"
#include "link/upgrade/UpgradeSearch.h"
#include "link/upgrade/UpgradeSequence.h"
#include "link/upgrade/UpgradeSettings.h"
#include "link/upgrade/UpgradeTransaction.h"

// What the update needs of the view's own link handling.
struct UpgradeViewHooks {
    // Closes the normal link by its connection type and resets the link's display
    // (called with the worker stopped).
    std::function<void()> closeLink;
    // Tells the user that the processor could not be reached ("unable to connect").
    std::function<void()> showConnectFailure;
};

class CFirmwareUpdate {
public:
    static constexpr int DONE_LPARAM = CUpgradeProgress::DONE_LPARAM;

    // Becomes the comm thread's firmware transaction and the parser's firmware progress.
    // Destroy it only after the comm thread has stopped.
    CFirmwareUpdate(CCommThread& comm, IHidBackend& backend, ISettingsStore& settings, UpgradeViewHooks hooks);
    CFirmwareUpdate(const CFirmwareUpdate&) = delete;
    CFirmwareUpdate& operator=(const CFirmwareUpdate&) = delete;
    ~CFirmwareUpdate();

    int LoadUpgradeSettings(const std::string& appDir) { return m_Settings.LoadUpgradeSettings(appDir); }
    int OnFirmwareFileChosen(const std::string& path, const std::string& currentDir)
    {
        return m_Settings.OnFirmwareFileChosen(path, currentDir);
    }

    // The whole Start: nothing while an update runs; 1 when the search has started.
    int StartUpgrade();
    int LoadFirmwareFile() { return m_Sequence.LoadFirmwareFile(); }
    // Stops the worker of an open link and closes it. Returns 0.
    int CloseLinkForUpgrade();
    // Enters update mode and starts the search; 1 when it runs.
    int ConnectForUpgrade();
    // Handler of WM_UPGRADE_SEARCH_END; 1 when the update runs. A stale report does
    // nothing.
    int OnSearchEnd(WPARAM_T wParam, LPARAM_T lParam);
    // Handler of WM_UPGRADE_DONE; 1 when it ended the update (lParam 179).
    int OnUpgradeDone(WPARAM_T wParam, LPARAM_T lParam);
    // Ends update mode after the worker was stopped (lost link, removal of the
    // processor): ends a search, closes the update's interface, forgets the frame code.
    void LeaveUpgradeMode();
    // Ends an update that failed (nothing calls it yet): the worker of an open link is
    // stopped and the link closed, update mode left, and "The firmware update failed"
    // told.
    void OnUpgradeFailed();

    bool IsSearching() const { return m_Search.IsRunning(); }
    // True while the frame in flight makes the processor restart (176, or the search
    // request 255): a removal of the processor is then no loss. Any thread.
    static bool IsProcessorRestarting()
    {
        const int code = g_nHeadCommandCode;
        return code == UPG_DSP_BEGIN || code == UPG_SEARCH;
    }
    // The path of the interface the update runs over (it may change when the
    // processor restarts); empty when none is open. Any thread.
    std::string GetHidPath() const { return m_Hid.GetHidPath(); }

    const CUpgradeSequence& Sequence() const { return m_Sequence; }
    const CUpgradeSettings& Settings() const { return m_Settings; }

private:
    void CloseUpgradeDevice();

    CCommThread& m_Comm;
    UpgradeViewHooks m_Hooks;
    CUpgradeSettings m_Settings;
    CUpgradeSequence m_Sequence;
    CUpgradeProgress m_Progress{m_Sequence};
    CUpgradeHid m_Hid;
    CUpgradeTransaction m_Transaction;
    CUpgradeSearch m_Search;
};
