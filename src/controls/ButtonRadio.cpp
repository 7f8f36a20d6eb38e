#include "controls/ButtonRadio.h"

CButtonRadio::CButtonRadio(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxRadioButton(parent, id, label, pos, size, style)
{
    // The toolkit draws a radio button straight onto its parent (it has no window of its
    // own), so the parent's picture shows wherever the button paints nothing.
    SetForegroundColour(m_textColour);
    GiveRadioItsHeight(*this);
}

void GiveRadioItsHeight(wxRadioButton& radio)
{
    const wxRect given = radio.GetRect();
    const int needed = radio.GetBestSize().y;
    if (given.height > 0 && given.height < needed)
        radio.SetSize(given.x, given.y - (needed - given.height) / 2, given.width, needed);
}

void CButtonRadio::SetTextColor(const wxColour& colour)
{
    m_textColour = colour;
    SetForegroundColour(colour);
}
