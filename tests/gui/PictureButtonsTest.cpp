// The picture buttons as windows: one click for a press and release over the button and
// none when the release is elsewhere, their looks, the slot buttons' right click, repeats
// in fake time, PNG pictures blended over the parent's picture and composed again when it
// changes, the skin button's mask and radio groups.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/mstream.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include "controls/BitButton.h"
#include "controls/BtnPng.h"
#include "controls/ButtonEvents.h"
#include "controls/XPButton.h"
#include "controls/xSkinButton.h"
#include "gui/ControlFixture.h"
#include "gui/MouseDrive.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/SharedObjects.h"

namespace {

// Gives each test a shown frame and two records of button events: the ids that reached the panel,
// and a count of those that reached the frame.
class PictureButtonsTest : public ControlFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, as the lines after it use the frame and the panel.
        ControlFixture::SetUp();
        ShowFrame();
        // The handler does not skip the event, so a click sent to the panel stops here. The
        // frame's count rises only for an event that went past the panel or straight to the frame.
        panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { clicks.push_back(e.GetId()); });
        frame->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++clicksAboveTheParent; });
    }

    CXPButton* MuteButton(int id, const wxPoint& at)
    {
        // The ids are normal, hover and pressed for the on state, then the same three for the off
        // state. 237 and 239 each serve two looks, so a test that must tell those apart also asks
        // for the hover or held flag.
        auto* button = new CXPButton(panel, id, at);
        button->SetBitmaps(238, 237, 237, 239, 547, 239);
        return button;
    }

    std::vector<int> clicks;
    int clicksAboveTheParent = 0;
    // Fonts the buttons borrow: they outlive the buttons' last paint.
    wxFont smallFont, largeFont;
};

TEST_F(PictureButtonsTest, PressAndReleaseOverTheButtonClickOnceAndOnlyTheParentHearsIt)
{
    CXPButton* mute = MuteButton(2280, wxPoint(20, 20));
    EXPECT_EQ(mute->GetSize(), ArtBitmap(238).GetSize());
    Press(*mute, wxPoint(5, 5));
    // The capture is what brings the release to the button even when the mouse has left it.
    EXPECT_TRUE(mute->HasCapture());
    EXPECT_EQ(mute->CurrentPicture(), 237);  // on, held over it
    Release(*mute, wxPoint(5, 5));
    EXPECT_EQ(clicks, (std::vector<int>{2280}));
    EXPECT_EQ(clicksAboveTheParent, 0);
    EXPECT_EQ(mute->GetState(), 1);  // a click does not change the state
}

TEST_F(PictureButtonsTest, ARealClickThroughTheToolkitClicksOnceAndADragOffNone)
{
    CXPButton* mute = MuteButton(2280, wxPoint(40, 40));
    PumpUntil([&] { return mute->IsShownOnScreen(); });
    PumpEvents(100);
    // A point 8 pixels inside the top left corner, in screen coordinates, since the simulator
    // moves the real pointer.
    const wxPoint centre = mute->GetScreenRect().GetPosition() + wxPoint(8, 8);
    wxUIActionSimulator mouse;
    mouse.MouseMove(centre);
    PumpEvents(100);
    mouse.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return !clicks.empty(); }, 5000));
    EXPECT_EQ(clicks, (std::vector<int>{2280}));

    mouse.MouseDown();
    // Simulated input comes in through the event loop. Each step waits until the button has seen
    // it, or the release could be handled before the move off the button.
    PumpUntil([&] { return mute->IsHeld(); }, 5000);
    mouse.MouseMove(centre + wxPoint(120, 90));
    PumpUntil([&] { return !mute->IsHover(); }, 5000);
    mouse.MouseUp();
    PumpUntil([&] { return !mute->IsHeld(); }, 5000);
    PumpEvents(100);
    // Still the one click of the first half: the drag added none.
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(mute->CurrentPicture(), 238);  // on, no hover: the normal look
}

