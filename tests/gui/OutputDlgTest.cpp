// The EQ panel: its columns where the template puts them in the 1050 x 238 pixels its
// host shows, the loading of an output, band edits by number, slider and bypass button
// reaching the record, the linked outputs, the graph and the simulated processor, and
// the panel's keyboard rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include <wx/checkbox.h>

#include "controls/BitmapSlider.h"
#include "controls/ComboBox.h"
#include "controls/ControlEvents.h"
#include "controls/FontStatic.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "gui/MouseDrive.h"
#include "gui/OutputDlgRig.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "res/OutputDlgMap.h"
#include "support/CaseName.h"

namespace {

using namespace std::chrono_literals;

// Shared helpers for the panel tests. They drive the controls by hand-made events that are handled
// at once, so a test can read the record on the very next line. Only what a control posts for
// later needs PumpEvents.
class OutputDlgTest : public OutputDlgRig {
protected:
    // Typing into a box and leaving it, as the user commits an entry.
    static void Enter(CNumEdit& box, const wxString& text)
    {
        // Setting the text alone commits nothing here: the entry counts when the box sees the
        // focus leave, so the kill-focus event goes straight to the box. ProcessEvent runs the
        // handler before it returns, whether or not the box ever had the real focus.
        box.Entry().SetValue(text);
        wxFocusEvent leave(wxEVT_KILL_FOCUS, box.GetId());
        box.GetEventHandler()->ProcessEvent(leave);
    }
    // A row chosen in a list, as the toolkit tells the panel of a user's choice.
    void Choose(CComboBox& list, int row)
    {
        // The row is set in the list first and then told to the panel, so a handler finds the same
        // row whether it asks the list or the event. A hand-made event carries neither sender nor
        // row, so both are filled in.
        list.SetSelection(row);
        wxCommandEvent choice(wxEVT_CHOICE, list.GetId());
        choice.SetEventObject(&list);
        choice.SetInt(row);
        list.GetEventHandler()->ProcessEvent(choice);
    }
    static void Click(wxWindow& button)
    {
        // The point (7, 7) is the middle of a 15 x 15 bypass button. Press and release share it,
        // so the release still falls on the button.
        Press(button, wxPoint(7, 7));
        Release(button, wxPoint(7, 7));
    }
    wxString Text(const CNumEdit& box) const { return box.Text(); }
};

// Geometry only: no output is selected and nothing is edited. Positions are relative to the panel,
// whose size is the shown area, so a rectangle within (0, 0, 1050, 238) is fully visible.
TEST_F(OutputDlgTest, ColumnsStandWhereTheTemplatePutsThemInsideTheShownArea)
{
    EXPECT_EQ(panel->GetSize(), wxSize(1050, 238));
    // The first column's boxes on the background's box frames.
    EXPECT_EQ(panel->FreqBox(0).GetPosition(), wxPoint(49, 35));
    EXPECT_EQ(panel->QBox(0).GetPosition(), wxPoint(49, 57));
    EXPECT_EQ(panel->GainBox(0).GetPosition(), wxPoint(49, 78));
    for (int n = 0; n < EQ_BAND_COUNT; ++n) {
        // The frames are about 32 pixels apart from x 48; the template's columns keep within two pixels.
        const wxRect box = panel->FreqBox(n).GetRect();
        // The tolerance is for the background picture, whose frames do not lie on an exact grid.
        // Band 30, for example, is expected at 49 + 32 * 30 = 1009, give or take 2. The other
        // controls of the column are then measured against this box and not against the grid, so a
        // column has to stay together.
        EXPECT_NEAR(box.x, 49 + 32 * n, 2) << n;
        EXPECT_EQ(panel->GainBox(n).GetPosition().x, box.x) << n;
        const wxRect slider = panel->Slider(n).GetRect();
        // The slider runs from y 96 to 212 and the bypass button starts at 221, so the two do not
        // overlap. With x at most 1011 in the last column, the 34 pixels of width still end before
        // 1050.
        EXPECT_EQ(slider, wxRect(box.x, 96, 34, 117)) << n;
        const wxRect bypass = panel->BypassButton(n).GetRect();
        EXPECT_EQ(bypass.GetSize(), wxSize(15, 15)) << n;
        EXPECT_EQ(bypass.y, 221) << n;
        // A 15 pixel button has its centre 7 pixels from its left edge; that centre is compared
        // with the middle of the frequency box.
        EXPECT_NEAR(bypass.x + 7, box.x + box.width / 2, 2) << "under its boxes: " << n;
        EXPECT_TRUE(wxRect(0, 0, 1050, 238).Contains(slider)) << n;
        // Bands count from 0 in the code and from 1 on the panel: band 0 wears the label "1", band
        // 30 the label "31".
        EXPECT_EQ(panel->Label(n).GetLabel(), std::to_string(n + 1));
    }
}

// Walks the panel's control table, so a new row there is covered without a change here, except for
// the count at the end. A hidden control has to exist all the same, because other tests and the
// panel's handlers still work through it.
TEST_F(OutputDlgTest, ControlsOutsideTheShownAreaExistHiddenAndTakeNoFocus)
{
    int outside = 0;
    for (const PanelControl& row : OutputDlgControls()) {
        wxWindow* control = panel->FindControl(row.id);
        // An assertion and not an expectation, because the lines below use the pointer.
        ASSERT_NE(control, nullptr) << row.id;
        if (row.shown) {
            EXPECT_TRUE(wxRect(0, 0, 1050, 238).Contains(control->GetRect())) << row.id;
            continue;
        }
        ++outside;
        EXPECT_FALSE(control->IsShown()) << row.id;
        EXPECT_FALSE(control->CanAcceptFocusFromKeyboard()) << row.id;
    }
    // The 93 spins, the channel group, the check box and the three panel buttons.
    EXPECT_EQ(outside, 93 + 5 + 10 + 1 + 3);
}

TEST_F(OutputDlgTest, LoadingShowsTheBandsAndBypassedBandsAtZeroWithTheSliderInTheMiddle)
{
    // These edits go straight into the record of output 2 and leave the panel alone. The values
    // can therefore reach the boxes only through the Select below.
    Output(2).EditNode(
        5, [](CFilter& f) { f.SetFreq(1000, MARK_EDIT); }, 0);
    Output(2).EditNode(
        5, [](CFilter& f) { f.SetQIndex(20); }, 0);
    SetBandGain(2, 5, 260);
    SetBandGain(2, 7, 300);
    Output(2).EditNode(
        7, [](CFilter& f) { f.SetBypass(1); }, 0);
    // Lit label and focus look are switched on beforehand; otherwise the null checks at the end
    // would pass without the load having cleared anything.
    panel->HighlightBandLabel(3, true);
    panel->SetFocusBox(3, ROW_Q, true);

    Select(2);
    EXPECT_EQ(Text(panel->FreqBox(5)), "1000");
    EXPECT_EQ(panel->QSpin(5).GetPos(), 20);
    // Slider positions count tenths of a dB from 200: 260 is (260 - 200) / 10 = 6.0 dB. The same
    // scale holds in the other tests, so 150 is -5.0 dB.
    EXPECT_EQ(Text(panel->GainBox(5)), "6.0");
    EXPECT_EQ(panel->Slider(5).GetPos(), 260);
    EXPECT_EQ(panel->BypassButton(5).GetState(), 0);
    // Band 7 keeps +10 dB but is bypassed.
    EXPECT_EQ(Text(panel->GainBox(7)), "0.0");
    // The record keeps 300, but a bypassed band is shown as what is heard, 0 dB, which is position
    // 200.
    EXPECT_EQ(panel->Slider(7).GetPos(), 200);
    EXPECT_EQ(panel->BypassButton(7).GetState(), 1);
    EXPECT_EQ(Text(panel->FreqBox(30)), "20000");
    // One working band is enough to put the all-bypass state out, here band 5.
    EXPECT_EQ(panel->m_bAllBypass, 0);
    EXPECT_EQ(host.allBypassButton, 0);
    // Loading clears the lit label and the focus look.
    EXPECT_EQ(panel->m_pLitLabel, nullptr);
    EXPECT_EQ(panel->m_pFocusBox, nullptr);
    EXPECT_FALSE(panel->QBox(3).HasFocusLook());
}

TEST_F(OutputDlgTest, FlatOutputLightsEveryAllBypassIndicatorAndGeqDisablesFrequencyAndQ)
{
    // Output 1 has had no edit, so it stands for a flat output. The state is shown in several
    // places, the panel's flag, the host's button, the hidden check box and button and the 31 band
    // buttons, and they have to agree.
    Select(1);
    EXPECT_EQ(panel->m_bAllBypass, 1);
    EXPECT_EQ(host.allBypassButton, 1);
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(panel->FindControl(IDC_ALL_BYPASS_CHECK))->GetValue());
    EXPECT_EQ(dynamic_cast<CXPButton*>(panel->FindControl(IDC_ALL_BYPASS_BUTTON))->GetState(), 1);
    for (int n = 0; n < EQ_BAND_COUNT; ++n)
        EXPECT_EQ(panel->BypassButton(n).GetState(), 1) << n;

