#pragma once
// Synthetic mouse, key and wheel events for driving a control in a GUI test: each is
// handled by the control at once, as the toolkit would deliver it.

#include <wx/event.h>
#include <wx/window.h>

#include "controls/NumEdit.h"

inline void SendMouse(wxWindow& window, wxEventType type, const wxPoint& at, bool leftDown = false)
{
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(&window);
    event.SetId(window.GetId());
    event.SetLeftDown(leftDown);
    window.GetEventHandler()->ProcessEvent(event);
}

// A press, a move with the button held, a release.
inline void Press(wxWindow& window, const wxPoint& at)
{
    SendMouse(window, wxEVT_LEFT_DOWN, at, true);
}
inline void MoveHeld(wxWindow& window, const wxPoint& to)
{
    SendMouse(window, wxEVT_MOTION, to, true);
}
inline void Release(wxWindow& window, const wxPoint& at)
{
    SendMouse(window, wxEVT_LEFT_UP, at);
}

inline void SendKey(wxWindow& window, int keyCode)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = keyCode;
    event.SetEventObject(&window);
    event.SetId(window.GetId());
    window.GetEventHandler()->ProcessEvent(event);
}

// Text typed into an edit, then the focus leaving it, which commits the text.
inline void TypeAndLeave(CNumEdit& edit, const char* text)
{
    edit.Entry().SetValue(wxString::FromUTF8(text));
    wxFocusEvent leave(wxEVT_KILL_FOCUS, edit.GetId());
    edit.GetEventHandler()->ProcessEvent(leave);
}

inline void SendWheel(wxWindow& window, int rotation)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    event.SetEventObject(&window);
    event.SetId(window.GetId());
    window.GetEventHandler()->ProcessEvent(event);
}
