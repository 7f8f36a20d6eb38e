// The transfer-progress popup on its own, over a stand-in main window with a view inside:
// where it stands and how large it is, which window each show locks and that the hide
// unlocks every one of them, that neither the window manager's close nor Escape takes it
// away, and its bar moved from another thread through the position store.

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "controls/MyProgressCtrl.h"
#include "dialogs/DisplayDlg.h"
#include "gui/GuiSupport.h"
#include "model/SharedDefine.h"
#include "res/DisplayDlgMap.h"
#include "support/CaseName.h"

namespace {

class DisplayDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The language is shared by the whole process; English is set before the popup is made
        // because its title is chosen at creation.
        savedChinese = g_bChinese;
        g_bChinese = 0;
        // The frame and the view inside it stand in for the main window. The popup is a child of
        // the view, and its place is judged against the frame.
        frame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(120, 90), wxSize(900, 500));
        view = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(900, 500));
        frame->Show();
        popup = MakePopup();
    }
    void TearDown() override
    {
        // Cleared before the dialog is destroyed, so the global doesn't point to a window that is
        // going away.
        g_pProgramDlg = nullptr;
        if (programDlg)
            programDlg->Destroy();
        // Takes its children with it, among them the view and the popups made on it, so those
        // aren't destroyed one by one.
        frame->Destroy();
        // wxWidgets deletes top-level windows later, from the event loop, so the loop runs until
        // they are gone and the next test starts with none.
        PumpUntilNoWindows();
        g_bChinese = savedChinese;
    }

    // As the main view makes it.
    CDisplayDlg* MakePopup()
    {
        auto* made = new CDisplayDlg(view);
        made->HideProgress();
        return made;
    }

    // Publishes the dialog through g_pProgramDlg as well as the fixture's own pointer. A test that
    // closes it early must clear both.
    void OpenProgramDlg()
    {
        programDlg = new wxDialog(frame, wxID_ANY, "program");
        programDlg->Show();
        g_pProgramDlg = programDlg;
    }

    int savedChinese = 0;
    wxFrame* frame = nullptr;
    wxPanel* view = nullptr;
    CDisplayDlg* popup = nullptr;
    wxDialog* programDlg = nullptr;
};

TEST_F(DisplayDlgTest, StartsHiddenCentredOverTheMainWindowWithItsWholeBarInside)
{
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(view->IsEnabled());
    EXPECT_EQ(popup->GetParent(), view);
    EXPECT_EQ(popup->GetClientSize(), wxSize(DISPLAY_BACK_WIDTH, DISPLAY_BACK_HEIGHT));

    const wxPoint popupCentre = popup->GetRect().GetPosition() + popup->GetSize() / 2;
    const wxPoint frameCentre = frame->GetRect().GetPosition() + frame->GetSize() / 2;
    // One pixel is allowed because halving an odd size rounds down.
    EXPECT_LE(std::abs(popupCentre.x - frameCentre.x), 1) << testing::PrintToString(popup->GetRect());
    EXPECT_LE(std::abs(popupCentre.y - frameCentre.y), 1) << testing::PrintToString(popup->GetRect());

    const wxRect bar = popup->Progress().GetRect();
    EXPECT_EQ(bar, wxRect(DisplayBarPosition(), wxSize(DISPLAY_BAR_WIDTH, DISPLAY_BAR_HEIGHT)));
    EXPECT_TRUE(wxRect(popup->GetClientSize()).Contains(bar)) << "the bar is cut";
    EXPECT_EQ(popup->Progress().GetUpper(), 100);
    EXPECT_EQ(popup->Progress().GetPos(), 0);
}

TEST_F(DisplayDlgTest, ItsHiddenTitleFollowsTheLanguageAtCreation)
{
    EXPECT_EQ(popup->GetTitle().utf8_string(), "Data transmissionning");
    g_bChinese = 1;
    // The popup from SetUp already has its English title, so a second one is made after the
    // switch.
    EXPECT_EQ(MakePopup()->GetTitle().utf8_string(), "数据传输中");
}

// The first flag is what ShowProgress receives, programDlgOpen sets the scene, and the last two
// are the locks expected while the popup is up.
struct LockCase {
    const char* name;
    int bOverProgramDlg;
    bool programDlgOpen;
    bool viewLocked;
    bool programDlgLocked;
};

// googletest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const LockCase& c, std::ostream* out)
{
    *out << c.name;
}

