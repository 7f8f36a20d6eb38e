// The bitmap slider as a window: size from its channel, the thumb drawn keyed over the
// channel, drag, click, keys and wheel with their posted notices in fake time, mouse
// capture and its loss, the focus look shared with its numeric edit, and the equaliser node
// driving it.

#include <gtest/gtest.h>

#include <vector>

#include <wx/uiaction.h>

#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "gui/ControlFixture.h"
#include "gui/MouseDrive.h"
#include "model/LinkedSlider.h"
#include "res/Art.h"

namespace {

// Drives a CBitmapSlider with made-up mouse, key, wheel and focus events, then checks its thumb,
// its posted notices and its drawn pixels. Moves made during a press are reported on ticks of a
// fake clock, so a test has to advance that clock before it can expect an EVT_SLIDER_MOVING; a
// release posts EVT_SLIDER_MOVED without a tick. Both notices carry the thumb position, which in
// the inverted default runs against GetPos: with a range of 0 to 60, thumb 20 is position 40.
// Arrived does not empty what it returns, so counts grow until a test clears notices.
constexpr int SLIDER_ID = 8650;

// Keeps the switches in the order they came, so a missing or repeated one shows and not just the
// final state.
class FocusLookRecorder : public IFocusLook {
public:
    void SetFocusLook(bool on) override { looks.push_back(on); }
    std::vector<bool> looks;
};

class BitmapSliderTest : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        ShowFrame();
        // Listening starts before the slider exists. The drag test then finds nothing but the
        // focus notice after its press, so the set-up calls below must post no moving notice.
        Listen({EVT_SLIDER_MOVING, EVT_SLIDER_MOVED});
        // The output gain slider of the form.
        slider = new CBitmapSlider(panel, SLIDER_ID, wxPoint(40, 20), wxSize(22, 21));
        ASSERT_TRUE(slider->SetChannelBitmaps(283, 281, false));
        ASSERT_TRUE(slider->SetThumbBitmaps(218, 219, true, CBitmapSlider::KEY_FROM_PIXEL, 0, 0));
        slider->SetRange(0, 60);
        slider->SetMargins(5, 0, 5, 0);
        // The middle of the range is the one place where position and thumb agree (60 - 30 = 30),
        // which is why the focus notices in these tests carry 30.
        slider->SetPos(30);
        slider->SetBuddyEdit(&buddy);
    }
    // Computed afresh from the model at each call, so after the thumb has moved it gives the new
    // place. A test that measures several moves from one press must keep the first result.
    wxPoint ThumbCentre() const { return wxPoint(slider->Model().ThumbOrigin().x + 10, slider->Model().ThumbCentre()); }

    CBitmapSlider* slider = nullptr;
    FocusLookRecorder buddy;
};

TEST_F(BitmapSliderTest, TakesTheChannelsSizeAndDrawsTheThumbKeyedOverIt)
{
    const wxBitmap channel = ArtBitmap(283);
    EXPECT_EQ(slider->GetSize(), channel.GetSize());
    const wxImage image = slider->RenderToBitmap().ConvertToImage();
    // Above the thumb's centre the channel is the active one.
    const wxImage groove = ArtBitmap(281).ConvertToImage();
    const wxImage knob = ArtBitmap(218).ConvertToImage();
    const SliderPoint origin = slider->Model().ThumbOrigin();
    // The thumb's corner has the key colour: the channel shows through it.
    EXPECT_EQ(PixelOf(image, origin.x, origin.y), PixelOf(groove, origin.x, origin.y));
    // Its middle is the knob's own.
    const int mx = knob.GetWidth() / 2, my = knob.GetHeight() / 2;
    EXPECT_EQ(PixelOf(image, origin.x + mx, origin.y + my), PixelOf(knob, mx, my));
    // Guards the two checks above: with a knob of one single colour, corner and middle could not
    // tell keyed drawing from plain copying.
    EXPECT_NE(PixelOf(knob, 0, 0), PixelOf(knob, mx, my));
}

