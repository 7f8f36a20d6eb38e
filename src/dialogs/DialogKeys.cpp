/*
 * Swallows Enter, Escape and Tab by not skipping them; plain SetFocus could pass the focus to a
 * child.
 */
#include "dialogs/DialogKeys.h"

#include <wx/dialog.h>
#include <wx/event.h>

void KeepDialogKeysAway(wxDialog& dialog, wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_ESCAPE: dialog.SetFocusIgnoringChildren(); return;
    case WXK_TAB: return;
    default: event.Skip();
    }
}