const LockCase LOCK_CASES[] = {
    {"over the view", 0, false, true, false},
    {"over the view with the program dialog open", 0, true, true, false},
    {"over the program dialog", 1, true, false, true},
    {"over the program dialog when none is open", 1, false, false, false},
};

class PopupLock : public DisplayDlgTest, public testing::WithParamInterface<LockCase> {};

TEST_P(PopupLock, ShowLocksOneWindowUntilHideUnlocksIt)
{
    const LockCase& c = GetParam();
    if (c.programDlgOpen)
        OpenProgramDlg();

    popup->ShowProgress(c.bOverProgramDlg);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->IsOverProgramDlg(), c.bOverProgramDlg);
    EXPECT_EQ(view->IsEnabled(), !c.viewLocked);
    // Stays null in the cases without a program dialog, which then have only the view to check.
    if (programDlg) {
        EXPECT_EQ(programDlg->IsEnabled(), !c.programDlgLocked);
    }
    // The popup is a child of the view, and disabling a parent can carry over to its children, so
    // this is checked separately.
    EXPECT_TRUE(popup->IsEnabled()) << "the popup locks itself with the view";

    popup->HideProgress();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(popup->IsOverProgramDlg(), 0);
    EXPECT_TRUE(view->IsEnabled());
    if (programDlg) {
        EXPECT_TRUE(programDlg->IsEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, PopupLock, testing::ValuesIn(LOCK_CASES), CaseName());

TEST_F(DisplayDlgTest, AHideAfterTwoShowsUnlocksBothWindows)
{
    OpenProgramDlg();
    popup->ShowProgress(0);
    // The flag now says only "program dialog", yet the first show has locked the view. A hide that
    // went by the flag alone would leave the view disabled.
    popup->ShowProgress(1);
    EXPECT_FALSE(view->IsEnabled());
    EXPECT_FALSE(programDlg->IsEnabled());
    EXPECT_EQ(popup->IsOverProgramDlg(), 1) << "the second show's flag is the one kept";

    popup->HideProgress();
    EXPECT_TRUE(view->IsEnabled()) << "the first batch's lock outlives every batch";
    EXPECT_TRUE(programDlg->IsEnabled());
}

TEST_F(DisplayDlgTest, AProgramDialogClosedDuringTheBatchIsLeftAlone)
{
    OpenProgramDlg();
    popup->ShowProgress(1);
    g_pProgramDlg = nullptr;
    // Deleted outright and not through Destroy, so the window no longer exists when the hide runs.
    // A pointer kept from the show would then lead to freed memory.
    delete programDlg;
    programDlg = nullptr;

    popup->HideProgress();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(view->IsEnabled());
}

TEST_F(DisplayDlgTest, NeitherTheCloseRequestNorEscapeTakesItAway)
{
    popup->ShowProgress(0);
    popup->Close();
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    // A char hook event is what wxWidgets offers to a dialog before its ordinary key handling, and
    // Escape normally closes a dialog from there.
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(popup);
    popup->GetEventHandler()->ProcessEvent(escape);
    PumpEvents();

    EXPECT_TRUE(popup->IsShown());
    // The lock has to last as long as the popup does, so the view must still be disabled.
    EXPECT_FALSE(view->IsEnabled());
}

TEST_F(DisplayDlgTest, TheBarShowsWhatAnotherThreadStoredWithoutTouchingTheWindow)
{
    popup->ShowProgress(0);
    CMyProgressCtrl& bar = popup->Progress();
    bar.SetRange(0, 8);
    // The join makes sure that 6 is stored before the next line. No events run in between, so the
    // bar must still show 0 there.
    std::thread([this] { popup->ProgressSink().SetPos(6); }).join();
    EXPECT_EQ(bar.Shown().position, 0) << "the window changed on the writer's thread";

    ASSERT_TRUE(PumpUntil([&] { return bar.Shown().position == 6; }, 5000));
    const wxImage image = bar.RenderToBitmap().ConvertToImage();
    const int y = DISPLAY_BAR_HEIGHT / 2;
    const auto red = [&](int x) {
        const wxColour c = PixelOf(image, x, y);
        return c.Red() > 150 && c.Green() < 120;
    };
    // Position 6 of 8 fills three quarters of the width. The checks stay 5 pixels to either side
    // of that edge, so its exact pixel doesn't matter.
    const int filled = DISPLAY_BAR_WIDTH * 6 / 8;
    EXPECT_TRUE(red(5));
    EXPECT_TRUE(red(filled - 5));
    EXPECT_FALSE(red(filled + 5)) << "the fill runs past its share";
}

}  // namespace
