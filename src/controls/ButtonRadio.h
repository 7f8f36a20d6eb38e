#pragma once
// A standard radio button for skinned dialogs: it keeps the toolkit's own drawing, with
// no background of its own, so the dialog's picture shows behind its circle and text, and
// its text in a chosen colour (black unless set). User-interface thread only.

#include <wx/radiobut.h>

// The toolkit's radio needs room for its circle and the padding around it, which a template
// rectangle of a Windows radio button's height does not always give (the toolkit then warns
// at every measure). Such a button takes the toolkit's height, centred on the rectangle it
// was given, so that its text stays where the template puts it.
void GiveRadioItsHeight(wxRadioButton& radio);

class CButtonRadio : public wxRadioButton {
public:
    CButtonRadio(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0);

    // Takes effect when the button next paints.
    void SetTextColor(const wxColour& colour);
    wxColour GetTextColor() const { return m_textColour; }

private:
    wxColour m_textColour{0, 0, 0};
};