TEST_F(PictureButtonsTest, ReleaseAfterMovingOffGivesNoClickAndTheNormalLook)
{
    CXPButton* mute = MuteButton(2280, wxPoint(20, 20));
    // A new button is on, so it is switched off first to reach the second set of pictures.
    mute->SetState(0);
    Press(*mute, wxPoint(5, 5));
    EXPECT_EQ(mute->CurrentPicture(), 239);  // off pressed
    MoveHeld(*mute, wxPoint(60, 60));
    EXPECT_EQ(mute->CurrentPicture(), 239);  // off normal
    Release(*mute, wxPoint(60, 60));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(mute->IsHeld());
    EXPECT_FALSE(mute->HasCapture());

    // With no button held, moving over it gives the hover look alone, and leaving gives the normal
    // look back.
    SendMouse(*mute, wxEVT_MOTION, wxPoint(5, 5));
    EXPECT_EQ(mute->CurrentPicture(), 547);  // off hover
    SendMouse(*mute, wxEVT_LEAVE_WINDOW, wxPoint(60, 60));
    EXPECT_EQ(mute->CurrentPicture(), 239);
}

TEST_F(PictureButtonsTest, BitButtonLooksFollowTheMouseAndTheCheck)
{
    auto* button = new CBitButton(panel, 2065, "Setup", wxPoint(20, 20));
    button->SetBitmaps(766, 765, 765);
    // The look pairs a picture with a style. The style follows the check although the picture
    // comes from the off set, so both are compared below.
    button->SetCheck(1);  // on ids left 0: the off pictures
    EXPECT_EQ(button->CurrentLook(), (BitButtonLook{766, BIT_ON_NORMAL}));
    Press(*button, wxPoint(3, 3));
    EXPECT_EQ(button->CurrentLook(), (BitButtonLook{765, BIT_ON_PRESSED}));
    MoveHeld(*button, wxPoint(-20, 3));
    EXPECT_EQ(button->CurrentLook(), (BitButtonLook{766, BIT_ON_NORMAL}));
    // Going off and coming back while held keeps the press alive, so this release counts as a
    // click.
    MoveHeld(*button, wxPoint(3, 3));
    Release(*button, wxPoint(3, 3));
    EXPECT_EQ(clicks, (std::vector<int>{2065}));
    // The click leaves the check as it was; changing it is left to the owner.
    EXPECT_EQ(button->GetCheck(), 1);
    button->Enable(false);
    EXPECT_EQ(button->CurrentLook().style, BIT_DISABLED);
}

// How many pixels of the image are close to the colour.
int PixelsNear(const wxImage& image, const wxColour& colour)
{
    // Each channel may differ by up to 39, which takes in the softened edges of letters. For pure
    // green, a red of 39 and a green of 216 still count.
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (std::abs(image.GetRed(x, y) - colour.Red()) < 40 &&
                std::abs(image.GetGreen(x, y) - colour.Green()) < 40 &&
                std::abs(image.GetBlue(x, y) - colour.Blue()) < 40)
                ++count;
    return count;
}

TEST_F(PictureButtonsTest, TheCaptionTakesTheColourAndFontOfTheState)
{
    auto* button = new CBitButton(panel, 3400, "WW", wxPoint(20, 20));
    button->SetBitmaps(240, 241, 240);
    // The two colours differ by 255 in every channel, so no pixel can be near both, and a count of
    // one never includes the other.
    const wxColour normal(0, 255, 0), hover(255, 0, 255);
    button->SetTextColors(normal, hover, normal, normal, normal, normal);
    smallFont = FontOfHeight(11);
    // The button is given pointers to the fonts, hence the fixture's members. If the inked area
    // grows with the square of the height, 18 against 11 gives about 2.7 times as much, clear of
    // the factor of 2 asked for at the end.
    largeFont = FontOfHeight(18);
    button->SetFonts(&smallFont, &largeFont, &smallFont);

    const wxImage atRest = button->RenderToBitmap().ConvertToImage();
    SendMouse(*button, wxEVT_MOTION, wxPoint(3, 3));
    const wxImage hovered = button->RenderToBitmap().ConvertToImage();
    EXPECT_GT(PixelsNear(atRest, normal), 0);
    EXPECT_EQ(PixelsNear(atRest, hover), 0);
    EXPECT_EQ(PixelsNear(hovered, normal), 0);
    // The hover font is twice as high: far more of the caption's colour.
    EXPECT_GT(PixelsNear(hovered, hover), 2 * PixelsNear(atRest, normal));
}

