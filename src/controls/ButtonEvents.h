#pragma once
// The notifications of the skin button and the PNG button, beside those of ControlEvents.h,
// and the preset dialogs that hear the slot buttons' right clicks. Each type reaches only
// the window it is given to. User-interface thread only.

#include <wx/window.h>

#include "controls/ControlEvents.h"

constexpr unsigned WM_SKINBUTTON_UNCHECK = CONTROL_MESSAGE_BASE + 16;  // posted to the group
constexpr unsigned WM_SKINBUTTON_REPEAT = CONTROL_MESSAGE_BASE + 300;  // posted: id, repeat value
constexpr unsigned WM_BTNPNG_MOUSEMOVE = CONTROL_MESSAGE_BASE + 602;   // sent: key flags, id

// A held skin button with repeat on: wParam = the button's id, lParam = its repeat value.
// Posted. (The EQ panel's all-bypass message shares the number; it is a type of its own.)
wxDECLARE_EVENT(EVT_SKINBUTTON_REPEAT, CControlEvent);
// Clears the check of the radio skin button that receives it. Posted by the group member
// that was checked.
wxDECLARE_EVENT(EVT_SKINBUTTON_UNCHECK, CControlEvent);
// A PNG button saw the mouse move to a new point: wParam = the mouse key flags, lParam =
// the button's id. Sent.
wxDECLARE_EVENT(EVT_BTNPNG_MOUSEMOVE, CControlEvent);

// The open preset load and save dialogs (null when closed). A right click on a preset slot
// button posts the slot menu notice to each that is open, and to nothing else.
extern wxWindow* g_pSourceLoadDlg;
extern wxWindow* g_pSourceSaveDlg;
