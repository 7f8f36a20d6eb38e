/*
 * Gives device messages their own wx event type and stores number and parameters unchanged,
 * uninterpreted.
 */
#include "app/DeviceMessageEvent.h"

wxDEFINE_EVENT(EVT_DEVICE_MESSAGE, CDeviceMessageEvent);

CDeviceMessageEvent::CDeviceMessageEvent(unsigned message, WPARAM_T wParam, LPARAM_T lParam)
    : wxEvent(wxID_ANY, EVT_DEVICE_MESSAGE),
      m_nMessage(message),
      m_wParam(wParam),
      m_lParam(lParam)
{
}
