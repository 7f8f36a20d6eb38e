#pragma once
// A text field that handles Ctrl+A (select all), Ctrl+C (copy the whole text) and Ctrl+V
// (paste) itself, before its dialog sees the keys, while it has the focus.
// User-interface thread only.

#include <wx/textctrl.h>

class CSN_Edit : public wxTextCtrl {
public:
    CSN_Edit(wxWindow* parent, wxWindowID id, const wxString& text = wxString(), const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = 0);

    // Handles one shortcut key; true when it was one (exposed for the key hook and tests).
    bool HandleShortcut(const wxKeyEvent& event);

private:
    void OnKeyDown(wxKeyEvent& event);
};
