// The main form under the user's hands with no processor: Enter, Esc and a press on the
// background commit a typed value and close nothing; Tab's own rules; the window dragged
// by the background, not by a control, and a lost capture ending the drag; the close
// button; the Connect button's one box; and the channel chosen by select button and by
// speaker picture. (Minimising needs a window manager, which the virtual screen has not.)

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <wx/toplevel.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "app/MainFrm.h"
#include "controls/BtnPng.h"
#include "controls/NumEdit.h"
#include "controls/XPButton.h"
#include "editing/OutputDlg.h"
#include "gui/GuiSupport.h"
#include "gui/MainViewRig.h"
#include "gui/MessageBoxHook.h"
#include "gui/MouseDrive.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

// A point of the form's background that no control covers: the top bar between the
// level list and the settings button.
const wxPoint BACKGROUND(940, 12);

class MainViewInput : public MainViewRig {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MainViewRig::SetUp());
        Frame()->Raise();
        PumpEvents();
    }
    void TearDown() override
    {
        MainViewRig::TearDown();
        ResetProgramState();
    }

    // Focus in the edit and text typed, not yet taken.
    void TypeInto(CNumEdit& edit, const char* text)
    {
        edit.SetFocus();
        PumpUntil([&] { return wxWindow::FindFocus() == &edit; }, 2000);
        edit.Entry().SetValue(text);  // raises the text event, as typing does
    }
    void KeyDown(wxWindow& window, int keyCode)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = keyCode;
        event.SetEventObject(&window);
        event.SetId(window.GetId());
        window.GetEventHandler()->ProcessEvent(event);
    }
    // A press and a release over a button, as a click.
    void Click(wxWindow& button)
    {
        Press(button, wxPoint(2, 2));
        Release(button, wxPoint(2, 2));
        PumpEvents(20);
    }
    bool CoveredByAControl(const wxPoint& at)
    {
        for (wxWindow* child : view->GetChildren())
            if (child->IsShown() && child->GetRect().Contains(at))
                return true;
        return false;
    }
};

TEST_F(MainViewInput, EnterEscAndAPressOnTheBackgroundCommitATypedGainAndCloseNothing)
{
    ASSERT_FALSE(CoveredByAControl(BACKGROUND));
    enum Commit { ENTER, ESC, PRESS };
    struct Case {
        Commit commit;
        const char* typed;
        int value;
        const char* shown;
    };
    for (const Case& c :
         {Case{ENTER, "-12", 48, "-12dB"}, Case{ESC, "-30", 30, "-30dB"}, Case{PRESS, "-7", 53, "-7dB"}}) {
        SCOPED_TRACE(c.typed);
        auto& edit = Get<CNumEdit>(ID_GAIN_EDIT_FIRST + 1);
        TypeInto(edit, c.typed);
        if (c.commit == PRESS) {
            Press(*view, BACKGROUND);
            Release(*view, BACKGROUND);
        } else {
            KeyDown(edit, c.commit == ENTER ? WXK_RETURN : WXK_ESCAPE);
        }
        EXPECT_TRUE(PumpUntil([&] { return edit.State().Value() == c.value; }, 3000));
        EXPECT_EQ(edit.TextUtf8(), c.shown);
        EXPECT_EQ(view->m_pKtvData->GetOutput(1)->GetGain(), c.value) << "the strip took the value";
        EXPECT_NE(wxWindow::FindFocus(), &edit);
        EXPECT_TRUE(Frame()->IsShown());
        EXPECT_EQ(ShownTopLevelWindows(), std::vector<wxWindow*>{Frame()}) << "a window opened or closed";
    }
}

TEST_F(MainViewInput, TabFromTheLastRightDelayGoesIntoTheEqArea)
{
    // Give output 0 the role of the last right delay's position, so its edit shows.
    g_ChannelType[0] = 9;
    view->RefreshAllControls();
    wxWindow* delay = view->Controls().Find(ID_LAST_RIGHT_DELAY);
    ASSERT_TRUE(delay->IsShown());
    delay->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == delay; }, 2000));
    KeyDown(*delay, WXK_TAB);
    // The host itself takes no focus, so the focus goes on into the EQ panel in it.
    wxWindow* host = view->Controls().Find(ID_EQ_HOST);
    EXPECT_TRUE(PumpUntil(
        [&] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && (focus == host || focus->GetParent() == static_cast<wxWindow*>(view->OutputDlg()));
        },
        2000));
}

