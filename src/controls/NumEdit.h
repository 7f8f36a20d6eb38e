#pragma once
// The edit box of every numeric parameter: one integer step (the device value code)
// within a range, shown in user units by its value kind. It commits typed text when it
// is left (focus loss, Tab) or on Enter, limited by its kind, and then tells its parent
// with EVT_NEN_CHANGED, sent (the parent's handler runs before the edit goes on); a
// press of the left button tells the parent as well, before the edit takes the focus.
// Text that gives no number restores the previous value and tells nothing. Chinese
// (double-byte) characters cannot be typed. Normal look: white text on the colour of
// the parent's picture under the edit (a native entry cannot be transparent, so it takes
// that colour); focus look: black on light blue. User-interface thread only.

#include <string>

#include <wx/textctrl.h>

#include "controls/FocusLook.h"
#include "controls/logic/NumEditState.h"

class CNumEdit : public wxTextCtrl, public IFocusLook {
public:
    CNumEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);

    // Shows the current step in the kind's format (kind 6 and unknown kinds leave the
    // text); always true.
    virtual bool UpdateText();
    // Takes step when min <= step <= max and shows it; otherwise nothing at all.
    void SetValue(int step);
    using wxTextCtrl::SetValue;
    // The value, after reading typed text quietly (which clears the typed flag).
    int GetValue();
    using wxTextCtrl::GetValue;
    // Both bounds; the value becomes min, the text stays until the next redisplay.
    void SetRange(int min, int max);
    void SetScale(double scale) { m_state.SetScale(scale); }
    void SetOffset(double offset) { m_state.SetOffset(offset); }
    // Scale and offset do not redisplay, so owners set them first and the kind last.
    void SetKind(int kind, const wxString& unit = wxString());
    int GetKind() const { return m_state.Kind(); }
    int GetModified() const { return m_state.IsTyped() ? 1 : 0; }
    void SetModified(int typed) { m_state.SetTyped(typed != 0); }
    void SetTemperature(int code);
    void SetFocusLook(bool on) override;
    bool HasFocusLook() const { return m_bFocusLook; }
    // Off: the edit keeps the toolkit's own colours, focused or not.
    void EnableColouring(bool on);
    // The slider whose focus look follows the edit's focus; borrowed.
    void SetBuddySlider(IFocusLook* slider) { m_pBuddySlider = slider; }

    // For the spin beside the edit.
    NumEditState& State() { return m_state; }
    std::string TextUtf8() const;

private:
    void OnChar(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    void OnEnter(wxCommandEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void Commit();
    void ShowText(const std::string& text);
    void ApplyColours();

    NumEditState m_state;
    IFocusLook* m_pBuddySlider = nullptr;
    bool m_bFocusLook = false;
    bool m_bColouring = true;
};
