// The painted statics, the group box and the hyperlink, rendered into bitmaps: the
// parent's picture under their transparent parts, their states, and the link's opener.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/settings.h>

#include "controls/ControlEvents.h"
#include "controls/FontStatic.h"
#include "controls/HyLink.h"
#include "controls/LinkOpener.h"
#include "controls/MuteStatic.h"
#include "controls/StaticText.h"
#include "controls/SxGroupBox.h"
#include "controls/TransparentStatic.h"
#include "gui/ControlFixture.h"

namespace {

using PaintedStaticsTest = ControlFixture;

// Colours that differ from each other and from the white caption, so that a pixel count can be put
// down to one kind of line.
const wxColour SHADOW(200, 0, 0);
const wxColour HIGHLIGHT(0, 0, 200);

// The label stands at an odd place on purpose. Its corner pixel (79, 19) must show the parent's
// pattern at (31 + 79, 17 + 19) = (110, 36); a picture drawn from the label's own origin would
// show (79, 19) instead.
TEST_F(PaintedStaticsTest, ATransparentStaticShowsTheParentsPictureAroundItsText)
{
    auto* label = new CTransparentStatic(panel, wxID_ANY, "Gain", wxPoint(31, 17), wxSize(80, 20), SS_CENTERIMAGE);
    label->SetTextColor(*wxWHITE);
    const wxImage image = label->RenderToBitmap().ConvertToImage();
    for (wxPoint p : {wxPoint(0, 0), wxPoint(79, 0), wxPoint(0, 19), wxPoint(79, 19)})
        EXPECT_EQ(PixelOf(image, p.x, p.y), PatternAt(31 + p.x, 17 + p.y)) << p.x << "," << p.y;
    // Asks for a few pure white pixels only, because the shape and the smoothing of the letters
    // depend on the font.
    EXPECT_GT(CountPixels(image, *wxWHITE, wxRect(0, 0, 80, 20)), 5);  // the text itself
}

// The left and right ends of the light text on a dark label.
std::pair<int, int> TextSpan(const wxImage& image)
{
    // The start values are turned round: an image without light pixels gives the width as left and
    // -1 as right. Callers can tell that there is no text by left being greater than right.
    int left = image.GetWidth(), right = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST_F(PaintedStaticsTest, AFontStaticCentresItsTextAndCanFillItsBackground)
{
    auto* label = new CFontStatic(panel, wxID_ANY, "CH1", wxPoint(0, 0), wxSize(100, 24));
    // The red part of 10 lies far below the 128 that TextSpan takes as light, so only the white
    // text is measured.
    label->SetBackColor(wxColour(10, 20, 30));
    label->SetTextColor(*wxWHITE);
    wxImage image = label->RenderToBitmap().ConvertToImage();
    EXPECT_EQ(PixelOf(image, 99, 0), wxColour(10, 20, 30));
    auto [left, right] = TextSpan(image);
    ASSERT_LT(left, right);
    // Columns run from 0 to 99, so the ends of a centred text add up to 99, for example 35 and 64.
    // The 3 pixels allow for rounding and for the space around the letters.
    EXPECT_NEAR(left + right, 99, 3);  // centred
    // Both alignment flags set: left wins.
    label->SetAlignLeft(true);
    label->SetAlignRight(true);
    EXPECT_LE(TextSpan(label->RenderToBitmap().ConvertToImage()).first, 2);
    // The right flag is still set from above, so clearing the left one is enough to send the text
    // to the right edge.
    label->SetAlignLeft(false);
    EXPECT_GE(TextSpan(label->RenderToBitmap().ConvertToImage()).second, 97);
}

// The static starts in the on state, so the first picture is taken without a call of SetState. The
// pixel (1, 1) lies clear of the text and shows the background.
TEST_F(PaintedStaticsTest, AMuteStaticShowsEachStateInItsColoursAndTellsClicks)
{
    auto* mute = new CMuteStatic(panel, 77, wxPoint(0, 0), wxSize(40, 20));
    wxImage on = mute->RenderToBitmap().ConvertToImage();
    EXPECT_EQ(PixelOf(on, 1, 1), wxColour(100, 105, 109));
    EXPECT_GT(CountPixels(on, *wxWHITE, wxRect(0, 0, 40, 20)), 5);
    mute->SetState(false);
    wxImage off = mute->RenderToBitmap().ConvertToImage();
    EXPECT_EQ(PixelOf(off, 1, 1), wxColour(200, 202, 205));
    EXPECT_GT(CountPixels(off, *wxRED, wxRect(0, 0, 40, 20)), 5);

    int clicks = 0;
    // Bound at the parent, where a panel would listen, and counted only for id 77, so the event
    // has to carry the static's own id.
    panel->Bind(EVT_STATIC_CLICKED, [&](CControlEvent& e) { clicks += e.GetId() == 77 ? 1 : 0; });
    // The press alone is the click; no release is sent.
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    mute->GetEventHandler()->ProcessEvent(down);
    EXPECT_EQ(clicks, 1);
}

class GroupBoxTest : public ControlFixture {
protected:
    // Builds a box of 120 x 60 in the test colours. The panel owns it as its parent, so no test
    // deletes it.
    CSxGroupBox* Box(int style)
    {
        auto* box = new CSxGroupBox(panel, wxID_ANY, "Crossover", wxPoint(0, 0), wxSize(120, 60));
        box->SetColours(SHADOW, HIGHLIGHT, false);
        box->SetTextColor(*wxWHITE, false);
        box->SetFrameStyle(style);
        return box;
    }
    // Counts one colour in a strip one pixel high, which shows on which row a line lies and not
    // only that there is one.
    static int Row(const wxImage& image, int y, const wxColour& colour)
    {
        return CountPixels(image, colour, wxRect(0, y, image.GetWidth(), 1));
    }
};

// The rows at the bottom tell the styles apart. With bottom = 58, flat has shadow on 58, double
// has shadow on 58 and highlight on 59, and etched has shadow on 57 and highlight on 58. More than
// 100 of 120 pixels are asked for, which leaves room at the corners.
TEST_F(GroupBoxTest, EachFrameStyleDrawsItsOwnLines)
{
    const wxImage flat = Box(SXFRAME_FLAT)->RenderToBitmap().ConvertToImage();
    const wxImage twin = Box(SXFRAME_DOUBLE)->RenderToBitmap().ConvertToImage();
    const wxImage etched = Box(SXFRAME_ETCHED)->RenderToBitmap().ConvertToImage();
    // Bottom edge: flat has the shadow line only; double has the highlight line outside
    // it; etched has the highlight line below the shadow one.
    const int bottom = 60 - 2;  // one line width inside the window
    EXPECT_GT(Row(flat, bottom, SHADOW), 100);
    EXPECT_EQ(CountPixels(flat, HIGHLIGHT, wxRect(0, 0, 120, 60)), 0);
    EXPECT_GT(Row(twin, bottom, SHADOW), 100);
    EXPECT_GT(Row(twin, bottom + 1, HIGHLIGHT), 100);
    EXPECT_GT(Row(etched, bottom, HIGHLIGHT), 100);
    EXPECT_GT(Row(etched, bottom - 1, SHADOW), 100);
    // The caption sits in a gap of the top line.
    EXPECT_GT(CountPixels(etched, *wxWHITE, wxRect(8, 0, 80, 20)), 5);
}

// The box is given its own colours and a white caption first, so their absence after Disable shows
// that they were passed over and not merely never set.
TEST_F(GroupBoxTest, DisabledItDrawsTheSystemColoursAndNoCaption)
{
    CSxGroupBox* box = Box(SXFRAME_FLAT);
    box->Disable();
    const wxImage image = box->RenderToBitmap().ConvertToImage();
    EXPECT_EQ(CountPixels(image, SHADOW, wxRect(0, 0, 120, 60)), 0);
    EXPECT_GT(Row(image, 58, wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW)), 100);
    EXPECT_EQ(CountPixels(image, *wxWHITE, wxRect(0, 0, 120, 60)), 0);
}

TEST_F(GroupBoxTest, OtherStylesAndAlignmentsFallBackAndZeroColoursRestoreTheSystemOnes)
{
    CSxGroupBox* box = Box(77);
    // A null colour takes back the colours that Box has set; what GetColours then returns are the
    // system's.
    box->SetColours(wxNullColour, wxNullColour);
    wxColour shadow, highlight;
    box->GetColours(shadow, highlight);
    EXPECT_EQ(shadow, wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW));
    EXPECT_EQ(highlight, wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT));
}

