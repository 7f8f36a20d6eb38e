#include "gui/GuiSupport.h"

#include <chrono>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "app/Carvela.h"

CCarvelaApp& TheApp()
{
    return *static_cast<CCarvelaApp*>(wxTheApp);
}

void PumpEvents(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    } while (std::chrono::steady_clock::now() < end);
}

bool PumpUntil(const std::function<bool()>& done, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        PumpEvents(10);
    }
    return true;
}

bool PumpUntilNoWindows()
{
    return PumpUntil([] { return wxTopLevelWindows.empty(); });
}

void DestroyAllWindows()
{
    for (wxWindow* window : wxTopLevelWindows)
        window->Destroy();
    PumpUntilNoWindows();
}

wxBitmap GrabScreen(const wxRect& rect)
{
    wxBitmap shot(rect.width, rect.height, 24);
    wxMemoryDC memory(shot);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    memory.SelectObject(wxNullBitmap);
    return shot;
}

void AppStartTest::TearDown()
{
    DestroyAllWindows();
    TheApp().ExitInstance();
    TheApp().SetLinkPlatform(nullptr);
}

wxColour PixelOf(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxMouseEvent MouseAt(wxEventType type, wxWindow& window, int x, int y)
{
    wxMouseEvent event(type);
    event.SetEventObject(&window);
    event.SetId(window.GetId());
    event.m_x = x;
    event.m_y = y;
    event.m_leftDown = type == wxEVT_LEFT_DOWN;
    return event;
}

bool AppStartTest::Start(const wxString& commandLine)
{
    TheApp().SetLinkPlatform(&platform);
    const bool started = TheApp().InitInstance(commandLine);
    PumpEvents();
    return started;
}

CMainFrame* AppStartTest::Frame() const
{
    return TheApp().GetMainFrame();
}
