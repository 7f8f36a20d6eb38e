#pragma once
// The edit box of every numeric parameter: one integer step (the device value code)
// within a range, shown in user units by its value kind. It commits typed text when it
// is left (focus loss, Tab) or on Enter, limited by its kind, and then tells its parent
// with EVT_NEN_CHANGED, sent (the parent's handler runs before the edit goes on); a
// press of the left button tells the parent as well, before the edit takes the focus.
// Text that gives no number restores the previous value and tells nothing. Chinese
// (double-byte) characters cannot be typed. Normal look: white text over the parent's
// picture; focus look: black on light blue. The text stands at the left, or centred when
// the edit has the style wxTE_CENTRE; it takes the edit's font.
//
// A screen holds well over a hundred of these, and a native text entry costs the toolkit
// far more to make, show and paint than a drawn control. So the edit draws itself, and
// the native entry that takes the typing is made when the edit is first focused (or its
// entry first asked for), lies over the whole edit, and shows only while the edit holds
// the focus. To the rest of the program the entry is part of the edit: the focus in it is
// the edit's (HasFocus, FindFocus, GetMainWindowOfCompositeControl), and its keys, clicks
// and text events reach the edit's handlers. User-interface thread only.

#include <string>

#include <wx/textctrl.h>

#include "controls/FocusLook.h"
#include "controls/SkinControl.h"
#include "controls/TextCache.h"
#include "controls/logic/NumEditState.h"

class CNumEdit : public CSkinControl, public IFocusLook {
public:
    CNumEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);

    // Shows the current step in the kind's format (kind 6 and unknown kinds leave the
    // text); always true.
    virtual bool UpdateText();
    // Takes step when min <= step <= max and shows it; otherwise nothing at all.
    void SetValue(int step);
    // The value, after reading typed text quietly (which clears the typed flag).
    int GetValue();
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

    // The text shown, or being typed.
    wxString Text() const;
    std::string TextUtf8() const;
    // Shows text as it is, which is no typing: no text event, the typed flag stays.
    void ChangeValue(const wxString& text);
    // At most this many characters can be typed (0: no limit).
    void SetMaxLength(unsigned long length);
    // The native entry that takes the typing, made on first use.
    wxTextCtrl& Entry();

    // The focus goes to the entry, which shows for as long as it holds it.
    void SetFocus() override;
    void Render(wxDC& dc) override;

    // For the spin beside the edit.
    NumEditState& State() { return m_state; }

private:
    void BindEntry(wxTextCtrl& entry);
    void ForwardKey(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    void OnEnter(wxCommandEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void Commit();
    void ShowText(const std::string& text);
    void ApplyEntryColours();
    void HideEntryUnlessFocused();

    NumEditState m_state;
    wxString m_text;                 // the text while there is no entry
    wxTextCtrl* m_pEntry = nullptr;  // a child; the toolkit deletes it with the edit
    unsigned long m_nMaxLength = 0;
    IFocusLook* m_pBuddySlider = nullptr;
    bool m_bFocusLook = false;
    bool m_bColouring = true;
    CTextCache m_textPicture;
};
