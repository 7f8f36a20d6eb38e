// The owner-drawn tabs' look: colours for the look flags, the page border of the main
// form's tab control, the edges of one tab and the erase strips.

#include <gtest/gtest.h>

#include "controls/logic/TabLook.h"

namespace {

// Checks the tab drawing as plain arithmetic on colours and rectangles, with no window needed.
// FormLook supplies the state for the tests that depend on a look; some then replace its flags or
// current item before they ask for a colour or for edges. Several edge expectations are themselves
// written with TabColour, DarkenColour and LightenColour, so a change in those helpers moves both
// sides of such a comparison, and the fixed numbers in the colour tests are what pins the helpers
// down.
const COLORREF kFormBack = MakeColorRef(227, 228, 238);
const COLORREF kFace = MakeColorRef(240, 240, 240);

TabLookState FormLook()
{
    return {TABLOOK_ALL, TAB_PLAIN_INDEX, kFormBack, kFace};
}

TEST(TabLook, ColourHelpersTruncateAndClamp)
{
    // Each channel is multiplied and its fraction dropped: 127, 168 and 222 at 0.9 give 114.3,
    // 151.2 and 199.8. Rounding would make the last one 200.
    EXPECT_EQ(DarkenColour(MakeColorRef(127, 168, 222), 0.9), MakeColorRef(114, 151, 199));
    EXPECT_EQ(DarkenColour(kFormBack, 0.7), MakeColorRef(158, 159, 166));
    EXPECT_EQ(DarkenColour(kFormBack, 1.5), kFormBack);  // factor limited to 1
    // 227 * 1.5 is about 340, more than a channel can hold, so the result has to stop at 255
    // rather than wrap round.
    EXPECT_EQ(LightenColour(kFormBack, 1.5), MakeColorRef(255, 255, 255));
    EXPECT_EQ(LightenColour(MakeColorRef(100, 20, 0), 0.5), MakeColorRef(100, 20, 0));  // at least 1
    EXPECT_EQ(LightenColour(MakeColorRef(0, 0, 0), 1.9), MakeColorRef(0, 0, 0));
}

TEST(TabLook, TheMainFormsBorderIsWhiteTopLeftAndGreyBottomRight)
{
    const BorderColours border = MainBorderColours(FormLook());
    EXPECT_EQ(border.topLeft, MakeColorRef(255, 255, 255));
    // The form's background at 0.75: 170.25, 171 and 178.5 with the fractions dropped.
    EXPECT_EQ(border.bottomRight, MakeColorRef(170, 171, 178));
}

struct TabColourCase {
    const char* name;
    unsigned flags;
    int currentItem;
    bool selected;
    COLORREF expected;
};

class TabColours : public testing::TestWithParam<TabColourCase> {};

TEST_P(TabColours, FollowTheLookFlags)
{
    TabLookState look = FormLook();
    look.flags = GetParam().flags;
    look.currentItem = GetParam().currentItem;
    EXPECT_EQ(TabColour(look, GetParam().selected), GetParam().expected);
}

// The uncoloured 216 is kFace at 0.9. With the same flags an unselected tab takes the form's
// background while item 3 is current, but a darker blue once item 5 is, so the current item counts
// as well as the flags.
INSTANTIATE_TEST_SUITE_P(
    Flags, TabColours,
    testing::Values(TabColourCase{"SelectedColouredIsBlack", TABLOOK_ALL, 3, true, MakeColorRef(0, 0, 0)},
                    TabColourCase{"SelectedPlainHighlight", TABLOOK_SELECTION, 3, true, MakeColorRef(255, 255, 255)},
                    TabColourCase{"SelectedWithoutHighlight", TABLOOK_COLOUR, 3, true, kFace},
                    TabColourCase{"BackTabWhileItemThree", TABLOOK_ALL, 3, false, kFormBack},
                    TabColourCase{"BackTabAfterAnotherItem", TABLOOK_ALL, 5, false, MakeColorRef(114, 151, 199)},
                    TabColourCase{"NotFlatUncoloured", 0, 5, false, MakeColorRef(216, 216, 216)},
                    TabColourCase{"FlatWithoutBackTabsTakesTheBackground", TABLOOK_FLAT | TABLOOK_COLOUR, 5, false,
                                  kFormBack}),
    [](const testing::TestParamInfo<TabColourCase>& c) { return std::string(c.param.name); });

TEST(TabLook, TextColours)
{
    EXPECT_EQ(TabTextColour(true), MakeColorRef(229, 0, 0));
    EXPECT_EQ(TabTextColour(false), MakeColorRef(229, 229, 229));
}

TEST(TabLook, GradientRunsFromTheTabColourToTheDarkenedBackground)
{
    const TabLookState look = FormLook();
    const COLORREF to = TabGradientEnd(look, false);
    EXPECT_EQ(to, MakeColorRef(158, 159, 166));
    EXPECT_EQ(TabGradientEnd(look, true), kFace);
    EXPECT_EQ(GradientRowColour(kFormBack, to, 0, 20), kFormBack);
    // Half way down, red and green lie at 192.5 and 193.5; the expected 193 and 194 show that the
    // half must not be cut downwards.
    EXPECT_EQ(GradientRowColour(kFormBack, to, 10, 20), MakeColorRef(193, 194, 202));
    // A height of 0 must give the start colour, with no division by the height.
    EXPECT_EQ(GradientRowColour(kFormBack, to, 5, 0), kFormBack);
}

TEST(TabEdgesOf, IndexThreeGetsNoneAndOthersTheirOwnEdges)
{
    const TabLookState look = FormLook();
    const CRect tab{10, 0, 60, 20};
    EXPECT_TRUE(TabEdges(look, 3, true, tab).empty());
    EXPECT_TRUE(TabEdges(look, 3, false, tab).empty());  // back tabs on

    const COLORREF selected = TabColour(look, true);  // black: highlight and shadow black too
    const auto first = TabEdges(look, 0, true, tab);
    // The count is asserted before indexing, since reading past the end would crash the run
    // instead of failing one test.
    ASSERT_EQ(first.size(), 3u);
    // A selected tab's edges stop one pixel above its bottom (19 of 20), while those of unselected
    // tabs below reach one past it (21).
    EXPECT_EQ(first[0], (ColourRect{{10, 0, 14, 19}, DarkenColour(selected, 0.75)}));
    EXPECT_EQ(first[2].rect, (CRect{57, 0, 60, 19}));

    const auto ninth = TabEdges(look, 9, false, tab);
    ASSERT_EQ(ninth.size(), 2u);
    EXPECT_EQ(ninth[0], (ColourRect{{10, 0, 13, 21}, LightenColour(kFormBack, 1.5)}));

    const auto other = TabEdges(look, 5, false, tab);
    ASSERT_EQ(other.size(), 3u);
    EXPECT_EQ(other[2], (ColourRect{{56, 0, 60, 21}, DarkenColour(kFormBack, 0.75)}));
}

TEST(TabEdgesOf, UnselectedWithoutBackTabsGetShadowsBeside)
{
    TabLookState look = FormLook();
    look.flags = TABLOOK_FLAT | TABLOOK_COLOUR;
    const auto edges = TabEdges(look, 3, false, {10, 0, 60, 20});
    ASSERT_EQ(edges.size(), 2u);
    // The first shadow lies outside the tab, in the six pixels left of its edge at 10; the second
    // covers the tab's own last column.
    EXPECT_EQ(edges[0].rect, (CRect{4, 0, 10, 20}));
    EXPECT_EQ(edges[1].rect, (CRect{59, 0, 60, 20}));
}

TEST(TabStrips, WithoutTabsTheEraseFillsABandAlongTheTop)
{
    const auto strips = TabStripRects({0, 0, 1050, 238}, {});
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_EQ(strips[0].Height(), 0);
    EXPECT_EQ(strips[1], (CRect{0, 0, 2, 2}));
    EXPECT_EQ(strips[2], (CRect{2, 0, 1050, 2}));
}

TEST(TabStrips, WithTabsTheStripsFrameTheTabRow)
{
    // The side strips end two pixels above the tab's bottom, 24 - 2 = 22, and the right one starts
    // at the tab's right edge, 202.
    const auto strips = TabStripRects({0, 0, 400, 200}, {2, 4, 202, 24});
    EXPECT_EQ(strips[0], (CRect{0, 0, 400, 4}));
    EXPECT_EQ(strips[1], (CRect{0, 0, 2, 22}));
    EXPECT_EQ(strips[2], (CRect{202, 0, 400, 22}));
}

}  // namespace
