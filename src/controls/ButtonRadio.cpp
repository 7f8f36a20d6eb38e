#include "controls/ButtonRadio.h"

CButtonRadio::CButtonRadio(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxRadioButton(parent, id, label, pos, size, style)
{
    // The toolkit draws a radio button straight onto its parent (it has no window of its
    // own), so the parent's picture shows wherever the button paints nothing.
    SetForegroundColour(m_textColour);
    // The toolkit's radio needs room for its circle and the padding around it, which a
    // template rectangle of a Windows radio button's height does not always give (the
    // toolkit then warns at every measure). Such a button takes the toolkit's height,
    // centred on the template's rectangle, so that its text stays where the template puts it.
    const int needed = GetBestSize().y;
    if (size.y > 0 && size.y < needed)
        SetSize(pos.x, pos.y - (needed - size.y) / 2, size.x, needed);
}

void CButtonRadio::SetTextColor(const wxColour& colour)
{
    m_textColour = colour;
    SetForegroundColour(colour);
}
