#pragma once
// The system limiter dialog: an input-source list and, for the first six outputs, the
// limiter's threshold, attack and release, each change stored in the records at once
// (the record copies the limiter to its link group) and shown in the controls of the
// linked channels for the changed parameter only. The controls start at their minimum,
// not loaded from the records. No key ends the dialog: Enter and Esc move the focus to
// the dialog itself, which makes an edit take its typed text; its caption's close box
// ends it. User-interface thread only.

#include <array>
#include <memory>

#include <wx/dialog.h>

#include "editing/LimiterEdits.h"

class CFontStatic;
class CKTV_Data;
class CNumEdit;
class CNumSpin;
class CSxGroupBox;
class wxChoice;
class wxKeyEvent;

class CCurSYSDlg : public wxDialog {
public:
    // The window, hidden; its controls are made by SetUpDialog, which DoModal runs first.
    explicit CCurSYSDlg(wxWindow* parent);

    CKTV_Data* m_pKtvData = nullptr;  // set before SetUpDialog or DoModal

    // The controls made and set up, once the members above are set.
    void SetUpDialog();
    // Sets the dialog up when it is not yet and runs it modally.
    int DoModal();

    // The handlers, callable by tests as the controls call them.
    void OnThresholdChanged(int ch);
    void OnAttackChanged(int ch);
    void OnReleaseChanged(int ch);
    void OnSourceSelChange();

    CNumEdit& ThresholdEdit(int ch) { return *m_thresholdEdits[std::size_t(ch)]; }
    CNumSpin& ThresholdSpin(int ch) { return *m_thresholdSpins[std::size_t(ch)]; }
    CNumEdit& AttackEdit(int ch) { return *m_attackEdits[std::size_t(ch)]; }
    CNumSpin& AttackSpin(int ch) { return *m_attackSpins[std::size_t(ch)]; }
    wxChoice& ReleaseList(int ch) { return *m_releaseLists[std::size_t(ch)]; }
    wxChoice& SourceList() { return *m_pSource; }

private:
    void CreateControls();
    bool m_bSetUp = false;
    void ApplyLanguage();
    void SetUpLimiterControls();
    void ShowLinkedThreshold(int ch);
    void ShowLinkedAttack(int ch);
    void ShowLinkedRelease(int ch);
    void OnCharHook(wxKeyEvent& event);

    std::unique_ptr<CLimiterEdits> m_pEdits;
    CFontStatic* m_pSourceLabel = nullptr;
    wxChoice* m_pSource = nullptr;
    std::array<CSxGroupBox*, 6> m_frames{};
    std::array<CFontStatic*, 6> m_labels{};
    std::array<CNumEdit*, 6> m_thresholdEdits{};
    std::array<CNumSpin*, 6> m_thresholdSpins{};
    std::array<CNumEdit*, 6> m_attackEdits{};
    std::array<CNumSpin*, 6> m_attackSpins{};
    std::array<wxChoice*, 6> m_releaseLists{};
};
