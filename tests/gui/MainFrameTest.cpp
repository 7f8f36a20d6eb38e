// The main window as start-up leaves it: one undecorated, centred frame of the form's
// size whose outer ring is cut away, with the view showing the form's background picture.

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "app/ChildFrm.h"
#include "app/MainFrm.h"
#include "gui/GuiSupport.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "res/Art.h"

namespace {

constexpr int W = CMainFrame::FRAME_WIDTH;
constexpr int H = CMainFrame::FRAME_HEIGHT;

wxColour PixelOf(const wxImage& image, wxPoint p)
{
    return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
}

class MainFrameTest : public AppStartTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start("")); }
};

TEST_F(MainFrameTest, IsOneUndecoratedCentredWindowOfTheFrameSize)
{
    CMainFrame* frame = Frame();
    ASSERT_EQ(ShownTopLevelWindows(), std::vector<wxWindow*>{frame});
    EXPECT_EQ(frame->GetSize(), wxSize(1284, 690));

    const wxRect screen = wxDisplay(frame).GetGeometry();
    const wxPoint centred(screen.x + (screen.width - W) / 2, screen.y + (screen.height - H) / 2);
    EXPECT_EQ(frame->GetScreenPosition(), centred);

    const long style = frame->GetWindowStyleFlag();
    for (long absent :
         {long(wxCAPTION), long(wxRESIZE_BORDER), long(wxSIMPLE_BORDER), long(wxDOUBLE_BORDER), long(wxSTAY_ON_TOP)})
        EXPECT_EQ(style & absent, 0) << std::hex << absent;
    for (long present : {long(wxSYSTEM_MENU), long(wxMINIMIZE_BOX), long(wxMAXIMIZE_BOX)})
        EXPECT_EQ(style & present, present) << std::hex << present;
    EXPECT_EQ(frame->GetMenuBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetToolBar(), nullptr);
#ifdef __WXGTK__
    EXPECT_EQ(frame->m_gdkDecor, 0) << "the window manager is asked for decorations";
#endif
}

TEST_F(MainFrameTest, TheViewFillsTheVisiblePartInsideTheCutRing)
{
    CChildFrame* child = Frame()->GetChildFrame();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetRect(), wxRect(2, 2, 1280, 686));
    ASSERT_NE(child->GetView(), nullptr);
    EXPECT_EQ(child->GetView(), g_pMainView);
    EXPECT_EQ(child->GetView()->GetRect(), wxRect(0, 0, 1280, 686));
}

TEST_F(MainFrameTest, ScreenShowsTheFormBackgroundInsideTheCutRing)
{
    Frame()->Raise();
    Frame()->Refresh();
    Frame()->Update();

    // The form's corners show the English background; a loaded machine may paint late,
    // so grab again until the first corner has been painted.
    const wxImage background = ArtBitmap(284).ConvertToImage();
    const auto expected = [&](wxPoint inWindow) { return PixelOf(background, inWindow - wxPoint(2, 2)); };
    const wxRect onScreen(Frame()->GetScreenPosition(), Frame()->GetSize());
    wxBitmap shot;
    PumpUntil([&] {
        shot = GrabScreen(onScreen);
        return shot.IsOk() && PixelOf(shot.ConvertToImage(), wxPoint(2, 2)) == expected(wxPoint(2, 2));
    });
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(SCREENSHOT_DIR "/main-frame.png", wxBITMAP_TYPE_PNG));

    const wxImage image = shot.ConvertToImage();
    for (wxPoint inside : {wxPoint(2, 2), wxPoint(W - 3, 2), wxPoint(2, H - 3), wxPoint(W - 3, H - 3)})
        EXPECT_EQ(PixelOf(image, inside), expected(inside)) << inside.x << "," << inside.y;
    // The ring is cut out of the window: neither the view nor the frame's own background
    // shows there, only what lies behind the window.
    const wxColour frameBack = Frame()->GetBackgroundColour();
    for (wxPoint ring : {wxPoint(0, 0), wxPoint(1, H / 2), wxPoint(W - 1, H - 1), wxPoint(W / 2, H - 2)}) {
        EXPECT_NE(PixelOf(image, ring), expected(wxPoint(2, 2))) << ring.x << "," << ring.y;
        EXPECT_NE(PixelOf(image, ring), frameBack) << ring.x << "," << ring.y;
    }
}

