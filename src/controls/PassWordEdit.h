#pragma once
// A text field that takes only backspace, digits and Latin letters. User-interface thread.

#include <wx/textctrl.h>

class CPassWordEdit : public wxTextCtrl {
public:
    CPassWordEdit(wxWindow* parent, wxWindowID id, const wxString& text = wxString(),
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

private:
    void OnChar(wxKeyEvent& event);
};
