#include "app/SystemLinkPlatform.h"

#include <utility>

#include <wx/app.h>

namespace {

// Runs on the monitor's own thread: the notice is handled later on the user-interface
// thread. The monitor is stopped before the application goes.
void RunOnUserInterfaceThread(std::function<void()> call)
{
    if (wxAppConsole* app = wxAppConsole::GetInstance())
        app->CallAfter(std::move(call));
}

}  // namespace

CSystemLinkPlatform::CSystemLinkPlatform() : m_DeviceEvents(RunOnUserInterfaceThread) {}
