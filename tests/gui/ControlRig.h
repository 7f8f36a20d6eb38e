#pragma once
// A shown frame holding a skinned panel with a known picture, a fake control clock for
// the controls made on it, and a log of the notifications that reach the panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/image.h>

#include "controls/ControlEvents.h"
#include "controls/SkinPanel.h"
#include "gui/FakeControlClock.h"
#include "gui/GuiSupport.h"

// A picture that differs at every pixel offset: colour from the coordinates.
inline wxColour RigPatternAt(int x, int y)
{
    return wxColour((x * 7) & 0xFF, (y * 5) & 0xFF, ((x + y) * 3) & 0xFF);
}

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

class ControlRig : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(0, 0), wxSize(400, 300));
        panel = new CSkinPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
        panel->SetPainter([](wxDC& dc, const wxSize& size) {
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x) {
                    dc.SetPen(wxPen(RigPatternAt(x, y)));
                    dc.DrawPoint(x, y);
                }
        });
        frame->Show();
        PumpUntil([&] { return frame->IsShownOnScreen(); });
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpUntilNoWindows();
    }

    // Logs every notification of these types that reaches the panel.
    void Listen(std::initializer_list<wxEventTypeTag<CControlEvent>> types)
    {
        for (const auto& type : types)
            panel->Bind(type, [this, type](CControlEvent& e) {
                notices.push_back({type, e.GetWParam(), e.GetLParam()});
            });
    }
    // The notices of one type that arrived (posted ones after the queue has run).
    std::vector<Notice> Arrived(wxEventType type)
    {
        PumpEvents(30);
        std::vector<Notice> found;
        for (const Notice& n : notices)
            if (n.type == type)
                found.push_back(n);
        return found;
    }

    ScopedFakeControlClock fake;
    wxFrame* frame = nullptr;
    CSkinPanel* panel = nullptr;
    std::vector<Notice> notices;
};