TEST_F(MainViewInput, TabFromThePanelsLastBandGainGoesToTheFirstStrip)
{
    wxWindow* lastGain = view->OutputDlg()->FindWindow(ID_PANEL_LAST_GAIN);
    ASSERT_NE(lastGain, nullptr);
    lastGain->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == lastGain; }, 2000));
    KeyDown(*lastGain, WXK_TAB);
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == view->Controls().Find(ID_GAIN_EDIT_FIRST); }, 2000));
}

TEST_F(MainViewInput, AnyOtherTabFollowsTheFormsOrder)
{
    auto& first = Get<CNumEdit>(ID_GAIN_EDIT_FIRST);
    first.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == &first; }, 2000));
    view->NavigateIn(wxNavigationKeyEvent::IsForward);
    PumpEvents(20);
    EXPECT_NE(wxWindow::FindFocus(), &first);
    EXPECT_NE(wxWindow::FindFocus(), view->Controls().Find(ID_EQ_HOST));
}

TEST_F(MainViewInput, APressAndMoveOnTheBackgroundDragsTheWindowByThePointersMovement)
{
    const wxPoint start = Frame()->GetScreenPosition();
    Press(*view, BACKGROUND);
    MoveHeld(*view, BACKGROUND + wxPoint(37, 21));
    EXPECT_TRUE(PumpUntil([&] { return Frame()->GetScreenPosition() == start + wxPoint(37, 21); }, 3000));
    Release(*view, BACKGROUND + wxPoint(37, 21));
    EXPECT_FALSE(view->HasCapture());

    // Released: moves do nothing.
    const wxPoint dropped = Frame()->GetScreenPosition();
    MoveHeld(*view, BACKGROUND + wxPoint(90, 90));
    PumpEvents(100);
    EXPECT_EQ(Frame()->GetScreenPosition(), dropped);
}

TEST_F(MainViewInput, APressOnAControlDragsNothing)
{
    const wxPoint start = Frame()->GetScreenPosition();
    wxWindow& button = *view->Controls().Find(ID_SELECT_FIRST + 3);
    Press(button, wxPoint(3, 3));
    MoveHeld(*view, BACKGROUND + wxPoint(40, 40));
    PumpEvents(100);
    Release(button, wxPoint(3, 3));
    EXPECT_EQ(Frame()->GetScreenPosition(), start);
}

TEST_F(MainViewInput, ALostCaptureEndsTheDrag)
{
    const wxPoint start = Frame()->GetScreenPosition();
    Press(*view, BACKGROUND);
    wxMouseCaptureLostEvent lost(view->GetId());
    view->GetEventHandler()->ProcessEvent(lost);
    MoveHeld(*view, BACKGROUND + wxPoint(40, 40));
    PumpEvents(100);
    EXPECT_EQ(Frame()->GetScreenPosition(), start);
    Release(*view, BACKGROUND);
}

TEST_F(MainViewInput, TheCloseButtonClosesTheProgram)
{
    Click(*view->Controls().Find(ID_CLOSE));
    EXPECT_TRUE(PumpUntilNoWindows());
    EXPECT_EQ(g_pMainView, nullptr);
}

TEST_F(MainViewInput, ConnectWithNoProcessorShowsExactlyOneBox)
{
    CMessageBoxHook boxes;
    ASSERT_TRUE(PumpUntil([this] { return platform.counted.Enumerations() > 0; }));
    PumpEvents();
    ASSERT_TRUE(boxes.boxes.empty()) << "the start-up connect stays silent";

    Click(*view->Controls().Find(ID_CONNECT));
    PumpEvents();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "unable to connect");
    EXPECT_EQ(boxes.boxes[0].caption, "KRM910");
    EXPECT_NE(boxes.boxes[0].style & wxICON_EXCLAMATION, 0);
    const int picture = Get<CXPButton>(ID_CONNECT).CurrentPicture();
    EXPECT_TRUE(picture == 8753 || picture == 8742) << picture << ": not the not-connected skin";
}

// ---- channel selection ----------------------------------------------------------------------

struct PictureCase {
    const char* what;
    std::vector<std::uint8_t> roles;  // outputs 0..7
    int picture;
    int selected;   // the current channel afterwards
    int start = 0;  // the current channel before the click: not 0 where the click must leave it
};

