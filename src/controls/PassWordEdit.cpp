#include "controls/PassWordEdit.h"

#include "controls/logic/TextFilters.h"

CPassWordEdit::CPassWordEdit(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxTextCtrl(parent, id, text, pos, size, style)
{
    Bind(wxEVT_CHAR, &CPassWordEdit::OnChar, this);
}

void CPassWordEdit::OnChar(wxKeyEvent& event)
{
    const wxChar c = event.GetUnicodeKey();
    // Keys that type nothing (arrows, Delete, Tab, Enter) keep their usual meaning; every
    // character typed must be a digit or a letter.
    if (c != WXK_NONE && c >= ' ' && !PasswordAcceptsChar(char32_t(c)))
        return;
    event.Skip();
}
