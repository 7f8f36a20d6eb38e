// The channel strips, the master section and the delay controls on the form's own
// controls, driven by synthetic mouse events and the controls' notices: what reaches the
// records, the system block and the view's queue, and what the controls show.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/frame.h>
#include <wx/panel.h>

#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/ComBoxBtn.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "editing/ChannelStrips.h"
#include "editing/DelayControls.h"
#include "editing/FormControls.h"
#include "editing/MasterSection.h"
#include "editing/SpeakerPositions.h"
#include "editing/ViewQueue.h"
#include "gui/FakeControlClock.h"
#include "gui/GuiSupport.h"
#include "gui/MouseDrive.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/SharedDefine.h"
#include "support/CaseName.h"

namespace {

// Takes the place of the view's queue: it keeps each code and slot in the order sent and passes
// nothing on, so a test can compare exactly what was asked for.
class QueueRecorder : public IViewQueue {
public:
    void SendCommand(int code, int slot) override { commands.emplace_back(code, slot); }
    std::vector<std::pair<int, int>> commands;
};

// Outputs 0..6 carry the start-up roles 1, 7, 5, 11, 15, 18 and 24: their delays show at
// these positions of the car picture.
constexpr int OUTPUT0_DELAY_EDIT = 2580;
// The number follows the position on the car, not the output: output 2 has role 5, which stands at
// position 2, so 2580 + 2. Output 1, with role 7, stands at position 3 and so shows in 2583.
constexpr int OUTPUT2_DELAY_EDIT = 2582;

// Builds the three editing sections over real controls and real channel data on a bare panel. Link
// groups, roles, the system block and the online flag are globals, so the program state is reset
// both before and after each test.
class FormEditing : public testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the data is loaded, because LoadFromImage reads the global image.
        ResetProgramState();
        frame = new wxFrame(nullptr, wxID_ANY, "form", wxPoint(0, 0), wxSize(1280, 686));
        form = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(1280, 686));
        controls = std::make_unique<CFormControls>(*form);
        data = std::make_unique<CKTV_Data>();
        data->LoadFromImage(g_CurImage, 0);
        // Scales, ranges and buddies are in place before the first refresh below, so the values it
        // shows are already in the edits' final form.
        SetUpControls();
        strips = std::make_unique<CChannelStrips>(*controls, *data);
        master = std::make_unique<CMasterSection>(*controls, queue);
        // The callback notes each output that the delay controls ask to make current, in order.
        delays = std::make_unique<CDelayControls>(*controls, *data, [this](int ch) { selected.push_back(ch); });
        strips->Bind(*form);
        master->Bind(*form);
        delays->Bind(*form);
        delays->SetDelayUnit(DELAY_UNIT_MS);
        strips->RefreshStrips();
        master->RefreshMaster();
        delays->RefreshSpeakerDelaySpins();
        frame->Show();
        // Show can return before the window system has mapped the frame, so the tests start only
        // once it is really on screen.
        PumpUntil([&] { return frame->IsShownOnScreen(); });
    }
    void TearDown() override
    {
        // Destroy on a frame defers the deletion to the event loop, hence the pumping until no
        // window is left. The sections are fixture members and still exist then, so a notice sent
        // while the windows close finds its handler's object.
        frame->Destroy();
        PumpUntilNoWindows();
        ResetProgramState();
    }

    // The kinds, ranges and pictures the view's set-up gives these controls.
    void SetUpControls()
    {
        for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
            // Gains are stored as 0 to 60 and shown 60 lower: a stored 40 reads -20 dB, and 60
            // reads 0 dB.
            Pair(8610 + ch, 8630 + ch, 1.0, 60.0, 25, 60);
            auto& slider = Get<CBitmapSlider>(8650 + ch);
            slider.SetChannelBitmaps(283, 281, false);
            slider.SetThumbBitmaps(218, 219, true);
            // The same range as the paired edit, so a position can pass between slider and edit
            // unchanged.
            slider.SetRange(0, 60);
            slider.SetMargins(5, 0, 5, 0);
        }
        Pair(2226, 2225, 1.0, 60.0, 25, 60);
        auto& volume = Get<CBitmapSlider>(2227);
        volume.SetNoInvert(true);
        volume.SetVertical(false);
        volume.SetChannelBitmaps(394, 357, false);
        volume.SetThumbBitmaps(681, 681, true);
        volume.SetRange(0, 60);
        volume.SetMargins(3, 3, 3, 0);
        auto& sources = Get<CComBoxBtn>(2400);
        sources.CreateDropList(form, 3965);
        // Six rows, with indexes 0 to 5; the device status cases below rely on 5 being the last.
        for (const char* source : {"高电平", "低电平", "蓝牙", "光纤", "同轴", "播放器"})
            sources.AddString(wxString::FromUTF8(source));
        // One pair for each of the 18 positions on the car, assigned or not. A stored 48 reads
        // 1.000 ms, so the top of 960 is 20 ms.
        for (int k = 0; k < 18; ++k)
            Pair(2610 + k, 2580 + k, 1.0, 0.0, DELAY_UNIT_MS, 960);
    }
    // Makes a spin and an edit work as one control: the edit converts between stored and shown
    // values, while the spin's range is in stored units.
    void Pair(int spinId, int editId, double scale, double offset, int kind, int max)
    {
        auto& edit = Get<CNumEdit>(editId);
        edit.SetScale(scale);
        edit.SetOffset(offset);
        edit.SetKind(kind);
        Get<CNumSpin>(spinId).SetBuddy(&edit);
        Get<CNumSpin>(spinId).SetRange(0, max);
    }
    template <class Control>
    Control& Get(int id)
    {
        return controls->Get<Control>(id);
    }

    // Typing a text into an edit and leaving it.
    void Type(int editId, const char* text) { TypeAndLeave(Get<CNumEdit>(editId), text); }
    wxString Text(int editId) { return Get<CNumEdit>(editId).Text(); }

    // Presses and releases at the same point, the centre, so the click lands inside the button
    // whatever size its picture gives it.
    void Click(wxWindow& button)
    {
        const wxPoint centre(button.GetSize().x / 2, button.GetSize().y / 2);
        Press(button, centre);
        Release(button, centre);
    }

    // The tests take a gain mark of 1 as the result of their own edit, so the marks have to read 0
    // once this returns. Changes that only prepare a test are therefore made before the call or
    // have their mark cleared by hand.
    void GoOnline()
    {
        data->SetAllPending();
        g_bOnline = 1;
    }
    CKTV_OutData& Out(int ch) { return *data->GetOutput(ch); }
    std::uint8_t SysByte(int offset)
    {
        // The system block is shared under this lock, so it is held for the read and released
        // before the caller goes on.
        CommLock lock(g_csComm);
        return g_SysBlock[std::size_t(offset)];
    }
    int MasterVolume()
    {
        CommLock lock(g_csComm);
        // The volume takes two bytes as a signed number, so it is read whole under the lock rather
        // than through SysByte.
        return GetS16(g_SysBlock.data() + SB_MASTER_VOLUME);
    }

    ScopedFakeControlClock fake;  // before the controls, which take their timers from it
    wxFrame* frame = nullptr;
    wxPanel* form = nullptr;
    std::unique_ptr<CFormControls> controls;
    std::unique_ptr<CKTV_Data> data;
    QueueRecorder queue;
    // Built from the controls, the data and the queue above. Members are destroyed in reverse
    // order, so these go before what they were built from.
    std::unique_ptr<CChannelStrips> strips;
    std::unique_ptr<CMasterSection> master;
    std::unique_ptr<CDelayControls> delays;
    std::vector<int> selected;
};