    // Only the record is put into the mode; the panel learns of it when output 3 is selected.
    // Frequency and Q are then locked, while gain box and slider stay usable.
    Output(3).SetEqMode(1);
    Select(3);
    EXPECT_EQ(host.eqModeButton, 1);
    EXPECT_FALSE(panel->FreqBox(0).IsEnabled());
    EXPECT_FALSE(panel->QBox(30).IsEnabled());
    EXPECT_TRUE(panel->GainBox(0).IsEnabled());
    EXPECT_TRUE(panel->Slider(0).IsEnabled());
    // Enabling has to be set both ways on a load. If it were only switched off, the boxes would
    // stay locked on the next output that is not in this mode.
    Select(1);
    EXPECT_EQ(host.eqModeButton, 0);
    EXPECT_TRUE(panel->FreqBox(0).IsEnabled());
    EXPECT_TRUE(panel->QBox(30).IsEnabled());
}

// ---- band edits reach the record, the group, the graph and the processor ----------------------

class BandEditTest : public OutputDlgTest {
protected:
    // The base set-up comes first because it provides the panel and the rig. Settle then lets the
    // traffic of connecting run out, so that what a test later finds in the processor comes from
    // its own edit.
    void SetUp() override
    {
        OutputDlgTest::SetUp();
        Connect();
        LinkOutputs({0, 2, 5});
        Settle();
    }
    // The edit went to outputs 0, 2 and 5 and to no other.
    void ExpectOnGroup(int band, const std::function<bool(const CFilter&)>& edited)
    {
        // Tests both directions: the outputs of the group must satisfy the predicate and the
        // others must not. It therefore suits only values the other outputs do not already hold;
        // for a value such as 0 dB use ExpectOnEachOfGroup.
        for (int i = 0; i < OUTPUT_COUNT; ++i) {
            const bool inGroup = i == 0 || i == 2 || i == 5;
            EXPECT_EQ(edited(Band(i, band)), inGroup) << "output " << i;
        }
    }
    // The same where the edit leaves the band as the other outputs have it anyway.
    void ExpectOnEachOfGroup(int band, const std::function<bool(const CFilter&)>& edited)
    {
        for (int i : {0, 2, 5})
            EXPECT_TRUE(edited(Band(i, band))) << "output " << i;
    }
    void ExpectMarked(int band, CNumEdit& box)
    {
        // The list is checked first because back() on an empty vector is undefined. A fatal
        // assertion inside a helper leaves only the helper, so the test itself goes on.
        ASSERT_FALSE(host.redraws.empty());
        EXPECT_EQ(host.redraws.back(), band) << "the graph highlights the band";
        EXPECT_EQ(panel->m_pLitLabel, &panel->Label(band));
        EXPECT_EQ(panel->m_pFocusBox, &box);
    }
};

