#pragma once
// The popup menus of the screens, behind one seam: a menu built from a table of items
// whose texts the caller gives in the display language, tracked at a screen point, its
// choice delivered to the owner as a menu command. The program's own is the toolkit's
// popup menu; tests put a recorder in place (tests/support), so no menu needs a hand.
// User-interface thread only; tracking runs a modal loop, so g_csComm may not be held.

#include <string>
#include <vector>

#include <wx/gdicmn.h>

class wxWindow;

struct PopupMenuItem {
    int id = 0;  // 0: a separator
    std::string text;
    bool grayed = false;
    bool checked = false;
};

class PopupMenus {
public:
    virtual ~PopupMenus() = default;
    // Shows the items with the menu's left edge at the screen point until the user has
    // chosen one or left the menu; the chosen item's id, 0 for none. Delivers nothing.
    virtual int Track(wxWindow& owner, const std::vector<PopupMenuItem>& items, wxPoint screenPoint) = 0;
};

// The menus the program shows: the toolkit's unless a test put others in place.
PopupMenus& ThePopupMenus();
// Puts menus in place; null restores the toolkit's. They must outlive their use.
void SetPopupMenus(PopupMenus* menus);

// Tracks the items through ThePopupMenus() and sends the chosen id to owner as a wxEVT_MENU
// command, handled before this returns. The id, 0 when none was chosen (nothing is sent).
int TrackPopupMenu(wxWindow& owner, const std::vector<PopupMenuItem>& items, wxPoint screenPoint);
