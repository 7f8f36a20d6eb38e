// The look tables of the skinned buttons, the repeat timing, the slot-button ids and the skin
// button's mask shape.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/logic/ButtonLook.h"
#include "controls/logic/MaskRegion.h"
#include "controls/logic/RepeatTicker.h"
#include "controls/logic/SourceSlot.h"

namespace {

// Builds small skins, flag sets and pixel buffers by hand and checks what the button logic makes
// of them, with no window or drawing involved. The look tests are tables: a row holds a name, the
// inputs and the expected result, a parameterised test compares the two, and PrintTo puts the
// row's name into failure messages. The mask, repeat and slot tests call their functions directly
// with worked values. The four flags here are positional, so rows read as enabled, checked, hover,
// pressed.
ButtonStates States(bool enabled, bool checked, bool hover, bool pressed)
{
    return {enabled, checked, hover, pressed};
}

// ---- bitmap state button ------------------------------------------------------------------------

BitButtonSkin FullBitSkin()
{
    // The ids are made up so that a wrong pick shows at once: the first digit is 1 for off and 2
    // for on, the second is 1 normal, 2 hover, 3 pressed and 9 highlight. 31 and 32 are the
    // disabled pair.
    BitButtonSkin skin;
    skin.bitmaps = {11, 12, 13, 21, 22, 23};
    skin.offHighlight = 19;
    skin.onHighlight = 29;
    skin.disabledOff = 31;
    skin.disabledOn = 32;
    return skin;
}

// Rows that give a look just two values leave its third member, the faded flag, at its default.
struct BitCase {
    const char* name;
    ButtonStates states;
    bool highlight;
    BitButtonLook look;
};
// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as BitCase.
void PrintTo(const BitCase& c, std::ostream* os)
{
    *os << c.name;
}

class BitButtonLookTest : public ::testing::TestWithParam<BitCase> {};

TEST_P(BitButtonLookTest, StateGivesPictureFontAndColour)
{
    const BitCase& c = GetParam();
    EXPECT_EQ(LookOfBitButton(FullBitSkin(), c.states, c.highlight), c.look);
}

// The rows fix the order of precedence. Disabled wins over the mouse: DisabledOn has hover and
// pressed set and still gives 32. Pressed needs hover as well, so a button held with the pointer
// moved off falls back to 21 or 11. The highlight replaces the normal picture, 21 by 29, but not
// the hover one, and it leaves the font and colour slot at normal. The names become test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitButtonLookTest,
    ::testing::Values(BitCase{"DisabledOn", States(false, true, true, true), false, {32, BIT_DISABLED}},
                      BitCase{"DisabledOff", States(false, false, false, false), true, {31, BIT_DISABLED}},
                      BitCase{"OnHoverPressed", States(true, true, true, true), false, {23, BIT_ON_PRESSED}},
                      BitCase{"OnHover", States(true, true, true, false), false, {22, BIT_ON_HOVER}},
                      BitCase{"OnNormal", States(true, true, false, false), false, {21, BIT_ON_NORMAL}},
                      BitCase{"OnHighlight", States(true, true, false, false), true, {29, BIT_ON_NORMAL}},
                      BitCase{"OnPressedMovedOff", States(true, true, false, true), false, {21, BIT_ON_NORMAL}},
                      BitCase{"OnHoverIgnoresHighlight", States(true, true, true, false), true, {22, BIT_ON_HOVER}},
                      BitCase{"OffHoverPressed", States(true, false, true, true), false, {13, BIT_OFF_PRESSED}},
                      BitCase{"OffHover", States(true, false, true, false), false, {12, BIT_OFF_HOVER}},
                      BitCase{"OffNormal", States(true, false, false, false), false, {11, BIT_OFF_NORMAL}},
                      BitCase{"OffHighlight", States(true, false, false, false), true, {19, BIT_OFF_NORMAL}},
                      BitCase{"OffPressedMovedOff", States(true, false, false, true), false, {11, BIT_OFF_NORMAL}}),
    [](const auto& row) { return std::string(row.param.name); });

