#pragma once
// The delay manager: the six speaker delays stored for the current listening position,
// the choice of the four positions, the delay unit, and the listening-position mode
// files. An edit changes that output's delay at once through the view; choosing a
// position makes it current through the view and shows its stored delays, which the
// dialog itself never writes. The unit goes through the view's one unit setter, so the
// form follows. No key ends the dialog: Enter and Esc move the focus to the dialog
// itself, which makes an edit take its typed text. User-interface thread only.

#include <array>

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "controls/SkinParent.h"

class CFocusSink;
class CNumEdit;
class CNumSpin;
class CXPButton;
class IViewHost;
class wxKeyEvent;

class CDelayDlg : public wxDialog, public ISkinParent {
public:
    // The window, hidden; its controls are made by SetUpDialog, which DoModal runs first.
    explicit CDelayDlg(wxWindow* parent);

    IViewHost* m_pView = nullptr;  // set before SetUpDialog or DoModal

    // The controls made and set up, once the members above are set.
    void SetUpDialog();
    // Sets the dialog up when it is not yet and runs it modally.
    int DoModal();

    void PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent) override;

    // The handlers, callable by tests as the controls call them.
    void OnDelayChanged(int ch);
    void OnSeatButton(int n);
    void OnUnitButton();
    void OnLoadModeButton();
    void OnSaveModeButton();
    // Shows the current position's stored delays.
    void ShowSeat();

    CNumEdit& Edit(int ch) { return *m_edits[std::size_t(ch)]; }
    CNumSpin& Spin(int ch) { return *m_spins[std::size_t(ch)]; }
    CXPButton& SeatButton(int n) { return *m_seats[std::size_t(n)]; }
    CXPButton& UnitButton() { return *m_pUnit; }
    int GetSeat() const { return m_nSeat; }

private:
    void CreateControls();
    bool m_bSetUp = false;
    void SetUpControls();
    void ShowUnitButton();
    void OnButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnPaint(wxPaintEvent& event);
    void EndWith(int code);
    const wxBitmap& Background() const;

    std::array<CXPButton*, 4> m_seats{};
    CXPButton* m_pLoad = nullptr;
    CXPButton* m_pSave = nullptr;
    CXPButton* m_pOk = nullptr;
    CXPButton* m_pCancel = nullptr;
    CXPButton* m_pUnit = nullptr;
    CFocusSink* m_pFocusSink = nullptr;  // the dialog's own focus
    std::array<CNumEdit*, 6> m_edits{};
    std::array<CNumSpin*, 6> m_spins{};
    wxBitmap m_bmpBackEn;
    wxBitmap m_bmpBackCn;
    int m_nSeat = 0;
    CXPButton* m_pShownSeat = nullptr;
};