// Covers both stages of a drag: a value told while the button is still held, and the final one
// told by the release.
TEST_F(FormEditing, AGainSliderDragShowsItsValueInTheEditWhileItMovesAndChangesTheRecord)
{
    GoOnline();
    auto& slider = Get<CBitmapSlider>(8652);
    const int before = Out(2).GetGain();
    // A point on the thumb at its centre line, so the press takes hold of the thumb and the moves
    // below count from there.
    const wxPoint grab(slider.Model().ThumbOrigin().x + 5, slider.Model().ThumbCentre());
    Press(slider, grab);
    MoveHeld(slider, grab + wxPoint(0, 12));
    // Notices during a drag are throttled by the control clock, which stands still until told to
    // move. Without this step the edit and the record could still hold the old gain.
    fake.clock.Advance(50);
    PumpEvents(30);

    const int moving = slider.GetPos();
    ASSERT_LT(moving, before) << "down is quieter";
    EXPECT_EQ(Get<CNumEdit>(8632).GetValue(), moving) << "the edit follows while the slider moves";
    EXPECT_EQ(Text(8632), wxString::Format("%ddB", moving - 60));
    EXPECT_EQ(Out(2).GetGain(), moving) << "the record changes before the release";
    EXPECT_EQ(Out(2).GetGainPending(), 1);

    // The clock is not advanced after this move, so the release itself has to deliver the last
    // position.
    MoveHeld(slider, grab + wxPoint(0, 20));
    Release(slider, grab + wxPoint(0, 20));
    PumpEvents(30);
    EXPECT_EQ(Out(2).GetGain(), slider.GetPos());
    EXPECT_EQ(Get<CNumEdit>(8632).GetValue(), slider.GetPos());
    for (int ch : {0, 1, 3, 4, 5, 6, 7})
        EXPECT_EQ(Out(ch).GetGainPending(), 0) << "output " << ch << " is in a group of its own";
}

