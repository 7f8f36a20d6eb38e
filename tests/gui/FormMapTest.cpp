// The main form's control map: each bound control once, of its class, at its place in
// pixels as worked out by hand from its dialog units, shown or hidden as the form has it.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "res/FormMap.h"

namespace {

using C = ControlClass;

// Both checks rest on the table handing out the same entries on each call, as the second one
// compares addresses and not contents.
TEST(FormMapTest, EachControlIsListedOnceAndFoundByItsId)
{
    // A repeated id fails twice: insert returns false in second for it, and the lookup by id can
    // return the address of only one of the two entries.
    std::set<int> seen;
    for (const FormControl& control : FormControls()) {
        EXPECT_TRUE(seen.insert(control.id).second) << control.id;
        EXPECT_EQ(FindFormControl(control.id), &control) << control.id;
    }
    // The button and progress bar the view leaves unbound, and ids the form never had.
    for (int id : {8807, 2417, 0, 1001, 7145})
        EXPECT_EQ(FindFormControl(id), nullptr) << id;
}

TEST(FormMapTest, BindsTheFormsControlsOfEachClass)
{
    // The first control of a class starts its count at zero through operator[]. A class without
    // controls gets no key, so the comparison also fails when a class turns up that the expected
    // map lacks.
    std::map<ControlClass, int> counted;
    for (const FormControl& control : FormControls())
        ++counted[control.cls];
    const std::map<ControlClass, int> expected{
        {C::CXPButton, 219},
        {C::CNumSpin, 66},
        {C::CNumEdit, 66},
        {C::CBitButton, 38},
        {C::CFontStatic, 20},
        {C::CBtnPng, 18},
        {C::CBitmapSlider, 12},
        {C::CSLamp, 7},
        {C::CComBoxBtn, 7},
        {C::CComboBox, 6},
        {C::CTransparentStatic, 2},
        {C::CEnTabCtrl, 1},
        {C::CFStatic, 1},
        {C::CGradientProgressCtrl, 1},
        {C::CMyProgressCtrl, 1},
        {C::CEdit, 1},
        {C::CStatic, 1},
    };
    EXPECT_EQ(counted, expected);
    // The expected counts add up to this number, so change both together when a control is added
    // or dropped.
    EXPECT_EQ(FormControls().size(), 467u);
}

// A horizontal unit is 1.5 pixels and a vertical one 1.75. Only the case of 655 shows that halves
// go up: rounding them to the even number would give 982, while 1.5 and 17.5 give 2 and 18 either
// way.
TEST(FormMapTest, DialogUnitsRoundToTheNearestPixel)
{
    EXPECT_EQ(DialogUnitsToPixelsX(150), 225);
    EXPECT_EQ(DialogUnitsToPixelsX(655), 983);  // 982.5
    EXPECT_EQ(DialogUnitsToPixelsX(1), 2);      // 1.5
    EXPECT_EQ(DialogUnitsToPixelsY(249), 436);  // 435.75
    EXPECT_EQ(DialogUnitsToPixelsY(103), 180);  // 180.25
    EXPECT_EQ(DialogUnitsToPixelsY(3), 5);      // 5.25
    EXPECT_EQ(DialogUnitsToPixelsY(10), 18);    // 17.5
    // The form is 852 by 389 units: 852 x 1.5 = 1278, and 389 x 1.75 = 680.75, which rounds to
    // 681.
    EXPECT_EQ(DialogUnitsToPixelsSize(FORM_WIDTH_DU, FORM_HEIGHT_DU), wxSize(1278, 681));
}

struct PlacedCase {
    int id;
    ControlClass cls;
    wxRect pixels;
};

// Holds no state of its own; each row below becomes a separate test named after its id, so an id
// may stand only once in the list.
class FormPlacementTest : public testing::TestWithParam<PlacedCase> {};

TEST_P(FormPlacementTest, SitsWhereItsDialogUnitsPutIt)
{
    const PlacedCase& expected = GetParam();
    const FormControl* control = FindFormControl(expected.id);
    // Stops the test here when the id is unknown, since the lines below read through the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->cls, expected.cls);
    EXPECT_TRUE(control->visible);
    // The size is the distance between two rounded edges, not a rounded size. Id 2281 shows the
    // difference: its top 3 gives 5.25, so 5, its bottom 10 gives 17.5, so 18, and the height is
    // 13, while 7 units alone would give 12.25, so 12.
    EXPECT_EQ(PixelRectOf(control->rect), expected.pixels);
}

// Worked out by hand: corners (x, y) and (x + w, y + h) each times 6/4 and 14/8, rounded.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, FormPlacementTest,
    testing::Values(PlacedCase{1368, C::CEnTabCtrl, {225, 436, 1050, 238}},  // 150,249; 700x136
                    PlacedCase{1000, C::CFStatic, {237, 180, 983, 258}},     // 158,103; 655x147
                    PlacedCase{1413, C::CXPButton, {6, 2, 60, 23}},          // 4,1; 40x13
                    PlacedCase{2281, C::CXPButton, {1248, 5, 18, 13}},       // 832,3; 12x7
                    PlacedCase{6709, C::CXPButton, {1128, 47, 48, 25}},      // strip 6: 752,27; 32x14
                    PlacedCase{6058, C::CXPButton, {1149, 96, 23, 18}},      // strip 6 mute: 766,55; 15x10
                    PlacedCase{8636, C::CNumEdit, {1229, 154, 45, 16}},      // strip 6 gain: 819,88; 30x9
                    PlacedCase{2109, C::CXPButton, {1226, 410, 22, 17}},     // curve 6: 817,234; 15x10
                    PlacedCase{2434, C::CFontStatic, {1242, 406, 30, 14}},   // label 6: 828,232; 20x8
                    PlacedCase{2584, C::CNumEdit, {180, 457, 38, 21}},       // 120,261; 25x12
                    PlacedCase{2717, C::CBtnPng, {78, 394, 24, 14}},         // 52,225; 16x8
                    PlacedCase{2286, C::CBitButton, {32, 614, 15, 14}}),     // 21,351; 10x8
    [](const testing::TestParamInfo<PlacedCase>& row) { return "Id" + std::to_string(row.param.id); });

