// The main form's backgrounds against the controls that stand on them: the panels lie
// where the controls are (the EQ area at the tab host's corners, ground between the
// strips, both languages alike), no control with see-through parts straddles a panel's
// edge, and no label lies under a control, outside the form, over another label, or is
// too long for its box. Pictures of each background with every visible control's outline
// drawn over it are written for review.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "gui/GuiSupport.h"
#include "res/Art.h"
#include "res/ArtPalette.h"
#include "res/FormBackgroundArt.h"
#include "res/FormLayout.h"
#include "res/SharedObjects.h"

namespace {

constexpr int ENGLISH_BACK = 284;
constexpr int CHINESE_BACK = 285;
const wxRect FORM(0, 0, 1280, 686);

wxImage Background(bool chinese)
{
    return ArtBitmapIn(chinese ? CHINESE_BACK : ENGLISH_BACK, chinese).ConvertToImage();
}

// Near enough to a palette colour: panels carry a gradient of a few percent.
bool Near(const wxColour& actual, const wxColour& expected, int tolerance = 6)
{
    return std::abs(actual.Red() - expected.Red()) <= tolerance &&
           std::abs(actual.Green() - expected.Green()) <= tolerance &&
           std::abs(actual.Blue() - expected.Blue()) <= tolerance;
}

std::vector<const FormControl*> VisibleControls()
{
    std::vector<const FormControl*> shown;
    for (const FormControl& control : FormControls())
        if (control.visible)
            shown.push_back(&control);
    return shown;
}

std::string Name(const FormLabel& label)
{
    return std::string(label.en) + " at (" + std::to_string(label.box.x) + ", " + std::to_string(label.box.y) + ")";
}

// The picture with each visible control's rectangle outlined, its size the skin's.
bool WriteLayoutPicture(bool chinese, const wxString& path)
{
    wxBitmap picture(Background(chinese));
    {
        wxMemoryDC dc(picture);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(wxColour(255, 0, 200), 1));
        for (const FormControl* control : VisibleControls())
            dc.DrawRectangle(FormPixelRect(*control));
    }
    return picture.SaveFile(path, wxBITMAP_TYPE_PNG);
}

TEST(FormBackgroundTest, LayoutPicturesOfBothLanguagesOutlineTheVisibleControlsOnTheGround)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        const wxString path = chinese ? SCREENSHOT_DIR "/form-layout-cn.png" : SCREENSHOT_DIR "/form-layout-en.png";
        ASSERT_TRUE(WriteLayoutPicture(chinese, path));
        // Read back as written: the ground's size, an outline on each visible control's
        // corner, and the ground itself beside the first one.
        const wxImage picture(path, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(picture.IsOk());
        const wxImage ground = Background(chinese);
        ASSERT_EQ(picture.GetSize(), ground.GetSize());
        for (const FormControl* control : VisibleControls()) {
            const wxRect rect = FormPixelRect(*control);
            ASSERT_TRUE(wxRect(ground.GetSize()).Contains(rect.GetTopLeft())) << control->id;
            // The outline's pink, as near as the ground's colour depth holds it.
            EXPECT_TRUE(Near(PixelOf(picture, rect.x, rect.y), wxColour(255, 0, 200), 20)) << control->id;
        }
        EXPECT_EQ(PixelOf(picture, 0, 0), PixelOf(ground, 0, 0));
    }
}

TEST(FormBackgroundTest, TheEqAreaLiesUnderTheTabHostsCorners)
{
    const wxRect host = FormPixelRect(1368);
    ASSERT_EQ(host, wxRect(225, 436, 1050, 238));
    for (bool chinese : {false, true}) {
        const wxImage back = Background(chinese);
        for (const wxPoint& corner :
             {host.GetTopLeft(), host.GetTopRight(), host.GetBottomLeft(), host.GetBottomRight()})
            EXPECT_TRUE(Near(PixelOf(back, corner.x, corner.y), ART_PANEL))
                << PixelOf(back, corner.x, corner.y) << " at " << corner.x << ", " << corner.y;
    }
}

TEST(FormBackgroundTest, StripsArePanelsWithGroundBetweenThem)
{
    const wxImage back = Background(false);
    for (int k = 0; k < FORM_STRIPS; ++k) {
        // Between the select button and the mute below it, inside the strip.
        const wxRect select = FormPixelRect(6703 + k);
        const wxRect mute = FormPixelRect(6052 + k);
        const int y = (select.GetBottom() + mute.y) / 2;
        EXPECT_TRUE(Near(PixelOf(back, select.x + 4, y), ART_PANEL)) << "strip " << k;
        if (k + 1 < FORM_STRIPS) {
            // Halfway from this strip's gain edit to the next strip's select button.
            const int x = (FormPixelRect(8630 + k).GetRight() + FormPixelRect(6703 + k + 1).x) / 2;
            EXPECT_EQ(PixelOf(back, x, y), ART_GROUND) << "between strips " << k << " and " << k + 1;
        }
    }
}

