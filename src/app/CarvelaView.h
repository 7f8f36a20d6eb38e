#pragma once
// The one main view: the window the whole parameter screen lives on, and the window the
// device link reports to. For now it is the form's empty background with the link
// behind it: it connects at start-up, follows plugging and unplugging, and handles the
// device's messages; the form's controls come with their own work.

#include <memory>
#include <string>

#include <wx/panel.h>

#include "app/LinkControl.h"
#include "app/MsgBox.h"
#include "app/ViewLink.h"
#include "dialogs/UpgradeHost.h"
#include "link/LinkScreen.h"
#include "link/Notifier.h"

class CCarvelaDoc;
class CDeviceMessageEvent;
class CKTV_Data;
class ILinkPlatform;

class CCarvelaView : public wxPanel, public INotifier, public ILinkScreen, public IUpgradeHost {
public:
    // The document outlives the view, and so does the platform its link runs on.
    CCarvelaView(wxWindow* parent, CCarvelaDoc& document, ILinkPlatform& platform);
    ~CCarvelaView() override;

    CCarvelaDoc* GetDocument() const { return m_pDocument; }

    // Runs once, right after the view's window exists: binds the view to the document's
    // parameter model, prepares the link and queues the first connection attempt, which
    // runs once start-up has returned and the window is on screen.
    void OnInitialUpdate();

    int StopCommThread(int bClose);
    int ReleaseDeviceClaim();
    // Puts another implementation in place of the link's own for the two calls above.
    void SetLinkControl(std::unique_ptr<ILinkControl> link);

    // The form's close button: stops the link and gives up the device claim itself, so
    // that the view's destruction has nothing left to do, then closes the main window.
    void OnCloseButton();

    // Queues a device message to the view; any thread.
    void Post(unsigned message, WPARAM_T wParam, LPARAM_T lParam) override;

    // ---- the screen as the link sees it ----
    // The form has no controls, no progress bar and no file dialog yet: there is nothing
    // to refresh or reset, no link-mode button is on, and no all-presets file is chosen.
    void ShowProgress(int bOverProgramDlg) override;
    void HideProgress() override;
    IProgressSink* FormProgress() override { return nullptr; }
    void RefreshAllControls() override {}
    void ResetLinkDisplay() override {}
    int IsLinkModeButtonOn(int /*id*/) override { return 0; }
    int ChooseAllPresetsFile() override { return 0; }

    // ---- the processor's own changes of the master section ----
    void OnDeviceInputSource(WPARAM_T source, LPARAM_T lParam);
    void OnDeviceMasterVolume(WPARAM_T volume, LPARAM_T lParam);
    void OnDeviceMasterMute(WPARAM_T state, LPARAM_T lParam);

    // ---- the firmware update ----
    // The firmware update dialog, modal; afterwards the update's published bar and status
    // line are withdrawn and update mode is off. (The settings popup opens it.)
    void OpenUpgradeDialog();
    int ChooseFirmwareFile() override;
    int StartUpgrade() override { return m_Link.Firmware().StartUpgrade(); }
    int IsDeviceOpen() override { return m_Link.Session().IsDeviceOpen(); }
    void SendFactoryReset() override;

    CViewLink& GetLink() { return m_Link; }
    CMsgBox& GetMsgBox() { return m_MsgBox; }

    int m_bClosing = 0;               // the close button has already stopped the link and released the claim
    CKTV_Data* m_pKtvData = nullptr;  // the document's parameter model
    std::string m_szAppDir;           // the folder that was current when the view started

private:
    void OnDeviceMessage(CDeviceMessageEvent& event);

    CCarvelaDoc* m_pDocument;
    CMsgBox m_MsgBox;
    CViewLink m_Link;
    ILinkControl* m_pLinkControl = &m_Link;
    std::unique_ptr<ILinkControl> m_pLinkControlInPlace;  // set by SetLinkControl
    int m_bProgressOverProgramDlg = 0;                    // which window the last ShowProgress locked
};

// The one main view while it exists, else null.
extern CCarvelaView* g_pMainView;