TEST_F(PictureButtonsTest, LinkedButtonsFollowTheHoverLookWhileTheButtonIsOff)
{
    auto* lead = new CBitButton(panel, 1, "", wxPoint(20, 20));
    auto* follower = new CBitButton(panel, 2, "", wxPoint(80, 20));
    lead->SetBitmaps(686, 685, 687);
    follower->SetBitmaps(686, 685, 687);
    // The link works one way: the mouse goes over the lead only, and the follower takes its look
    // from it.
    lead->SetLinkedButtons(follower, nullptr);
    SendMouse(*lead, wxEVT_MOTION, wxPoint(2, 2));
    EXPECT_TRUE(follower->IsHover());
    lead->SetCheck(0);  // turning off clears the followers' hover look
    EXPECT_FALSE(follower->IsHover());
    lead->ShowWindow(false);  // hiding forgets them
    lead->ShowWindow(true);
    // The leave comes first so that the next motion counts as entering afresh. With the link still
    // there, that motion would light the follower again.
    SendMouse(*lead, wxEVT_LEAVE_WINDOW, wxPoint(50, 50));
    SendMouse(*lead, wxEVT_MOTION, wxPoint(2, 2));
    EXPECT_FALSE(follower->IsHover());
}

// The dialogs are stood in for by plain windows, found by the button through two global pointers.
// One is set and one is null, so the test covers both an open and a closed dialog.
TEST_F(PictureButtonsTest, RightClickOnASlotButtonReachesOnlyTheOpenPresetDialogs)
{
    auto* saveDialog = new wxWindow(panel, wxID_ANY, wxPoint(300, 200), wxSize(10, 10));
    auto* loadDialog = new wxWindow(panel, wxID_ANY, wxPoint(320, 200), wxSize(10, 10));
    std::vector<Notice> atSave, atLoad;
    saveDialog->Bind(EVT_SOURCE_SLOT_MENU, [&](CControlEvent& e) {
        atSave.push_back({e.GetEventType(), e.GetWParam(), e.GetLParam()});
    });
    loadDialog->Bind(EVT_SOURCE_SLOT_MENU, [&](CControlEvent& e) {
        atLoad.push_back({e.GetEventType(), e.GetWParam(), e.GetLParam()});
    });
    // The fixture listens for the same event, so that a notice sent to the button's parent instead
    // of the dialog would show up in the last check.
    Listen({EVT_SOURCE_SLOT_MENU});
    g_pSourceSaveDlg = saveDialog;
    g_pSourceLoadDlg = nullptr;

    // Four right clicks give two notices, with 4 and 3 as their first value. The list therefore
    // also holds ids that must stay silent.
    for (int id : {2404, 2410, 2421, 2400}) {
        auto* slot = new CBitButton(panel, id, "", wxPoint(20, 20));
        SendMouse(*slot, wxEVT_RIGHT_DOWN, wxPoint(2, 2));
    }
    // Posted notices are handled here, while the pointer is still set and before the lists are
    // compared.
    PumpEvents(30);
    // The global outlives this test's windows, so it is cleared before the checks; a later test
    // must not find a window that is gone.
    g_pSourceSaveDlg = nullptr;
    EXPECT_EQ(atSave, (std::vector<Notice>{{EVT_SOURCE_SLOT_MENU, 4, 0}, {EVT_SOURCE_SLOT_MENU, 3, 0}}));
    EXPECT_TRUE(atLoad.empty());
    EXPECT_TRUE(Arrived(EVT_SOURCE_SLOT_MENU).empty());
}

