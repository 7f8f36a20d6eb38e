#pragma once
// The one window of the control tests: a frame holding a plain panel (the grandparent),
// which holds a skin panel (the controls' parent) whose picture is a pattern that differs
// at every pixel, so a test can tell which part of the picture a control shows. A fake
// control clock stands behind the controls made on it, and a log keeps the notifications
// that reach the panel. The frame stays hidden until a test shows it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "controls/ControlEvents.h"
#include "controls/SkinPanel.h"
#include "gui/FakeControlClock.h"
#include "gui/GuiSupport.h"

// The parent's picture at a point of its own coordinates.
wxColour PatternAt(int x, int y);
// How many pixels of an image inside rect have the colour.
int CountPixels(const wxImage& image, const wxColour& colour, const wxRect& rect);

// One notification that reached the panel.
struct Notice {
    wxEventType type;
    long wParam;
    long lParam;
    friend bool operator==(const Notice&, const Notice&) = default;
};
inline void PrintTo(const Notice& n, std::ostream* out)
{
    *out << "{type " << n.type << ", " << n.wParam << ", " << n.lParam << "}";
}

class ControlFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the frame on screen, which focus and screen grabs need.
    void ShowFrame();
    // Logs every notification of these types that reaches the panel.
    void Listen(std::initializer_list<wxEventTypeTag<CControlEvent>> types);
    // The notices of one type that arrived (posted ones after the queue has run).
    std::vector<Notice> Arrived(wxEventType type);

    ScopedFakeControlClock fake;  // before the controls, which take their timers from it
    wxFrame* frame = nullptr;
    wxPanel* grandparent = nullptr;
    CSkinPanel* panel = nullptr;
    std::vector<Notice> notices;
};
