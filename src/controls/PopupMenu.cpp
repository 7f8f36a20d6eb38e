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
        // The toolkit's menu items take ids below 32768, and the program's commands run past
        // that (the role commands from 32793): each item gets its place in the table + 1 as
        // its id in the menu, and the choice is given back as the item's own id.
        wxMenu menu;
        for (std::size_t k = 0; k < items.size(); ++k)
            Append(menu, int(k) + 1, items[k]);
        int chosen = 0;
        // The menu's own handler sees the choice first and keeps it from the owner, so that
        // TrackPopupMenu delivers it once, after the menu has gone.
        menu.Bind(wxEVT_MENU, [&chosen, &items](wxCommandEvent& event) {
            const int place = event.GetId() - 1;
            if (place >= 0 && std::size_t(place) < items.size())
                chosen = items[std::size_t(place)].id;
        });
        AssertNoCommLockHeld();
        owner.PopupMenu(&menu, owner.ScreenToClient(screenPoint));
        return chosen;
    }

private:
    static void Append(wxMenu& menu, int menuId, const PopupMenuItem& item)
    {
        if (item.id == 0) {
            menu.AppendSeparator();
            return;
        }
        const wxString text = wxString::FromUTF8(item.text);
        wxMenuItem* added = item.checked ? menu.AppendCheckItem(menuId, text) : menu.Append(menuId, text);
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