TEST_F(PictureButtonsTest, AHeldRepeatButtonPostsATickEvery80Ms)
{
    Listen({EVT_XPBUTTON_REPEAT});
    CXPButton* button = MuteButton(1944, wxPoint(20, 20));
    button->EnableRepeat(true);
    Press(*button, wxPoint(4, 4));
    // Ticks fall at 80, 160 and 240 ms; the fourth would be due at 320. The clock is the fixture's
    // own, so no real time passes.
    fake.clock.Advance(250);
    EXPECT_EQ(button->GetRepeatCount(), 3);
    Release(*button, wxPoint(4, 4));
    // The release ends the repeat and sets the count to zero. The posted notices keep their
    // numbers 1, 2 and 3, as each carries the count of its own tick.
    EXPECT_EQ(button->GetRepeatCount(), 0);
    EXPECT_EQ(Arrived(EVT_XPBUTTON_REPEAT),
              (std::vector<Notice>{
                  {EVT_XPBUTTON_REPEAT, 1944, 1}, {EVT_XPBUTTON_REPEAT, 1944, 2}, {EVT_XPBUTTON_REPEAT, 1944, 3}}));
    // Having repeated does not use up the click: the release over the button still gives one.
    EXPECT_EQ(clicks, (std::vector<int>{1944}));

    // Emptied so that the second hold is compared alone. Its first tick must carry 1 again, not 4.
    notices.clear();
    Press(*button, wxPoint(4, 4));
    fake.clock.Advance(90);
    Release(*button, wxPoint(4, 4));
    // One tick came at 80 ms. Another 500 ms after the release would bring several more if the
    // timer were still running.
    fake.clock.Advance(500);
    EXPECT_EQ(Arrived(EVT_XPBUTTON_REPEAT), (std::vector<Notice>{{EVT_XPBUTTON_REPEAT, 1944, 1}}));
}

TEST_F(PictureButtonsTest, WithoutRepeatAHoldPostsNothing)
{
    Listen({EVT_XPBUTTON_REPEAT});
    CXPButton* button = MuteButton(1944, wxPoint(20, 20));
    button->EnableRepeat(false);
    Press(*button, wxPoint(4, 4));
    // Long enough for six ticks at 80 ms, had the repeat been on.
    fake.clock.Advance(500);
    EXPECT_EQ(button->GetRepeatCount(), 0);
    Release(*button, wxPoint(4, 4));
    EXPECT_TRUE(Arrived(EVT_XPBUTTON_REPEAT).empty());
}

TEST_F(PictureButtonsTest, GreyedButtonShowsItsGreyedPictureAndIsDisabled)
{
    CXPButton* button = MuteButton(2280, wxPoint(20, 20));
    // Two greyed pictures, one for each state. The button is on, so the first of them, 547, is
    // expected.
    button->SetGreyedBitmaps(547, 239);
    button->SetGreyed(true);
    EXPECT_EQ(button->CurrentPicture(), 547);
    EXPECT_FALSE(button->IsEnabled());
    // Greying also disables the window, so taking it away must enable it again.
    button->SetGreyed(false);
    EXPECT_TRUE(button->IsEnabled());
}

// ---- PNG button ------------------------------------------------------------------------------

wxImage PngOf(int id)
{
    // Decodes the picture apart from the button, keeping its alpha, so that expected colours do
    // not come from the code under test. The stream reads the bytes in place, hence the reference.
    // A failed load gives an image that is not Ok, which the caller checks.
    const auto& bytes = ArtPngBytes(id);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    image.LoadFile(in, wxBITMAP_TYPE_PNG);
    return image;
}

// A point of the picture that is neither clear nor solid.
wxPoint HalfClearPoint(const wxImage& image)
{
    // Scans row by row and takes the first alpha from 41 to 214. Near 0 or 255 the result would be
    // almost the ground or almost the picture, and a wrong blend could pass. The image needs an
    // alpha channel.
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetAlpha(x, y) > 40 && image.GetAlpha(x, y) < 215)
                return {x, y};
    // No such pixel: callers must check for a negative x before using the point.
    return {-1, -1};
}

wxColour Blend(const wxImage& top, const wxPoint& p, const wxColour& under)
{
    const int a = top.GetAlpha(p.x, p.y);
    // Adding 127 rounds to the nearest whole number. With alpha 128, a picture value of 200 over
    // 100 gives (25600 + 12700 + 127) / 255 = 150. Alpha 255 returns the picture's value exactly
    // and alpha 0 the ground's.
    auto mix = [a](int t, int b) { return (t * a + b * (255 - a) + 127) / 255; };
    return wxColour(mix(top.GetRed(p.x, p.y), under.Red()), mix(top.GetGreen(p.x, p.y), under.Green()),
                    mix(top.GetBlue(p.x, p.y), under.Blue()));
}