// GoogleTest registers the table under Cases/BitButtonLookTest, so plain tests can reuse the bare
// suite name without mixing two fixtures in one suite.
TEST(BitButtonLookTest, DisabledWithoutDisabledPicturesShowsTheNormalPictureOfItsStateFaded)
{
    BitButtonSkin skin = FullBitSkin();
    // Zero stands for no picture, which forces the fallback.
    skin.disabledOff = skin.disabledOn = 0;
    // Hover is set on purpose: a disabled button falls back to the normal picture 11, not to the
    // hover picture 12.
    const BitButtonLook off = LookOfBitButton(skin, States(false, false, true, false), false);
    const BitButtonLook on = LookOfBitButton(skin, States(false, true, false, false), false);
    EXPECT_EQ(off, (BitButtonLook{11, BIT_DISABLED, true}));
    EXPECT_EQ(on, (BitButtonLook{21, BIT_DISABLED, true}));
    // A button with no pictures at all keeps its plain face.
    EXPECT_EQ(LookOfBitButton(BitButtonSkin{}, States(false, false, false, false), false),
              (BitButtonLook{0, BIT_DISABLED, false}));
}

TEST(BitButtonLookTest, OnStatesLeftEmptyTakeTheOffStates)
{
    // The last three entries are the on states. Each takes the entry three places before it, so
    // the fourth becomes 451 and the fifth and sixth become 443.
    std::array<int, 6> bitmaps = {451, 443, 443, 0, 0, 0};
    FillOnStatesFromOff(bitmaps);
    EXPECT_EQ(bitmaps, (std::array<int, 6>{451, 443, 443, 451, 443, 443}));

    // The fill works entry by entry: the fourth and fifth are already set and stay, and just the
    // empty sixth takes the third entry's 687.
    std::array<int, 6> partly = {686, 685, 687, 687, 687, 0};
    FillOnStatesFromOff(partly);
    EXPECT_EQ(partly, (std::array<int, 6>{686, 685, 687, 687, 687, 687}));

    // Fonts: three given, three null; the pressed on state uses the off pressed font.
    int fonts[3] = {};
    // Plain ints stand in for fonts because the pointers alone are compared. Null is the empty
    // value here, as zero is for picture ids.
    std::array<const int*, 6> fontSet = {&fonts[0], &fonts[1], &fonts[2], nullptr, nullptr, nullptr};
    FillOnStatesFromOff(fontSet);
    EXPECT_EQ(fontSet[BIT_ON_PRESSED], &fonts[2]);
    EXPECT_EQ(fontSet[BIT_ON_NORMAL], &fonts[0]);
}

// ---- hover bitmap button ----------------------------------------------------------------------

XPButtonSkin MuteSkin()
{
    // The on states come first in this skin, the reverse of BitButtonSkin: on normal, on hover, on
    // pressed, then the same three for off. On hover and on pressed share 237, and off normal and
    // off pressed share 239, so the table below cannot tell those pairs apart.
    XPButtonSkin skin;
    skin.bitmaps = {238, 237, 237, 239, 547, 239};  // the master mute
    skin.greyedOn = 901;
    skin.greyedOff = 902;
    skin.overrideOn = 903;
    skin.overrideOff = 904;
    return skin;
}

// The two flags after the states are passed to the picture choice separately, since neither is
// part of ButtonStates.
struct XPCase {
    const char* name;
    ButtonStates states;
    bool greyed;
    bool overridden;
    int picture;
};
void PrintTo(const XPCase& c, std::ostream* os)
{
    *os << c.name;
}

class XPButtonLookTest : public ::testing::TestWithParam<XPCase> {};

TEST_P(XPButtonLookTest, StateGivesPicture)
{
    const XPCase& c = GetParam();
    EXPECT_EQ(PictureOfXPButton(MuteSkin(), c.states, c.greyed, c.overridden), c.picture);
}

// Greyed beats the override, as GreyedOn sets both and expects 901. The override in turn beats the
// mouse: 903 comes out although hover and pressed are set. Both still follow the checked flag,
// which chooses between their on and off pictures.
INSTANTIATE_TEST_SUITE_P(
    Cases, XPButtonLookTest,
    ::testing::Values(XPCase{"OnNormal", States(true, true, false, false), false, false, 238},
                      XPCase{"OnHover", States(true, true, true, false), false, false, 237},
                      XPCase{"OnPressed", States(true, true, true, true), false, false, 237},
                      XPCase{"OffNormal", States(true, false, false, false), false, false, 239},
                      XPCase{"OffHover", States(true, false, true, false), false, false, 547},
                      XPCase{"OffPressed", States(true, false, true, true), false, false, 239},
                      XPCase{"OffPressedDraggedOff", States(true, false, false, true), false, false, 239},
                      XPCase{"GreyedOn", States(true, true, true, true), true, true, 901},
                      XPCase{"GreyedOff", States(true, false, false, false), true, false, 902},
                      XPCase{"OverrideOnWhateverTheMouse", States(true, true, true, true), false, true, 903},
                      XPCase{"OverrideOff", States(true, false, false, false), false, true, 904}),
    [](const auto& row) { return std::string(row.param.name); });