TEST_F(BitmapSliderTest, ADragGivesMovingNoticesWhileItMovesAndOneSettledNoticeAtRelease)
{
    // Kept once because the thumb moves during the drag; the offsets below are all measured from
    // this press point.
    const wxPoint grab = ThumbCentre();
    Press(*slider, grab);
    EXPECT_TRUE(slider->IsDragging());
    // The focus gain reports the position before the press.
    EXPECT_EQ(Arrived(EVT_SLIDER_MOVING), (std::vector<Notice>{{EVT_SLIDER_MOVING, SLIDER_ID, 30}}));
    notices.clear();

    MoveHeld(*slider, grab + wxPoint(0, 20));
    // Saved before the tick, since the notice posted by the tick must carry the position reached
    // here and not a later one.
    const int first = slider->GetThumbPos();
    EXPECT_GT(first, 30);
    fake.clock.Advance(50);
    MoveHeld(*slider, grab + wxPoint(0, 30));
    MoveHeld(*slider, grab + wxPoint(0, 40));  // two moves within one tick: one notice
    fake.clock.Advance(50);
    fake.clock.Advance(50);  // nothing moved in this tick
    // Three moves and three ticks give two notices: the first tick reports the first move, the
    // second reports where the last two ended, and the third has nothing new.
    EXPECT_EQ(Arrived(EVT_SLIDER_MOVING), (std::vector<Notice>{{EVT_SLIDER_MOVING, SLIDER_ID, first},
                                                               {EVT_SLIDER_MOVING, SLIDER_ID, slider->GetThumbPos()}}));
    EXPECT_TRUE(Arrived(EVT_SLIDER_MOVED).empty());

    Release(*slider, grab + wxPoint(0, 40));
    EXPECT_FALSE(slider->HasCapture());
    // The timer runs only for the time of the press; one left running would go on ticking after
    // the release.
    EXPECT_EQ(fake.clock.RunningTimers(), 0);
    EXPECT_EQ(Arrived(EVT_SLIDER_MOVED), (std::vector<Notice>{{EVT_SLIDER_MOVED, SLIDER_ID, slider->GetThumbPos()}}));
    // The notice carries the thumb position while GetPos counts from the other end, so thumb 50
    // would read as position 10.
    EXPECT_EQ(slider->GetPos(), 60 - slider->GetThumbPos());
}

TEST_F(BitmapSliderTest, ARealDragThroughTheToolkitMovesTheThumbAndSettlesAtRelease)
{
    // The simulator works in screen coordinates, so the slider must be on the screen before its
    // position there is taken.
    PumpUntil([&] { return slider->IsShownOnScreen(); });
    PumpEvents(100);
    const wxPoint grab = slider->GetScreenPosition() + ThumbCentre();
    wxUIActionSimulator mouse;
    mouse.MouseMove(grab);
    PumpEvents(50);
    mouse.MouseDown();
    // Real events arrive through the toolkit's queue some time later, hence a wait on the state
    // instead of a check right after the call.
    ASSERT_TRUE(PumpUntil([&] { return slider->IsDragging(); }, 5000));
    mouse.MouseMove(grab + wxPoint(0, 30));
    ASSERT_TRUE(PumpUntil([&] { return slider->GetThumbPos() > 40; }, 5000));
    // The mouse is real here but the clock is still the fake one. The tick that reports the move
    // comes only from this call, and it has to come before the button goes up.
    fake.clock.Advance(50);
    mouse.MouseUp();
    ASSERT_TRUE(PumpUntil([&] { return !slider->IsDragging(); }, 5000));
    EXPECT_FALSE(slider->HasCapture());
    const std::vector<Notice> moving = Arrived(EVT_SLIDER_MOVING);
    ASSERT_EQ(moving.size(), 2u);  // the focus gain, then the move
    EXPECT_EQ(moving[0].lParam, 30);
    EXPECT_EQ(moving[1].lParam, slider->GetThumbPos());
    EXPECT_EQ(Arrived(EVT_SLIDER_MOVED), (std::vector<Notice>{{EVT_SLIDER_MOVED, SLIDER_ID, slider->GetThumbPos()}}));
}

TEST_F(BitmapSliderTest, AClickBesideTheThumbStepsOnceTowardIt)
{
    // 40 pixels below the centre is off the thumb, so the press starts no drag but moves the thumb
    // one step, from 30 to 31.
    Press(*slider, ThumbCentre() + wxPoint(0, 40));
    EXPECT_EQ(slider->GetThumbPos(), 31);
    fake.clock.Advance(50);
    fake.clock.Advance(200);  // holding longer moves nothing more
    Release(*slider, ThumbCentre() + wxPoint(0, 40));
    // The 30 comes from the focus gain, before the step; the 31 comes with the tick.
    EXPECT_EQ(Arrived(EVT_SLIDER_MOVING),
              (std::vector<Notice>{{EVT_SLIDER_MOVING, SLIDER_ID, 30}, {EVT_SLIDER_MOVING, SLIDER_ID, 31}}));
    EXPECT_EQ(Arrived(EVT_SLIDER_MOVED), (std::vector<Notice>{{EVT_SLIDER_MOVED, SLIDER_ID, 31}}));
}

