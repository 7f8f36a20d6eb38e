#pragma once
// The transfer-progress popup: a small borderless window with a bitmap progress bar that
// stands over the main window while a batch of device requests runs, and locks the
// window the user was working in until the batch ends. Exactly one exists: the main view
// creates it hidden at start-up and deletes it when it goes.
//
// The link moves the bar from its communication thread through the bar's position store
// (ProgressSink(), published as g_pDisplayProgress), never through the window; the bar
// takes the stored position on its own timer and repaints on the user-interface thread.
// Everything else is for the user-interface thread only.

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dialog.h>
#include <wx/weakref.h>

#include "dialogs/ProgressSinkAdapter.h"

class CMyProgressCtrl;
class CSkinPanel;
class wxCloseEvent;
class wxKeyEvent;

class CDisplayDlg : public wxDialog {
public:
    // Creates the popup, hidden, owned by parent's main window and centred over it; parent
    // (the main view) is the window a lock not meant for the program dialog disables.
    explicit CDisplayDlg(wxWindow* parent);
    // Withdraws g_pDisplayDlg and g_pDisplayProgress where they still name this popup, so
    // that however it goes, nothing is left pointing at it.
    ~CDisplayDlg() override;

    // Locks the open program dialog (bOverProgramDlg nonzero; nothing when none is open)
    // or the parent, and shows the popup.
    void ShowProgress(int bOverProgramDlg);
    // Unlocks every window a ShowProgress has locked since the last HideProgress and
    // hides the popup.
    void HideProgress();

    // The bar, for its range and position on the user-interface thread.
    CMyProgressCtrl& Progress() { return *m_pProgress; }
    // The bar's position store as the link writes it, from any thread.
    IProgressSink& ProgressSink() { return *m_pProgressSink; }
    // Which window the last ShowProgress was asked to lock: nonzero the program dialog.
    int IsOverProgramDlg() const { return m_bOverProgramDlg; }

private:
    void OnInitDialog();
    void Lock(wxWindow* window);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxWindow* m_pParent;
    CSkinPanel* m_pGround = nullptr;  // the popup's ground, under the bar
    CMyProgressCtrl* m_pProgress = nullptr;
    wxBrush m_brBack;
    int m_bOverProgramDlg = 0;
    wxBitmap m_bmBack;
    std::unique_ptr<CProgressSinkAdapter> m_pProgressSink;  // over the bar's store
    // The windows locked since the last HideProgress; a window destroyed meanwhile drops out.
    std::vector<wxWeakRef<wxWindow>> m_locked;
};

// The one popup while the main view exists, else null.
extern CDisplayDlg* g_pDisplayDlg;
// The program dialog while it is open, else null: a lock over the program dialog locks
// this window.
extern wxWindow* g_pProgramDlg;