// A missing hover picture is not replaced by the normal one; the result is 0, for nothing to draw.
TEST(XPButtonLookTest, MissingPictureDrawsNothing)
{
    XPButtonSkin skin;
    // The zero is the off hover entry. The pressed entry is a valid 241, so a 0 for a held button
    // can come just from the missing hover picture.
    skin.bitmaps = {238, 237, 237, 239, 0, 241};  // no off hover picture
    EXPECT_EQ(PictureOfXPButton(skin, States(true, false, true, false), false, false), 0);
    // Held over the button needs the hover picture too.
    EXPECT_EQ(PictureOfXPButton(skin, States(true, false, true, true), false, false), 0);
    // With the pointer away the hover entry is not needed, so the same skin gives its normal
    // picture.
    EXPECT_EQ(PictureOfXPButton(skin, States(true, false, false, false), false, false), 239);
}

// ---- PNG state button ---------------------------------------------------------------------------

struct PngCase {
    // Whether the Chinese images are loaded and whether the language is Chinese are two separate
    // flags; the Chinese pictures need both.
    const char* name;
    ButtonStates states;
    bool chineseLoaded;
    bool chinese;
    PngPicture picture;
};
void PrintTo(const PngCase& c, std::ostream* os)
{
    *os << c.name;
}

class PngButtonLookTest : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngButtonLookTest, StateGivesPicture)
{
    const PngCase& c = GetParam();
    EXPECT_EQ(PictureOfPngButton(c.states, c.chineseLoaded, c.chinese), c.picture);
}

// DisabledOn sets both Chinese flags and still expects the common disabled picture, so disabled is
// decided before language. ChineseNotLoaded and ChineseLoadedInEnglish each leave out one of the
// two flags and fall back to the common set. OnNormal has pressed set without hover, which counts
// as not pressed.
INSTANTIATE_TEST_SUITE_P(
    Cases, PngButtonLookTest,
    ::testing::Values(PngCase{"DisabledOn", States(false, true, true, true), true, true, PNG_DISABLED_ON},
                      PngCase{"DisabledOff", States(false, false, false, false), false, false, PNG_DISABLED_OFF},
                      PngCase{"OnPressed", States(true, true, true, true), false, false, PNG_ON_PRESSED},
                      PngCase{"OnHot", States(true, true, true, false), false, false, PNG_ON_HOT},
                      PngCase{"OnNormal", States(true, true, false, true), false, false, PNG_ON_NORMAL},
                      PngCase{"Pressed", States(true, false, true, true), false, false, PNG_PRESSED},
                      PngCase{"Hot", States(true, false, true, false), false, false, PNG_HOT},
                      PngCase{"Normal", States(true, false, false, false), false, false, PNG_NORMAL},
                      PngCase{"ChineseHot", States(true, false, true, false), true, true, PNG_CN_HOT},
                      PngCase{"ChineseOnPressed", States(true, true, true, true), true, true, PNG_CN_ON_PRESSED},
                      PngCase{"ChineseNotLoaded", States(true, true, false, false), false, true, PNG_ON_NORMAL},
                      PngCase{"ChineseLoadedInEnglish", States(true, false, false, false), true, false, PNG_NORMAL}),
    [](const auto& row) { return std::string(row.param.name); });

