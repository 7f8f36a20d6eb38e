// The transfer-progress popup in the program, against the simulated processor in real
// time: made hidden at start-up with its bar published to the link; during the read-back
// after connecting it stands over the form, its bar moves with the answers and the form
// takes no clicks on its controls; the batch's end hides it and frees the form, and so does a link lost
// in the middle of the batch. A screen shot of the popup over the form goes to the build
// folder.

#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "app/CarvelaView.h"
#include "app/MainFrm.h"
#include "controls/MyProgressCtrl.h"
#include "dialogs/DisplayDlg.h"
#include "gui/GuiSupport.h"
#include "gui/MessageBoxHook.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/DisplayDlgMap.h"
#include "res/FormIds.h"
#include "support/CaseName.h"
#include "support/LinkTestRig.h"

namespace {

const std::string kPath = CSimLinkPlatform::kPath;

class ProgressPopup : public AppStartTest {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override
    {
        AppStartTest::TearDown();
        ResetProgramState();
    }

    // Started next to a processor that answers slowly enough for the read-back to be
    // watched.
    void StartSlowly()
    {
        platform.processor.SetReplyPolls(3);
        platform.PlugIn();
        ASSERT_TRUE(Start(""));
    }

    // The form's master mute button, whose clicks the view is counted to receive.
    void WatchProbe()
    {
        probe = g_pMainView->FindWindow(ID_MASTER_MUTE);
        ASSERT_NE(probe, nullptr);
        ASSERT_TRUE(probe->IsShown());
        g_pMainView->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
            clicks += e.GetId() == ID_MASTER_MUTE;
            e.Skip();
        });
    }

    CDisplayDlg& Popup() { return *g_pDisplayDlg; }

    bool PopupShown()
    {
        return PumpUntil([this] { return g_pDisplayDlg && Popup().IsShown(); }, 10000);
    }

    // A click of the real mouse on the probe, and whether it reached the view.
    bool ClickReachesTheView()
    {
        const int before = clicks;
        wxUIActionSimulator mouse;
        mouse.MouseMove(probe->GetScreenRect().GetPosition() + wxPoint(8, 8));
        PumpEvents(50);
        mouse.MouseClick();
        PumpUntil([&] { return clicks != before; }, 500);
        return clicks != before;
    }

    wxWindow* probe = nullptr;
    int clicks = 0;
    CMessageBoxHook messages;
};

TEST_F(ProgressPopup, StartUpMakesItHiddenWithItsBarPublishedAndTheFormFree)
{
    ASSERT_TRUE(Start(""));
    ASSERT_NE(g_pDisplayDlg, nullptr);
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(Popup().GetParent(), g_pMainView);
    EXPECT_EQ(g_pDisplayProgress.load(), &Popup().ProgressSink());
    EXPECT_TRUE(g_pMainView->IsEnabled());
}

TEST_F(ProgressPopup, TheReadBackShowsItMovesItsBarAndLocksTheFormUntilItEnds)
{
    ASSERT_NO_FATAL_FAILURE(StartSlowly());
    ASSERT_NO_FATAL_FAILURE(WatchProbe());
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(g_pMainView->IsEnabled());
    EXPECT_FALSE(probe->IsEnabled());
    EXPECT_FALSE(ClickReachesTheView()) << "the form takes clicks during the read-back";

    std::set<int> seen;
    const CMyProgressCtrl& bar = Popup().Progress();
    EXPECT_TRUE(PumpUntil([&] {
        if (Popup().IsShown()) {
            seen.insert(bar.Shown().position);
            EXPECT_FALSE(g_pMainView->IsEnabled());
        }
        return !Popup().IsShown();
    }));
    EXPECT_GE(seen.size(), 3u) << "the bar did not move with the answers";
    EXPECT_GT(bar.GetUpper(), OUTPUT_COUNT) << "the range is not the read-back's";
    EXPECT_EQ(bar.GetPos(), bar.GetUpper()) << "the last answer leaves the bar full";

    EXPECT_TRUE(g_pMainView->IsEnabled());
    EXPECT_TRUE(ClickReachesTheView());
    EXPECT_TRUE(PumpUntil([] { return g_bOnline == 1; }));
    EXPECT_TRUE(messages.boxes.empty());
}

