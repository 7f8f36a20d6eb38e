/*
 * Builds the window tree before each test, removes it afterwards, and turns events bound on the
 * panel into notices that tests compare. SetUp must have run before the other methods, which use
 * the frame and panel it makes. Listen has to come before the events it should catch, because
 * Arrived only filters what was logged by then.
 */
#include "gui/ControlFixture.h"

#include "gui/GuiSupport.h"

wxColour PatternAt(int x, int y)
{
    return wxColour((x * 7) & 0xFF, (y * 5) & 0xFF, ((x + y) * 3) & 0xFF);
}

int CountPixels(const wxImage& image, const wxColour& colour, const wxRect& rect)
{
    int count = 0;
    // The bottom and right of a wxRect lie inside it, hence <=: x 10 with width 5 covers columns
    // 10 to 14.
    for (int y = rect.y; y <= rect.GetBottom(); ++y)
        for (int x = rect.x; x <= rect.GetRight(); ++x)
            count += PixelOf(image, x, y) == colour ? 1 : 0;
    return count;
}

void ControlFixture::SetUp()
{
    frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(0, 0), wxSize(400, 300));
    grandparent = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
    panel = new CSkinPanel(grandparent, wxID_ANY, wxPoint(10, 10), wxSize(360, 260));
    panel->SetPainter([](wxDC& dc, const wxSize& size) {
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                dc.SetPen(wxPen(PatternAt(x, y)));
                dc.DrawPoint(x, y);
            }
    });
}

void ControlFixture::TearDown()
{
    frame->Destroy();
    // Destroy on a frame only schedules its deletion, so events are pumped until it has gone.
    PumpUntilNoWindows();
}

void ControlFixture::ShowFrame()
{
    frame->Show();
    PumpUntil([this] { return panel->IsShownOnScreen(); }, 2000);
    PumpEvents(50);
}

void ControlFixture::Listen(std::initializer_list<wxEventTypeTag<CControlEvent>> types)
{
    for (const auto& type : types)
        panel->Bind(type, [this, type](CControlEvent& e) { notices.push_back({type, e.GetWParam(), e.GetLParam()}); });
}

std::vector<Notice> ControlFixture::Arrived(wxEventType type)
{
    PumpEvents(30);
    std::vector<Notice> found;
    for (const Notice& n : notices)
        if (n.type == type)
            found.push_back(n);
    return found;
}