TEST_F(FormEditing, AGainTypedIntoALinkedOutputShowsOnEveryStripOfTheGroup)
{
    GoOnline();
    // Puts output 1 into output 0's group. Output 2 keeps its own group and serves as the
    // counterexample at the end.
    g_nLinkGroup[1] = 0;
    Type(8630, "-20");
    // The typed -20 plus the offset of 60 is stored as 40.
    EXPECT_EQ(Out(0).GetGain(), 40);
    EXPECT_EQ(Get<CBitmapSlider>(8650).GetPos(), 40);
    EXPECT_EQ(Out(1).GetGain(), 40) << "the record copies the gain to its group";
    EXPECT_EQ(Get<CNumEdit>(8631).GetValue(), 40);
    EXPECT_EQ(Get<CBitmapSlider>(8651).GetPos(), 40);
    EXPECT_NE(Get<CNumEdit>(8632).GetValue(), 40);
}

TEST_F(FormEditing, AnUnchangedGainIsMarkedAgainAndAnEmptiedEditMarksNothing)
{
    GoOnline();
    // A press into the edit tells the value it already has; so does typing it again. Both
    // send the gain group again.
    const int gain = Out(3).GetGain();
    // The text is built with its unit, as the edit shows it, so typing it back also covers reading
    // a number that ends in dB.
    const wxString shown = wxString::Format("%ddB", gain - 60);
    Press(Get<CNumEdit>(8633), wxPoint(3, 3));
    EXPECT_EQ(Out(3).GetGainPending(), 1) << "a press into the edit";
    // Cleared by hand, so that a mark seen after the next step can only come from that step.
    Out(3).SetGainPending(0);
    Type(8633, shown.utf8_str());
    EXPECT_EQ(Out(3).GetGainPending(), 1) << "the same value typed again";
    Out(3).SetGainPending(0);
    Type(8633, "");
    EXPECT_EQ(Out(3).GetGainPending(), 0) << "an emptied edit restores its value";
    EXPECT_EQ(Text(8633), shown);
    EXPECT_EQ(Out(3).GetGain(), gain);
}

TEST_F(FormEditing, MuteAndPolarityClicksChangeTheirOutputOnly)
{
    GoOnline();
    // Outputs 3 and 4 now share a group, so a mute or polarity change wrongly copied to the group
    // would show on output 4.
    g_nLinkGroup[4] = 3;  // linked outputs do not follow
    // The start state is read rather than assumed; the expected state after one click is its
    // opposite.
    const std::uint8_t on = Out(3).GetOn();
    Click(Get<CXPButton>(6055));
    EXPECT_EQ(Out(3).GetOn(), on ? 0 : 1);
    EXPECT_EQ(Get<CXPButton>(6055).GetState(), on ? 0 : 1);
    EXPECT_EQ(Out(4).GetOn(), on) << "mute stays with its output";
    EXPECT_EQ(Get<CXPButton>(6056).GetState(), on);
    EXPECT_EQ(Out(3).GetGainPending(), 1);

    Click(Get<CXPButton>(1947));
    EXPECT_EQ(Out(3).GetPolarity(), 1);
    EXPECT_EQ(Get<CXPButton>(1947).GetState(), 1);
    EXPECT_EQ(Out(4).GetPolarity(), 0);
    EXPECT_EQ(Get<CXPButton>(1948).GetState(), 0);
    Click(Get<CXPButton>(1947));
    EXPECT_EQ(Out(3).GetPolarity(), 0);
}

