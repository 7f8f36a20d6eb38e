// The shared fonts by pixel height: the program picks the point size for a height with a
// search of its own, which must land on the toolkit's own answer for every height, or the
// text of every screen would change size.

#include <gtest/gtest.h>

#include <wx/font.h>

#include "res/SharedObjects.h"

namespace {

// Every height the program asks for lies in this range (9 .. 92 px today).
constexpr int LOWEST_HEIGHT = 6;
constexpr int HIGHEST_HEIGHT = 120;

wxFont ToolkitFontOfHeight(int pixels)
{
    return wxFont(wxFontInfo(wxSize(0, pixels)).Family(wxFONTFAMILY_SWISS).FaceName("Arial"));
}

TEST(SharedFonts, EveryHeightGetsTheToolkitsPointSize)
{
    for (int pixels = LOWEST_HEIGHT; pixels <= HIGHEST_HEIGHT; ++pixels) {
        const wxFont ours = FontOfHeight(pixels);
        const wxFont toolkits = ToolkitFontOfHeight(pixels);
        EXPECT_EQ(ours.GetFractionalPointSize(), toolkits.GetFractionalPointSize()) << pixels << " px";
        EXPECT_EQ(ours.GetNativeFontInfoDesc(), toolkits.GetNativeFontInfoDesc()) << pixels << " px";
    }
}

TEST(SharedFonts, AHeightAskedAgainGivesTheSameFont)
{
    const wxFont first = FontOfHeight(17);
    EXPECT_TRUE(FontOfHeight(17).IsSameAs(first));
    // A caller that changes its copy leaves the shared one as it was.
    wxFont changed = FontOfHeight(17);
    changed.MakeBold();
    EXPECT_EQ(FontOfHeight(17).GetWeight(), wxFONTWEIGHT_NORMAL);
}

}  // namespace
