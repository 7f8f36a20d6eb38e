// The main form live against the simulated processor, in real time: after the start-up's
// connect and read-back every strip, the master section, the input source and the
// delays show the processor's values; mouse edits on the strips and the master section
// reach the processor, the processor's own master changes reach the form within a poll,
// and the delay units change only what the edits show.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "app/MainFrm.h"
#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/ComBoxBtn.h"
#include "controls/NumEdit.h"
#include "controls/XPButton.h"
#include "gui/GuiSupport.h"
#include "gui/LiveFormRig.h"
#include "gui/MessageBoxHook.h"
#include "gui/MouseDrive.h"
#include "link/DeviceMessages.h"
#include "link/LinkGlobals.h"
#include "model/CarvelaDoc.h"
#include "model/DataDefine.h"
#include "model/KTV_OutData.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/FormIds.h"
#include "support/LinkTestRig.h"

namespace {

// Each test starts the program, acts on a control or on the simulated processor, and then compares
// up to three places: the control, the program's own record and the processor's memory. What
// should happen is waited for with PumpUntil, since the link works beside the event queue. What
// should not happen is shown by taking LogSize() before the action, letting two polls pass and
// searching the log from that mark. Two tests do not use StartOnline: one has to act while the
// read-back still runs, the other needs no processor.
class MainFormLive : public LiveFormRig {};

TEST_F(MainFormLive, AfterTheReadBackTheFormShowsTheProcessorsValues)
{
    // An ASSERT inside a helper only leaves the helper. This wrapper ends the test as well, so
    // nothing below runs against a form that never connected.
    ASSERT_NO_FATAL_FAILURE(StartOnline());

    EXPECT_EQ(g_bOnline.load(), 1);
    // There are seven strips but eight outputs. The last output has role 0 and no entry in
    // DELAY_EDITS, so the loop must stop at STRIPS.
    for (int ch = 0; ch < STRIPS; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(Get<CNumEdit>(ID_GAIN_EDIT_FIRST + ch).GetValue(), GainOf(ch));
        EXPECT_EQ(Get<CBitmapSlider>(ID_GAIN_SLIDER_FIRST + ch).GetPos(), GainOf(ch));
        EXPECT_EQ(Get<CXPButton>(ID_MUTE_FIRST + ch).GetState(), ch % 2);
        EXPECT_EQ(Get<CXPButton>(ID_POLARITY_FIRST + ch).GetState(), ch == 3 ? 1 : 0);
        EXPECT_EQ(Get<CNumEdit>(DELAY_EDITS[ch]).GetValue(), DelayOf(ch));
        EXPECT_TRUE(Get<CNumEdit>(DELAY_EDITS[ch]).IsShown());
    }
    // 2581 is the one number between 2580 and 2583 that DELAY_EDITS leaves out, so the edit has to
    // be hidden and not just left empty.
    EXPECT_FALSE(Get<CNumEdit>(2581).IsShown()) << "no output has the front-left mid role";
    EXPECT_EQ(Get<CNumEdit>(ID_MASTER_EDIT).GetValue(), 40);
    EXPECT_EQ(Get<CBitmapSlider>(ID_MASTER_SLIDER).GetPos(), 40);
    EXPECT_EQ(Get<CXPButton>(ID_MASTER_MUTE).GetState(), 1);
    EXPECT_EQ(Get<CComBoxBtn>(ID_INPUT_SOURCE).GetCurSel(), 2);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(MainFormLive, AnEditDuringTheReadBackSendsNothing)
{
    // StartOnline would wait until the read-back is over, so the two steps are taken singly to get
    // in between.
    PlugInProcessor();
    ASSERT_TRUE(Start(""));
    // The read-back has been queued and runs; the program is not online yet.
    ASSERT_TRUE(PumpUntil([] { return g_bLinkBusy == 1; }, 10000));
    // If the link were already online here, the edit below would be an ordinary one and rightly be
    // sent.
    ASSERT_EQ(g_bOnline.load(), 0);
    // The edit takes decibels and the record counts from -60 dB: -50 becomes 10, well away from
    // the 32 that the processor holds for output 2.
    Type(ID_GAIN_EDIT_FIRST + 2, "-50");
    EXPECT_EQ(Out(2).GetGain(), 10) << "the record takes the edit";

    ASSERT_TRUE(PumpUntil([] { return g_bOnline == 1 && g_bLinkBusy == 0; }));
    ASSERT_TRUE(PumpUntilPolledTwice(LogSize())) << "the link polls once online";
    // The whole log is searched from entry 0, because a write caused by the edit could have gone
    // out before the program was online. Only output writes count against it.
    for (const sim::SimFrame& write : WritesSince(0))
        EXPECT_NE(write.type, TYPE_OUTPUT) << "output " << int(write.channel) << " was written";
    EXPECT_EQ(ProcessorOutputByte(2, OUT_GAIN), GainOf(2));
    EXPECT_EQ(Out(2).GetGain(), GainOf(2)) << "the read-back puts the processor's value in its place";
    EXPECT_EQ(Get<CNumEdit>(ID_GAIN_EDIT_FIRST + 2).GetValue(), GainOf(2));
}

TEST_F(MainFormLive, AGainSliderDragMovesItsEditWhileItMovesAndReachesTheProcessor)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    auto& slider = Get<CBitmapSlider>(ID_GAIN_SLIDER_FIRST + 4);
    // The thumb is gripped at its centre height, 5 pixels in from its left edge. The slider stands
    // upright, so a negative y offset moves it up and raises the gain.
    const wxPoint grab(slider.Model().ThumbOrigin().x + 5, slider.Model().ThumbCentre());
    Press(slider, grab);
    MoveHeld(slider, grab + wxPoint(0, -10));
    PumpEvents(120);  // the moving notice comes at most every 50 ms
    // The value reached depends on the slider's pixel scale, so it is read back and not fixed in
    // the test. It must have left the starting 34, or the comparisons below would prove nothing.
    const int moving = slider.GetPos();
    ASSERT_GT(moving, GainOf(4));
    EXPECT_EQ(Get<CNumEdit>(ID_GAIN_EDIT_FIRST + 4).GetValue(), moving) << "the edit follows before the release";
    EXPECT_EQ(Out(4).GetGain(), moving);

    // Offsets count from the grab point, not from the last move: this is 6 pixels further up, so
    // the release settles on a position of its own.
    MoveHeld(slider, grab + wxPoint(0, -16));
    Release(slider, grab + wxPoint(0, -16));
    const int settled = slider.GetPos();
    EXPECT_TRUE(PumpUntil([&] { return ProcessorOutputByte(4, OUT_GAIN) == settled; }, 3000))
        << "the processor holds " << ProcessorOutputByte(4, OUT_GAIN) << ", the form " << settled;
    EXPECT_EQ(Get<CNumEdit>(ID_GAIN_EDIT_FIRST + 4).GetValue(), settled);
    // The neighbouring output keeps its 33, so the write went to output 4 alone.
    EXPECT_EQ(ProcessorOutputByte(3, OUT_GAIN), GainOf(3));
}

TEST_F(MainFormLive, MuteAndPolarityClicksChangeTheirOutputOnlyAtTheProcessor)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    Click(ID_MUTE_FIRST + 2);  // output 2 was muted (on flag 0)
    Click(ID_POLARITY_FIRST + 5);
    // Both flags stand in one condition because the two changes may arrive one after the other.
    EXPECT_TRUE(PumpUntil(
        [&] { return ProcessorOutputByte(2, OUT_ON) == 1 && ProcessorOutputByte(5, OUT_POLARITY) == 1; }, 3000));
    EXPECT_EQ(Get<CXPButton>(ID_MUTE_FIRST + 2).GetState(), 1);
    EXPECT_EQ(Get<CXPButton>(ID_POLARITY_FIRST + 5).GetState(), 1);
    // The other outputs keep their prepared pattern: on flags 0 and 1 in turn, and polarity set on
    // output 3 alone.
    for (int ch = 0; ch < STRIPS; ++ch) {
        if (ch != 2) {
            EXPECT_EQ(ProcessorOutputByte(ch, OUT_ON), ch % 2) << "mute of output " << ch;
        }
        if (ch != 5) {
            EXPECT_EQ(ProcessorOutputByte(ch, OUT_POLARITY), ch == 3 ? 1 : 0) << "polarity of output " << ch;
        }
    }
}

