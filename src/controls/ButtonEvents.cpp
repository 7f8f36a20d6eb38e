/*
 * Defines the event types and the two dialog pointers, which start null.
 */
#include "controls/ButtonEvents.h"

wxDEFINE_EVENT(EVT_SKINBUTTON_REPEAT, CControlEvent);
wxDEFINE_EVENT(EVT_SKINBUTTON_UNCHECK, CControlEvent);
wxDEFINE_EVENT(EVT_BTNPNG_MOUSEMOVE, CControlEvent);

wxWindow* g_pSourceLoadDlg = nullptr;
wxWindow* g_pSourceSaveDlg = nullptr;
