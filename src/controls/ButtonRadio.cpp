#include "controls/ButtonRadio.h"

CButtonRadio::CButtonRadio(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxRadioButton(parent, id, label, pos, size, style)
{
    // The toolkit draws a radio button straight onto its parent (it has no window of its
    // own), so the parent's picture shows wherever the button paints nothing.
    SetForegroundColour(m_textColour);
}

void CButtonRadio::SetTextColor(const wxColour& colour)
{
    m_textColour = colour;
    SetForegroundColour(colour);
}
