#include "controls/SN_Edit.h"

CSN_Edit::CSN_Edit(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos, const wxSize& size,
                   long style)
    : wxTextCtrl(parent, id, text, pos, size, style)
{
    // Key-down reaches the focused field before the dialog's navigation and accelerators.
    Bind(wxEVT_KEY_DOWN, &CSN_Edit::OnKeyDown, this);
}

bool CSN_Edit::HandleShortcut(const wxKeyEvent& event)
{
    if (!HasFocus() || event.GetModifiers() != wxMOD_CONTROL)
        return false;
    switch (event.GetKeyCode()) {
    case 'A': SelectAll(); return true;
    case 'C':
        // A partial selection still copies the whole text.
        SelectAll();
        Copy();
        return true;
    case 'V': Paste(); return true;
    default: return false;
    }
}

void CSN_Edit::OnKeyDown(wxKeyEvent& event)
{
    if (!HandleShortcut(event))
        event.Skip();
}