TEST_F(MainFormLive, ATypedMasterVolumeGoesAtOnceASliderOneWithThePollAndTheSameOneNotAtAll)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    std::size_t since = LogSize();
    // -25 dB is stored as 35, by the same count from -60 dB as the gains; the volume read back at
    // the start was 40.
    Type(ID_MASTER_EDIT, "-25");
    EXPECT_EQ(g_bMasterDirty.load(), 0) << "the edit queues the block itself";
    EXPECT_TRUE(PumpUntil([&] { return ProcessorSystemByte(SB_MASTER_VOLUME) == 35; }, 3000));
    std::vector<sim::SimFrame> writes = WritesSince(since);
    EXPECT_EQ(std::count_if(writes.begin(), writes.end(), IsMasterWrite), 1);

    // A fresh mark keeps the write just counted out of the next count.
    since = LogSize();
    Type(ID_MASTER_EDIT, "-25");
    ASSERT_TRUE(PumpUntilPolledTwice(since));
    writes = WritesSince(since);
    EXPECT_EQ(std::count_if(writes.begin(), writes.end(), IsMasterWrite), 0) << "an unchanged volume sends nothing";

    auto& slider = Get<CBitmapSlider>(ID_MASTER_SLIDER);
    const int y = slider.GetSize().y / 2;
    Press(slider, wxPoint(slider.Model().ThumbCentre(), y));
    // This slider lies flat, so only x moves. One pixel past the place of 50 must still read as
    // 50, which is checked after the release.
    const int x = slider.Model().PosToPixel(50) + 1;
    PumpEvents(50);  // the focus moves to the slider, as it does before a hand moves
    MoveHeld(slider, wxPoint(x, y));
    Release(slider, wxPoint(x, y));
    PumpEvents(50);  // the settled notice is posted
    EXPECT_EQ(slider.GetPos(), 50);
    EXPECT_EQ(Get<CNumEdit>(ID_MASTER_EDIT).GetValue(), 50);
    EXPECT_TRUE(PumpUntil([&] { return ProcessorSystemByte(SB_MASTER_VOLUME) == 50; }, 3000))
        << "the poll sends the slider's volume";
    EXPECT_EQ(g_bMasterDirty.load(), 0);
}

