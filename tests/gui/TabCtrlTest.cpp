// The owner-drawn tab controls: the main form's page border and background, tabs in the
// full look, the hand cursor, and a hosted panel.

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "controls/EnTabCtrl.h"
#include "controls/SkinPanel.h"
#include "gui/GuiSupport.h"

namespace {

// Checks a tab control by rendering it to a bitmap and reading single pixels, and by feeding it
// mouse moves. Each test gets a fresh 600 by 200 control on a skin panel inside a frame, with the
// main form's colour, draw mode and look flags already set. The tests add their own tabs where
// they need them: the item size first, then the items, then the selection. The frame owns the
// panel and the panel owns the control, so destroying the frame ends all three.
class TabCtrlTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tabs", wxPoint(0, 0), wxSize(700, 300));
        panel = new CSkinPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(700, 300));
        tabs = new CEnTabCtrl(panel, 1368, wxPoint(10, 10), wxSize(600, 200));
        // The main form's set-up.
        tabs->SetBackColor(MakeColorRef(227, 228, 238));
        tabs->SetDrawMode(CBaseTabCtrl::DRAW_ALL);
        CEnTabCtrl::SetLookFlags(true, TABLOOK_ALL);
    }
    void TearDown() override
    {
        // The look flags are set through the class, not through one control, so they are put back
        // for whatever test runs next.
        CEnTabCtrl::SetLookFlags(false, 0);
        frame->Destroy();
        // Destroy on a frame is deferred to the event loop, so events are pumped until the windows
        // are really gone.
        PumpUntilNoWindows();
    }

    wxFrame* frame = nullptr;
    CSkinPanel* panel = nullptr;
    CEnTabCtrl* tabs = nullptr;
};

TEST_F(TabCtrlTest, TheMainFormsControlDrawsItsBorderOverItsBackground)
{
    const wxImage image = tabs->RenderToBitmap().ConvertToImage();
    const wxColour back(227, 228, 238), light(255, 255, 255), dark(170, 171, 178);
    EXPECT_EQ(PixelOf(image, 300, 0), back);  // the band along the top
    EXPECT_EQ(PixelOf(image, 300, 2), light);
    EXPECT_EQ(PixelOf(image, 0, 100), light);
    // The control is 600 by 200, so x 599 is its last column and y 199 its last row.
    EXPECT_EQ(PixelOf(image, 599, 100), dark);
    EXPECT_EQ(PixelOf(image, 300, 199), dark);
    EXPECT_EQ(PixelOf(image, 300, 100), back);
}

TEST_F(TabCtrlTest, ADrawModeOutsideTheThreeIsRefused)
{
    EXPECT_FALSE(tabs->SetDrawMode(3));
    EXPECT_FALSE(tabs->SetDrawMode(-1));
    // A refused mode must leave the one from SetUp in force.
    EXPECT_EQ(tabs->GetDrawMode(), CBaseTabCtrl::DRAW_ALL);
}

TEST_F(TabCtrlTest, TheSelectedTabIsBlackWithRedTextInTheFullLook)
{
    tabs->SetItemSize(wxSize(90, 24));
    for (int i = 0; i < 5; ++i)
        tabs->InsertItem(i, wxString::Format("Tab %d", i));
    tabs->SetCurSel(1);
    const wxImage image = tabs->RenderToBitmap().ConvertToImage();
    const wxRect selected = tabs->GetItemRect(1);
    // Drawn 2 pixels taller at the top; its gradient starts black.
    EXPECT_EQ(PixelOf(image, selected.x + 45, selected.y - 2), wxColour(0, 0, 0));
    int red = 0;
    for (int y = selected.y; y < selected.GetBottom(); ++y)
        for (int x = selected.x; x < selected.GetRight(); ++x)
            red += PixelOf(image, x, y) == wxColour(229, 0, 0);
    // Only pixels of the exact red count, not the blended edges of the letters; a handful proves
    // that text was drawn.
    EXPECT_GT(red, 5);
}

TEST_F(TabCtrlTest, TheHandShowsOverSelectableTabsOnly)
{
    tabs->SetItemSize(wxSize(90, 24));
    for (int i = 0; i < 5; ++i)
        tabs->InsertItem(i, wxString::Format("Tab %d", i));
    tabs->SetCurSel(0);
    // Moves the mouse 10 by 5 pixels into the given tab and reports whether the hand is up
    // afterwards.
    auto over = [&](int index) {
        const wxRect r = tabs->GetItemRect(index);
        wxMouseEvent move = MouseAt(wxEVT_MOTION, *tabs, r.x + 10, r.y + 5);
        tabs->GetEventHandler()->ProcessEvent(move);
        return tabs->IsHandShown();
    };
    EXPECT_TRUE(over(1));
    // Nothing in this test sets tab 3 apart; the control itself withholds the hand there.
    EXPECT_FALSE(over(3));
    EXPECT_FALSE(over(0));  // the selected one
    EXPECT_TRUE(over(4));
    // Well below the 24 pixel high tabs, and right after tab 4 put the hand up, so this shows that
    // it is taken down again.
    wxMouseEvent away = MouseAt(wxEVT_MOTION, *tabs, 300, 150);
    tabs->GetEventHandler()->ProcessEvent(away);
    EXPECT_FALSE(tabs->IsHandShown());
}

TEST_F(TabCtrlTest, HostsAPanelThatPaintsTheControlsPictureUnderItsChildren)
{
    auto* page = new CSkinPanel(tabs, wxID_ANY, wxPoint(0, 0), tabs->GetClientSize());
    EXPECT_EQ(page->GetParent(), tabs);
    wxBitmap under(40, 10, 24);
    {
        // The memory context must be gone before the bitmap is converted, hence the inner block.
        wxMemoryDC dc(under);
        // The 40 by 10 area starts at (580, 190), so its pixel (19, 9) is the control's (599,
        // 199), the last one inside; the columns from 20 on lie past the control's right edge.
        tabs->PaintBackgroundUnder(dc, wxRect(580, 190, 40, 10));
    }
    const wxImage image = under.ConvertToImage();
    EXPECT_EQ(PixelOf(image, 19, 9), wxColour(170, 171, 178));  // the bottom border at y 199
}

}  // namespace
