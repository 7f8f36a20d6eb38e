#pragma once
// A window message of the device link, queued to the main view: the link posts it from
// any thread (INotifier::Post), the view handles it later on the user-interface thread.

#include <wx/event.h>

#include "link/Notifier.h"

class CDeviceMessageEvent : public wxEvent {
public:
    CDeviceMessageEvent(unsigned message, WPARAM_T wParam, LPARAM_T lParam);

    wxEvent* Clone() const override { return new CDeviceMessageEvent(*this); }

    unsigned Message() const { return m_nMessage; }
    WPARAM_T WParam() const { return m_wParam; }
    LPARAM_T LParam() const { return m_lParam; }

private:
    unsigned m_nMessage;
    WPARAM_T m_wParam;
    LPARAM_T m_lParam;
};

wxDECLARE_EVENT(EVT_DEVICE_MESSAGE, CDeviceMessageEvent);