TEST_F(MainFormLive, TheProcessorsOwnMasterChangesAppearWithinAPoll)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    // The arguments are volume, mute and source. Mute is already 1 from the prepared memory, so
    // only volume and source change here; the next call changes mute alone.
    platform.processor.SetStatus(22, 1, 4);
    EXPECT_TRUE(PumpUntil([&] { return Get<CComBoxBtn>(ID_INPUT_SOURCE).GetCurSel() == 4; }, 1000));
    EXPECT_TRUE(PumpUntil([&] { return Get<CNumEdit>(ID_MASTER_EDIT).GetValue() == 22; }, 1000));
    // The slider is checked without a wait of its own: it has to move together with the edit.
    EXPECT_EQ(Get<CBitmapSlider>(ID_MASTER_SLIDER).GetPos(), 22);
    platform.processor.SetStatus(22, 0, 4);
    EXPECT_TRUE(PumpUntil([&] { return Get<CXPButton>(ID_MASTER_MUTE).GetState() == 0; }, 1000));

    // A volume the slider cannot show changes nothing, however often it is reported.
    const std::size_t since = LogSize();
    platform.processor.SetStatus(75, 0, 4);
    // The first poll may have been under way with the old status: two more after it.
    ASSERT_TRUE(PumpUntilPolledTwice(since));
    ASSERT_TRUE(PumpUntilPolledTwice(LogSize()));
    EXPECT_EQ(Get<CNumEdit>(ID_MASTER_EDIT).GetValue(), 22);
    EXPECT_EQ(Get<CBitmapSlider>(ID_MASTER_SLIDER).GetPos(), 22);
    {
        // The system block is shared with the link, so it is read under the lock. The inner block
        // gives the lock back straight after the read.
        CommLock lock(g_csComm);
        EXPECT_EQ(GetS16(g_SysBlock.data() + SB_MASTER_VOLUME), 22);
    }
    EXPECT_TRUE(WritesSince(since).empty()) << "status changes send nothing back";
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(MainFormLive, ASourceWithNoRowChangesNothingAndTheVolumeAndMuteStillCome)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    platform.processor.SetStatus(22, 1, 4);
    ASSERT_TRUE(PumpUntil([&] { return Get<CNumEdit>(ID_MASTER_EDIT).GetValue() == 22; }, 1000));

    // Volume and mute are new and valid, only source 9 has no row. Waiting for those two first
    // makes sure this report has been handled before the source is found unchanged at 4.
    platform.processor.SetStatus(30, 0, 9);
    EXPECT_TRUE(PumpUntil([&] { return Get<CNumEdit>(ID_MASTER_EDIT).GetValue() == 30; }, 1000));
    EXPECT_TRUE(PumpUntil([&] { return Get<CXPButton>(ID_MASTER_MUTE).GetState() == 0; }, 1000));
    EXPECT_EQ(Get<CComBoxBtn>(ID_INPUT_SOURCE).GetCurSel(), 4);
    // Nothing handles events after this, so the lock may last to the end of the body; it is
    // released before TearDown runs.
    CommLock lock(g_csComm);
    EXPECT_EQ(g_SysBlock[SB_INPUT_SOURCE], 4);
}

