// The mixer panel against the simulated processor: it opens once at its place from the
// mixer button, shows the processor's levels after the read-back, a slider moved by the
// mouse changes that one level of that one output (its edit and routing button follow,
// the processor receives it, every other output keeps its levels, linked or not), Enter
// walks the shown cells and never closes the panel, the top strip drags it, and closing
// it by its button or by itself frees it.

#include <algorithm>
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/SkinPanel.h"
#include "controls/XPButton.h"
#include "dialogs/LimiterDlg.h"
#include "gui/LiveViewRig.h"
#include "model/DataDefine.h"
#include "model/KTV_OutData.h"
#include "res/FormIds.h"
#include "res/MixerDlgMap.h"

namespace {

// The panel numbers its cells by output, twelve inputs to each: Cell(2, 1) is 25. The stride stays
// 12 although only inputs 0 to 9 are loaded.
constexpr int Cell(int output, int input)
{
    return 12 * output + input;
}
// The processor's level of output o, input i.
constexpr std::uint8_t LevelOf(int o, int i)
{
    // Never 0, so every routing starts switched on, and different for each input of one output and
    // for each output of one input. LevelOf(2, 1) is 8.
    return std::uint8_t(3 * o + i + 1);
}

class MixerPanel : public LiveViewRig {
protected:
    // Its assertions end only this helper, so tests call it within ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    void StartWithLevels()
    {
        StartOnline([](sim::SimMemory& memory) {
            for (int o = 0; o < OUTPUT_COUNT; ++o)
                for (int i = 0; i < MIX_INPUT_COUNT; ++i)
                    *MixAt(memory, o, i) = LevelOf(o, i);
        });
    }
    static std::uint8_t* MixAt(sim::SimMemory& memory, int o, int i) { return OutputAt(memory, o, OUT_MIX + i); }
    int ProcessorLevel(int o, int i) { return ProcessorOutputByte(o, OUT_MIX + i); }

    // The reference is good only until the panel is destroyed, which happens in the event loop
    // after a close.
    CLimiterDlg& OpenPanel()
    {
        Click(*View().Controls().Find(ID_MIXER));
        CLimiterDlg* panel = View().MixerPanel();
        EXPECT_NE(panel, nullptr) << "the mixer button opens the panel";
        PumpEvents(200);
        return *panel;
    }
};

TEST_F(MixerPanel, OpensOnceAtItsPlaceShowingTheProcessorsLevels)
{
    ASSERT_NO_FATAL_FAILURE(StartWithLevels());
    CLimiterDlg& panel = OpenPanel();
    const wxRect select = View().Controls().Find(ID_SELECT_FIRST)->GetScreenRect();
    // Screen coordinates: 250 to the right of the first select button's left edge and 100 below
    // its bottom edge.
    EXPECT_EQ(panel.GetPosition(), wxPoint(select.x + 250, select.y + select.height + 100));
    EXPECT_EQ(panel.GetSize(), wxSize(MIXER_BACK_WIDTH, MIXER_BACK_HEIGHT))
        << "client " << panel.GetClientSize().x << "x" << panel.GetClientSize().y;
    Click(*View().Controls().Find(ID_MIXER));
    EXPECT_EQ(View().MixerPanel(), &panel) << "a second click opens no second panel";

    // The levels are loaded into hidden cells too: output 7's column is checked here and found
    // hidden below.
    for (int o = 0; o < 8; ++o)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(testing::Message() << "output " << o << " input " << i);
            EXPECT_EQ(panel.Slider(Cell(o, i)).GetPos(), LevelOf(o, i));
            EXPECT_EQ(panel.Edit(Cell(o, i)).GetValue(), LevelOf(o, i));
        }
    EXPECT_EQ(panel.Slider(Cell(0, 10)).GetPos(), 0) << "inputs 10 and 11 are not loaded";
    EXPECT_TRUE(panel.Slider(Cell(6, 3)).IsShown());
    EXPECT_FALSE(panel.Slider(Cell(7, 0)).IsShown()) << "output 7 edits through CH7/8's column only";
    EXPECT_FALSE(panel.Edit(Cell(0, 4)).IsShown());
    EXPECT_TRUE(messages.boxes.empty());
    PumpEvents(50);
    const wxWindow* focus = wxWindow::FindFocus();
    ASSERT_NE(focus, nullptr);
    // The focus may sit on an edit or on the native entry inside it, whose parent is the edit, so
    // both are looked at.
    EXPECT_FALSE(dynamic_cast<const CNumEdit*>(focus) || dynamic_cast<const CNumEdit*>(focus->GetParent()))
        << "an edit took the focus that the user did not give it";
    ASSERT_NO_FATAL_FAILURE(Screenshot(panel, "mixer-en"));