TEST_F(BitmapSliderTest, LosingTheCaptureEndsTheDragWithASettledNotice)
{
    Press(*slider, ThumbCentre());
    MoveHeld(*slider, ThumbCentre() + wxPoint(0, 25));
    // Handed straight to the slider, as the toolkit does when another window takes the mouse. The
    // drag has to end here because no button release need follow.
    wxMouseCaptureLostEvent lost(slider->GetId());
    slider->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(fake.clock.RunningTimers(), 0);
    EXPECT_EQ(Arrived(EVT_SLIDER_MOVED), (std::vector<Notice>{{EVT_SLIDER_MOVED, SLIDER_ID, slider->GetThumbPos()}}));
    // The later release is no second one.
    Release(*slider, ThumbCentre());
    EXPECT_EQ(Arrived(EVT_SLIDER_MOVED).size(), 2u);  // a release is always reported
}

TEST_F(BitmapSliderTest, KeysAndWheelStepAndReportAndTheWheelDoesNothingWhileDisabled)
{
    SendKey(*slider, WXK_DOWN);
    EXPECT_EQ(slider->GetThumbPos(), 31);
    SendKey(*slider, WXK_HOME);
    // Home takes the thumb to 0, which is the top of the inverted range: 60 - 0 = 60.
    EXPECT_EQ(slider->GetPos(), 60);
    SendWheel(*slider, -120);
    EXPECT_EQ(slider->GetThumbPos(), 1);
    // A full notch is 120, so the two halves add up to one notch and bring the thumb from 1 back
    // to 0.
    SendWheel(*slider, 60);  // half a notch from a touchpad
    SendWheel(*slider, 60);
    EXPECT_EQ(slider->GetThumbPos(), 0);
    // Two keys and three wheel events were sent, and as many settled notices came.
    EXPECT_EQ(Arrived(EVT_SLIDER_MOVED).size(), 5u);

    slider->Enable(false);
    // Cleared after disabling, so that only the inputs below can account for a notice.
    notices.clear();
    SendWheel(*slider, -120);
    SendKey(*slider, WXK_DOWN);
    Press(*slider, ThumbCentre());
    // The thumb rests at 0 and both inputs point away from that end, so a step that got through
    // would show as 1 or more.
    EXPECT_EQ(slider->GetThumbPos(), 0);
    EXPECT_TRUE(Arrived(EVT_SLIDER_MOVED).empty());
    EXPECT_FALSE(slider->HasCapture());
}

TEST_F(BitmapSliderTest, DisablingDuringADragLetsTheMouseGo)
{
    Press(*slider, ThumbCentre());
    ASSERT_TRUE(slider->IsDragging());
    // No release is sent in this test, so disabling alone must give back the capture and stop the
    // timer.
    slider->Enable(false);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_FALSE(slider->HasCapture());
    EXPECT_EQ(fake.clock.RunningTimers(), 0);
}

TEST_F(BitmapSliderTest, TheBuddyShowsTheFocusLookWithTheSlider)
{
    // Sent by hand, so the result does not depend on the window manager giving the frame the
    // focus.
    wxFocusEvent gained(wxEVT_SET_FOCUS, slider->GetId());
    slider->GetEventHandler()->ProcessEvent(gained);
    EXPECT_TRUE(slider->HasFocusLook());
    wxFocusEvent lost(wxEVT_KILL_FOCUS, slider->GetId());
    slider->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(slider->HasFocusLook());
    EXPECT_EQ(buddy.looks, (std::vector<bool>{true, false}));
    // Gaining the focus reports the thumb position; losing it adds no moving notice.
    EXPECT_EQ(Arrived(EVT_SLIDER_MOVING), (std::vector<Notice>{{EVT_SLIDER_MOVING, SLIDER_ID, 30}}));

    // The buddy edit switches the slider's look the other way.
    slider->SetFocusLook(true);
    const wxImage lit = slider->RenderToBitmap().ConvertToImage();
    slider->SetFocusLook(false);
    const wxImage plain = slider->RenderToBitmap().ConvertToImage();
    const wxPoint centre = ThumbCentre();
    EXPECT_NE(PixelOf(lit, centre.x, centre.y), PixelOf(plain, centre.x, centre.y));

    // A parent asks for the focus with its own notice.
    wxQueueEvent(slider, new CControlEvent(EVT_SLIDER_FOCUS, slider->GetId()));
    // wxQueueEvent only queues the event and takes ownership of it; the handler runs while events
    // are pumped.
    PumpEvents(30);
    EXPECT_TRUE(slider->HasFocusLook());
}