struct LossCase {
    const char* name;
    void (*lose)(CSimLinkPlatform&);
};

void PrintTo(const LossCase& c, std::ostream* out)
{
    *out << c.name;
}

const LossCase LOSS_CASES[] = {
    {"the processor falls silent",
     [](CSimLinkPlatform& p) {
         p.processor.AddRule({sim::SimFault::Silence, {}, -1, 0});
     }},
    {"the processor is unplugged",
     [](CSimLinkPlatform& p) {
         p.processor.SetPresent(false);
         p.events.Remove(kPath);
     }},
};

class LinkLostDuringTheReadBack : public ProgressPopup, public testing::WithParamInterface<LossCase> {};

TEST_P(LinkLostDuringTheReadBack, HidesThePopupAndLeavesNothingLocked)
{
    ASSERT_NO_FATAL_FAILURE(StartSlowly());
    ASSERT_NO_FATAL_FAILURE(WatchProbe());
    ASSERT_TRUE(PopupShown());
    ASSERT_TRUE(PumpUntil([&] { return Popup().Progress().Shown().position >= 2; }, 10000));
    GetParam().lose(platform);

    EXPECT_TRUE(PumpUntil([&] { return !Popup().IsShown(); }, 10000));
    EXPECT_TRUE(g_pMainView->IsEnabled());
    EXPECT_EQ(g_bLinkBusy.load(), 0);
    EXPECT_EQ(g_pMainView->GetLink().Session().IsDeviceOpen(), 0);
    EXPECT_TRUE(ClickReachesTheView());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "unable to connect");
}

INSTANTIATE_TEST_SUITE_P(Ways, LinkLostDuringTheReadBack, testing::ValuesIn(LOSS_CASES), CaseName());

TEST_F(ProgressPopup, ScreenShotOverTheForm)
{
    ASSERT_NO_FATAL_FAILURE(StartSlowly());
    ASSERT_TRUE(PopupShown());
    ASSERT_TRUE(PumpUntil([&] { return Popup().Progress().Shown().position >= 3; }, 10000));
    PumpEvents(100);
    const wxBitmap shot = GrabScreen(Frame()->GetScreenRect());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(SCREENSHOT_DIR "/progress-popup.png", wxBITMAP_TYPE_PNG));

    // Over the form stand the popup's ground and its bar, filled at its left end and not
    // yet at its right end: the batch is under way.
    const wxImage image = shot.ConvertToImage();
    const wxPoint frame = Frame()->GetScreenPosition();
    const wxPoint popup = Popup().GetScreenPosition() - frame;
    const wxImage ground = ArtBitmap(IDB_DISPLAY_BACK).ConvertToImage();
    EXPECT_EQ(PixelOf(image, popup.x + 3, popup.y + 3), PixelOf(ground, 3, 3)) << "the popup's ground";
    const wxRect bar(Popup().Progress().GetScreenPosition() - frame, Popup().Progress().GetSize());
    const wxImage fill = ArtBitmap(IDB_DISPLAY_BAR_FILL).ConvertToImage();
    const wxImage track = ArtBitmap(IDB_DISPLAY_BAR_BACK).ConvertToImage();
    const int y = bar.height / 2, right = bar.width - 2;
    ASSERT_NE(PixelOf(fill, 1, y), PixelOf(track, 1, y));
    ASSERT_NE(PixelOf(fill, right, y), PixelOf(track, right, y));
    EXPECT_EQ(PixelOf(image, bar.x + 1, bar.y + y), PixelOf(fill, 1, y)) << "the bar's filled part";
    EXPECT_EQ(PixelOf(image, bar.x + right, bar.y + y), PixelOf(track, right, y)) << "the bar's track";
}

}  // namespace