    // The language is a global that outlives the test: it is set back to 0 at the end, and each
    // change needs ApplyLanguage() to reach the windows.
    g_bChinese = 1;
    View().ApplyLanguage();
    ASSERT_NO_FATAL_FAILURE(Screenshot(panel, "mixer-cn"));
    g_bChinese = 0;
    View().ApplyLanguage();
}

TEST_F(MixerPanel, ASliderChangesOnlyItsLevelOfItsOutputAndReachesTheProcessor)
{
    ASSERT_NO_FATAL_FAILURE(StartWithLevels());
    // Output 3 is linked to output 2: the mix stays with its channel all the same.
    g_nLinkGroup[3] = g_nLinkGroup[2];
    CLimiterDlg& panel = OpenPanel();
    CBitmapSlider& slider = panel.Slider(Cell(2, 1));
    const int y = slider.GetSize().y / 2;
    // The press lands on the thumb's centre, so what follows is a drag of the thumb and not a
    // click on the bare track.
    Press(slider, wxPoint(slider.Model().ThumbCentre(), y));
    PumpEvents(50);
    const wxPoint to(slider.Model().PosToPixel(75), y);
    MoveHeld(slider, to);
    Release(slider, to);
    PumpEvents(100);
    // The level is read back instead of taken as 75, since a pixel need not map to exactly that
    // position. The assertion after it makes sure the slider moved at all: were the level still 8,
    // the checks below would prove nothing.
    const int level = slider.GetPos();
    ASSERT_NE(level, LevelOf(2, 1));

    EXPECT_EQ(Out(2).GetMix()[1], level);
    EXPECT_EQ(panel.Edit(Cell(2, 1)).GetValue(), level) << "the cell's edit follows";
    EXPECT_EQ(View().Controls().Get<CXPButton>(RoutingButtonId(2, 1)).GetState(), 1) << "the routing button is on";
    // The model changes at once, but the link carries the level to the processor later, so this
    // waits for up to 3 seconds. The loop below then compares the other levels after that
    // transfer, in the model and in the processor alike.
    EXPECT_TRUE(PumpUntil([&] { return ProcessorLevel(2, 1) == level; }, 3000))
        << "the processor holds " << ProcessorLevel(2, 1);
    for (int o = 0; o < OUTPUT_COUNT; ++o)
        for (int i = 0; i < MIX_INPUT_COUNT; ++i) {
            if (o == 2 && i == 1)
                continue;
            SCOPED_TRACE(testing::Message() << "output " << o << " input " << i);
            EXPECT_EQ(Out(o).GetMix()[i], LevelOf(o, i));
            EXPECT_EQ(ProcessorLevel(o, i), LevelOf(o, i));
        }
}

TEST_F(MixerPanel, ATypedLevelOfZeroSwitchesItsRoutingButtonOffAndEnterWalksTheCells)
{
    ASSERT_NO_FATAL_FAILURE(StartWithLevels());
    CLimiterDlg& panel = OpenPanel();
    // The level was 6, so the routing button was on before. TypeAndLeave() sends the focus loss
    // that commits the text.
    TypeAndLeave(panel.Edit(Cell(1, 2)), "0");
    EXPECT_EQ(Out(1).GetMix()[2], 0);
    EXPECT_EQ(panel.Slider(Cell(1, 2)).GetPos(), 0) << "the slider follows the edit";
    EXPECT_EQ(View().Controls().Get<CXPButton>(RoutingButtonId(1, 2)).GetState(), 0);

    struct Walk {
        int from, to;
    };
    // Three kinds of step: to the next input of the same output (0 to 1), from the last shown
    // input to the next output (39 to 48, past the hidden cells between), and from the last shown
    // cell back to the first (75 to 0).
    for (const Walk walk : {Walk{Cell(0, 0), Cell(0, 1)}, Walk{Cell(3, 3), Cell(4, 0)}, Walk{Cell(6, 3), Cell(0, 0)}}) {
        panel.Edit(walk.from).SetFocus();
        PumpEvents(50);
        HookKey(panel.Edit(walk.from), WXK_RETURN);
        PumpEvents(50);
        wxWindow* focus = wxWindow::FindFocus();
        // Either the edit itself or its native entry may be reported as the focus window.
        EXPECT_TRUE(focus && (focus == &panel.Edit(walk.to) || focus->GetParent() == &panel.Edit(walk.to)))
            << "Enter in cell " << walk.from << " goes to cell " << walk.to;
    }
    EXPECT_EQ(View().MixerPanel(), &panel) << "Enter closes nothing";
    HookKey(panel.Ground(), WXK_ESCAPE);
    PumpEvents(50);
    EXPECT_EQ(View().MixerPanel(), &panel) << "Esc closes nothing";
}