TEST_F(MainFrameTest, ANewSizeRecutsTheVisiblePartAndSetsTheTitle)
{
    Frame()->SetTitle("anything");
    Frame()->SetSize(1600, 900);
    PumpUntil([this] { return Frame()->GetChildFrame()->GetRect() == wxRect(2, 2, 1596, 896); });
    EXPECT_EQ(Frame()->GetChildFrame()->GetRect(), wxRect(2, 2, 1596, 896));
    EXPECT_EQ(Frame()->GetTitle(), "KRM-910");
}

TEST_F(MainFrameTest, ADisplayChangeMovesTheWindowToTheTopLeftAtItsSize)
{
    Frame()->SetSize(100, 50, 800, 600);
    ASSERT_TRUE(PumpUntil(
        [this] { return Frame()->GetScreenPosition() == wxPoint(100, 50) && Frame()->GetSize() == wxSize(800, 600); }));
    wxDisplayChangedEvent changed;
    Frame()->GetEventHandler()->ProcessEvent(changed);
    PumpUntil([this] { return Frame()->GetScreenPosition() == wxPoint(0, 0) && Frame()->GetSize() == wxSize(W, H); });
    EXPECT_EQ(Frame()->GetScreenPosition(), wxPoint(0, 0));
    EXPECT_EQ(Frame()->GetSize(), wxSize(W, H));
    EXPECT_TRUE(Frame()->IsShown());
}

// The screen's work area changed (the toolkit tells of it as a change of the screens):
// the model's start-up defaults and the file dialogs' start paths come back, the defaults
// marked for sending while connected, and the current channel stays. A setting change of
// another kind changes nothing.
TEST_F(MainFrameTest, AWorkAreaChangeAppliesTheStartUpSettingsAgain)
{
    CCarvelaView& view = *Frame()->GetChildFrame()->GetView();
    CMusic_InData& music = *view.m_pKtvData->GetMusicIn(0);
    CFilter& hpf = *view.m_pKtvData->GetOutput(2)->GetHpf();
    const auto unsettle = [&] {
        music.GetBand(6)->SetType(FILTER_HIGH_SHELF);
        music.GetBand(8)->SetType(FILTER_PEAKING);
        hpf.SetSlopeList(1);
    };
    view.SelectChannel(3);
    unsettle();
    view.OnSettingChange(42, "intl");
    EXPECT_EQ(music.GetBand(6)->GetType(), FILTER_HIGH_SHELF);
    EXPECT_EQ(hpf.GetSlopeList(), 1);

    g_bOnline = 1;
    wxDisplayChangedEvent changed;
    Frame()->GetEventHandler()->ProcessEvent(changed);
    g_bOnline = 0;
    EXPECT_EQ(music.GetBand(6)->GetType(), FILTER_PEAKING);
    EXPECT_EQ(music.GetBand(8)->GetType(), FILTER_HIGH_SHELF);
    EXPECT_TRUE(music.GetBand(6)->IsPending());
    EXPECT_TRUE(music.GetBand(8)->IsPending());
    EXPECT_EQ(hpf.GetSlopeList(), 0);
    EXPECT_EQ(view.m_nCurChannel, 3);

    // The file dialogs start in the start folder's data folder, on their file kind.
    const std::string data = view.m_szAppDir + "/DataFile/";
    EXPECT_EQ(view.m_szDspsOpenPath, data + "*.dsps");
    EXPECT_EQ(view.m_szDspsSavePath, data + "*.dsps");
    EXPECT_EQ(view.m_szDspaOpenPath, data + "*.dspa");
    EXPECT_EQ(view.m_szDspaSavePath, data + "*.dspa");
    EXPECT_EQ(view.m_szModeOpenPath, data + "*.klac");
    EXPECT_EQ(view.m_szModeSavePath, data + "*.klac");

    unsettle();
    view.OnSettingChange(0, "");
    EXPECT_EQ(music.GetBand(6)->GetType(), FILTER_PEAKING);
    EXPECT_EQ(hpf.GetSlopeList(), 0);
}

}  // namespace