// Edits two different bands so that both can be checked in the processor after a single Settle.
TEST_F(BandEditTest, FrequencyAndQByNumber)
{
    // Read before the edit, as the value to compare with at the end: output 1 is outside the group
    // and must still hold it.
    const int otherGroup = ProcessorBand(1, 10).freq;
    Enter(panel->FreqBox(10), "2500");
    ExpectOnGroup(10, [](const CFilter& f) { return f.GetFreq() == 2500; });
    ExpectMarked(10, panel->FreqBox(10));
    Enter(panel->QBox(12), "3.00");
    // The box takes a Q value while the record stores an index, so the index is read back from the
    // spin. It has to differ from what the other outputs hold, or ExpectOnGroup could not tell
    // edited from unedited.
    const int q = panel->QSpin(12).GetPos();
    EXPECT_NE(q, 15);
    ExpectOnGroup(12, [q](const CFilter& f) { return f.GetQIndex() == q; });
    ExpectMarked(12, panel->QBox(12));

    Settle();
    for (int ch : {0, 2, 5}) {
        EXPECT_EQ(ProcessorBand(ch, 10).freq, 2500) << ch;
        EXPECT_EQ(ProcessorBand(ch, 12).qIndex, q) << ch;
    }
    EXPECT_EQ(ProcessorBand(1, 10).freq, otherGroup) << "another group's output is untouched";
}

// Goes up from 0 dB and back again, since the way back also changes the bypass state of the band
// and of the whole output.
TEST_F(BandEditTest, GainByNumberMovesTheSliderAndZeroBypassesTheBand)
{
    Enter(panel->GainBox(4), "6.5");
    // 6.5 dB is 65 steps above the middle: 200 + 65 = 265. The processor's code lies 400 higher,
    // 265 + 400 = 665, and 0 dB is 600 there.
    EXPECT_EQ(panel->Slider(4).GetPos(), 265);
    EXPECT_EQ(panel->BypassButton(4).GetState(), 0);
    ExpectOnGroup(4, [](const CFilter& f) { return f.GetGainPos() == 265 && !f.IsBypassed(); });
    ExpectMarked(4, panel->GainBox(4));
    EXPECT_EQ(host.allBypassButton, 0) << "one band works";
    Settle();
    EXPECT_EQ(ProcessorBand(5, 4).gainCode, 665);

    Enter(panel->GainBox(4), "0.0");
    EXPECT_EQ(panel->BypassButton(4).GetState(), 1);
    EXPECT_EQ(panel->Slider(4).GetPos(), 200);
    // The weaker check is needed here, because the outputs outside the group are flat as well and
    // would satisfy the predicate too.
    ExpectOnEachOfGroup(4, [](const CFilter& f) { return f.IsBypassed() && f.GetGain() == 0.0; });
    // Band 4 was the one working band, so with its return to zero the all-bypass indicator comes
    // on again without anyone pressing it.
    EXPECT_EQ(host.allBypassButton, 1) << "every band bypassed again";
    Settle();
    EXPECT_EQ(ProcessorBand(2, 4).gainCode, 600);
}