TEST_F(FormEditing, AMasterVolumeTypedSendsTheBlockAtOnceWithTheMuteLifted)
{
    GoOnline();
    // The mute click queues a command of its own, which is cleared below so that the comparison
    // sees just what the typed volume sends.
    Click(Get<CXPButton>(2280));  // muted
    ASSERT_EQ(SysByte(SB_MASTER_MUTE), 0);
    queue.commands.clear();

    Type(2225, "-15");
    EXPECT_EQ(MasterVolume(), 45);
    EXPECT_EQ(Get<CBitmapSlider>(2227).GetPos(), 45);
    // One command for the whole block, although both the volume and the mute changed.
    EXPECT_EQ(queue.commands, (std::vector<std::pair<int, int>>{{SYS_MASTER, 0}}));
    EXPECT_EQ(Get<CXPButton>(2280).GetState(), 1);
    EXPECT_EQ(SysByte(SB_MASTER_MUTE), 1) << "the block says what the button shows";
    // The block has already been sent, so it must not also be left marked for the poll, which
    // would send it twice.
    EXPECT_EQ(g_bMasterDirty.load(), 0);

    // Unlike a channel gain, which is marked again when the same value is told, an unchanged
    // master volume is dropped, both when typed and when the edit is pressed.
    Type(2225, "-15");
    Press(Get<CNumEdit>(2225), wxPoint(3, 3));
    EXPECT_EQ(queue.commands.size(), 1u) << "the same volume again sends nothing";
}

TEST_F(FormEditing, AMasterVolumeFromTheSliderWaitsForThePoll)
{
    GoOnline();
    auto& slider = Get<CBitmapSlider>(2227);
    const int y = slider.GetSize().y / 2;
    Press(slider, wxPoint(slider.Model().ThumbCentre(), y));
    // The target is worked out from position 30 through the slider's own model, so the test does
    // not depend on the width of the slider's picture.
    const int x = slider.Model().PosToPixel(30) + 1;
    MoveHeld(slider, wxPoint(x, y));
    Release(slider, wxPoint(x, y));
    PumpEvents(30);
    EXPECT_EQ(MasterVolume(), 30);
    EXPECT_EQ(Get<CNumEdit>(2225).GetValue(), 30);
    // The reverse of a typed volume: the block is marked dirty and nothing is queued, so the many
    // positions of a drag need not each become a command.
    EXPECT_EQ(g_bMasterDirty.load(), 1);
    EXPECT_TRUE(queue.commands.empty());
}

TEST_F(FormEditing, TheMasterMuteTogglesAndSendsEveryClick)
{
    // GoOnline is not called here, so the clicks are queued without it. Two clicks bring the state
    // back to 1, and the count of two shows that neither was dropped or merged with the other.
    Click(Get<CXPButton>(2280));
    Click(Get<CXPButton>(2280));
    EXPECT_EQ(SysByte(SB_MASTER_MUTE), 1);
    EXPECT_EQ(Get<CXPButton>(2280).GetState(), 1);
    EXPECT_EQ(queue.commands.size(), 2u);
}

// One value reported by the device. The handler is a member pointer, so a single test body serves
// volume, mute and source; taken tells whether the controls are able to show the value.
struct StatusCase {
    const char* name;
    void (CMasterSection::*handler)(WPARAM_T);
    WPARAM_T value;
    bool taken;
};

