#pragma once
// The firmware update dialog: the user picks a processor ("*.MVA") or hand-controller
// ("*.contr") file, starts its update and watches the progress, or orders the processor's
// factory reset. The dialog itself does little: Browse and Start go to the main view
// (IUpgradeHost), and while it exists it publishes its progress bar and status line
// (g_pUpgradeProgress, g_pUpgradeStatus), which the update writes from the search and
// communication threads without touching the window; the dialog shows what they stored
// on its own thread. It refuses to close while an update runs (g_bUpgradeMode), the
// search for the processor included, and it keeps handling events all the while.
//
// The interface choice (USB, Wi-Fi, COM), the COM port list, the labels, the groups, the
// status line and two buttons exist and keep their state but stay hidden, so every update
// runs over USB. User-interface thread only.

#include <array>
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "controls/ControlClock.h"
#include "controls/SkinParent.h"
#include "dialogs/ProgressSinkAdapter.h"
#include "dialogs/UpgradeHost.h"
#include "dialogs/UpgradeStatusStore.h"

class CBitButton;
class CButtonRadio;
class CGradientProgressCtrl;
class CSxGroupBox;
class CTransparentStatic;
class wxComboBox;
class wxKeyEvent;
class wxTextCtrl;

class CUpgradeDlg : public wxDialog, public ISkinParent {
public:
    // How often the dialog looks at the status text the update stored.
    static constexpr int STATUS_POLL_MS = 40;

    // Creates the dialog with its controls (hidden until shown) and publishes its bar and
    // status line; the host outlives the dialog.
    CUpgradeDlg(wxWindow* parent, IUpgradeHost& host);
    // Withdraws the bar and the status line it published.
    ~CUpgradeDlg() override;

    void PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent) override;

    // The handlers, callable by tests as the buttons call them.
    void OnStart();
    void OnBrowse();
    void OnFactoryReset();
    void OnCloseButton();
    void OnCancelButton();

    // Takes the status text the update stored last and shows it; the poll timer calls it.
    void SyncStatus();

    CGradientProgressCtrl& Progress() { return *m_pProgress; }
    CTransparentStatic& Status() { return *m_pStatus; }
    wxTextCtrl& PathEdit() { return *m_pPath; }
    wxComboBox& ComPorts() { return *m_pComPorts; }
    CBitButton& StartButton() { return *m_pStart; }
    CBitButton& BrowseButton() { return *m_pBrowse; }
    CBitButton& FactoryResetButton() { return *m_pFactoryReset; }
    int GetInterface() const { return m_nInterface; }
    int IsConnected() const { return m_bConnected; }

private:
    void CreateControls();
    void OnInitDialog();
    void SetTextsAndSkins();
    void FillComPortCombo();
    void ShowFirmwarePath();
    void ReadInterface();
    // True (after telling the user) while an update runs.
    bool RefuseWhileUpdating();
    // Ends the dialog with the code, modal or not.
    void CloseWith(int code);
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnCharHook(wxKeyEvent& event);
    const wxBitmap& Background() const;

    IUpgradeHost& m_host;

    CBitButton* m_pCancel = nullptr;
    CBitButton* m_pFactoryReset = nullptr;
    wxComboBox* m_pComPorts = nullptr;
    CBitButton* m_pCloseButton = nullptr;
    CSxGroupBox* m_pFileGroup = nullptr;
    CSxGroupBox* m_pInterfaceGroup = nullptr;
    CTransparentStatic* m_pToolLabel = nullptr;
    CTransparentStatic* m_pStatus = nullptr;
    CGradientProgressCtrl* m_pProgress = nullptr;
    CTransparentStatic* m_pFileLabel = nullptr;
    wxTextCtrl* m_pPath = nullptr;
    CBitButton* m_pStart = nullptr;
    CBitButton* m_pBrowse = nullptr;
    std::array<CButtonRadio*, 3> m_radios{};  // USB, Wi-Fi, COM

    int m_nInterface = 0;  // 0 USB, 1 Wi-Fi, 2 COM
    int m_bConnected = 0;  // the last Start's result: the search for the processor runs
    std::string m_strComName;
    std::array<wxBitmap, 2> m_backgrounds;  // Chinese, English

    std::unique_ptr<CProgressSinkAdapter> m_pProgressSink;
    CUpgradeStatusStore m_statusStore;
    std::unique_ptr<IControlTimer> m_pStatusPoll;
};