TEST_F(BandEditTest, SliderStepMovesTheGainBoxAndTheGroup)
{
    // The key is handled at once, but the slider tells the panel by a posted event. Without the
    // pump the gain spin and the record would still hold the old position.
    SendKey(panel->Slider(9), WXK_UP);
    PumpEvents(50);  // the slider posts its move
    const int pos = panel->Slider(9).GetPos();
    // The size of a step is left open: the test asks only that the thumb left 0 dB and then
    // follows whatever position it took. If it had not moved, the checks on the group could not
    // tell anything.
    ASSERT_NE(pos, 200);
    EXPECT_EQ(panel->GainSpin(9).GetPos(), pos);
    ExpectOnGroup(9, [pos](const CFilter& f) { return f.GetGainPos() == pos; });
    EXPECT_EQ(host.redraws.back(), 9);
    Settle();
    EXPECT_EQ(ProcessorBand(0, 9).gainCode, pos + 400);
}

// Bypassing hides a gain without losing it. The record keeps 3.0 dB, while box, slider and
// processor all go to 0 dB; releasing brings the three back from the record.
TEST_F(BandEditTest, BypassButtonBypassesAndReleasesTheBandWithItsKeptGain)
{
    Enter(panel->GainBox(3), "3.0");
    Click(panel->BypassButton(3));
    EXPECT_EQ(panel->BypassButton(3).GetState(), 1);
    EXPECT_EQ(Text(panel->GainBox(3)), "0.0");
    EXPECT_EQ(panel->Slider(3).GetPos(), 200);
    // Compares with 2.9 and not with exactly 3.0, so that rounding in the floating-point gain does
    // not matter.
    ExpectOnEachOfGroup(3, [](const CFilter& f) { return f.IsBypassed() && f.GetGain() > 2.9; });
    ExpectMarked(3, panel->GainBox(3));
    Settle();
    EXPECT_EQ(ProcessorBand(2, 3).gainCode, 600);

    // Walking over the bypassed band's slider keeps what it keeps.
    const int slider = panel->Slider(3).GetId();
    // The thumb stands at 0 dB while the record keeps 3.0 dB. A move event that reports this
    // unchanged position must not write 0 dB over the kept gain, which the release below proves.
    // wxQueueEvent takes ownership of the event, so it is not deleted here.
    wxQueueEvent(panel, new CControlEvent(EVT_SLIDER_MOVING, slider, slider, panel->Slider(3).GetThumbPos()));
    PumpEvents(50);
    EXPECT_EQ(host.redraws.back(), 3);
    Click(panel->BypassButton(3));
    EXPECT_EQ(panel->BypassButton(3).GetState(), 0);
    EXPECT_EQ(Text(panel->GainBox(3)), "3.0") << "the kept gain shows again";
    // 3.0 dB is 200 + 30 = 230 on the slider and 630 in the processor.
    EXPECT_EQ(panel->Slider(3).GetPos(), 230);
    ExpectOnGroup(3, [](const CFilter& f) { return !f.IsBypassed() && f.GetGainPos() == 230; });
    Settle();
    EXPECT_EQ(ProcessorBand(5, 3).gainCode, 630);

    // A band at 0 dB stays bypassed.
    Click(panel->BypassButton(8));
    Click(panel->BypassButton(8));
    EXPECT_EQ(panel->BypassButton(8).GetState(), 1);
    EXPECT_TRUE(Band(0, 8).IsBypassed());
}

TEST_F(BandEditTest, BypassButtonTakesItsBandOutOfTheAllBypass)
{
    // The gain has to be there before the all-bypass, because a band at 0 dB has nothing to
    // release.
    Enter(panel->GainBox(6), "-4.0");
    for (int ch : {0, 2, 5})
        Output(ch).SetAllBypass(1);
    // SetAllBypass changed the records only; selecting the output again makes the panel and the
    // host's button show it. The assertion makes sure that the click starts from that state.
    Select(0);
    ASSERT_EQ(host.allBypassButton, 1);
    Click(panel->BypassButton(6));
    EXPECT_EQ(panel->BypassButton(6).GetState(), 0);
    EXPECT_EQ(Text(panel->GainBox(6)), "-4.0");
    EXPECT_FALSE(Band(0, 6).IsBypassed());
    EXPECT_EQ(host.allBypassButton, 0);
}