// The values sit at the limits: 60 is the top of the volume slider and 61 the first beyond it,
// mute has looks for 0 and 1 but not 2, and the six sources end at index 5.
const StatusCase STATUS_CASES[] = {
    {"volume", &CMasterSection::OnDeviceMasterVolume, 20, true},
    {"volume at the top", &CMasterSection::OnDeviceMasterVolume, 60, true},
    {"volume beyond the slider", &CMasterSection::OnDeviceMasterVolume, 61, false},
    {"muted", &CMasterSection::OnDeviceMasterMute, 0, true},
    {"a mute state with no look", &CMasterSection::OnDeviceMasterMute, 2, false},
    {"the last source", &CMasterSection::OnDeviceInputSource, 5, true},
    {"a source with no row", &CMasterSection::OnDeviceInputSource, 6, false},
};

class DeviceStatus : public FormEditing, public testing::WithParamInterface<StatusCase> {};

TEST_P(DeviceStatus, MovesTheMasterControlsOnlyForValuesTheyCanShowAndSendsNothing)
{
    const StatusCase& c = GetParam();
    SystemBlock before;
    {
        // The block is copied under the lock and the lock is released before the handler runs. The
        // copies can then be compared without holding it.
        CommLock lock(g_csComm);
        before = g_SysBlock;
    }
    const int volumeShown = Get<CNumEdit>(2225).GetValue();
    const int muteShown = Get<CXPButton>(2280).GetState();
    const int sourceShown = Get<CComBoxBtn>(2400).GetCurSel();

    ((*master).*c.handler)(c.value);

    SystemBlock after;
    {
        CommLock lock(g_csComm);
        after = g_SysBlock;
    }
    // What the device reports must not go back to it, whether the value is taken or refused. Both
    // ways of sending are checked: the queue and the mark for the poll.
    EXPECT_TRUE(queue.commands.empty());
    EXPECT_EQ(g_bMasterDirty.load(), 0);
    if (!c.taken) {
        // Comparing the whole block also catches a refused value written at a wrong offset.
        EXPECT_EQ(after, before) << c.name;
        EXPECT_EQ(Get<CNumEdit>(2225).GetValue(), volumeShown);
        EXPECT_EQ(Get<CXPButton>(2280).GetState(), muteShown);
        EXPECT_EQ(Get<CComBoxBtn>(2400).GetCurSel(), sourceShown);
        return;
    }
    if (c.handler == &CMasterSection::OnDeviceMasterVolume) {
        EXPECT_EQ(GetS16(after.data() + SB_MASTER_VOLUME), int(c.value));
        EXPECT_EQ(Get<CNumEdit>(2225).GetValue(), int(c.value));
        EXPECT_EQ(Get<CBitmapSlider>(2227).GetPos(), int(c.value));
    } else if (c.handler == &CMasterSection::OnDeviceMasterMute) {
        EXPECT_EQ(after[SB_MASTER_MUTE], c.value);
        EXPECT_EQ(Get<CXPButton>(2280).GetState(), int(c.value));
    } else {
        EXPECT_EQ(after[SB_INPUT_SOURCE], c.value);
        // The source is held in a global as well as in the block, and the two have to agree.
        EXPECT_EQ(g_InputSource.load(), c.value);
        EXPECT_EQ(Get<CComBoxBtn>(2400).GetCurSel(), int(c.value));
    }
}

INSTANTIATE_TEST_SUITE_P(Values, DeviceStatus, testing::ValuesIn(STATUS_CASES), CaseName());