TEST_F(BitmapSliderTest, TheSliderAndItsNumericEditShowTheFocusLookTogether)
{
    auto* edit = new CNumEdit(panel, 8630, wxPoint(100, 20), wxSize(45, 16));
    // Takes the place of the recorder from SetUp. The link is made once from each side, since each
    // control tells only the buddy it was given.
    slider->SetBuddyEdit(edit);
    edit->SetBuddySlider(slider);

    wxFocusEvent sliderGains(wxEVT_SET_FOCUS, slider->GetId());
    slider->GetEventHandler()->ProcessEvent(sliderGains);
    EXPECT_TRUE(edit->HasFocusLook());
    wxFocusEvent sliderLoses(wxEVT_KILL_FOCUS, slider->GetId());
    slider->GetEventHandler()->ProcessEvent(sliderLoses);
    EXPECT_FALSE(edit->HasFocusLook());

    wxFocusEvent editGains(wxEVT_SET_FOCUS, edit->GetId());
    edit->GetEventHandler()->ProcessEvent(editGains);
    EXPECT_TRUE(slider->HasFocusLook());
    wxFocusEvent editLoses(wxEVT_KILL_FOCUS, edit->GetId());
    edit->GetEventHandler()->ProcessEvent(editLoses);
    EXPECT_FALSE(slider->HasFocusLook());
}

TEST_F(BitmapSliderTest, TheHorizontalMasterSliderFollowsX)
{
    auto* master = new CBitmapSlider(panel, 2227, wxPoint(10, 200));
    // Without inversion position and thumb are the same number; inverted, thumb 45 would read as
    // position 15.
    master->SetNoInvert(true);
    master->SetVertical(false);
    ASSERT_TRUE(master->SetChannelBitmaps(394, 357, false));
    ASSERT_TRUE(master->SetThumbBitmaps(681, 681, true, CBitmapSlider::KEY_FROM_PIXEL, 0, 0));
    master->SetRange(0, 60);
    master->SetMargins(3, 3, 3, 0);
    master->SetPos(0);
    EXPECT_EQ(master->GetSize(), ArtBitmap(394).GetSize());
    const int y = master->GetSize().y / 2;
    // Grabbed exactly at its centre, so the pointer's x is also the x at which the thumb's centre
    // ends up.
    Press(*master, wxPoint(master->Model().ThumbCentre(), y));
    const int x = master->Model().PosToPixel(45) + 1;  // pixels read back truncated
    MoveHeld(*master, wxPoint(x, y));
    Release(*master, wxPoint(x, y));
    EXPECT_EQ(master->GetPos(), 45);
    // The id tells this slider's notice from one of the fixture's own slider, which posts to the
    // same list.
    EXPECT_EQ(Arrived(EVT_SLIDER_MOVED).back(), (Notice{EVT_SLIDER_MOVED, 2227, 45}));
}

TEST_F(BitmapSliderTest, AnEmptyRangeKeepsTheThumbAtTheStart)
{
    // A range of length zero leaves nothing to divide the travel by, so placing the thumb must not
    // depend on that division.
    slider->SetRange(0, 0);
    slider->SetPos(0);
    EXPECT_EQ(slider->Model().ThumbOrigin().y, 0);
    EXPECT_TRUE(slider->RenderToBitmap().IsOk());
}

TEST_F(BitmapSliderTest, AMissingPictureIsRefusedAndClearsThePart)
{
    EXPECT_FALSE(slider->SetThumbBitmaps(99999, 0, true));
    EXPECT_FALSE(slider->SetChannelBitmaps(283, 99998, false));
    // Id 0 means no picture and is accepted, unlike an id that has no picture behind it.
    EXPECT_TRUE(slider->SetChannelBitmaps(0, 0, false));
    // Nothing left to draw but the parent's picture.
    const wxImage image = slider->RenderToBitmap().ConvertToImage();
    // The slider sits at (40, 20) on the panel, so its pixel (3, 3) lies over the panel's (43,
    // 23).
    EXPECT_EQ(PixelOf(image, 3, 3), PatternAt(43, 23));
}

TEST_F(BitmapSliderTest, TheEqualiserNodeDrivesItThroughItsFollowerInterface)
{
    slider->SetRange(0, 400);
    ILinkedSlider& follower = *slider;
    follower.SetPos(250);
    EXPECT_EQ(slider->GetPos(), 250);
    // 400 - 250 = 150, the same inversion when the call comes through the interface.
    EXPECT_EQ(slider->GetThumbPos(), 150);
    // 400 - (-100) = 500. The raw value is kept until the next call brings it to the end of the
    // range, 400.
    slider->SetMirroredPos(-100);  // raw 500, outside the range
    follower.SetFrequency(1000);   // no frequency mode: only brought into the range
    EXPECT_EQ(slider->GetThumbPos(), 400);
}

}  // namespace
