// The ground every skinned control stands on: the parent's picture under a control, the
// notifications' order and reach, and the fake clock behind the controls' timers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "controls/ControlEvents.h"
#include "controls/SkinControl.h"
#include "controls/SkinPanel.h"
#include "gui/ControlFixture.h"
#include "gui/FakeControlClock.h"
#include "gui/Gallery.h"
#include "gui/GuiSupport.h"

namespace {

// A control transparent everywhere but for a solid square in its middle.
class CHoleControl : public CSkinControl {
public:
    using CSkinControl::CSkinControl;
    // The parent's picture has to be painted first, as the square is drawn over it. For a 40 by 20
    // control the square starts at (10, 5) and is 20 by 10, so columns 10 to 29 and rows 5 to 14
    // are white and the rest shows the parent. The transparent pen keeps an outline off the
    // square's edge.
    void Render(wxDC& dc) override
    {
        PaintParentUnder(dc);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        const wxSize size = GetClientSize();
        dc.DrawRectangle(size.x / 4, size.y / 4, size.x / 2, size.y / 2);
    }
};

// A control that notifies from inside one of its own handlers, as a real control does.
class CNotifier : public CSkinControl {
public:
    using CSkinControl::CSkinControl;
    void Render(wxDC&) override {}
    // Posts first and sends second, so that a log in the opposite order shows the sent
    // notification overtaking the posted one. The last entry marks the moment just before control
    // returns to the caller.
    void NotifyBoth(std::vector<std::string>& log)
    {
        PostToParent(*this, EVT_SLIDER_MOVED, GetId(), 7);
        SendToParent(*this, EVT_NEN_CHANGED);
        log.push_back("sender returns");
    }
};

// A control that counts its paints and redraws at once when asked.
class CPaintCounter : public CSkinControl {
public:
    using CSkinControl::CSkinControl;
    void Render(wxDC& dc) override
    {
        ++paints;
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
    }
    // Gives the tests a public call that reaches the control's RedrawNow.
    void Change() { RedrawNow(); }
    int paints = 0;
};

using ControlGroundTest = ControlFixture;

TEST_F(ControlGroundTest, ARedrawNowPaintsAtOnceOutsideABatchAndWithTheBatchsEndInsideOne)
{
    auto* first = new CPaintCounter(panel, wxID_ANY, wxPoint(5, 5), wxSize(20, 20));
    auto* second = new CPaintCounter(panel, wxID_ANY, wxPoint(40, 5), wxSize(20, 20));
    frame->Show();
    // Showing the frame brings paints of its own, in a number the test can't know. It waits until
    // both controls have had theirs and then zeroes the counts, so that later paints come from
    // Change alone.
    ASSERT_TRUE(PumpUntil([&] { return first->paints > 0 && second->paints > 0; }, 5000));
    first->paints = second->paints = 0;

    first->Change();
    EXPECT_EQ(first->paints, 1) << "painted before the call returns";

    {
        // Each batch lasts as long as its scope, so the closing braces end the inner one first and
        // the outer one second. The first control changes twice inside and the second once.
        CSkinControl::BatchedRedraws outer(*panel);
        {
            CSkinControl::BatchedRedraws inner(*panel);
            first->Change();
            second->Change();
            first->Change();
        }
        EXPECT_EQ(first->paints, 1) << "an inner batch's end paints nothing yet";
        EXPECT_EQ(second->paints, 0);
    }
    // One paint from before the batch plus one for both changes inside it makes 2.
    EXPECT_EQ(first->paints, 2) << "one paint for its changes, when the outermost batch ends";
    EXPECT_EQ(second->paints, 1);
}

TEST_F(ControlGroundTest, ATransparentPartShowsTheParentsPictureAtTheControlsOffset)
{
    auto* control = new CHoleControl(panel, wxID_ANY, wxPoint(37, 23), wxSize(40, 20));
    const wxImage image = control->RenderToBitmap().ConvertToImage();

    // The four corners and one point left of the square all lie outside it. Corner (39, 19) is the
    // panel's (76, 42), for which the pattern gives red 532 & 255 = 20, green 210 and blue 354 &
    // 255 = 98. A control that copied the picture from the panel's origin would show other
    // colours.
    for (wxPoint p : {wxPoint(0, 0), wxPoint(39, 0), wxPoint(0, 19), wxPoint(39, 19), wxPoint(5, 10)})
        EXPECT_EQ(PixelOf(image, p.x, p.y), PatternAt(37 + p.x, 23 + p.y)) << p.x << "," << p.y;
    EXPECT_EQ(PixelOf(image, 20, 10), *wxWHITE);
}

TEST_F(ControlGroundTest, AControlOverAPlainParentShowsItsBackgroundColour)
{
    // The grandparent has no painter, only a background colour. Point (1, 1) is outside the
    // square, which starts at (5, 5) in a 20 by 20 control.
    grandparent->SetBackgroundColour(wxColour(1, 2, 3));
    auto* control = new CHoleControl(grandparent, wxID_ANY, wxPoint(5, 5), wxSize(20, 20));
    EXPECT_EQ(PixelOf(control->RenderToBitmap().ConvertToImage(), 1, 1), wxColour(1, 2, 3));
}

TEST_F(ControlGroundTest, ASentNotificationIsHandledBeforeTheSenderReturnsAPostedOneAfter)
{
    auto* control = new CNotifier(panel, 4321);
    std::vector<std::string> log;
    panel->Bind(EVT_NEN_CHANGED, [&](CControlEvent& e) {
        EXPECT_EQ(e.GetEventObject(), control);
        log.push_back("sent " + std::to_string(e.GetId()));
    });
    panel->Bind(EVT_SLIDER_MOVED, [&](CControlEvent& e) {
        log.push_back("posted " + std::to_string(e.GetWParam()) + " " + std::to_string(e.GetLParam()));
    });

    // Nothing pumps the queue before the first check, so the posted notification can't be in the
    // log yet; it appears once PumpEvents has run.
    control->NotifyBoth(log);
    EXPECT_EQ(log, (std::vector<std::string>{"sent 4321", "sender returns"}));
    PumpEvents(50);
    EXPECT_EQ(log, (std::vector<std::string>{"sent 4321", "sender returns", "posted 4321 7"}));
}

TEST_F(ControlGroundTest, TheGrandparentNeverSeesAControlsNotification)
{
    auto* control = new CNotifier(panel, 99);
    int atGrandparent = 0, atFrame = 0;
    // The two types cover both ways of delivery, since NotifyBoth sends one and posts the other.
    // The posted one needs the pump below before a count of zero means anything.
    for (const auto* type : {&EVT_NEN_CHANGED, &EVT_SLIDER_MOVED}) {
        grandparent->Bind(*type, [&](CControlEvent&) { ++atGrandparent; });
        frame->Bind(*type, [&](CControlEvent&) { ++atFrame; });
    }
    // The parent handles neither and lets them go on: they still stop there.
    panel->Bind(EVT_NEN_CHANGED, [](CControlEvent& e) { e.Skip(); });

    std::vector<std::string> log;
    control->NotifyBoth(log);
    PumpEvents(50);
    EXPECT_EQ(atGrandparent, 0);
    EXPECT_EQ(atFrame, 0);
}

TEST(GalleryTest, WritesWhatTheScreenShowsOfItsRows)
{
    CGallery gallery("ground");
    gallery.Row("Transparent control", 24);
    new CHoleControl(&gallery.Panel(), wxID_ANY, gallery.Place(60), wxSize(60, 24));
    const wxBitmap shot = gallery.Write("gallery-ground");
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(wxFileExists(SCREENSHOT_DIR "/gallery-ground.png"));
}

TEST(FakeControlClockTest, TicksRunAtTheirTimesAndStopWhenStopped)
{
    // Must exist before MakeTimer is called, because ControlClock() hands out timers of the fake
    // clock while this object lives.
    ScopedFakeControlClock fake;
    std::vector<long long> ticks;
    std::unique_ptr<IControlTimer> timer = ControlClock().MakeTimer([&] { ticks.push_back(fake.clock.NowMs()); });
    timer->Start(400);
    // With a period of 400 the ticks fall at 400 and 800; the next would be at 1200, past the 1000
    // reached here. After Stop, the move on to 2000 passes 1200, 1600 and 2000 without a tick.
    fake.clock.Advance(1000);
    EXPECT_EQ(ticks, (std::vector<long long>{400, 800}));
    timer->Stop();
    fake.clock.Advance(1000);
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_EQ(fake.clock.RunningTimers(), 0);
}

}  // namespace