const std::vector<PictureCase>& PictureCases()
{
    static const std::vector<PictureCase> cases = {
        {"two left subs: the later output", {1, 7, 22, 3, 22, 9, 0, 0}, 2712, 4},
        {"front-left high family: the first output", {7, 8, 4, 9, 0, 1, 0, 0}, 2700, 2},
        {"the exact role", {1, 7, 2, 8, 3, 9, 0, 0}, 2703, 3},
        {"the rear-left low family", {1, 7, 0, 15, 14, 0, 0, 0}, 2708, 3},
        {"a role no output has", {1, 7, 2, 8, 3, 9, 0, 0}, 2713, 6, 6},
        {"the picture between the rear doors: output 5", {1, 7, 2, 8, 3, 9, 0, 0}, 2707, 5},
        {"the picture with no handler", {1, 7, 2, 8, 3, 9, 0, 0}, 2710, 3, 3},
    };
    return cases;
}

TEST_F(MainViewInput, ASpeakerPictureSelectsTheOutputWithItsRole)
{
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.what);
        for (std::size_t ch = 0; ch < c.roles.size(); ++ch)
            g_ChannelType[ch] = c.roles[ch];
        view->SelectChannel(c.start);
        // Hidden pictures are pressed through their click, as the form's handler gets it.
        wxCommandEvent click(wxEVT_BUTTON, c.picture);
        view->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(view->m_nCurChannel, c.selected);
        EXPECT_EQ(g_nCurChannel, c.selected);
    }
}

TEST_F(MainViewInput, ASelectButtonMovesTheCurrentChannelAndItsLooks)
{
    g_ChannelType[2] = 8;  // output 2 stands at the front-right mid picture
    view->RefreshAllControls();
    Click(*view->Controls().Find(ID_SELECT_FIRST + 2));
    EXPECT_EQ(view->m_nCurChannel, 2);
    EXPECT_EQ(g_nCurChannel, 2);
    EXPECT_EQ(g_nCurPage, 3);
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST + 2).GetState(), 1);
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST).GetState(), 0);
    EXPECT_EQ(Get<CXPButton>(ID_CURVE_FIRST + 2).GetState(), 1);
    EXPECT_EQ(Get<CXPButton>(ID_CURVE_FIRST).GetState(), 0);
    EXPECT_TRUE(Get<CBtnPng>(2703).GetCheck());

    // The current channel's button again, and a strip with no output, change nothing.
    Click(*view->Controls().Find(ID_SELECT_FIRST + 2));
    wxCommandEvent noOutput(wxEVT_BUTTON, ID_SELECT_FIRST + 9);
    view->GetEventHandler()->ProcessEvent(noOutput);
    EXPECT_EQ(view->m_nCurChannel, 2);
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST + 2).GetState(), 1);
}

TEST_F(MainViewInput, WithThePairLinkOnBothPartnersShowAsSelected)
{
    g_LinkPair[0] = LinkPair{1, 1, 2, {0, 0}};  // CH1 with CH2
    Get<CXPButton>(ID_LINK_PAIRS).SetState(1);
    view->SelectChannel(0);
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST).GetState(), 1);
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST + 1).GetState(), 1);
    view->SelectChannel(2);
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST).GetState(), 0);
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST + 1).GetState(), 0);
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST + 2).GetState(), 1);
}

TEST_F(MainViewInput, OnlyTheFirstLinkedPairHoldingTheChannelShowsItsPartner)
{
    const auto pairs = g_LinkPair;
    g_LinkPair[0] = LinkPair{1, 1, 10, {0, 0}};  // CH1 with a channel past the outputs
    g_LinkPair[1] = LinkPair{1, 1, 3, {0, 0}};   // a later pair CH1 with CH3
    Get<CXPButton>(ID_LINK_PAIRS).SetState(1);
    view->SelectChannel(0);
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST).GetState(), 1);
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST + 2).GetState(), 0);
    g_LinkPair = pairs;
}

TEST_F(MainViewInput, ARefreshDissolvesLinksAndSwitchesTheLinkButtonsOff)
{
    for (int id : {ID_LINK_PAIRS, ID_LINK_34, ID_LINK_56, ID_LINK_ALL})
        Get<CXPButton>(id).SetState(1);
    g_nLinkGroup[1] = 0;  // CH2 in CH1's group
    view->RefreshAllControls();
    for (int id : {ID_LINK_PAIRS, ID_LINK_34, ID_LINK_56, ID_LINK_ALL})
        EXPECT_EQ(Get<CXPButton>(id).GetState(), 0) << id;
    EXPECT_NE(g_nLinkGroup[1], g_nLinkGroup[0]);
}

TEST_F(MainViewInput, ARefreshMarksNothingForSending)
{
    g_bOnline = 1;
    view->RefreshAllControls();
    const FrameRequest next = view->m_pKtvData->TakeNextDirty();
    EXPECT_EQ(next.kind, FrameRequest::STATUS) << "a refresh marked something for sending";
    g_bOnline = 0;
}

}  // namespace
