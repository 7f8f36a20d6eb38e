#pragma once
// Helpers of the GUI tests: start and end the program inside the test process, and let
// the toolkit work off what is queued.

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/window.h>

#include "gui/SimLinkPlatform.h"

class CCarvelaApp;
class CMainFrame;

CCarvelaApp& TheApp();

// So that a failed comparison names the colours.
inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << "RGB(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}
inline void PrintTo(const wxPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const wxSize& size, std::ostream* out)
{
    *out << size.x << " x " << size.y;
}
inline void PrintTo(const wxRect& rect, std::ostream* out)
{
    *out << "(" << rect.x << ", " << rect.y << ") " << rect.width << " x " << rect.height;
}

// Handles queued events, paints and deferred window deletions for about this long.
void PumpEvents(int milliseconds = 100);

// Handles what is queued until done() holds (true) or the time has passed (false).
bool PumpUntil(const std::function<bool()>& done, int milliseconds = 30000);

// Handles what is queued until every top-level window is gone (true) or the time has
// passed (false).
bool PumpUntilNoWindows();

// The top-level windows on screen now (the hidden transfer-progress popup is not).
std::vector<wxWindow*> ShownTopLevelWindows();

// Destroys every top-level window that is left and waits until they are gone.
void DestroyAllWindows();

// What is on the (virtual) screen inside rect.
wxBitmap GrabScreen(const wxRect& rect);

// The colour of one pixel of a rendered picture.
wxColour PixelOf(const wxImage& image, int x, int y);

// A mouse event of the type at (x, y) of window, as the toolkit would deliver it (the left
// button down for a press); send it with window.GetEventHandler()->ProcessEvent.
wxMouseEvent MouseAt(wxEventType type, wxWindow& window, int x, int y);

// Before every test of the GUI test program, whatever its fixture: no window left by an
// earlier test, the pointer parked where no window lies, and the program's reset state (ResetProgramState: English, output 0, the
// start-up images, the link closed). The test program's main installs it, so that every
// test starts as the program does and the tests pass in any order in one process; a
// fixture need not reset anything itself.
class CResetBeforeEachTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
};

// Runs the program's start-up for a command line and, at the end of the test, its
// shut-down, whatever the test left open. The link runs on the simulated platform,
// which holds no processor unless the test plugs one in, so no test reaches a real
// device or the user's settings.
class AppStartTest : public testing::Test {
protected:
    void TearDown() override;
    bool Start(const wxString& commandLine);
    CMainFrame* Frame() const;

    CSimLinkPlatform platform;
};