TEST_F(PictureButtonsTest, HalfClearPngPixelsAreBlendedOverTheParentsPictureAndComposedAgainWhenItChanges)
{
    const wxPoint at(30, 40);
    auto* speaker = new CBtnPng(panel, 2700, at);
    speaker->LoadImages(434, 433, 433);
    speaker->LoadCheckedImages(433, 433, 433);
    const wxImage png = PngOf(434);
    ASSERT_TRUE(png.IsOk());
    EXPECT_EQ(speaker->GetSize(), png.GetSize());
    const wxPoint p = HalfClearPoint(png);
    ASSERT_GE(p.x, 0) << "the picture has no half-clear pixel";

    wxImage shown = speaker->RenderToBitmap().ConvertToImage();
    // The point counts from the button's corner and the pattern from the panel's. A pixel at (2,
    // 3) in the button lies over (32, 43) of the panel.
    EXPECT_EQ(PixelOf(shown, p.x, p.y), Blend(png, p, PatternAt(at.x + p.x, at.y + p.y)));
    // The count rises when the pictures are blended anew, not when they are merely drawn, which is
    // how the test sees that the kept ones are used.
    EXPECT_EQ(speaker->Compositions(), 1);
    speaker->RenderToBitmap();
    EXPECT_EQ(speaker->Compositions(), 1);  // the same ground: the kept pictures

    // A language change paints the other picture under the button.
    panel->SetPainter([](wxDC& dc, const wxSize& size) {
        dc.SetBrush(wxBrush(wxColour(200, 30, 60)));
        dc.DrawRectangle(wxPoint(0, 0), size);
    });
    // Nothing tells the button that the ground is another one; it has to find out while rendering.
    shown = speaker->RenderToBitmap().ConvertToImage();
    EXPECT_EQ(PixelOf(shown, p.x, p.y), Blend(png, p, wxColour(200, 30, 60)));
    EXPECT_EQ(speaker->Compositions(), 2);
}

TEST_F(PictureButtonsTest, PngButtonStatesShowTheirPicturesAndMissingOnesThePictureBefore)
{
    auto* speaker = new CBtnPng(panel, 2702, wxPoint(30, 40));
    // Hover and pressed share picture 431, which is why the hovered rendering can serve below as
    // the expected pressed picture.
    speaker->LoadImages(432, 431, 431);
    const wxImage normal = speaker->RenderToBitmap().ConvertToImage();
    SendMouse(*speaker, wxEVT_MOTION, wxPoint(3, 3));
    EXPECT_EQ(speaker->CurrentPicture(), PNG_HOT);
    const wxImage hot = speaker->RenderToBitmap().ConvertToImage();
    // The raw bytes, three to a pixel, are compared whole, so a single differing pixel is enough
    // to tell the looks apart.
    EXPECT_NE(
        std::vector<unsigned char>(normal.GetData(), normal.GetData() + normal.GetWidth() * normal.GetHeight() * 3),
        std::vector<unsigned char>(hot.GetData(), hot.GetData() + hot.GetWidth() * hot.GetHeight() * 3));
    SendMouse(*speaker, wxEVT_LEAVE_WINDOW, wxPoint(50, 50));
    speaker->SetCheck(true);  // no checked images: the pressed picture, composed last before them
    EXPECT_EQ(speaker->CurrentPicture(), PNG_ON_NORMAL);
    const wxImage on = speaker->RenderToBitmap().ConvertToImage();
    EXPECT_EQ(std::vector<unsigned char>(on.GetData(), on.GetData() + on.GetWidth() * on.GetHeight() * 3),
              std::vector<unsigned char>(hot.GetData(), hot.GetData() + hot.GetWidth() * hot.GetHeight() * 3));
    Press(*speaker, wxPoint(3, 3));
    Release(*speaker, wxPoint(3, 3));
    EXPECT_EQ(clicks, (std::vector<int>{2702}));
    // The click is reported but does not turn the check off.
    EXPECT_TRUE(speaker->GetCheck());
}

// ---- skin button -------------------------------------------------------------------------------

wxBitmap SolidPicture(const wxSize& size, const wxColour& colour)
{
    // A depth of 24 bits leaves out alpha, so the picture is solid throughout.
    wxBitmap picture(size.x, size.y, 24);
    wxMemoryDC dc(picture);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    return picture;
}