// The graph writes its drag into the shown output's record before it calls the panel. The test
// does the same, so output 0 is edited by hand and outputs 2 and 5 can get the values only through
// OnGraphBandChanged.
TEST_F(BandEditTest, GraphDragReachesTheBoxesAndTheGroup)
{
    Output(0).EditNode(
        20,
        [](CFilter& f) {
            f.SetFreq(3000, MARK_EDIT);
            f.SetGainPos(150);
        },
        0);
    panel->OnGraphBandChanged(20);
    EXPECT_EQ(Text(panel->FreqBox(20)), "3000");
    // Position 150 is (150 - 200) / 10 = -5.0 dB.
    EXPECT_EQ(Text(panel->GainBox(20)), "-5.0");
    EXPECT_EQ(panel->Slider(20).GetPos(), 150);
    ExpectOnGroup(20, [](const CFilter& f) { return f.GetFreq() == 3000 && f.GetGainPos() == 150; });
    EXPECT_EQ(host.redraws.back(), -1) << "the graph has drawn the drag itself";
    EXPECT_EQ(panel->m_pLitLabel, &panel->Label(20));
    EXPECT_EQ(panel->m_pFocusBox, &panel->GainBox(20));
}

// Uses the plain fixture, which never connects. The edit must reach the record, but no band may be
// left waiting to be sent, and the processor must have seen no request.
TEST_F(OutputDlgTest, OfflineEditsChangeTheRecordAndMarkNothing)
{
    Enter(panel->GainBox(2), "2.0");
    EXPECT_EQ(Band(0, 2).GetGainPos(), 220);
    EXPECT_FALSE(Band(0, 2).IsPending());
    EXPECT_EQ(rig.processor.RequestCount(), 0u);
}

// ---- keyboard ---------------------------------------------------------------------------------

TEST_F(OutputDlgTest, LeftAndRightWrapRoundTheSliders)
{
    // Focus changes arrive through the event loop, so each one is followed by a pump before the
    // focus is read or the next key is sent.
    panel->Slider(0).SetFocus();
    PumpEvents(20);
    PressKey(panel->Slider(0), WXK_LEFT);
    PumpEvents(50);
    EXPECT_EQ(wxWindow::FindFocus(), &panel->Slider(30));
    PressKey(panel->Slider(30), WXK_RIGHT);
    PumpEvents(50);
    EXPECT_EQ(wxWindow::FindFocus(), &panel->Slider(0));
    PressKey(panel->Slider(0), WXK_RIGHT);
    PumpEvents(50);
    EXPECT_EQ(wxWindow::FindFocus(), &panel->Slider(1));
}

// One step of the Enter key: the ids of the control that has the focus before and after. Ids run
// on within a row, so the base id plus n is the box of band n.
struct EnterCase {
    int from;
    int to;
};

class EnterWalkTest : public OutputDlgRig, public testing::WithParamInterface<EnterCase> {};

// Enter goes along a row and from its last box to the first box of the next: frequency, then Q,
// then gain, then frequency again. The cases take each of the three row ends and two steps inside
// a row.
TEST_P(EnterWalkTest, EnterWalksTheBoxes)
{
    wxWindow& from = *panel->FindControl(GetParam().from);
    from.SetFocus();
    PumpEvents(20);
    PressKey(from, WXK_RETURN);
    PumpEvents(20);
    // FindFocus gives null when no window of the program has the focus; the next line would then
    // crash instead of failing.
    ASSERT_NE(wxWindow::FindFocus(), nullptr);
    EXPECT_EQ(wxWindow::FindFocus()->GetId(), GetParam().to);
    EXPECT_TRUE(panel->IsShown()) << "Enter never closes the panel";
}

// The generator builds the names from the two ids. Test names must be unique and may hold only
// letters, digits and underscores, so two cases with the same pair would clash.
INSTANTIATE_TEST_SUITE_P(Rows, EnterWalkTest,
                         testing::Values(EnterCase{IDC_BAND_FREQ + 4, IDC_BAND_FREQ + 5},
                                         EnterCase{IDC_BAND_FREQ + 30, IDC_BAND_Q},
                                         EnterCase{IDC_BAND_Q + 30, IDC_BAND_GAIN},
                                         EnterCase{IDC_BAND_GAIN + 30, IDC_BAND_FREQ},
                                         EnterCase{IDC_BAND_GAIN + 7, IDC_BAND_GAIN + 8}),
                         [](const testing::TestParamInfo<EnterCase>& row) {
                             return "From" + std::to_string(row.param.from) + "To" + std::to_string(row.param.to);
                         });