TEST_F(MainFormLive, TheUnitButtonsSwitchTheDelayEditsAndADelayEditReachesTheProcessor)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    // Output 1 holds a delay of 96, which is 2 ms at 48 steps to the millisecond. The text is kept
    // to prove that switching units there and back loses nothing.
    const wxString milliseconds = Get<CNumEdit>(DELAY_EDITS[1]).Text();
    std::size_t since = LogSize();
    Click(ID_UNIT_CM);
    const wxString centimetres = Get<CNumEdit>(DELAY_EDITS[1]).Text();
    EXPECT_NE(centimetres, milliseconds);
    Click(ID_UNIT_INCH);
    EXPECT_NE(Get<CNumEdit>(DELAY_EDITS[1]).Text(), centimetres);
    EXPECT_EQ(Get<CBitButton>(ID_UNIT_INCH).GetCheck(), 1);
    ASSERT_TRUE(PumpUntilPolledTwice(since));
    EXPECT_TRUE(WritesSince(since).empty()) << "a unit is no parameter";
    EXPECT_EQ(Out(1).GetDelay(), DelayOf(1));

    // Milliseconds must be back before typing, as the edit reads its text in the unit chosen: 5 ms
    // times 48 gives 240.
    Click(ID_UNIT_MS);
    EXPECT_EQ(Get<CNumEdit>(DELAY_EDITS[1]).Text(), milliseconds);
    Type(DELAY_EDITS[1], "5");
    EXPECT_EQ(Out(1).GetDelay(), 240);
    EXPECT_EQ(g_nCurChannel, 1) << "editing a speaker's delay makes its output current";
    // Delays are compared as whole words, since they can outgrow a byte: DelayOf(6) is 336.
    EXPECT_TRUE(PumpUntil([&] { return ProcessorOutputWord(1, OUT_DELAY) == 240; }, 3000));
}

TEST_F(MainFormLive, EveryChoiceOfInputSourceOrLevelSendsTheMasterBlock)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    std::size_t since = LogSize();
    Choose(ID_INPUT_SOURCE, 5);
    // The first choice must have arrived before the second is made, so that each has its own write
    // and the count below is exactly 2.
    EXPECT_TRUE(PumpUntil([&] { return ProcessorSystemByte(SB_INPUT_SOURCE) == 5; }, 3000));
    Choose(ID_LEVEL_LIST, 3);
    EXPECT_TRUE(PumpUntil([&] { return ProcessorSystemByte(SB_LEVEL_INDEX) == 3; }, 3000));
    std::vector<sim::SimFrame> writes = WritesSince(since);
    EXPECT_EQ(std::count_if(writes.begin(), writes.end(), IsMasterWrite), 2);

    since = LogSize();
    Choose(ID_INPUT_SOURCE, 5);
    // The processor already holds 5, so its memory cannot show a second write; only the log can. A
    // typed volume differs here: repeated, it sends nothing.
    EXPECT_TRUE(PumpUntil([&] { return std::ranges::count_if(WritesSince(since), IsMasterWrite) == 1; }, 3000))
        << "the same choice again sends the block again";
}

