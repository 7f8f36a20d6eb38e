#pragma once
// What the link's connect, close and batch operations need of the main view's screen.
// The view implements it over its windows; every call comes on the user-interface
// thread. Only ChooseAllPresetsFile may run a modal loop, and it is never called with
// g_csComm held; the others may be.

#include <functional>
#include <string>

#include "link/ProgressSink.h"

// Shows a message to the user and returns when it has been closed (the view's message
// window). Never called with g_csComm held.
using LinkMessageFunction = std::function<void(const std::string& text)>;

class ILinkScreen {
public:
    // The link modes whose buttons' states decide which channel closes a link-mode transfer.
    static constexpr int LINK_MODE_PAIR = 0;
    static constexpr int LINK_MODE_34 = 1;
    static constexpr int LINK_MODE_56 = 2;
    static constexpr int LINK_MODE_ALL = 3;

    virtual ~ILinkScreen() = default;

    // The transfer-progress popup: ShowProgress disables the open program dialog
    // (bOverProgramDlg 1) or the main view (0) and shows the popup; HideProgress enables
    // that window again and hides the popup. The popup's bar is g_pDisplayProgress.
    virtual void ShowProgress(int bOverProgramDlg) = 0;
    virtual void HideProgress() = 0;
    // The main form's own progress bar, or null when there is none.
    virtual IProgressSink* FormProgress() = 0;
    // Every control of the form (and the open mixer panel) reloaded from the model after
    // the live settings have been unpacked. Calls no record setter.
    virtual void RefreshAllControls() = 0;
    // The link has closed: the preset-name edit emptied, the preset label showing the
    // model name, the level meter at level 0.
    virtual void ResetLinkDisplay() = 0;
    // 1 when the button of link mode `mode` (LINK_MODE_...) is on.
    virtual int IsLinkModeButtonOn(int mode) = 0;
    // Asks for the all-presets file that a read-back of presets 1..6 is written to
    // (ChooseAllPresetsFile with ".sxba"); 0 when the user cancelled.
    virtual int ChooseAllPresetsFile() = 0;
};
