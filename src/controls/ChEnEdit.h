#pragma once
// A text field for mixed Chinese and English text kept in a double-byte code page: every
// double-byte (Chinese) character starts on an even byte, a space being put before it
// where needed, both as it is typed and when the field is left; or, with double-byte
// input off, Chinese cannot be entered at all. User-interface thread only.

#include <wx/textctrl.h>

class CChEnEdit : public wxTextCtrl {
public:
    CChEnEdit(wxWindow* parent, wxWindowID id, const wxString& text = wxString(),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    void EnableDoubleByte(bool on) { m_bDoubleByte = on; }

private:
    void OnChar(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    bool m_bDoubleByte = true;
    bool m_bFiltering = false;  // the edit is changing its own text
};
