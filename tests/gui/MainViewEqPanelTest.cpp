// The EQ panel in the running program: made in the form's tab host over its whole client
// area, loaded by every channel select, reached by the form's all-bypass and reset
// buttons (with the program's question box) and left by Tab into the form; and a
// picture of the form with the panel showing an edited output.

#include <gtest/gtest.h>

#include "app/CarvelaView.h"
#include "app/MainFrm.h"
#include "controls/BitButton.h"
#include "controls/NumEdit.h"
#include "controls/XPButton.h"
#include "editing/OutputDlg.h"
#include "gui/GuiSupport.h"
#include "gui/MainViewRig.h"
#include "gui/MessageBoxHook.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

// Drives the EQ panel by sending the view the button events its handlers expect, in a program the
// base fixture has started offline. Tests write band values straight into the model and then
// select a channel, which loads that output into the panel; after that they read form, panel and
// model back. The panel belongs to the form, so the pointer taken in SetUp is good only while the
// view lives.
class MainViewEqPanelTest : public MainViewRig {
protected:
    void SetUp() override
    {
        // A fatal failure in the base leaves just the base's function; without this wrapper the
        // next line would go on with a null view.
        ASSERT_NO_FATAL_FAILURE(MainViewRig::SetUp());
        panel = view->OutputDlg();
        ASSERT_NE(panel, nullptr);
    }

    void Click(int id)
    {
        // ProcessEvent runs the handler before it returns, so a test may check the result on its
        // next line without pumping events.
        wxCommandEvent click(wxEVT_BUTTON, id);
        view->GetEventHandler()->ProcessEvent(click);
    }
    // Changes the model alone. Positions are tenths of a dB around 200: 290 is (290 - 200) / 10 =
    // 9.0 dB, and 175 is -2.5 dB.
    void SetBandGain(int output, int band, int pos)
    {
        view->m_pKtvData->GetOutput(output)->EditNode(
            band, [pos](CFilter& f) { f.SetGainPos(pos); }, 0);
    }
    CFilter& Band(int output, int band) { return *view->m_pKtvData->GetOutput(output)->GetBand(band); }
    CBitButton& AllBypassButton() { return view->Controls().Get<CBitButton>(ID_ALL_BYPASS); }

    COutputDlg* panel = nullptr;
};

TEST_F(MainViewEqPanelTest, PanelFillsTheTabHostAndFollowsTheChannelSelect)
{
    wxWindow* host = view->Controls().Find(ID_EQ_HOST);
    EXPECT_EQ(panel->GetParent(), host);
    EXPECT_EQ(panel->GetRect(), wxRect(0, 0, 1050, 238));
    EXPECT_EQ(host->GetPosition(), wxPoint(225, 436));
    EXPECT_TRUE(panel->IsShown()) << "the first channel select shows it";
    EXPECT_EQ(panel->m_pRecord, view->m_pKtvData->GetOutput(0));
    EXPECT_EQ(AllBypassButton().GetCheck(), 1) << "output 0 starts flat";

    SetBandGain(2, 11, 290);
    Click(ID_SELECT_FIRST + 2);
    EXPECT_EQ(panel->m_pRecord, view->m_pKtvData->GetOutput(2));
    EXPECT_EQ(panel->GainBox(11).TextUtf8(), "9.0");
    EXPECT_EQ(AllBypassButton().GetCheck(), 0);
}

TEST_F(MainViewEqPanelTest, FormButtonsReachThePanelAndItsQuestionIsTheProgramsBox)
{
    SetBandGain(0, 6, 240);
    // Selecting the current channel again changes nothing, so the test goes to output 1 and back
    // to have the edited output 0 loaded.
    Click(ID_SELECT_FIRST + 1);
    Click(ID_SELECT_FIRST);
    ASSERT_EQ(AllBypassButton().GetCheck(), 0);
    Click(ID_ALL_BYPASS);
    EXPECT_EQ(AllBypassButton().GetCheck(), 1);
    EXPECT_TRUE(Band(0, 6).IsBypassed());
    EXPECT_EQ(panel->BypassButton(6).GetState(), 1);
    Click(ID_ALL_BYPASS);
    EXPECT_EQ(AllBypassButton().GetCheck(), 0);
    EXPECT_FALSE(Band(0, 6).IsBypassed());

    CMessageBoxHook boxes;  // answers OK
    Click(ID_EQ_RESET);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Whether the reset all EQ?");
    EXPECT_EQ(boxes.boxes[0].caption, APP_TITLE);
    EXPECT_TRUE(boxes.boxes[0].style & wxCANCEL);
    // Reset puts the gain back to 200, which is 0 dB; with the output flat again the all-bypass
    // button shows checked, as at start-up.
    EXPECT_EQ(Band(0, 6).GetGainPos(), 200);
    EXPECT_EQ(AllBypassButton().GetCheck(), 1);
}

TEST_F(MainViewEqPanelTest, TabFromTheLastBandGainGoesToTheFirstStripGain)
{
    CNumEdit& last = panel->GainBox(30);
    last.SetFocus();
    PumpEvents(20);
    wxKeyEvent tab(wxEVT_CHAR_HOOK);
    tab.m_keyCode = WXK_TAB;
    tab.SetEventObject(&last);
    last.GetEventHandler()->ProcessEvent(tab);
    PumpEvents(20);
    EXPECT_EQ(wxWindow::FindFocus(), view->Controls().Find(ID_GAIN_EDIT_FIRST));
}

TEST_F(MainViewEqPanelTest, PictureOfTheFormWithAnEditedOutput)
{
    static constexpr int GAINS[EQ_BAND_COUNT] = {280, 270, 255, 240, 225, 215, 210, 205, 200, 195, 190,
                                                 185, 190, 200, 215, 235, 250, 235, 215, 200, 200, 195,
                                                 185, 175, 180, 190, 205, 220, 240, 255, 265};
    for (int n = 0; n < EQ_BAND_COUNT; ++n)
        if (GAINS[n] != 200)
            SetBandGain(1, n, GAINS[n]);
    // Band 16 keeps its gain of 250, or +5.0 dB, but is bypassed, so the picture shows that state
    // too.
    view->m_pKtvData->GetOutput(1)->EditNode(
        16, [](CFilter& f) { f.SetBypass(1); }, 0);
    Click(ID_SELECT_FIRST + 1);
    // SetValue stands for typing, and the kill-focus event sent by hand for leaving the box. -2.5
    // dB is position 175, the value the table gives band 23, so the curve keeps its shape.
    panel->GainBox(23).Entry().SetValue("-2.5");
    wxFocusEvent leave(wxEVT_KILL_FOCUS, panel->GainBox(23).GetId());
    panel->GainBox(23).GetEventHandler()->ProcessEvent(leave);

    Frame()->Raise();
    view->Refresh();
    view->Update();
    PumpEvents(300);
    // The grab reads the screen itself, so the form must be on top and painted before this, and
    // the rectangle is in screen coordinates.
    const wxBitmap shot = GrabScreen(wxRect(view->GetScreenPosition(), view->GetSize()));
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(SCREENSHOT_DIR "/eq-panel-form.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(Band(1, 23).GetGainPos(), 175);
}

}  // namespace