TEST_F(OutputDlgTest, TabWalksBandByBandAndLeavesFromTheLastGainBox)
{
    panel->FreqBox(0).SetFocus();
    PumpEvents(20);
    // Unlike Enter, Tab goes down a column first: from the frequency of band 0 to its Q and gain,
    // then to the frequency of band 1. Slider and bypass button are passed over on this way.
    const int order[] = {IDC_BAND_Q, IDC_BAND_GAIN, IDC_BAND_FREQ + 1};
    for (int id : order) {
        ASSERT_NE(wxWindow::FindFocus(), nullptr);
        PressKey(*wxWindow::FindFocus(), WXK_TAB);
        PumpEvents(20);
        EXPECT_EQ(wxWindow::FindFocus()->GetId(), id);
    }
    // The last argument holds Shift down. Backwards from the first box the focus lands on the
    // bypass button of the last band.
    PressKey(panel->FreqBox(0), WXK_TAB, true);
    PumpEvents(20);
    EXPECT_EQ(wxWindow::FindFocus()->GetId(), IDC_BAND_BYPASS + 30) << "Shift+Tab goes round backwards";

    // Checked before the last step too, so that the count of 1 below can come only from the Tab in
    // the last gain box.
    EXPECT_EQ(host.focusToForm, 0);
    panel->GainBox(30).SetFocus();
    PumpEvents(20);
    PressKey(panel->GainBox(30), WXK_TAB);
    EXPECT_EQ(host.focusToForm, 1) << "Tab leaves the panel for the form";
}

TEST_F(OutputDlgTest, EscapeCommitsTheEntryAndClosesNothing)
{
    // Gives band 6 a gain of 3.0 dB so that it is not bypassed. The Space key at the end can then
    // be seen to change the state from 0 to 1.
    SetBandGain(0, 6, 230);
    Select(0);
    panel->FreqBox(6).SetFocus();
    PumpEvents(20);
    // Only the text is changed, without the leaving event that Enter sends. The 1234 can therefore
    // reach the record only because Escape takes the focus away from the box.
    panel->FreqBox(6).Entry().SetValue("1234");
    PressKey(panel->FreqBox(6), WXK_ESCAPE);
    PumpEvents(20);
    EXPECT_NE(wxWindow::FindFocus(), &panel->FreqBox(6));
    EXPECT_EQ(Band(0, 6).GetFreq(), 1234);
    EXPECT_TRUE(panel->IsShown());
    // Space on a bypass button presses it.
    ASSERT_EQ(panel->BypassButton(6).GetState(), 0);
    PressKey(panel->BypassButton(6), WXK_SPACE);
    EXPECT_EQ(panel->BypassButton(6).GetState(), 1);
}

TEST_F(OutputDlgTest, PictureOfAnEditedOutput)
{
    // A gentle curve over the bands, one band bypassed with its gain kept, one just edited.
    static constexpr int GAINS[EQ_BAND_COUNT] = {260, 250, 240, 230, 220, 210, 200, 190, 180, 185, 195,
                                                 200, 200, 215, 230, 245, 230, 215, 200, 200, 190, 180,
                                                 170, 180, 200, 220, 240, 260, 280, 300, 320};
    // Positions of 200 are left out, so those bands stay as the rig made them instead of getting a
    // gain of 0 dB written.
    for (int n = 0; n < EQ_BAND_COUNT; ++n)
        if (GAINS[n] != 200)
            SetBandGain(0, n, GAINS[n]);
    // Band 15 keeps 245, that is 4.5 dB, but is to appear at 0.0 with its button pressed.
    Output(0).EditNode(
        15, [](CFilter& f) { f.SetBypass(1); }, 0);
    Output(0).EditNode(
        22, [](CFilter& f) { f.SetQIndex(40); }, 0);
    Select(0);
    // Band 22 stood at 170, or -3.0 dB. The entry moves it to 200 - 35 = 165, which the last check
    // looks for.
    Enter(panel->GainBox(22), "-3.5");
    // The picture is taken from the screen and not from a bitmap of the panel's own, so the
    // pending paint events have to be worked off first.
    PumpEvents(200);
    const wxBitmap shot = GrabScreen(panel->GetScreenRect());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(SCREENSHOT_DIR "/eq-panel.png", wxBITMAP_TYPE_PNG));

    // The band the user edited has its number lit red; the others stay grey.
    const wxImage image = shot.ConvertToImage();
    EXPECT_EQ(panel->m_pLitLabel, &panel->Label(22));
    EXPECT_EQ(panel->Slider(22).GetPos(), 165);
}

// The row number of a family list is also the number the record stores for the family. The names
// may change with the language, but a selection that moved would stand for another filter.
TEST_F(OutputDlgTest, LanguageSwitchKeepsTheFamilySelectionsAndRedrawsTheGround)
{
    auto& hpf = *dynamic_cast<CComboBox*>(panel->FindControl(IDC_HPF_FAMILY));
    auto& lpf = *dynamic_cast<CComboBox*>(panel->FindControl(IDC_LPF_FAMILY));
    hpf.SetSelection(2);
    lpf.SetSelection(0);
    g_bChinese = 1;
    panel->ApplyLanguage();
    EXPECT_EQ(hpf.GetSelection(), 2);
    EXPECT_EQ(lpf.GetSelection(), 0);
    EXPECT_EQ(hpf.GetString(2).utf8_string(), "巴特沃斯");
    EXPECT_EQ(lpf.GetString(0).utf8_string(), "宁克");
    // The Chinese ground with its own row titles.
    Enter(panel->GainBox(12), "4.5");
    PumpEvents(200);
    const wxBitmap shot = GrabScreen(panel->GetScreenRect());
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(SCREENSHOT_DIR "/eq-panel-cn.png", wxBITMAP_TYPE_PNG));
    // Going back is part of the test: the list has to be filled again and keep its row a second
    // time. It also leaves the global flag at 0.
    g_bChinese = 0;
    panel->ApplyLanguage();
    EXPECT_EQ(hpf.GetString(2).utf8_string(), "Butter_W");
    EXPECT_EQ(hpf.GetSelection(), 2);
}