TEST_F(FormEditing, TheUnitButtonsSwitchEveryDelayEditWithoutTouchingARecord)
{
    // Set straight in the record, so the edits need the refresh that follows to show it. It comes
    // before GoOnline because the end of the test expects no gain marks.
    Out(0).SetDelay(48);
    delays->RefreshSpeakerDelaySpins();
    GoOnline();
    ASSERT_EQ(Text(OUTPUT0_DELAY_EDIT), "1.000");

    // Each unit in the edit's own format.
    Click(Get<CBitButton>(2286));
    const wxString centimetres = Text(OUTPUT0_DELAY_EDIT);
    EXPECT_NE(centimetres, "1.000");
    EXPECT_EQ(g_nDelayUnit, DELAY_UNIT_CM);
    EXPECT_EQ(Get<CBitButton>(2286).GetCheck(), 1);
    EXPECT_EQ(Get<CBitButton>(2285).GetCheck(), 0);
    // Covers all 18 edits, not just those of assigned roles, so a position that gets a role later
    // is already in the chosen unit.
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(Get<CNumEdit>(2580 + k).GetKind(), DELAY_UNIT_CM) << "delay edit " << 2580 + k;

    Click(Get<CBitButton>(2287));
    EXPECT_NE(Text(OUTPUT0_DELAY_EDIT), centimetres);
    EXPECT_NE(Text(OUTPUT0_DELAY_EDIT), "1.000");
    EXPECT_EQ(Get<CBitButton>(2287).GetCheck(), 1);
    EXPECT_EQ(Get<CBitButton>(2286).GetCheck(), 0);
    // Returning to milliseconds must give the first text again: the units change how the stored 48
    // is shown and never convert the record itself.
    Click(Get<CBitButton>(2285));
    EXPECT_EQ(Text(OUTPUT0_DELAY_EDIT), "1.000");

    EXPECT_EQ(Out(0).GetDelay(), 48);
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        EXPECT_EQ(Out(ch).GetGainPending(), 0) << "output " << ch;
    EXPECT_TRUE(queue.commands.empty());
}

TEST_F(FormEditing, ADelayEditChangesItsOutputsDelayAndMakesItCurrent)
{
    GoOnline();
    Type(OUTPUT2_DELAY_EDIT, "2");
    // Two milliseconds at 48 steps each are stored as 96.
    EXPECT_EQ(Out(2).GetDelay(), 96);
    EXPECT_EQ(Out(2).GetGainPending(), 1);
    // Exactly one entry: the edit makes output 2 current once, although typing and leaving the
    // edit are separate events.
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_EQ(Out(0).GetDelay(), 0);

    // The same delay again marks nothing.
    Out(2).SetGainPending(0);
    // A repeated delay is compared with the record and dropped, where a repeated gain would be
    // marked again.
    Type(OUTPUT2_DELAY_EDIT, "2");
    EXPECT_EQ(Out(2).GetGainPending(), 0);
}

TEST_F(FormEditing, APositionSharedByTwoOutputsShowsAndEditsTheFirst)
{
    // Outputs 2 and 4 both front-left low: the position edits output 2, and shows its delay
    // whatever output 4 holds.
    g_ChannelType[4] = CT_FL_MID_LOW;
    // Two different delays, so the value shown tells which of the two outputs the edit follows.
    Out(2).SetDelay(48);
    Out(4).SetDelay(480);
    delays->RefreshSpeakerDelaySpins();
    EXPECT_EQ(Get<CNumEdit>(OUTPUT2_DELAY_EDIT).GetValue(), 48);

    // The arguments are the delay and then the output. This changes output 4's record directly,
    // without going through the shared edit.
    delays->SetChannelDelay(240, 4);  // the delay manager's path
    EXPECT_EQ(Out(4).GetDelay(), 240);
    EXPECT_EQ(Get<CNumEdit>(OUTPUT2_DELAY_EDIT).GetValue(), 48) << "the edit keeps showing output 2";

    // Stored as 3 times 48, or 144, in output 2 alone; output 4 keeps the 240 it was just given.
    Type(OUTPUT2_DELAY_EDIT, "3");
    EXPECT_EQ(Out(2).GetDelay(), 144);
    EXPECT_EQ(Out(4).GetDelay(), 240);
}

TEST_F(FormEditing, OnlyThePositionsOfAssignedRolesShow)
{
    delays->ShowSpeakerDelayControls();
    // Roles 1, 7, 5, 11, 15, 18, 24 on outputs 0..6.
    for (int k : {0, 3, 2, 5, 8, 11, 13}) {
        EXPECT_TRUE(controls->Find(2580 + k)->IsShown()) << "delay edit " << 2580 + k;
        EXPECT_TRUE(controls->Find(SpeakerPositions()[std::size_t(k)].picture)->IsShown())
            << "picture of position " << k;
    }
    // The other eleven of the 18 positions, whose roles no output has, so their edits must be
    // hidden.
    for (int k : {1, 4, 6, 7, 9, 10, 12, 14, 15, 16, 17})
        EXPECT_FALSE(controls->Find(2580 + k)->IsShown()) << "delay edit " << 2580 + k;
}

}  // namespace
