/*
 * Carries control notifications to a window by two routes. The send functions build an event on
 * the stack and process it at once, returning whether it was handled; the post functions queue a
 * heap copy for the event loop. The parent variants look up the parent and then use the window
 * variants.
 */
#include "controls/ControlEvents.h"

wxDEFINE_EVENT(EVT_NEN_CHANGED, CControlEvent);
wxDEFINE_EVENT(EVT_STATIC_CLICKED, CControlEvent);
wxDEFINE_EVENT(EVT_SLIDER_MOVING, CControlEvent);
wxDEFINE_EVENT(EVT_SLIDER_MOVED, CControlEvent);
wxDEFINE_EVENT(EVT_SLIDER_FOCUS, CControlEvent);
wxDEFINE_EVENT(EVT_XPBUTTON_REPEAT, CControlEvent);
wxDEFINE_EVENT(EVT_COMBOBTN_SELCHANGE, CControlEvent);
wxDEFINE_EVENT(EVT_SOURCE_SLOT_MENU, CControlEvent);

CControlEvent::CControlEvent(wxEventType type, int id, long wParam, long lParam)
    : wxEvent(id, type),
      m_wParam(wParam),
      m_lParam(lParam)
{
}

namespace {

CControlEvent MakeEvent(const wxWindow& sender, wxEventType type, long wParam, long lParam)
{
    CControlEvent event(type, sender.GetId(), wParam, lParam);
    // SetEventObject wants a non-const pointer, hence the cast; the sender is alive throughout a
    // synchronous send.
    event.SetEventObject(const_cast<wxWindow*>(&sender));
    return event;
}

}  // namespace

bool SendToWindow(wxWindow& target, const wxWindow& sender, wxEventType type, long wParam, long lParam)
{
    CControlEvent event = MakeEvent(sender, type, wParam, lParam);
    // Going through GetEventHandler lets handlers pushed onto the window see the event too.
    return target.GetEventHandler()->ProcessEvent(event);
}

void PostToWindow(wxWindow& target, const wxWindow& sender, wxEventType type, long wParam, long lParam)
{
    // The sender may be gone by the time a queued notification is handled, so it carries
    // the sender's id only.
    wxQueueEvent(target.GetEventHandler(), new CControlEvent(type, sender.GetId(), wParam, lParam));
}

bool SendToParent(wxWindow& sender, wxEventType type, long wParam, long lParam)
{
    wxWindow* parent = sender.GetParent();
    // With no parent the result is false, the same as for an unhandled event.
    return parent && SendToWindow(*parent, sender, type, wParam, lParam);
}

void PostToParent(wxWindow& sender, wxEventType type, long wParam, long lParam)
{
    if (wxWindow* parent = sender.GetParent())
        PostToWindow(*parent, sender, type, wParam, lParam);
}