// ---- the channel group outside the shown area ---------------------------------------------------

struct CrossoverCase {
    // One edit of a crossover frequency. The name becomes the test's name, so it must be unique
    // and made of letters, digits and underscores.
    const char* name;
    int current;
    int hpfHz, lpfHz;  // what the two boxes hold
    // Picks which of the two handlers runs, and with it the node and the box that are checked.
    bool editLowPass;
    int wantHz;               // the node's frequency, and what its box shows
    std::vector<int> copied;  // the other outputs of the group that take it
    std::vector<int> kept;    // outputs of the group that do not
};
// Google Test finds this by argument-dependent lookup, so it must stand in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const CrossoverCase& c, std::ostream* out)
{
    *out << c.name;
}

class CrossoverGroupTest : public OutputDlgRig, public testing::WithParamInterface<CrossoverCase> {};

TEST_P(CrossoverGroupTest, FrequencyKeepsItsPairInOrderAndReachesOutputsUpToCh7)
{
    const CrossoverCase& c = GetParam();
    // Output 7 is the one called Ch8. It is linked in each case and takes the edit in none.
    LinkOutputs({c.current, 3, 7});
    Select(c.current);
    auto& hpf = *dynamic_cast<CNumSpin*>(panel->FindControl(IDC_HPF_FREQ_SPIN));
    auto& lpf = *dynamic_cast<CNumSpin*>(panel->FindControl(IDC_LPF_FREQ_SPIN));
    // Both boxes are filled before a handler is called, so that it meets the pair in the wrong
    // order, for example a high-pass of 500 over a low-pass of 300, and has to correct the one
    // just edited.
    hpf.SetPos(c.hpfHz);
    lpf.SetPos(c.lpfHz);
    const int node = c.editLowPass ? CKTV_OutData::kLpfNode : CKTV_OutData::kHpfNode;
    // Taken from output 7 but compared below with output 3 as well, which relies on both starting
    // with the same frequency.
    const int before = Band(7, node).GetFreq();
    if (c.editLowPass)
        panel->OnLpfFreqChanged();
    else
        panel->OnHpfFreqChanged();
    EXPECT_EQ((c.editLowPass ? lpf : hpf).GetPos(), c.wantHz);
    EXPECT_EQ(Band(c.current, node).GetFreq(), c.wantHz);
    for (int ch : c.copied)
        EXPECT_EQ(Band(ch, node).GetFreq(), c.wantHz) << ch;
    for (int ch : c.kept)
        EXPECT_EQ(Band(ch, node).GetFreq(), before) << ch;
    EXPECT_EQ(host.redraws.back(), node);
}

// In the first case 500 is cut to the low-pass at 300; in the second 200 is raised to the
// high-pass at 800. On output 5 a further limit of 100 applies: 400 becomes 100 with the low-pass
// at 20000, but 60 when the low-pass stands at 60. The smaller limit wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrossoverGroupTest,
    testing::Values(CrossoverCase{"HighPassAboveLowPassIsLowered", 0, 500, 300, false, 300, {3}, {7}},
                    CrossoverCase{"LowPassBelowHighPassIsRaised", 0, 800, 200, true, 800, {3}, {7}},
                    CrossoverCase{
                        "OnOutput5TheHighPassStaysAtMost100AndIsNotCopied", 5, 400, 20000, false, 100, {}, {3, 7}},
                    CrossoverCase{"OnOutput5ALowerLowPassStillLimits", 5, 400, 60, false, 60, {}, {3, 7}}),
    CaseName());

// The release list of the limiter: the row chosen is the release index of the record, of
// its linked output and of the block the processor holds.
class LimiterReleaseTest : public OutputDlgTest {
protected:
    // Output 4 is linked so that the copy can be checked at the far end of the group's span as
    // well as in the edited output 0.
    void SetUp() override
    {
        OutputDlgTest::SetUp();
        Connect();
        LinkOutputs({0, 4});
        Settle();
    }
    int ProcessorRelease(int ch)
    {
        // Memory is copied on each call, so a value is only as new as the last Settle. The blocks
        // lie one after another: the release of output 4 is found at kOutputAt + 4 * kOutputSize +
        // OUT_LIMIT_RELEASE.
        const sim::SimMemory memory = rig.processor.Memory();
        return memory.live[std::size_t(sim::kOutputAt + ch * sim::kOutputSize + OUT_LIMIT_RELEASE)];
    }
};

