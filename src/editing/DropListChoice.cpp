/*
 * Binds a handler to one list's selection events and skips those it refuses, so wxWidgets goes on
 * looking for another handler.
 */
#include "editing/DropListChoice.h"

#include <wx/window.h>

#include "controls/ControlEvents.h"

void BindDropListChoice(wxWindow& owner, int listId, std::function<bool(int notifyId)> handler)
{
    owner.Bind(
        EVT_COMBOBTN_SELCHANGE,
        [handler = std::move(handler)](CControlEvent& event) {
            if (!handler(int(event.GetWParam())))
                event.Skip();
        },
        listId);
}