// PngPictureSources gives, for each picture, the index of the picture whose image it shows: itself
// if it has one, otherwise the nearest earlier one that has.
TEST(PngButtonLookTest, PictureWithoutImageShowsThePictureComposedBeforeIt)
{
    std::array<bool, PNG_PICTURE_COUNT> has{};
    has[PNG_NORMAL] = has[PNG_HOT] = has[PNG_PRESSED] = true;  // LoadImages only
    const auto sources = PngPictureSources(has);
    EXPECT_EQ(sources[PNG_HOT], PNG_HOT);
    // Nothing after the pressed picture has an image, so these five all reach back to it, the
    // disabled pictures included.
    for (int picture : {PNG_ON_NORMAL, PNG_ON_HOT, PNG_ON_PRESSED, PNG_DISABLED_OFF, PNG_DISABLED_ON})
        EXPECT_EQ(sources[std::size_t(picture)], PNG_PRESSED) << picture;

    // With images for hot and on normal alone, pressed takes hot and on hot takes on normal.
    // Normal has nothing before it, so it gets the background-only marker instead of an index.
    std::array<bool, PNG_PICTURE_COUNT> gap{};
    gap[PNG_HOT] = gap[PNG_ON_NORMAL] = true;  // the normal image failed to load
    const auto gapSources = PngPictureSources(gap);
    EXPECT_EQ(gapSources[PNG_NORMAL], PNG_BACKGROUND_ONLY);
    EXPECT_EQ(gapSources[PNG_PRESSED], PNG_HOT);
    EXPECT_EQ(gapSources[PNG_ON_HOT], PNG_ON_NORMAL);
}

// ---- skin button -----------------------------------------------------------------------------------

SkinButtonParts AllParts(bool border, int focusMargin)
{
    // The five leading flags say which pictures exist, and all are set, so rows built with this
    // differ in border and focus margin alone.
    return {true, true, true, true, true, border, focusMargin};
}

// Held is kept apart from the button's own pressed flag: a button can be held while the pointer is
// off it, and the caption colour depends on that.
SkinButtonStates SkinStates(ButtonStates button, bool held, bool focused)
{
    return {button, held, focused};
}

// The last two values of a look are positional flags: the fourth is set when the button looks
// pushed in, the fifth when the focus mark is drawn.
struct SkinCase {
    const char* name;
    SkinButtonParts parts;
    SkinButtonStates states;
    SkinButtonLook look;
};
void PrintTo(const SkinCase& c, std::ostream* os)
{
    *os << c.name;
}

class SkinButtonLookTest : public ::testing::TestWithParam<SkinCase> {};

TEST_P(SkinButtonLookTest, StateGivesPictureEdgeAndCaption)
{
    const SkinCase& c = GetParam();
    EXPECT_EQ(LookOfSkinButton(c.parts, c.states), c.look);
}

// Empty braces leave the parts at their defaults, which the rows below expect to mean no pictures,
// no border and no focus mark.
const SkinButtonParts NO_PICTURES{};

// Disabled comes first, then pressed or checked, then hover, then focus. The caption follows a
// rule of its own: it takes the hover colour while the pointer is over the button or the button is
// held, so HeldOffTheButton pairs the normal picture with the hover caption. The pushed-in flag is
// set for a checked button even when it is disabled. A missing picture changes the picture to the
// plain face and leaves caption and flags as they were. The focus mark needs focus and a margin,
// and hover or disabled suppresses the focus picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinButtonLookTest,
    ::testing::Values(SkinCase{"Normal",
                               AllParts(false, 0),
                               SkinStates(States(true, false, false, false), false, false),
                               {SKIN_NORMAL, SKIN_EDGE_NONE, SKIN_CAPTION_NORMAL, false, false}},
                      SkinCase{"HoverWithBorder",
                               AllParts(true, 0),
                               SkinStates(States(true, false, true, false), false, false),
                               {SKIN_HOVER, SKIN_EDGE_RAISED, SKIN_CAPTION_HOVER, false, false}},
                      SkinCase{"FocusedWithMargin",
                               AllParts(false, 3),
                               SkinStates(States(true, false, false, false), false, true),
                               {SKIN_FOCUS, SKIN_EDGE_NONE, SKIN_CAPTION_NORMAL, false, true}},
                      SkinCase{"HoverBeatsFocus",
                               AllParts(false, 0),
                               SkinStates(States(true, false, true, false), false, true),
                               {SKIN_HOVER, SKIN_EDGE_NONE, SKIN_CAPTION_HOVER, false, false}},
                      SkinCase{"Pressed",
                               AllParts(true, 0),
                               SkinStates(States(true, false, true, true), true, false),
                               {SKIN_PRESSED, SKIN_EDGE_SUNKEN, SKIN_CAPTION_HOVER, true, false}},
                      SkinCase{"CheckedLooksPressed",
                               AllParts(false, 0),
                               SkinStates(States(true, true, false, false), false, false),
                               {SKIN_PRESSED, SKIN_EDGE_NONE, SKIN_CAPTION_NORMAL, true, false}},
                      SkinCase{"HeldOffTheButtonKeepsTheHoverColour",
                               AllParts(false, 0),
                               SkinStates(States(true, false, false, false), true, false),
                               {SKIN_NORMAL, SKIN_EDGE_NONE, SKIN_CAPTION_HOVER, false, false}},
                      SkinCase{"Disabled",
                               AllParts(true, 3),
                               SkinStates(States(false, false, true, false), false, true),
                               {SKIN_DISABLED, SKIN_EDGE_RAISED, SKIN_CAPTION_ENGRAVED, false, false}},
                      SkinCase{"DisabledChecked",
                               AllParts(false, 0),
                               SkinStates(States(false, true, false, false), false, false),
                               {SKIN_DISABLED, SKIN_EDGE_NONE, SKIN_CAPTION_ENGRAVED, true, false}},
                      SkinCase{"NoPicturesShowTheFace",
                               NO_PICTURES,
                               SkinStates(States(true, false, true, false), false, false),
                               {SKIN_FACE, SKIN_EDGE_NONE, SKIN_CAPTION_HOVER, false, false}},
                      SkinCase{"NoPressedPicture",
                               NO_PICTURES,
                               SkinStates(States(true, false, true, true), true, false),
                               {SKIN_FACE, SKIN_EDGE_NONE, SKIN_CAPTION_HOVER, true, false}},
                      SkinCase{"DisabledWithoutPicture",
                               NO_PICTURES,
                               SkinStates(States(false, false, false, false), false, false),
                               {SKIN_FACE, SKIN_EDGE_NONE, SKIN_CAPTION_ENGRAVED, false, false}}),
    [](const auto& row) { return std::string(row.param.name); });