TEST(FormBackgroundTest, TheGraphFrameHoldsTheCurveButtonsAndTheCarTheSpeakerPlaces)
{
    const wxImage back = Background(false);
    // Between the first two curve buttons, in the graph frame's column.
    const wxRect first = FormPixelRect(2103);
    const wxRect second = FormPixelRect(2104);
    EXPECT_TRUE(Near(PixelOf(back, first.x + 2, (first.GetBottom() + second.y) / 2), ART_PANEL));
    // Left of the crossover box is ground.
    const wxRect crossover = FormPixelUnion({5500, 5510, 5511});
    EXPECT_EQ(PixelOf(back, 2, crossover.y), ART_GROUND);
    // The speaker pictures stand on the car: its body shows at the middle of the car
    // between the front seats' speakers and off the ground colour.
    const wxRect frontLeft = FormPixelRect(2702);
    const wxRect frontRight = FormPixelRect(2703);
    const wxColour body = PixelOf(back, frontLeft.x + 2, frontLeft.y - 6);
    EXPECT_NE(body, ART_GROUND);
    EXPECT_EQ(PixelOf(back, frontRight.GetRight() + 30, frontRight.y), ART_GROUND);
}

TEST(FormBackgroundTest, BothLanguagesShareOneLayout)
{
    const wxImage english = Background(false);
    const wxImage chinese = Background(true);
    const FormBackgroundLayout& layout = FormBackground();
    std::vector<wxRect> panels(layout.strips.begin(), layout.strips.end());
    panels.insert(panels.end(), {layout.graphFrame, layout.crossover, layout.eqTools, layout.eqArea});
    for (const wxRect& panel : panels) {
        const wxPoint inside(panel.x + 2, panel.y + panel.height / 2);
        EXPECT_EQ(PixelOf(english, inside.x, inside.y), PixelOf(chinese, inside.x, inside.y))
            << inside.x << ", " << inside.y;
    }
}

// Controls whose pictures have see-through corners or that paint the picture under them
// would show a panel's edge running through them; edits, sliders, the graph and the tab
// host cover what lies under them.
bool ShowsWhatIsUnder(ControlClass cls)
{
    switch (cls) {
    case ControlClass::CNumEdit:
    case ControlClass::CBitmapSlider:
    case ControlClass::CFStatic:
    case ControlClass::CEnTabCtrl: return false;
    default: return true;
    }
}

TEST(FormBackgroundTest, NoSeeThroughControlStraddlesAPanelsEdge)
{
    const FormBackgroundLayout& layout = FormBackground();
    std::vector<wxRect> regions(layout.strips.begin(), layout.strips.end());
    regions.insert(regions.end(),
                   {layout.topBar, layout.graphFrame, layout.crossover, layout.car, layout.eqTools, layout.eqArea});
    regions.insert(regions.end(), layout.buttonWells.begin(), layout.buttonWells.end());
    for (const FormControl* control : VisibleControls()) {
        if (!ShowsWhatIsUnder(control->cls))
            continue;
        const wxRect rect = FormPixelRect(*control);
        for (const wxRect& region : regions) {
            if (region.Intersects(rect)) {
                EXPECT_TRUE(region.Contains(rect)) << control->id;
            }
        }
    }
}

TEST(FormBackgroundTest, LabelsKeepClearOfControlsAndOfEachOther)
{
    const auto& labels = FormBackground().labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const FormLabel& label = labels[i];
        EXPECT_FALSE(label.box.IsEmpty()) << Name(label);
        EXPECT_TRUE(FORM.Contains(label.box)) << Name(label);
        for (const FormControl* control : VisibleControls())
            EXPECT_FALSE(label.box.Intersects(FormPixelRect(*control))) << Name(label) << " under " << control->id;
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(label.box.Intersects(labels[j].box)) << Name(label) << " over " << Name(labels[j]);
    }
}

TEST(FormBackgroundTest, EveryLabelFitsItsBoxAtItsHeightInBothLanguages)
{
    wxBitmap scratch(8, 8);
    wxMemoryDC dc(scratch);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    for (const FormLabel& label : FormBackground().labels)
        for (const char* text : {label.en, label.cn}) {
            wxFont font = FontOfHeight(label.pixelHeight);
            if (label.bold)
                font.MakeBold();
            gc->SetFont(font, *wxWHITE);
            double width = 0, height = 0;
            gc->GetTextExtent(wxString::FromUTF8(text), &width, &height);
            EXPECT_LE(width, label.box.width) << text << ": " << Name(label);
            EXPECT_LE(height, label.box.height + 3) << text << ": " << Name(label);
        }
}

}  // namespace