TEST_F(LimiterReleaseTest, EveryRowIsTheReleaseIndexThatReachesTheProcessor)
{
    auto& list = *dynamic_cast<CComboBox*>(panel->FindControl(IDC_LIMIT_RELEASE));
    // The loop below chooses rows 0 to 5, so a list of another length has to stop the test here.
    ASSERT_EQ(list.GetCount(), 6u);
    // Down the list and up again, so that every row is a change from the one before.
    for (int row : {5, 0, 1, 2, 3, 4, 5, 3, 1}) {
        // Adds the row to the message of a failure, since the same checks run for nine choices.
        SCOPED_TRACE(row);
        Choose(list, row);
        EXPECT_EQ(Output(0).GetLimitRelease(), row);
        EXPECT_EQ(Output(4).GetLimitRelease(), row) << "the linked output";
        Settle();
        EXPECT_EQ(ProcessorRelease(0), row);
        EXPECT_EQ(ProcessorRelease(4), row);
    }
    // The last row chosen is 1, so output 1 would hold 1 if it had been changed along with the
    // group.
    EXPECT_NE(ProcessorRelease(1), 1) << "an output of another group keeps its release";
}

// ---- the crossover lists and boxes reach the link group among outputs 0..6 ---------------------

struct CrossoverCopyCase {
    const char* name;
    int current;
    std::vector<int> group;    // the current output and those linked with it
    std::vector<int> changed;  // the other outputs that take the edit
};

void PrintTo(const CrossoverCopyCase& c, std::ostream* out)
{
    *out << c.name;
}

class CrossoverCopyTest : public OutputDlgTest, public testing::WithParamInterface<CrossoverCopyCase> {};

TEST_P(CrossoverCopyTest, AnEditReachesTheGroupsOutputsUpToCh7AndNoneFromOutput5)
{
    const CrossoverCopyCase& c = GetParam();
    // Outputs with the same group number are linked; 100 is simply a number shared by them. The
    // last case has an empty list and leaves the numbers as they were.
    for (int i : c.group)
        g_nLinkGroup[std::size_t(i)] = 100;
    Select(c.current);
    // Looks at all outputs, so a copy that goes too far fails just as one that is missing. An
    // output that was not to change must not hold the new value already.
    const auto changes = [&](int node, const std::function<bool(const CFilter&)>& edited) {
        for (int i = 0; i < OUTPUT_COUNT; ++i) {
            const bool want = i == c.current || std::find(c.changed.begin(), c.changed.end(), i) != c.changed.end();
            EXPECT_EQ(edited(Band(i, node)), want) << "output " << i;
        }
    };
    const int hpf = CKTV_OutData::kHpfNode, lpf = CKTV_OutData::kLpfNode;
    // One row on from the present one, wrapped within 0 to 6, so that the choice is a real change
    // whatever the output starts with: 6 gives 0. The family below does the same within 0 to 2.
    const int slope = (Band(c.current, hpf).GetSlope() + 1) % 7;
    Choose(*dynamic_cast<CComboBox*>(panel->FindControl(IDC_HPF_SLOPE)), slope);
    changes(hpf, [slope](const CFilter& f) { return f.GetSlope() == slope; });
    const int family = (Band(c.current, lpf).GetFamily() + 1) % 3;
    Choose(*dynamic_cast<CComboBox*>(panel->FindControl(IDC_LPF_FAMILY)), family);
    changes(lpf, [family](const CFilter& f) { return f.GetFamily() == family; });
    // Sets the spin far above first, so that the 7000 typed next is a change from what the box
    // holds.
    dynamic_cast<CNumSpin*>(panel->FindControl(IDC_LPF_FREQ_SPIN))->SetPos(20000);
    Enter(*dynamic_cast<CNumEdit*>(panel->FindControl(IDC_LPF_FREQ)), "7000");
    changes(lpf, [](const CFilter& f) { return f.GetFreq() == 7000; });
}

// The rule depends on the source. From outputs 0 to 4 and 6 an edit goes to linked outputs up to
// 6, so 7 is left out; from 7 it goes to the others of its group, and from 5 to none. Output 5
// does receive edits, as the cases from 4 and 7 show.
INSTANTIATE_TEST_SUITE_P(Groups, CrossoverCopyTest,
                         testing::Values(CrossoverCopyCase{"FromOutput0ToItsGroupButCh8", 0, {0, 3, 6, 7}, {3, 6}},
                                         CrossoverCopyCase{"FromCh7ToItsGroupButCh8", 6, {1, 6, 7}, {1}},
                                         CrossoverCopyCase{"FromCh8ToTheOthersOfItsGroup", 7, {0, 5, 7}, {0, 5}},
                                         CrossoverCopyCase{"FromOutput4ToOutput5", 4, {4, 5}, {5}},
                                         CrossoverCopyCase{"FromOutput5ToNone", 5, {2, 5, 6}, {}},
                                         CrossoverCopyCase{"WithoutAGroupToNone", 2, {}, {}}),
                         CaseName());

}  // namespace
