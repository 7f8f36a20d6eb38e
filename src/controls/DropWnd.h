#pragma once
// The popup of a drop-down button: a borderless window above everything, owned by the
// button, holding the list of rows. It is created closed and keeps its rows while
// closed; it opens at a rectangle the button's rules chose, and closes on a choice, on a
// second press on the button, or when the user works elsewhere (a click outside it, the
// program losing the focus). User-interface thread only.

#include <wx/popupwin.h>

#include "controls/DropListOwner.h"

class CDropListBox;

class CDropWnd : public wxPopupTransientWindow {
public:
    explicit CDropWnd(wxWindow* button, IDropListOwner& owner);

    CDropListBox& List() { return *m_pList; }
    bool IsOpen() const { return m_bShown; }

    // Shows the popup at rect (screen coordinates), the list filling it.
    void ShowAt(const wxRect& rect);
    // Closes the popup without a choice and tells the owner.
    void CloseWithoutChoice();

    // The list's selection changed by a click (pointer over the list) or a key.
    void OnListSelChange();

private:
    void OnDismiss() override;
    void Close();

    IDropListOwner& m_owner;
    CDropListBox* m_pList;
    bool m_bShown = false;
};
