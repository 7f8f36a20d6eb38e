#include "controls/PopupMenu.h"

#include <wx/event.h>
#include <wx/menu.h>
#include <wx/window.h>

#include "model/SharedDefine.h"

namespace {

class CToolkitPopupMenus : public PopupMenus {
public:
    int Track(wxWindow& owner, const std::vector<PopupMenuItem>& items, wxPoint screenPoint) override
    {
        wxMenu menu;
        for (const PopupMenuItem& item : items)
            Append(menu, item);
        // The menu's own handler sees the choice first and keeps it from the owner, so that
        // TrackPopupMenu delivers it once, after the menu has gone.
        int chosen = 0;
        menu.Bind(wxEVT_MENU, [&chosen](wxCommandEvent& event) { chosen = event.GetId(); });
        AssertNoCommLockHeld();
        owner.PopupMenu(&menu, owner.ScreenToClient(screenPoint));
        return chosen;
    }

private:
    static void Append(wxMenu& menu, const PopupMenuItem& item)
    {
        if (item.id == 0) {
            menu.AppendSeparator();
            return;
        }
        const wxString text = wxString::FromUTF8(item.text);
        wxMenuItem* added = item.checked ? menu.AppendCheckItem(item.id, text) : menu.Append(item.id, text);
        if (item.checked)
            added->Check(true);
        added->Enable(!item.grayed);
    }
};

PopupMenus* g_pPopupMenus = nullptr;

}  // namespace

PopupMenus& ThePopupMenus()
{
    static CToolkitPopupMenus toolkit;
    return g_pPopupMenus ? *g_pPopupMenus : toolkit;
}

void SetPopupMenus(PopupMenus* menus)
{
    g_pPopupMenus = menus;
}

int TrackPopupMenu(wxWindow& owner, const std::vector<PopupMenuItem>& items, wxPoint screenPoint)
{
    const int chosen = ThePopupMenus().Track(owner, items, screenPoint);
    if (chosen == 0)
        return 0;
    wxCommandEvent command(wxEVT_MENU, chosen);
    command.SetEventObject(&owner);
    owner.ProcessWindowEvent(command);
    return chosen;
}
