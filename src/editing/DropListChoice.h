#pragma once
// The form's drop lists post their choices to their owner with the list's own id and the
// notify id they were made with. An editing class binds its lists through this: a choice
// whose notify id the handler does not know goes on to the owner's other handlers.
// User-interface thread only.

#include <functional>

class wxWindow;

// handler(notifyId) returns false for a notify id that is not its own.
void BindDropListChoice(wxWindow& owner, int listId, std::function<bool(int notifyId)> handler);