struct ShownCase {
    int id;
    bool visible;
};

class FormVisibilityTest : public testing::TestWithParam<ShownCase> {};

TEST_P(FormVisibilityTest, ShownOrHiddenAsTheFormHasIt)
{
    const FormControl* control = FindFormControl(GetParam().id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->visible, GetParam().visible);
}

// Neighbouring ids on both sides of a limit, such as 6709 shown and 6710 hidden or 6058 and 6059,
// make the test fail when a run of shown controls is one too long or too short.
INSTANTIATE_TEST_SUITE_P(
    StripsPicturesAndFeatures, FormVisibilityTest,
    testing::Values(ShownCase{6703, true}, ShownCase{6709, true}, ShownCase{6710, false}, ShownCase{6714, false},
                    ShownCase{6058, true}, ShownCase{6059, false}, ShownCase{8650, true}, ShownCase{8657, false},
                    ShownCase{2109, true}, ShownCase{2110, false}, ShownCase{2439, false}, ShownCase{2226, false},
                    ShownCase{5500, true}, ShownCase{5501, false}, ShownCase{2706, true}, ShownCase{2707, false},
                    ShownCase{2710, false}, ShownCase{2586, true}, ShownCase{2587, false}, ShownCase{2590, false},
                    ShownCase{2610, false}, ShownCase{2307, false}, ShownCase{7001, false}, ShownCase{7144, false},
                    ShownCase{1414, false}, ShownCase{1002, false}),
    [](const testing::TestParamInfo<ShownCase>& row) { return "Id" + std::to_string(row.param.id); });

TEST(FormMapTest, ShownControlsLieOnTheFormAndUnplacedOnesAreHidden)
{
    // The form's own area from the origin, in the same pixels as the controls' rectangles, so that
    // Contains compares like with like.
    const wxRect form(wxPoint(0, 0), DialogUnitsToPixelsSize(FORM_WIDTH_DU, FORM_HEIGHT_DU));
    int shown = 0;
    for (const FormControl& control : FormControls()) {
        const wxRect pixels = PixelRectOf(control.rect);
        if (control.visible) {
            ++shown;
            // A shown control needs an area of its own; lying inside the form is not enough for it
            // to be seen.
            EXPECT_FALSE(pixels.IsEmpty()) << control.id;
            EXPECT_TRUE(form.Contains(pixels)) << control.id;
        } else if (pixels.IsEmpty()) {
            // A hidden control may keep a real place, which is not checked. One with no area must
            // be zero in all four numbers, so an entry with a position but no width fails.
            EXPECT_EQ(control.rect, (DialogUnitRect{0, 0, 0, 0})) << control.id;
        }
    }
    // Master 12, strips 7 x 5, curve buttons and labels 7 x 2, graph, crossover 6, EQ 3,
    // speaker pictures and delays 16 each, delay units 3.
    EXPECT_EQ(shown, 12 + 35 + 14 + 1 + 6 + 3 + 32 + 3);
}

}  // namespace
