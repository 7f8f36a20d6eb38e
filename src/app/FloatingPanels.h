#pragma once
// The main view's floating panel and the dialogs its hidden buttons run: the mixer panel,
// made at most once, at its opener's place, and destroyed by the view when it reports
// that it was closed (also when it closed itself); the system limiter dialog and the delay
// manager, each run modally. User-interface thread only.

#include <wx/gdicmn.h>
#include <wx/weakref.h>

class CCarvelaView;
class CLimiterDlg;

class CFloatingPanels {
public:
    // Where the mixer opens from button 3418: this far right of and below the bottom-left
    // corner of the first select button.
    static constexpr int MIXER_OFFSET_X = 250;
    static constexpr int MIXER_OFFSET_Y = 100;
    // From the hidden button 8806: just below its bottom-left corner.
    static constexpr int MIXER2_OFFSET_Y = 2;

    explicit CFloatingPanels(CCarvelaView& view) : m_View(view) {}
    CFloatingPanels(const CFloatingPanels&) = delete;
    CFloatingPanels& operator=(const CFloatingPanels&) = delete;

    void OnMixerButton();   // 3418
    void ShowMixerPanel();  // hidden 8806
    void OnMixerClosed();
    // The open panel's cells from the records; nothing when none is open.
    void ReloadMixerPanel();
    CLimiterDlg* MixerPanel() const { return m_pMixerDlg.get(); }

    void OnSystemButton();        // hidden 8802
    void OnDelayManagerButton();  // hidden 2246

private:
    void OpenMixer(const wxPoint& topLeft);

    CCarvelaView& m_View;
    // The panel is a window of the view's; the reference clears itself if the panel goes
    // another way (the view's own destruction).
    wxWeakRef<CLimiterDlg> m_pMixerDlg;
};