// White on the left half, black on the right.
wxBitmap RightHalfMask(const wxSize& size)
{
    wxBitmap mask = SolidPicture(size, *wxWHITE);
    wxMemoryDC dc(mask);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    // For an odd width the black side takes the extra column: of 41 pixels, 20 stay white and 21
    // turn black. With the 40 used here, black starts at x = 20.
    dc.DrawRectangle(size.x / 2, 0, size.x - size.x / 2, size.y);
    return mask;
}

TEST_F(PictureButtonsTest, ASkinButtonIsHitAndDrawnOnlyInsideItsMask)
{
    const wxSize size(40, 20);
    const wxPoint at(100, 50);
    auto* button = new CxSkinButton(panel, 7, "", at, size);
    SkinPictures pictures;
    pictures.normal = SolidPicture(size, wxColour(10, 200, 10));
    pictures.mask = RightHalfMask(size);
    // The pictures have the button's own size, so stretching changes no pixel and the colours can
    // be compared exactly.
    button->SetSkinPictures(pictures, SKIN_STRETCH, false, 0);

    // x = 5 lies on the white side of the mask and x = 30 on the black side. Only black belongs to
    // the button, so a press on white must give neither click nor hover although it is inside the
    // window.
    Press(*button, wxPoint(5, 10));
    Release(*button, wxPoint(5, 10));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(button->IsHover());
    Press(*button, wxPoint(30, 10));
    Release(*button, wxPoint(30, 10));
    EXPECT_EQ(clicks, (std::vector<int>{7}));

    const wxImage image = button->RenderToBitmap().ConvertToImage();
    // Outside the mask the parent's pattern shows through, taken at the button's place on the
    // panel.
    EXPECT_EQ(PixelOf(image, 5, 10), PatternAt(at.x + 5, at.y + 10));
    EXPECT_EQ(PixelOf(image, 30, 10), wxColour(10, 200, 10));
}

TEST_F(PictureButtonsTest, CheckingOneRadioSkinButtonUnchecksTheRestOfItsGroup)
{
    std::vector<CxSkinButton*> group;
    // Only the first button carries the group flag, so the two made after it join its group.
    // Creation order matters here, as the next button with the flag starts a new group.
    for (int i = 0; i < 3; ++i)
        group.push_back(new CxSkinButton(panel, 10 + i, "", wxPoint(20 + 50 * i, 100), wxSize(40, 20),
                                         SKIN_RADIO_BUTTON, i == 0 ? wxRB_GROUP : 0));
    auto* nextGroup = new CxSkinButton(panel, 20, "", wxPoint(200, 100), wxSize(40, 20), SKIN_RADIO_BUTTON, wxRB_GROUP);
    // Checked before the others, so that it would lose its check if the clearing ran on past the
    // end of the first group.
    nextGroup->SetCheck(true);
    group[0]->SetCheck(true);
    // Gives the loop a turn, so that messages between the buttons of a group, if posted, are
    // handled before the next check is set.
    PumpEvents(30);
    group[2]->SetCheck(true);
    PumpEvents(30);
    EXPECT_FALSE(group[0]->GetCheck());
    EXPECT_FALSE(group[1]->GetCheck());
    EXPECT_TRUE(group[2]->GetCheck());
    EXPECT_TRUE(nextGroup->GetCheck());

    // A click checks a radio button; a push button never holds a check.
    Press(*group[1], wxPoint(5, 5));
    Release(*group[1], wxPoint(5, 5));
    PumpEvents(30);
    EXPECT_TRUE(group[1]->GetCheck());
    EXPECT_FALSE(group[2]->GetCheck());
    // Made without a type, which gives a push button; its SetCheck has no effect.
    auto* push = new CxSkinButton(panel, 30, "", wxPoint(20, 150), wxSize(40, 20));
    push->SetCheck(true);
    EXPECT_FALSE(push->GetCheck());
}