TEST_F(MainFormLive, SystemBlock64LimitsTheListeningPositionAndSwitchesThePositionButtonsOff)
{
    ASSERT_TRUE(Start(""));
    // One button is pressed beforehand, otherwise finding them all off at the end would prove
    // nothing.
    Get<CXPButton>(ID_POSITION_FIRST + 2).SetState(1);
    {
        CommLock lock(g_csComm);
        // 5 lies above the highest position allowed, and handling the message has to bring it down
        // to 3.
        g_SeatTable[SEAT_CURRENT_POSITION] = 5;
    }
    // The message is only queued here; its handler runs in PumpEvents, after the lock above has
    // been released.
    g_pMainView->Post(WM_SYS_AUX_READ, 0, 0);
    PumpEvents();
    {
        CommLock lock(g_csComm);
        EXPECT_EQ(g_SeatTable[SEAT_CURRENT_POSITION], 3);
    }
    for (int k = 0; k < LISTENING_POSITIONS; ++k)
        EXPECT_EQ(Get<CXPButton>(ID_POSITION_FIRST + k).GetState(), 0) << "position button " << k;
}

TEST_F(MainFormLive, ScreenshotShowsTheFormConnected)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    // The picture is taken from the screen, so a window lying in front would be in it.
    Frame()->Raise();
    g_pMainView->Refresh();
    g_pMainView->Update();
    PumpEvents(400);
    const wxBitmap shot = GrabScreen(wxRect(g_pMainView->GetScreenPosition(), g_pMainView->GetSize()));
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(SCREENSHOT_DIR "/main-form-connected.png", wxBITMAP_TYPE_PNG));

    // The English ground, and the connect button in its connected picture: nearer to it than
    // to the offline one wherever the two pictures differ clearly (the button is drawn over
    // the ground, so its edge pixels blend).
    const wxImage image = shot.ConvertToImage();
    EXPECT_EQ(PixelOf(image, 2, 2), PixelOf(ArtBitmap(284).ConvertToImage(), 2, 2));
    const wxImage online = ArtBitmap(8743).ConvertToImage(), offline = ArtBitmap(8753).ConvertToImage();
    const auto distance = [](const wxColour& a, const wxColour& b) {
        return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue());
    };
    wxWindow& button = *g_pMainView->Controls().Find(ID_CONNECT);
    // The shot begins at the view's top left corner, so the difference of the two screen positions
    // is the button's place within it.
    const wxPoint at = button.GetScreenPosition() - g_pMainView->GetScreenPosition();
    int compared = 0, nearerOnline = 0;
    for (int y = 0; y < online.GetHeight(); ++y)
        for (int x = 0; x < online.GetWidth(); ++x) {
            const wxColour on = PixelOf(online, x, y), off = PixelOf(offline, x, y);
            // The distance adds up three channels: 30 in each makes 90 and is compared, 89 is
            // skipped. With the pictures at least 90 apart, a shown pixel less than 45 from the
            // connected colour is certain to be nearer to it than to the offline one.
            if (distance(on, off) < 90)
                continue;
            const wxColour shown = PixelOf(image, at.x + x, at.y + y);
            ++compared;
            // A tie does not count as nearer, so it would fail the final comparison.
            nearerOnline += distance(shown, on) < distance(shown, off) ? 1 : 0;
        }
    // With no pixels compared, the check below would hold as 0 equal to 0.
    ASSERT_GT(compared, 20) << "the two pictures differ";
    EXPECT_EQ(nearerOnline, compared) << "the connect button shows connected";
}

}  // namespace
