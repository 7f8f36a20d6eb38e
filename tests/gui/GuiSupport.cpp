/*
 * Runs the toolkit's event loop by hand so that tests can wait for the form, and reads back what
 * the X server shows. PumpEvents is the base: PumpUntil repeats it until a condition holds, and
 * the removal of windows waits through that. Before each test the listener clears windows, pointer
 * and program state; AppStartTest then starts the application on its own link platform and takes
 * both down again afterwards.
 */
#include "gui/GuiSupport.h"

#include <chrono>

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "app/Carvela.h"
#include "link/LinkGlobals.h"

// Last: its macros (None, Status, Bool) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

CCarvelaApp& TheApp()
{
    return *static_cast<CCarvelaApp*>(wxTheApp);
}

void PumpEvents(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The body runs once even for zero milliseconds. Yield handles the waiting events, and
    // ProcessIdle also deletes windows queued by Destroy, which would otherwise stay in the list
    // of top level windows.
    do {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    } while (std::chrono::steady_clock::now() < end);
}

bool PumpUntil(const std::function<bool()>& done, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The condition is tested before the clock, so one that already holds returns true without
    // handling any event, and a last change made just before the limit still counts.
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

std::vector<wxWindow*> ShownTopLevelWindows()
{
    std::vector<wxWindow*> shown;
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown())
            shown.push_back(window);
    return shown;
}

void DestroyAllWindows()
{
    for (wxWindow* window : wxTopLevelWindows)
        window->Destroy();
    // The loop above only asks for the deletion; the windows leave the list while events are
    // pumped here.
    PumpUntilNoWindows();
}

wxBitmap GrabScreen(const wxRect& rect)
{
    // Read from the X server itself: the toolkit's screen context keeps giving a window's
    // first picture, whatever it has painted since.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return wxNullBitmap;
    // The rectangle must lie wholly on the screen, or the server answers with an error instead of
    // a picture.
    XImage* shot = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, unsigned(rect.width),
                             unsigned(rect.height), AllPlanes, ZPixmap);
    wxImage image;
    if (shot) {
        image.Create(rect.width, rect.height);
        // Scales a colour field of any width to 0..255. With mask 0xf800 the shift is 11 and top
        // is 31, so a field of 31 gives 255 and one of 16 gives 131.
        const auto channel = [](unsigned long pixel, unsigned long mask) {
            // An empty mask has no set bit for the loop below to stop at.
            if (!mask)
                return static_cast<unsigned char>(0);
            int shift = 0;
            while (!((mask >> shift) & 1))
                ++shift;
            const unsigned long top = mask >> shift;
            return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / top);
        };
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x) {
                const unsigned long pixel = XGetPixel(shot, x, y);
                image.SetRGB(x, y, channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                             channel(pixel, shot->blue_mask));
            }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image.IsOk() ? wxBitmap(image, 24) : wxNullBitmap;
}

namespace {

// The pointer to the screen's bottom right corner, where no window of a test lies, so that
// no control starts a test hovered because an earlier test left the pointer over it.
void ParkPointer()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const int screen = DefaultScreen(display);
    // With None as the source window the move is unconditional, and the position counts from the
    // root window's corner.
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, DisplayWidth(display, screen) - 1,
                 DisplayHeight(display, screen) - 1);
    XSync(display, False);
    XCloseDisplay(display);
}

}  // namespace

void CResetBeforeEachTest::OnTestStart(const testing::TestInfo& /*test*/)
{
    DestroyAllWindows();
    ParkPointer();
    // Comes last, as closing windows may still touch the program's state.
    ResetProgramState();
}

void AppStartTest::TearDown()
{
    DestroyAllWindows();
    TheApp().ExitInstance();
    // The application must let go of the fixture's platform before the fixture ends, but only
    // after ExitInstance has run with it.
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
    // Set for a press only; a caller that imitates a drag sets it on the move events itself.
    event.m_leftDown = type == wxEVT_LEFT_DOWN;
    return event;
}

bool AppStartTest::Start(const wxString& commandLine)
{
    // Must come before InitInstance, so that the start already finds the test's platform.
    TheApp().SetLinkPlatform(&platform);
    const bool started = TheApp().InitInstance(commandLine);
    PumpEvents();
    return started;
}

CMainFrame* AppStartTest::Frame() const
{
    return TheApp().GetMainFrame();
}
