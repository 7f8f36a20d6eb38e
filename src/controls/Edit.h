#pragma once
// A text box of the kind the form keeps hidden and no code shows (the preset name): its
// text, kept as the toolkit's entry keeps it, without the platform's own entry, whose first
// one costs the toolkit milliseconds to make. Setting the text posts nothing.
// User-interface thread only.

#include <wx/string.h>

#include "controls/SkinControl.h"

class CEdit : public CSkinControl {
public:
    CEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
          const wxSize& size = wxDefaultSize);

    wxString GetValue() const { return m_text; }
    void ChangeValue(const wxString& text);

    // The text over the parent's picture, should the box ever show.
    void Render(wxDC& dc) override;

private:
    wxString m_text;
};