// Out-of-range values move to the nearest end, 5 down to the tile mode and -1 up to the copy mode;
// a value in range such as 1 is kept.
TEST(SkinButtonLookTest, DrawingModeIsBroughtIntoRange)
{
    EXPECT_EQ(LimitedSkinDrawMode(5), SKIN_TILE);
    EXPECT_EQ(LimitedSkinDrawMode(-1), SKIN_COPY);
    EXPECT_EQ(LimitedSkinDrawMode(1), SKIN_STRETCH);
}

// ---- mask shape -------------------------------------------------------------------------------------

std::vector<std::uint8_t> MaskPixels(int width, int height, bool (*inside)(int x, int y))
{
    // Starts all white, which means outside the shape. Rows are packed with three bytes a pixel
    // and no padding, so an 8 by 3 mask takes 72 bytes and pixel (4, 1) starts at byte (1 * 8 + 4)
    // * 3 = 36.
    std::vector<std::uint8_t> rgb(std::size_t(width * height * 3), 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (inside(x, y))
                for (int c = 0; c < 3; ++c)
                    rgb[std::size_t((y * width + x) * 3 + c)] = 0;
    return rgb;
}

// A run is the row, the first column inside and the column just past the end.
TEST(MaskRegionTest, WhiteLeftHalfLeavesTheRightHalf)
{
    const auto rgb = MaskPixels(8, 3, [](int x, int) { return x >= 4; });
    const MaskRegion region = MaskRegion::FromPixels(rgb.data(), 8, 3);
    // The runs are listed from the last row to the first, and the comparison depends on that
    // order.
    EXPECT_EQ(region.Runs(), (std::vector<MaskRun>{{2, 4, 8}, {1, 4, 8}, {0, 4, 8}}));
    EXPECT_TRUE(region.Contains(4, 0));
    EXPECT_TRUE(region.Contains(7, 2));
    // The three misses sit on the edges: column 3 is just left of the run, column 8 is its
    // exclusive end, and row 3 is just past the last row.
    EXPECT_FALSE(region.Contains(3, 1));
    EXPECT_FALSE(region.Contains(8, 1));
    EXPECT_FALSE(region.Contains(5, 3));
}

TEST(MaskRegionTest, EveryRunOfARowCountsAndNearWhiteBelongs)
{
    // One row of four white pixels; two of them are then changed in a single channel each.
    std::vector<std::uint8_t> rgb(4 * 1 * 3, 255);
    rgb[0 * 3 + 0] = 254;  // almost white is not white
    // The second channel of pixel 2. One channel below 255 is enough to bring a pixel into the
    // shape, and white pixel 1 splits the row into two runs.
    rgb[2 * 3 + 1] = 0;
    const MaskRegion region = MaskRegion::FromPixels(rgb.data(), 4, 1);
    EXPECT_EQ(region.Runs(), (std::vector<MaskRun>{{0, 0, 1}, {0, 2, 3}}));

    // An all-white mask and a null buffer both give an empty region; the null one must be caught
    // before any pixel is read.
    const auto white = MaskPixels(3, 3, [](int, int) { return false; });
    EXPECT_TRUE(MaskRegion::FromPixels(white.data(), 3, 3).Empty());
    EXPECT_TRUE(MaskRegion::FromPixels(nullptr, 3, 3).Empty());
}

// ---- repeats -----------------------------------------------------------------------------------------

// Counts posted by a button held from 0 and polled every 10 ms until the release.
std::vector<int> RepeatsOfAHold(RepeatTicker& ticker, std::int64_t start, std::int64_t heldMs)
{
    // Needs a released ticker on entry and leaves it released, so one ticker can serve several
    // holds in turn.
    std::vector<int> counts;
    ticker.Press(start);
    // The end is included only when the hold is a multiple of 10: a 79 ms hold is last polled at
    // 70 ms.
    for (std::int64_t t = start; t <= start + heldMs; t += 10) {
        const int fresh = ticker.Advance(t);
        // Advance returns how many repeats are new, while Count already includes them all.
        // Counting back restores their numbers: with 4 new and a count of 4, the loop adds 1, 2,
        // 3, 4.
        for (int i = fresh - 1; i >= 0; --i)
            counts.push_back(ticker.Count() - i);
    }
    // Release sets the count back to 0, which the next hold relies on.
    ticker.Release();
    return counts;
}

TEST(RepeatTickerTest, HoverButtonRepeatsEvery80Ms)
{
    RepeatTicker ticker(RepeatTicker::XP_BUTTON_INTERVAL_MS);
    // The repeats fall due at 80, 160 and 240 ms after the press. The press itself posts nothing.
    EXPECT_EQ(RepeatsOfAHold(ticker, 1000, 250), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ticker.Count(), 0);
    // A second press counts from 1 again.
    EXPECT_EQ(RepeatsOfAHold(ticker, 5000, 90), (std::vector<int>{1}));
    // The last poll comes before the first 80 ms are over, so a short click gives no repeat.
    EXPECT_EQ(RepeatsOfAHold(ticker, 6000, 79), (std::vector<int>{}));
}

TEST(RepeatTickerTest, SkinButtonRepeatsEvery200Ms)
{
    RepeatTicker ticker(RepeatTicker::SKIN_BUTTON_INTERVAL_MS);
    // Two full intervals fit in 450 ms, at 200 and 400.
    EXPECT_EQ(RepeatsOfAHold(ticker, 0, 450), (std::vector<int>{1, 2}));
}

TEST(RepeatTickerTest, LateTimerCatchesUpAndReleasedTickerIsSilent)
{
    RepeatTicker ticker(RepeatTicker::XP_BUTTON_INTERVAL_MS);
    EXPECT_EQ(ticker.Advance(500), 0);  // never pressed
    ticker.Press(0);
    EXPECT_EQ(ticker.Advance(79), 0);
    // 330 / 80 gives 4 whole intervals, the last due at 320, and all four are reported in one
    // call.
    EXPECT_EQ(ticker.Advance(330), 4);  // a timer that fired late
    EXPECT_EQ(ticker.Count(), 4);
    // Asking again at the same time reports nothing, as those repeats were already handed out.
    EXPECT_EQ(ticker.Advance(330), 0);
    ticker.Release();
    // A second after the press many intervals have passed, but a released ticker reports none.
    EXPECT_EQ(ticker.Advance(1000), 0);
    EXPECT_FALSE(ticker.IsHeld());
}

// ---- slot buttons ------------------------------------------------------------------------------------

TEST(SourceSlotTest, SlotButtonsOfBothDialogsGiveSlotsOneToSix)
{
    // The two id ranges, 2401 to 2406 and 2419 to 2424, map to the same slots: 2403 and 2421 both
    // give 3.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(SourceSlotOfButton(2401 + i), i + 1);
        EXPECT_EQ(SourceSlotOfButton(2419 + i), i + 1);
    }
    // 2400, 2407, 2418 and 2425 lie just outside the two ranges. Slot 0 means the id is not a slot
    // button.
    for (int id : {2400, 2407, 2410, 2418, 2425, 0, -2401, 6703})
        EXPECT_EQ(SourceSlotOfButton(id), 0) << id;
}

}  // namespace