TEST_F(MixerPanel, DragsByItsTopStripOnly)
{
    ASSERT_NO_FATAL_FAILURE(StartWithLevels());
    CLimiterDlg& panel = OpenPanel();
    const wxPoint start = panel.GetPosition();
    wxWindow& ground = panel.Ground();
    Press(ground, wxPoint(400, 60));
    EXPECT_FALSE(panel.IsDragging()) << "a press below the strip does not drag";
    Release(ground, wxPoint(400, 60));

    Press(ground, wxPoint(400, 10));
    EXPECT_TRUE(panel.IsDragging());
    // Positions are relative to the ground, which travels with the panel. The move from (400, 10)
    // to (430, 30) shifts the panel by (30, 20), and the release at the same point must add
    // nothing.
    MoveHeld(ground, wxPoint(430, 30));
    Release(ground, wxPoint(430, 30));
    EXPECT_FALSE(panel.IsDragging());
    EXPECT_EQ(panel.GetPosition(), start + wxPoint(30, 20));
}

TEST_F(MixerPanel, ClosingByItsButtonOrByItselfFreesItAndTheNextClickOpensANewOne)
{
    ASSERT_NO_FATAL_FAILURE(StartWithLevels());
    CLimiterDlg& first = OpenPanel();
    // The weak reference turns null when the panel is destroyed; `first` itself must not be used
    // after that.
    wxWeakRef<CLimiterDlg> gone(&first);
    Click(first.CloseButton());
    EXPECT_EQ(View().MixerPanel(), &first) << "the close is posted, not handled inside the click";
    // The posted close and the destruction both need the event loop, so the test pumps until the
    // reference is empty.
    EXPECT_TRUE(PumpUntil([&] { return !gone; }, 3000)) << "the panel is destroyed";
    EXPECT_EQ(View().MixerPanel(), nullptr);

    // Output 3 is selected while no panel exists, so the second one can know it only from its
    // opening.
    View().SelectChannel(3);
    CLimiterDlg& second = OpenPanel();
    EXPECT_EQ(second.GetCurChannel(), 3) << "a new panel for the then-current output";
    wxWeakRef<CLimiterDlg> alsoGone(&second);
    second.Close();  // as the window manager closes it
    EXPECT_TRUE(PumpUntil([&] { return !alsoGone; }, 3000)) << "a panel that closes itself is freed";
    EXPECT_EQ(View().MixerPanel(), nullptr);
}

TEST_F(MixerPanel, ReloadsAfterARoutingButtonAndAReadBack)
{
    ASSERT_NO_FATAL_FAILURE(StartWithLevels());
    CLimiterDlg& panel = OpenPanel();
    // The form keeps the routing buttons hidden: their click comes as the button sends it.
    wxCommandEvent toggle(wxEVT_BUTTON, RoutingButtonId(4, 2));  // on: a nonzero level, so off
    // The level was 15, so this click switches the routing off and must set both the model and the
    // open panel to 0.
    View().ProcessWindowEvent(toggle);
    EXPECT_EQ(Out(4).GetMix()[2], 0);
    EXPECT_EQ(panel.Slider(Cell(4, 2)).GetPos(), 0) << "the routing button's change shows in the panel";

    // This is a copy: the change counts only once SetMemory() hands it back.
    sim::SimMemory memory = platform.processor.Memory();
    *MixAt(memory, 5, 3) = 66;
    platform.processor.SetMemory(memory);
    // SetMemory() changes the processor alone. The panel shows 19 in this cell until a read-back
    // brings the 66 into the model.
    View().ReadChannelBlocks(0, 0);
    EXPECT_TRUE(PumpUntil([&] { return panel.Slider(Cell(5, 3)).GetPos() == 66; }, 5000))
        << "the read-back's levels show in the panel";
}

}  // namespace