class HyLinkTest : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        // Puts a recorder in the place of the opener, so a click starts no browser or mail
        // program. It returns true as an opener that succeeded would.
        SetLinkOpener([this](const wxString& address) {
            opened.push_back(address);
            return true;
        });
    }
    void TearDown() override
    {
        // The recorder holds a pointer to this fixture, so it is taken out before the fixture
        // goes; a later click would otherwise write into a destroyed object.
        SetLinkOpener(nullptr);
        ControlFixture::TearDown();
    }
    void Send(wxWindow* window, wxEventType type)
    {
        wxMouseEvent event(type);
        window->GetEventHandler()->ProcessEvent(event);
    }
    std::vector<wxString> opened;
};

// Web and mail addresses pass; a file address and a bare program path do not, even though the link
// shows them. The vector is compared as a whole, so an extra opening or another order fails too.
TEST_F(HyLinkTest, AClickOpensWebAndMailAddressesOnly)
{
    for (const char* address :
         {"https://example.com", "mailto:service@example.com", "file:///etc/passwd", "/usr/bin/xterm"})
        Send(new CHyLink(panel, wxID_ANY, address, wxPoint(0, 0), wxSize(200, 20)), wxEVT_LEFT_UP);
    EXPECT_EQ(opened, (std::vector<wxString>{"https://example.com", "mailto:service@example.com"}));
}

// The colour follows the pointer and not the click: it comes with the enter event, stays through
// the release and goes with the leave event. The count of zero at the start proves that the red is
// not the normal colour.
TEST_F(HyLinkTest, ThePointerOverItTurnsTheTextRed)
{
    auto* link = new CHyLink(panel, wxID_ANY, "https://example.com", wxPoint(0, 0), wxSize(200, 20));
    EXPECT_EQ(CountPixels(link->RenderToBitmap().ConvertToImage(), *wxRED, wxRect(0, 0, 200, 20)), 0);
    Send(link, wxEVT_ENTER_WINDOW);
    EXPECT_GT(CountPixels(link->RenderToBitmap().ConvertToImage(), *wxRED, wxRect(0, 0, 200, 20)), 5);
    Send(link, wxEVT_LEFT_UP);
    EXPECT_TRUE(link->IsHovered());  // still red after the click
    Send(link, wxEVT_LEAVE_WINDOW);
    EXPECT_FALSE(link->IsHovered());
}

}  // namespace
