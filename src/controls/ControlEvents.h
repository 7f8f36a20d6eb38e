#pragma once
// The notifications of the skinned controls. Each has an event type of its own that
// reaches the control's immediate parent (or the owner window it names) and never goes
// further up the chain: CControlEvent is not a command event, so an unhandled one stops
// at the window it was given to. A notification is either sent (the receiver's handler
// runs before the sender's call returns) or posted (queued; it runs after the sender's
// handler has returned), as each control documents. User-interface thread only.
//
// Handlers bind with the control's id, e.g.
//     Bind(EVT_NEN_CHANGED, &CMyDlg::OnGainChanged, this, ID_GAIN_EDIT);
// and read GetWParam()/GetLParam() where the message carries values. A sent event's
// GetEventObject() is the sender; a posted one carries only the sender's id, since the
// sender may be gone by the time it is handled.

#include <wx/event.h>
#include <wx/window.h>

// The window-message numbers of the notifications, kept for reference in logs and tables
// (WM_USER is 0x400).
constexpr unsigned CONTROL_MESSAGE_BASE = 0x400;
constexpr unsigned NEN_CHANGED = 0;                                     // command code, sent
constexpr unsigned WM_SLIDER_FOCUS = CONTROL_MESSAGE_BASE + 201;        // to a slider
constexpr unsigned WM_XPBUTTON_REPEAT = CONTROL_MESSAGE_BASE + 301;     // posted: id, tick count
constexpr unsigned WM_COMBOBTN_SELCHANGE = CONTROL_MESSAGE_BASE + 802;  // posted: notify id, index
constexpr unsigned WM_SLIDER_MOVING = CONTROL_MESSAGE_BASE + 9425;      // posted: id, raw position
constexpr unsigned WM_SLIDER_MOVED = CONTROL_MESSAGE_BASE + 9426;       // posted: id, raw position
constexpr unsigned WM_SOURCE_SLOT_MENU = CONTROL_MESSAGE_BASE + 156;    // posted: slot 1..6, 0

class CControlEvent : public wxEvent {
public:
    CControlEvent(wxEventType type = wxEVT_NULL, int id = wxID_ANY, long wParam = 0, long lParam = 0);

    wxEvent* Clone() const override { return new CControlEvent(*this); }

    long GetWParam() const { return m_wParam; }
    long GetLParam() const { return m_lParam; }

private:
    long m_wParam;
    long m_lParam;
};

// A numeric edit accepted typed text or was clicked, or a spin stepped; event id = the
// sender's id. Sent.
wxDECLARE_EVENT(EVT_NEN_CHANGED, CControlEvent);
// A two-state static was clicked; event id = the static's id. Sent.
wxDECLARE_EVENT(EVT_STATIC_CLICKED, CControlEvent);
// Slider notifications: wParam = the slider's id, lParam = the raw position. Posted.
wxDECLARE_EVENT(EVT_SLIDER_MOVING, CControlEvent);
wxDECLARE_EVENT(EVT_SLIDER_MOVED, CControlEvent);
// Makes the slider that receives it take the focus.
wxDECLARE_EVENT(EVT_SLIDER_FOCUS, CControlEvent);
// A held auto-repeat button: wParam = the button's id, lParam = the tick count. Posted.
// (Its message number is also used by the EQ panel's mode switch, which is a different
// event type of its own.)
wxDECLARE_EVENT(EVT_XPBUTTON_REPEAT, CControlEvent);
// A drop-list selection: wParam = the notify id, lParam = the new index. Posted to the owner.
wxDECLARE_EVENT(EVT_COMBOBTN_SELCHANGE, CControlEvent);
// A right click on a preset-slot button: wParam = slot 1..6, lParam 0. Posted to the
// preset dialogs. (Its number is also the view's auto-connect message, a type of its own.)
wxDECLARE_EVENT(EVT_SOURCE_SLOT_MENU, CControlEvent);

// Handles the notification on the sender's parent now; does nothing when there is no
// parent. Returns whether a handler processed it.
bool SendToParent(wxWindow& sender, wxEventType type, long wParam = 0, long lParam = 0);
// Queues the notification for the sender's parent; does nothing when there is no parent.
void PostToParent(wxWindow& sender, wxEventType type, long wParam = 0, long lParam = 0);
// The same for a named owner window (drop lists, preset dialogs); the event id is the
// sender's id.
bool SendToWindow(wxWindow& target, const wxWindow& sender, wxEventType type, long wParam = 0, long lParam = 0);
void PostToWindow(wxWindow& target, const wxWindow& sender, wxEventType type, long wParam = 0, long lParam = 0);