TEST_F(PictureButtonsTest, ACheckBoxSkinButtonTogglesOnClickAndSpace)
{
    auto* box = new CxSkinButton(panel, 40, "Box", wxPoint(20, 150), wxSize(60, 24), SKIN_CHECK_BOX);
    Press(*box, wxPoint(5, 5));
    Release(*box, wxPoint(5, 5));
    EXPECT_TRUE(box->GetCheck());
    SendKey(*box, WXK_SPACE);
    EXPECT_FALSE(box->GetCheck());
    // One click for two toggles: the mouse click is reported to the parent, while the space key
    // changes the check without a button event.
    EXPECT_EQ(clicks, (std::vector<int>{40}));
}

TEST_F(PictureButtonsTest, AHeldRepeatSkinButtonPostsItsValueEvery200Ms)
{
    Listen({EVT_SKINBUTTON_REPEAT});
    auto* button = new CxSkinButton(panel, 50, "Hold", wxPoint(20, 150), wxSize(60, 24));
    // The 7 is the value each notice carries, not a time; the interval is fixed.
    button->SetRepeat(7);
    Press(*button, wxPoint(5, 5));
    // Ticks fall at 200 and 400 ms. The third, due at 600, is cut off by the release at 450, and
    // the second advance shows that it does not come later.
    fake.clock.Advance(450);
    Release(*button, wxPoint(5, 5));
    fake.clock.Advance(450);
    EXPECT_EQ(Arrived(EVT_SKINBUTTON_REPEAT),
              (std::vector<Notice>{{EVT_SKINBUTTON_REPEAT, 50, 7}, {EVT_SKINBUTTON_REPEAT, 50, 7}}));
}

TEST_F(PictureButtonsTest, SkinButtonTooltipAndDrawingModeLimits)
{
    auto* button = new CxSkinButton(panel, 60, "Tip", wxPoint(20, 150), wxSize(60, 24));
    button->SetToolTipText("Start");
    EXPECT_EQ(button->GetToolTipText(), "Start");
    // Set a second time to show that the new text replaces the first one.
    button->SetToolTipText("Again");
    EXPECT_EQ(button->GetToolTipText(), "Again");
    // Values out of range are brought to the nearest limit: mode 5 becomes the last mode,
    // SKIN_TILE, and margin -3 becomes 0. Below, mode -1 becomes the first one, SKIN_COPY.
    button->SetSkin(0, 0, 0, 0, 0, 0, 5, false, -3);
    EXPECT_EQ(button->DrawMode(), SKIN_TILE);
    EXPECT_EQ(button->FocusMargin(), 0);
    button->SetSkin(0, 0, 0, 0, 0, 0, -1, false, 2);
    EXPECT_EQ(button->DrawMode(), SKIN_COPY);
    // Setting a colour returns the one before it, which is black on a new button.
    EXPECT_EQ(button->SetTextColor(*wxBLUE), *wxBLACK);
}

TEST_F(PictureButtonsTest, ADisabledBitButtonWithoutDisabledPicturesShowsItsPictureFadedNotAPlainFace)
{
    auto* button = new CBitButton(panel, 2331, "", wxPoint(20, 20));
    button->SetBitmaps(553, 554, 554);
    const wxImage enabled = button->RenderToBitmap().ConvertToImage();
    button->Enable(false);
    const wxImage disabled = button->RenderToBitmap().ConvertToImage();
    // The renderings must be of equal size, or the comparisons below would measure different
    // areas.
    ASSERT_EQ(disabled.GetSize(), enabled.GetSize());

    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // Less than a quarter of the pixels may be near the system's button colour. A blank face would
    // put nearly all of them there.
    EXPECT_LT(PixelsNear(disabled, face), disabled.GetWidth() * disabled.GetHeight() / 4) << "no blank face";
    // The picture is still there, with less contrast than when enabled.
    const auto spread = [](const wxImage& image) {
        // The range starts inside out, so the first pixel sets both ends. The result is the
        // distance between the darkest and the lightest grey: 0 for a flat area, 255 when black
        // and white both occur.
        int lo = 255, hi = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                const int grey = (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3;
                lo = std::min(lo, grey);
                hi = std::max(hi, grey);
            }
        return hi - lo;
    };
    // A flat fill would give 0, so a spread above 20 shows that some drawing is left.
    EXPECT_GT(spread(disabled), 20);
    EXPECT_NE(spread(disabled), spread(enabled));
}

}  // namespace
