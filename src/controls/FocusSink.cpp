#include "controls/FocusSink.h"

#include <algorithm>
#include <vector>

CFocusSink::CFocusSink(wxWindow& owner) : CSkinControl(&owner, wxID_ANY, wxPoint(0, 0), wxSize(1, 1), 0, true)
{
    const wxWindowList& siblings = owner.GetChildren();
    if (!siblings.empty() && siblings.front() != this)
        MoveBeforeInTabOrder(siblings.front());
    Bind(wxEVT_KEY_DOWN, &CFocusSink::OnKeyDown, this);
}

void CFocusSink::TakeFocus()
{
    if (!HasFocus())
        SetFocus();
}

void CFocusSink::TabFrom(const wxWindow& from, bool forward)
{
    const wxWindowList& list = GetParent()->GetChildren();
    const std::vector<wxWindow*> children(list.begin(), list.end());
    const auto at = std::find(children.begin(), children.end(), &from);
    // From the window itself (or a window of none of its children) to the first or last stop.
    const std::size_t count = children.size();
    std::size_t index = at == children.end() ? (forward ? count - 1 : 0) : std::size_t(at - children.begin());
    for (std::size_t step = 1; step <= count; ++step) {
        wxWindow* next = children[(index + (forward ? step : count - step)) % count];
        if (next != this && next->CanAcceptFocusFromKeyboard()) {
            next->SetFocusFromKbd();
            return;
        }
    }
}

// Tab goes on from the window itself to its first (Shift: its last) tab stop; no other key
// does anything here.
void CFocusSink::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_TAB)
        TabFrom(*this, !event.ShiftDown());
}
