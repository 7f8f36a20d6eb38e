// A control's cached text draws the same pixels as the toolkit's own DrawText and DrawLabel,
// in every alignment, for the colours the controls use, and follows a change of text, font
// or colour: drawn straight the first time and from its picture after that.

#include <gtest/gtest.h>

#include <functional>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "controls/TextCache.h"
#include "gui/GuiSupport.h"
#include "res/SharedObjects.h"

namespace {

constexpr int W = 120, H = 30;

wxImage DrawnOverGround(const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(W, H, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(30, 36, 52)));
        dc.Clear();
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

void ExpectSamePixels(const wxImage& expected, const wxImage& actual)
{
    int differing = 0;
    wxPoint first;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (PixelOf(expected, x, y) != PixelOf(actual, x, y) && differing++ == 0)
                first = wxPoint(x, y);
    EXPECT_EQ(differing, 0) << "pixels that differ from the toolkit's drawing, the first at " << first.x << ", "
                            << first.y;
}

// The cache's first drawing of a text and the one after it, from its picture, each against
// the toolkit's.
void ExpectFirstAndLaterDrawsSame(const wxImage& expected, const std::function<void(wxDC&)>& drawCached)
{
    for (const char* draw : {"first draw", "later draw"}) {
        SCOPED_TRACE(draw);
        ExpectSamePixels(expected, DrawnOverGround(drawCached));
    }
}

struct LabelCase {
    const char* name;
    int alignment;
    wxColour colour;
};

const LabelCase LABEL_CASES[] = {
    {"left and centred in the height, white", wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL, *wxWHITE},
    {"centred, black", wxALIGN_CENTRE, *wxBLACK},
    {"right and at the bottom, white", wxALIGN_RIGHT | wxALIGN_BOTTOM, *wxWHITE},
    {"top left, black", wxALIGN_LEFT | wxALIGN_TOP, *wxBLACK},
};

TEST(TextCache, DrawsTheToolkitsPixelsInEveryAlignment)
{
    const wxFont font = FontOfHeight(14);
    // A rectangle of odd width and height, and one narrower than the text.
    for (const wxRect& rect : {wxRect(5, 3, 101, 23), wxRect(10, 2, 21, 25)})
        for (const LabelCase& c : LABEL_CASES) {
            SCOPED_TRACE(c.name);
            const auto prepare = [&](wxDC& dc) {
                dc.SetFont(font);
                dc.SetTextForeground(c.colour);
            };
            CTextCache cache;
            ExpectFirstAndLaterDrawsSame(DrawnOverGround([&](wxDC& dc) {
                                             prepare(dc);
                                             dc.DrawLabel("24dB/Oct", rect, c.alignment);
                                         }),
                                         [&](wxDC& dc) {
                                             prepare(dc);
                                             cache.DrawLabel(dc, "24dB/Oct", rect, c.alignment);
                                         });
        }
}

TEST(TextCache, FollowsAChangeOfTextFontOrColour)
{
    CTextCache cache;
    const auto cached = [&](const wxString& text, int height, const wxColour& colour) {
        return [&cache, text, height, colour](wxDC& dc) {
            dc.SetFont(FontOfHeight(height));
            dc.SetTextForeground(colour);
            cache.Draw(dc, text, 4, 4);
        };
    };
    const auto direct = [&](const wxString& text, int height, const wxColour& colour) {
        return DrawnOverGround([&](wxDC& dc) {
            dc.SetFont(FontOfHeight(height));
            dc.SetTextForeground(colour);
            dc.DrawText(text, 4, 4);
        });
    };
    // A slash's ink reaches past the text's measured box.
    ExpectFirstAndLaterDrawsSame(direct("dB/Oct", 14, *wxWHITE), cached("dB/Oct", 14, *wxWHITE));
    ExpectFirstAndLaterDrawsSame(direct("-30dB", 14, *wxWHITE), cached("-30dB", 14, *wxWHITE));
    ExpectFirstAndLaterDrawsSame(direct("-29dB", 14, *wxWHITE), cached("-29dB", 14, *wxWHITE));
    ExpectFirstAndLaterDrawsSame(direct("-29dB", 16, *wxWHITE), cached("-29dB", 16, *wxWHITE));
    ExpectFirstAndLaterDrawsSame(direct("-29dB", 16, *wxBLACK), cached("-29dB", 16, *wxBLACK));
    // Back to a colour drawn before: its picture was let go with the change.
    ExpectFirstAndLaterDrawsSame(direct("-29dB", 16, *wxWHITE), cached("-29dB", 16, *wxWHITE));
}

}  // namespace
