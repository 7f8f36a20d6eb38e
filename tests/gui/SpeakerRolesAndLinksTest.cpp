// Speaker roles, channel linking and the layout of outputs 4 and 5 on the form, against
// the simulated processor: the role menu with its grayed and checked roles and what a
// choice sends, the pair link through its dialog with the master muted around the copy,
// linked edits reaching both outputs and unlinking ending that, link-all, clearing the
// roles after the question, and the model-select dialog switching the layout. The dialogs
// are driven from inside their own modal loops and photographed in both languages.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "controls/BitButton.h"
#include "controls/NumEdit.h"
#include "controls/XPButton.h"
#include "dialogs/All_Link_Dlg.h"
#include "dialogs/CH_Link_Dlg.h"
#include "dialogs/SPEKDlg.h"
#include "dialogs/SelectModalDlg.h"
#include "editing/ChannelTypeRules.h"
#include "editing/OutputDlg.h"
#include "gui/GuiSupport.h"
#include "gui/ModalDriver.h"
#include "gui/MouseDrive.h"
#include "link/LinkGlobals.h"
#include "model/CarvelaDoc.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "res/CHLinkDlgMap.h"
#include "res/FormIds.h"
#include "res/SelectModalDlgMap.h"
#include "support/MessagesRecorder.h"
#include "support/PopupMenuRecorder.h"

namespace {

using Roles = std::array<std::uint8_t, OUTPUT_COUNT>;

constexpr int BLOCK_ITEM = 0;

// Outputs 0 to 7 start at gains 30 to 37, each different, so a copied gain names its source:
// output 1 at 30 can have it only from output 0. The edited gains 38 and 20 used below lie outside
// that range and cannot be mistaken for a start value.
constexpr int GainOf(int ch)
{
    return 30 + ch;
}

// The pointer leads into the caller's own SimMemory and is good only while that object lives.
// Writing through it changes that copy; the processor sees it after SetMemory. Neither ch nor
// offset is checked against the size of the image.
std::uint8_t* OutputAt(sim::SimMemory& memory, int ch, int offset)
{
    return memory.live.data() + sim::kOutputAt + ch * sim::kOutputSize + offset;
}

// A click as the user makes it: press and release over the control's middle.
void ClickOn(wxWindow& control)
{
    const wxPoint centre(control.GetSize().x / 2, control.GetSize().y / 2);
    Press(control, centre);
    Release(control, centre);
}

// A native button or radio as the toolkit reports its click.
void ClickNative(wxWindow& control, wxEventType type)
{
    // The event enters at the control's handler and climbs to the dialog as a real click would,
    // and its handlers have run when this returns. It does not change the control itself, so a
    // radio has to be set by the caller first.
    wxCommandEvent click(type, control.GetId());
    click.SetEventObject(&control);
    click.SetInt(1);
    control.GetEventHandler()->ProcessEvent(click);
}

// The id must belong to a control of this dialog, since the result of FindWindow is dereferenced
// unchecked.
void ClickButton(wxDialog& dialog, int id)
{
    ClickNative(*dialog.FindWindow(id), wxEVT_BUTTON);
}

// A dialog sees the char hook before the focused control gets the key, and wxDialog takes Escape
// there as its cancel. No real keyboard focus is needed this way.
void PressEscape(wxDialog& dialog)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(key);
}

// The dialog's client area as it is on the screen, written into the build folder.
void WriteShot(wxWindow& dialog, const std::string& name)
{
    // Refresh only marks the window as needing paint; the painting happens while events are
    // pumped, so the picture must be taken after the wait. The grab is of the screen area, not of
    // the window's own drawing.
    dialog.Refresh();
    PumpEvents(400);
    const wxBitmap shot = GrabScreen(wxRect(dialog.ClientToScreen(wxPoint(0, 0)), dialog.GetClientSize()));
    EXPECT_TRUE(shot.IsOk() && shot.SaveFile(SCREENSHOT_DIR "/" + name + ".png", wxBITMAP_TYPE_PNG)) << name;
}

std::string Suffix(bool chinese)
{
    return chinese ? "-cn" : "-en";
}

// StartOnline fills the simulated processor and starts the program against it. After an action the
// tests compare up to three places: the model through Out, the form through Get and IsOn, and the
// processor through the Processor... readers. Writes reach the processor some time after the edit,
// so that last comparison is usually polled with PumpUntil.
class RolesAndLinks : public AppStartTest {
protected:
    // Globals such as g_nLinkGroup and g_ChannelType outlive a test, so they are reset both before
    // it and after the base class has torn down. Otherwise a link or role left by one test would
    // be the starting state of the next.
    void SetUp() override { ResetProgramState(); }
    void TearDown() override
    {
        AppStartTest::TearDown();
        ResetProgramState();
    }

    // Started next to a processor that holds these roles, each output at a gain of its own,
    // connected and read back; output 0 is current.
    void StartOnline(const Roles& roles)
    {
        // This is a working copy: everything below edits it, and nothing reaches the processor
        // until SetMemory.
        sim::SimMemory memory = platform.processor.Memory();
        {
            // The lock covers just the reading of the program's image and ends with this block,
            // before the program is started.
            CommLock lock(g_csComm);
            // The program's own image is the base, so every setting not overwritten below has the
            // value the program would have by itself.
            std::copy(g_CurImage.begin(), g_CurImage.end(), memory.live.begin());
        }
        for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
            SetU16(OutputAt(memory, ch, OUT_GAIN), std::uint16_t(GainOf(ch)));
            *OutputAt(memory, ch, OUT_ON) = 1;
        }
        // In this byte 1 is the sounding state and 0 the muted one; the pair link is later
        // expected to write 0 and then 1 again.
        memory.system[SB_MASTER_MUTE] = 1;
        // Roles lie in the system block, one byte per output, and not in the output blocks where
        // gain and mix are held.
        std::copy(roles.begin(), roles.end(), memory.system.begin() + SB_CHANNEL_TYPES);
        // The memory has to be in place before the device is plugged in and the program starts,
        // because the read-back takes its values from it.
        platform.processor.SetMemory(memory);
        platform.PlugIn();
        // An ASSERT in a helper leaves only the helper. Callers therefore wrap StartOnline in
        // ASSERT_NO_FATAL_FAILURE, or they would go on with a null view.
        ASSERT_TRUE(Start(""));
        // Being online is not enough: the transfer must have ended and the form be enabled again
        // before a test may click on it or mark the log.
        ASSERT_TRUE(PumpUntil([] { return g_bOnline == 1 && g_bLinkBusy == 0 && g_pMainView->IsEnabled(); }));
        PumpEvents();
        view = g_pMainView;
    }

    template <class Control>
    Control& Get(int id)
    {
        return view->Controls().Get<Control>(id);
    }
    CKTV_OutData& Out(int ch) { return *TheApp().GetDocument()->m_KtvData.GetOutput(ch); }
    void Click(int id) { ClickOn(*view->Controls().Find(id)); }
    // A hidden button's click as it reaches the form: no user can press it.
    void ClickHidden(int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(view->Controls().Find(id));
        view->GetEventHandler()->ProcessEvent(click);
    }
    void Type(CNumEdit& edit, const char* text) { TypeAndLeave(edit, text); }

    // Taken before an action as the mark from which BlocksSince reads the log.
    std::size_t LogSize() { return platform.processor.Log().size(); }
    // The master blocks, whole output blocks and output gain groups written since the log
    // held `since` entries, as words: M<mute>, B<output> and G<output>:<on>.
    std::vector<std::string> BlocksSince(std::size_t since)
    {
        // The words keep the order of the log, so a test can check sequence as well as content. A
        // valid write to output 3 with the gain group's index and a first payload byte of 0
        // becomes "G3:0". Writes of other items produce no word, so an empty result does not mean
        // that nothing at all was sent.
        std::vector<std::string> words;
        const std::vector<sim::SimLogEntry> log = platform.processor.Log();
        for (std::size_t i = since; i < log.size(); ++i) {
            const sim::SimFrame& f = log[i].request;
            // Reads and invalid frames are passed over; counting them would make the expected
            // lists depend on polling and on transmission errors.
            if (!log[i].valid || f.command != sim::kWrite)
                continue;
            if (f.type == TYPE_SYSTEM && f.channel == SYS_MASTER)
                words.push_back("M" + std::to_string(f.payload.at(SB_MASTER_MUTE)));
            else if (f.type == TYPE_OUTPUT && f.index == BLOCK_ITEM)
                words.push_back("B" + std::to_string(f.channel));
            else if (f.type == TYPE_OUTPUT && f.index == OUT_ITEM_GAIN_GROUP)
                words.push_back("G" + std::to_string(f.channel) + ":" + std::to_string(f.payload.at(0)));
        }
        return words;
    }
    // Each call takes a fresh copy of the processor's memory, which is what makes it usable as a
    // condition in PumpUntil.
    int ProcessorWord(int ch, int offset)
    {
        sim::SimMemory memory = platform.processor.Memory();
        return GetU16(OutputAt(memory, ch, offset));
    }
    int ProcessorByte(int ch, int offset)
    {
        sim::SimMemory memory = platform.processor.Memory();
        return *OutputAt(memory, ch, offset);
    }
    int ProcessorRole(int ch) { return platform.processor.Memory().system[std::size_t(SB_CHANNEL_TYPES + ch)]; }
    // Band k of output ch as the processor holds it: its frequency.
    int ProcessorBandFreq(int ch, int k) { return ProcessorWord(ch, 8 * k); }

    // This is the button's state alone. The links themselves are in g_nLinkGroup, so the tests
    // check the two separately.
    bool IsOn(int id) { return Get<CXPButton>(id).GetState() != 0; }

    void ToChinese()
    {
        view->OnLanguageButton();
        PumpEvents();
    }

    CCarvelaView* view = nullptr;
    CMessagesRecorder messages;
};

// ---- the role menu ------------------------------------------------------------------------

TEST_F(RolesAndLinks, TheRoleMenuGraysTheRolesInUseAndAChoiceReachesTheProcessorAndEndsTheLinks)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline({1, 7, 0, 0, 0, 0, 0, 0}));
    // An entry of g_nLinkGroup holds the number of the output its group follows, and an unlinked
    // output holds its own number. Setting entry 3 to 0 fakes a link of output 3 to output 0
    // without going through a dialog.
    g_nLinkGroup[3] = 0;  // a link the refresh after the choice ends
    Get<CXPButton>(ID_LINK_PAIRS).SetState(1);

    CPopupMenuRecorder menus;
    // The answer must be set before the click, because the menu is tracked inside the click's
    // handler. A command id is the base plus the role, so this picks role 22.
    menus.answer = ID_CHANNEL_TYPE_COMMAND + 22;
    ClickHidden(ID_TYPE_FIRST + 2);

    ASSERT_EQ(menus.menus.size(), 1u);
    const TrackedMenu& menu = menus.menus[0];
    EXPECT_EQ(menu.owner, view);
    const wxWindow& button = *view->Controls().Find(ID_TYPE_FIRST + 2);
    EXPECT_EQ(menu.point, button.ClientToScreen(wxPoint(0, button.GetSize().y))) << "under the role button";
    // A missing role is reported as a failure and answered with an empty item, so the loop can go
    // on to the other roles instead of reading past the end.
    const auto itemOf = [&](int role) {
        const auto it = std::find_if(menu.items.begin(), menu.items.end(), [&](const PopupMenuItem& item) {
            return item.id == ID_CHANNEL_TYPE_COMMAND + role;
        });
        EXPECT_NE(it, menu.items.end()) << role;
        return it != menu.items.end() ? *it : PopupMenuItem{};
    };
    for (int role = 0; role < CHANNEL_TYPE_ROLES; ++role) {
        SCOPED_TRACE("role " + std::to_string(role));
        const bool held = role == 1 || role == 7;
        // These roles are held by no output yet are grayed next to roles 1 and 7. Role 4 must thus
        // be gray and unchecked, role 1 gray and checked, and role 22 neither.
        const bool clashes = role == 4 || role == 6 || role == 10 || role == 12;
        EXPECT_EQ(itemOf(role).grayed, held || clashes);
        EXPECT_EQ(itemOf(role).checked, held);
    }
    EXPECT_EQ(itemOf(0).text, "空");

    EXPECT_EQ(g_nCurChannel, 2) << "the role button selects its output";
    EXPECT_EQ(g_ChannelType[2], 22);
    // The choice brings settings with it: for role 22 the crossover becomes 20 to 150 and the
    // first mix entry 50.
    EXPECT_EQ(Out(2).GetLpf()->GetFreq(), 150);
    EXPECT_EQ(Out(2).GetHpf()->GetFreq(), 20);
    EXPECT_EQ(Out(2).GetMix()[0], 50);
    EXPECT_FALSE(IsOn(ID_LINK_PAIRS)) << "the refresh ends every link";
    EXPECT_EQ(g_nLinkGroup[3], 3);
    EXPECT_TRUE(PumpUntil(
        [&] {
            return ProcessorRole(2) == 22 && ProcessorWord(2, OUT_LPF_FREQ) == 150 && ProcessorByte(2, OUT_MIX) == 50;
        },
        10000))
        << "the processor holds the role, its crossover and its mix";
    // The roles of the other outputs must survive the write of the new one.
    EXPECT_EQ(ProcessorRole(0), 1);
    EXPECT_EQ(ProcessorRole(1), 7);
}

// The toolkit's own menu, photographed while it is open and closed with Escape as the
// installer would; the menu has its texts in Chinese in both languages.
TEST_F(RolesAndLinks, TheRoleMenuAsTheToolkitShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline({1, 7, 0, 0, 22, 0, 0, 0}));
    // Both rounds run in one program start: English first, then the language is switched once and
    // the same steps are repeated.
    for (const bool chinese : {false, true}) {
        if (chinese)
            ToChinese();
        const wxWindow& button = *view->Controls().Find(ID_TYPE_FIRST + 2);
        const wxPoint corner = button.ClientToScreen(wxPoint(0, button.GetSize().y));
        bool shot = false;
        // ShowChannelTypeMenu returns only when the menu is closed, so the picture and the Escape
        // have to be queued beforehand and run from inside the menu's own loop. The captured
        // locals stay alive because this function is waiting there.
        view->CallAfter([&] {
            PumpEvents(500);
            const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
            // A menu of this assumed size may reach past the screen's edge, and the intersection
            // keeps the grab within the display.
            const wxRect menu = wxRect(corner, wxSize(160, 640)).Intersect(screen);
            const wxBitmap picture = GrabScreen(menu);
            shot = picture.IsOk() &&
                   picture.SaveFile(SCREENSHOT_DIR "/role-menu" + Suffix(chinese) + ".png", wxBITMAP_TYPE_PNG);
            // This is a key from the simulated keyboard, since the open menu is no window of the
            // program to send an event to. Without it the menu would stay open and the call below
            // would not return.
            wxUIActionSimulator().Char(WXK_ESCAPE);
        });
        view->ShowChannelTypeMenu(2);
        // It is true only if the queued code ran and the picture was saved.
        EXPECT_TRUE(shot);
        EXPECT_EQ(g_ChannelType[2], 0) << "left without a choice";
    }
}

TEST_F(RolesAndLinks, ClearingTheRolesAsksFirstAndOnlyOkClearsThem)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline({1, 7, 2, 8, 22, 23, 0, 0}));
    for (const bool chinese : {false, true}) {
        if (chinese)
            ToChinese();
        // The driver has to exist before the handler is called: the dialog is modal, and
        // OnClearChannelTypes does not return until the driver has closed it.
        CModalDriver driver([&](wxDialog& dialog) {
            ASSERT_NE(dynamic_cast<CSPEKDlg*>(&dialog), nullptr);
            EXPECT_EQ(dialog.GetTitle().utf8_string(), "通道类型重置") << "Chinese in both languages";
            WriteShot(dialog, "role-reset" + Suffix(chinese));
            PressEscape(dialog);
        });
        view->OnClearChannelTypes();
        EXPECT_EQ(driver.shown, 1);
        // Output 4 stands for the rest here: its role 22 must outlast the declined question in
        // both languages.
        EXPECT_EQ(g_ChannelType[4], 22) << "declined: nothing changes";
    }

    const std::size_t since = LogSize();
    // This driver answers the same question with OK. The ones from the loop are gone by now, each
    // having ended with its round.
    CModalDriver driver([&](wxDialog& dialog) { ClickButton(dialog, wxID_OK); });
    view->OnClearChannelTypes();
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        EXPECT_EQ(g_ChannelType[std::size_t(ch)], 0) << ch;
    // Clearing a role also takes away the mix that belongs to it.
    EXPECT_EQ(Out(0).GetMix()[0], 0);
    EXPECT_TRUE(PumpUntil(
        [&] {
            for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
                if (ProcessorRole(ch) != 0)
                    return false;
            return true;
        },
        10000));
    EXPECT_GT(LogSize(), since);
}

// ---- the pair link ------------------------------------------------------------------------

TEST_F(RolesAndLinks, PairLinkCopiesLeftOntoRightBetweenAMutedAndARestoredMasterAndEditsThenReachBoth)
{
    // Two pairs are complete: roles 1 and 7 on outputs 0 and 1, and 22 and 23 on outputs 4 and 5.
    // Outputs 2 and 3 have no role and must stay out of the link.
    ASSERT_NO_FATAL_FAILURE(StartOnline({1, 7, 0, 0, 22, 23, 0, 0}));
    const std::size_t since = LogSize();
    CModalDriver driver([&](wxDialog& dialog) {
        auto* pairLink = dynamic_cast<CCH_Link_Dlg*>(&dialog);
        ASSERT_NE(pairLink, nullptr);
        EXPECT_EQ(dialog.GetTitle(), "Grouping of Front channel");
        EXPECT_EQ(pairLink->Button(IDC_LINK_LEFT_TO_RIGHT).GetCheck(), 1) << "left onto right at opening";
        WriteShot(dialog, "pair-link-en");
        ClickOn(pairLink->Button(IDC_LINK_OK));
    });
    Click(ID_LINK_PAIRS);
    ASSERT_EQ(driver.shown, 1);

    EXPECT_TRUE(IsOn(ID_LINK_PAIRS));
    // The right output of each pair now follows the left one, 1 following 0 and 5 following 4, and
    // so takes gain 30 or 34.
    EXPECT_EQ(g_nLinkGroup[1], 0);
    EXPECT_EQ(g_nLinkGroup[5], 4);
    EXPECT_EQ(Out(1).GetGain(), GainOf(0));
    EXPECT_EQ(Out(5).GetGain(), GainOf(4));
    EXPECT_EQ(Out(0).GetGain(), GainOf(0)) << "the source keeps its own";
    EXPECT_TRUE(IsOn(ID_SELECT_FIRST + 0));
    EXPECT_TRUE(IsOn(ID_SELECT_FIRST + 1)) << "the current output's partner lights";
    // Output 5 is linked too, but its pair does not contain the current output 0.
    EXPECT_FALSE(IsOn(ID_SELECT_FIRST + 5));
    EXPECT_FALSE(view->Controls().Find(ID_TYPE_FIRST)->IsEnabled()) << "roles cannot change while linked";
    EXPECT_EQ(Get<CNumEdit>(ID_GAIN_EDIT_FIRST + 1).GetValue(), GainOf(0)) << "the copied strip shows its gain";
    // The list of writes is compared right after this, so the test must wait for the restored
    // master and stop here if it does not come; a shorter list would only repeat that failure.
    ASSERT_TRUE(PumpUntil(
        [&] {
            return ProcessorWord(1, OUT_GAIN) == GainOf(0) && ProcessorWord(5, OUT_GAIN) == GainOf(4) &&
                   platform.processor.Memory().system[SB_MASTER_MUTE] == 1;
        },
        10000));
    // Only the targets are written as blocks. Outputs 0 and 4 are the sources and already hold
    // these settings at the processor.
    EXPECT_EQ(BlocksSince(since), (std::vector<std::string>{"M0", "B1", "B5", "M1"}))
        << "the master muted first and restored last";

    // Linked: gain, band and crossover edits of output 0 reach output 1 and the processor.
    Type(Get<CNumEdit>(ID_GAIN_EDIT_FIRST), "-22");
    Type(view->OutputDlg()->FreqBox(9), "1200");
    Type(Get<CNumEdit>(ID_HPF_EDIT), "90");
    // Typed gains are stored 60 higher: -22 becomes 38, and the -40 typed after unlinking becomes
    // 20.
    EXPECT_EQ(Out(1).GetGain(), 38);
    EXPECT_EQ(Out(1).GetBand(9)->GetFreq(), 1200);
    EXPECT_EQ(Out(1).GetHpf()->GetFreq(), 90);
    EXPECT_EQ(Get<CNumEdit>(ID_GAIN_EDIT_FIRST + 1).GetValue(), 38);
    EXPECT_TRUE(PumpUntil(
        [&] {
            for (int ch : {0, 1})
                if (ProcessorWord(ch, OUT_GAIN) != 38 || ProcessorBandFreq(ch, 9) != 1200 ||
                    ProcessorWord(ch, OUT_HPF_FREQ) != 90)
                    return false;
            return true;
        },
        10000))
        << "both outputs of the pair at the processor";
    // Mute stays per output.
    Click(ID_MUTE_FIRST);
    // The mute button changes the on flag of output 0 alone, unlike the gain, band and crossover
    // edits above.
    EXPECT_EQ(Out(0).GetOn(), 0);
    EXPECT_EQ(Out(1).GetOn(), 1);

    // Unlinking asks nothing and leaves them independent with what they were given.
    Click(ID_LINK_PAIRS);
    // The first driver is still in place and would have counted a second dialog; the count staying
    // at 1 shows that unlinking did not ask.
    EXPECT_EQ(driver.shown, 1);
    EXPECT_FALSE(IsOn(ID_LINK_PAIRS));
    EXPECT_FALSE(IsOn(ID_SELECT_FIRST + 1));
    EXPECT_TRUE(view->Controls().Find(ID_TYPE_FIRST)->IsEnabled());
    EXPECT_EQ(g_nLinkGroup[1], 1);
    Type(Get<CNumEdit>(ID_GAIN_EDIT_FIRST), "-40");
    EXPECT_EQ(Out(0).GetGain(), 20);
    // The partner keeps the 38 it got while linked and no longer follows the edit to 20.
    EXPECT_EQ(Out(1).GetGain(), 38);
}

// Both halves use the same pair on outputs 0 and 1: first the dialog is cancelled, then it is
// confirmed with the direction reversed.
TEST_F(RolesAndLinks, CancelChangesNothingAndTheRightSideCanBeTheSource)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline({1, 7, 0, 0, 0, 0, 0, 0}));
    ToChinese();
    const std::size_t since = LogSize();
    {
        // The block ends this driver before the next is created, so the second dialog meets just
        // the one meant for it.
        CModalDriver cancel([&](wxDialog& dialog) {
            auto& pairLink = dynamic_cast<CCH_Link_Dlg&>(dialog);
            EXPECT_EQ(dialog.GetTitle().utf8_string(), "声场联调");
            WriteShot(dialog, "pair-link-cn");
            ClickOn(pairLink.Button(IDC_LINK_CANCEL));
        });
        Click(ID_LINK_PAIRS);
        ASSERT_EQ(cancel.shown, 1);
    }
    EXPECT_FALSE(IsOn(ID_LINK_PAIRS));
    EXPECT_EQ(g_nLinkGroup[1], 1);
    EXPECT_EQ(Out(1).GetGain(), GainOf(1));
    // Time for a late write to arrive. Without the wait the empty list below could pass merely
    // because nothing had been sent yet.
    PumpEvents(300);
    EXPECT_EQ(BlocksSince(since), std::vector<std::string>{});

    CModalDriver driver([&](wxDialog& dialog) {
        auto& pairLink = dynamic_cast<CCH_Link_Dlg&>(dialog);
        ClickOn(pairLink.Button(IDC_LINK_RIGHT_TO_LEFT));
        // A second click must not toggle the choice off; the two buttons act as a radio pair with
        // one of them checked.
        ClickOn(pairLink.Button(IDC_LINK_RIGHT_TO_LEFT));  // the chosen one again: no change
        EXPECT_EQ(pairLink.Button(IDC_LINK_LEFT_TO_RIGHT).GetCheck(), 0);
        EXPECT_EQ(pairLink.Button(IDC_LINK_RIGHT_TO_LEFT).GetCheck(), 1);
        ClickOn(pairLink.Button(IDC_LINK_OK));
    });
    Click(ID_LINK_PAIRS);
    EXPECT_EQ(Out(0).GetGain(), GainOf(1)) << "the right output's settings onto the left";
    // The group takes the number of its source, so output 0 now follows output 1 and has gain 31.
    EXPECT_EQ(g_nLinkGroup[0], 1);
}

// Role 1 is present on output 2 but no output holds role 7, so there is nothing to link. The
// dialog still comes up first, and the message follows its OK.
TEST_F(RolesAndLinks, WithNoCompletePairTheMessageShowsAndTheButtonStaysOff)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline({19, 24, 1, 0, 0, 0, 0, 0}));
    CModalDriver driver([&](wxDialog& dialog) { ClickOn(dynamic_cast<CCH_Link_Dlg&>(dialog).Button(IDC_LINK_OK)); });
    Click(ID_LINK_PAIRS);
    // Comparing the whole list also proves that the message came once.
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"No channel pair can be linked"}));
    EXPECT_FALSE(IsOn(ID_LINK_PAIRS));
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        EXPECT_EQ(g_nLinkGroup[std::size_t(ch)], ch);

    ToChinese();
    // The driver from above is still alive and confirms this second dialog as well.
    Click(ID_LINK_PAIRS);
    EXPECT_EQ(messages.texts.back(), "无通道可以联调");
}

// ---- the hidden pair controls ----------------------------------------------------------------

TEST_F(RolesAndLinks, TheRearPairLinkCopiesItsChosenSourceWithTheSourceSwitchedOffAroundTheCopy)
{
    // Roles 13 and 16 make outputs 2 and 3 the rear pair. Output 2 is selected so that the
    // lighting of the pair can be checked too.
    ASSERT_NO_FATAL_FAILURE(StartOnline({1, 7, 13, 16, 0, 0, 0, 0}));
    view->SelectChannel(2);
    Out(2).SetOn(0);  // the target's own flag stays as it is
    // The switched-off flag has to be at the processor, and any writes behind it finished, before
    // the log is marked. Otherwise they could appear among the writes of the link.
    ASSERT_TRUE(PumpUntil([&] { return ProcessorByte(2, OUT_ON) == 0; }, 10000));
    PumpEvents(200);
    std::size_t since = LogSize();
    {
        CModalDriver driver([&](wxDialog& dialog) {
            auto& pairLink = dynamic_cast<CCH_Link_Dlg&>(dialog);
            EXPECT_EQ(dialog.GetTitle(), "Grouping of Rear channel");
            ClickOn(pairLink.Button(IDC_LINK_RIGHT_TO_LEFT));
            ClickOn(pairLink.Button(IDC_LINK_OK));
        });
        view->OnLinkRearButton();
    }
    EXPECT_TRUE(IsOn(ID_LINK_34));
    EXPECT_EQ(g_nLinkGroup[2], 3);
    EXPECT_EQ(Out(2).GetGain(), GainOf(3)) << "output 3 copied onto output 2";
    // The whole block of output 3 is copied, yet output 2 keeps its own on flag of 0 although the
    // source's is 1.
    EXPECT_EQ(Out(2).GetOn(), 0);
    EXPECT_EQ(Out(3).GetOn(), 1) << "the source sounds again";
    EXPECT_TRUE(IsOn(ID_SELECT_FIRST + 2));
    EXPECT_TRUE(IsOn(ID_SELECT_FIRST + 3));
    ASSERT_TRUE(
        PumpUntil([&] { return ProcessorWord(2, OUT_GAIN) == GainOf(3) && ProcessorByte(3, OUT_ON) == 1; }, 10000));
    // The source, output 3, is switched off, the block of output 2 is written, and the source is
    // switched on again. The master is not touched, unlike with the pair link.
    EXPECT_EQ(BlocksSince(since), (std::vector<std::string>{"G3:0", "B2", "G3:1"}));

    // Off again: each output its own group, the partner of the current output dark.
    view->OnLinkRearButton();
    EXPECT_FALSE(IsOn(ID_LINK_34));
    EXPECT_EQ(g_nLinkGroup[2], 2);
    EXPECT_TRUE(IsOn(ID_SELECT_FIRST + 2));
    EXPECT_FALSE(IsOn(ID_SELECT_FIRST + 3));

    // The direct pair button copies output 0 onto 1 without asking; while link-all is on the
    // rear pair does nothing.
    since = LogSize();
    view->OnLinkFrontPairButton();
    EXPECT_EQ(Get<CBitButton>(ID_PAIR_12).GetCheck(), 1);
    EXPECT_EQ(Out(1).GetGain(), GainOf(0));
    EXPECT_EQ(g_nLinkGroup[1], 0);
    EXPECT_FALSE(IsOn(ID_SELECT_FIRST + 0)) << "neither output is current: nothing lights";
    ASSERT_TRUE(PumpUntil([&] { return ProcessorWord(1, OUT_GAIN) == GainOf(0); }, 10000));
    // The gain arrives with the block, before the source is switched on again. The extra time lets
    // that last write enter the log before the list is compared.
    PumpEvents(200);
    EXPECT_EQ(BlocksSince(since), (std::vector<std::string>{"G0:0", "B1", "G0:1"}));
    view->OnLinkFrontPairButton();
    EXPECT_EQ(Get<CBitButton>(ID_PAIR_12).GetCheck(), 0);
    EXPECT_EQ(g_nLinkGroup[1], 1);
    // Link-all is faked through the button's state alone; the groups are left as they are.
    Get<CXPButton>(ID_LINK_ALL).SetState(1);
    since = LogSize();
    // No dialog is expected. Should one appear, this driver closes it and the count below fails,
    // where otherwise the test would hang in the modal loop.
    CModalDriver none([&](wxDialog& dialog) { ClickButton(dialog, wxID_CANCEL); });
    view->OnLinkRearButton();
    EXPECT_EQ(none.shown, 0);
    EXPECT_FALSE(IsOn(ID_LINK_34));
    PumpEvents(300);
    EXPECT_EQ(BlocksSince(since), std::vector<std::string>{});
}

// ---- link-all -----------------------------------------------------------------------------

TEST_F(RolesAndLinks, LinkAllPutsOutputsOneToSixInTheGroupOfItsBaseAndCopiesIt)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline({1, 7, 13, 16, 21, 24, 0, 0}));
    // Held by pointer so that it can be released in mid-test, before the driver for the Chinese
    // dialog takes its place.
    auto driver = std::make_unique<CModalDriver>([&](wxDialog& dialog) {
        auto& linkAll = dynamic_cast<CAll_Link_Dlg&>(dialog);
        EXPECT_EQ(dialog.GetTitle(), "Grouping of all channel");
        EXPECT_TRUE(linkAll.Radio(0).GetValue()) << "the first output is the base at opening";
        WriteShot(dialog, "link-all-en");
        // The radio is set by hand first because the event sent after it does not move the
        // selection.
        linkAll.Radio(3).SetValue(true);
        ClickNative(linkAll.Radio(3), wxEVT_RADIOBUTTON);
        ClickButton(dialog, wxID_OK);
    });
    view->OnLinkAllButton();
    ASSERT_EQ(driver->shown, 1);
    driver.reset();
    // Link-all also switches on the three pair buttons, since every pair is now part of the one
    // group.
    for (int id : {ID_LINK_ALL, ID_LINK_PAIRS, ID_LINK_34, ID_LINK_56})
        EXPECT_TRUE(IsOn(id)) << id;
    // Outputs 0 to 5 follow output 3 and have its gain of 33. All six light up because the current
    // output 0 is in the group.
    for (int ch = 0; ch < 6; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(g_nLinkGroup[std::size_t(ch)], 3);
        EXPECT_EQ(Out(ch).GetGain(), GainOf(3));
        EXPECT_TRUE(IsOn(ID_SELECT_FIRST + ch));
    }
    // Output 6 lies outside the group and keeps 36.
    EXPECT_EQ(Out(6).GetGain(), GainOf(6));
    EXPECT_TRUE(PumpUntil(
        [&] {
            for (int ch = 0; ch < 6; ++ch)
                if (ProcessorWord(ch, OUT_GAIN) != GainOf(3))
                    return false;
            return true;
        },
        10000));
    // The base is switched off around the copy, so its on flag is awaited at the processor and in
    // the model together.
    EXPECT_TRUE(PumpUntil([&] { return ProcessorByte(3, OUT_ON) == 1 && Out(3).GetOn() == 1; }, 5000))
        << "the base sounds again after the copy";

    // Off again: every output its own group; the Chinese dialog, cancelled, changes nothing.
    view->OnLinkAllButton();
    EXPECT_FALSE(IsOn(ID_LINK_ALL));
    EXPECT_EQ(g_nLinkGroup[0], 0);
    EXPECT_FALSE(IsOn(ID_SELECT_FIRST + 3));
    ToChinese();
    CModalDriver chinese([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle().utf8_string(), "整车联调");
        // Radios count from 0 while the labels count from 1, so radio 4 is the one for CH5.
        EXPECT_EQ(dynamic_cast<CAll_Link_Dlg&>(dialog).Radio(4).GetLabel().utf8_string(), "以CH5中置为基准?");
        WriteShot(dialog, "link-all-cn");
        ClickButton(dialog, wxID_CANCEL);
    });
    view->OnLinkAllButton();
    EXPECT_FALSE(IsOn(ID_LINK_ALL));
    EXPECT_EQ(g_nLinkGroup[5], 5);
}

// ---- the layout of outputs 4 and 5 ----------------------------------------------------------

class LayoutInBothLanguages : public RolesAndLinks, public testing::WithParamInterface<bool> {};

// One run covers the way from one layout to the other and back, with a link made in between, as
// the return must also undo that link.
TEST_P(LayoutInBothLanguages, TheModelSelectDialogSwitchesOutputs4And5AndTheirSubLink)
{
    const bool chinese = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartOnline({1, 7, 0, 0, 22, 23, 0, 0}));
    if (chinese)
        ToChinese();
    // With output 4 current, the crossover edits on the form show the values the switch sets,
    // which is checked below.
    view->SelectChannel(4);
    ASSERT_EQ(view->m_bCh56Two, 0);

    auto toTwo = std::make_unique<CModalDriver>([&](wxDialog& dialog) {
        auto& select = dynamic_cast<CSelectModalDlg&>(dialog);
        EXPECT_EQ(dialog.GetTitle().utf8_string(), chinese ? "机型选择" : "Select Modal");
        EXPECT_EQ(select.Button(IDC_CENTRE_MODE).GetCheck(), 1);
        EXPECT_EQ(select.Button(IDC_SUB_MODE).GetCheck(), 0);
        WriteShot(dialog, "model-select" + Suffix(chinese));
        ClickOn(select.Button(IDC_CENTRE_MODE));  // the layout in force: nothing
        EXPECT_TRUE(dialog.IsModal()) << "the dialog stays open";
        // Choosing the other layout closes the dialog by itself; no OK is pressed.
        ClickOn(select.Button(IDC_SUB_MODE));
    });
    view->OnModelSelect();
    ASSERT_EQ(toTwo->shown, 1);
    toTwo.reset();
    EXPECT_EQ(view->m_bCh56Two, 1);
    // The two values run opposite ways: g_wModelSelect is 0 when m_bCh56Two is 1, and 255 when it
    // is 0.
    EXPECT_EQ(g_wModelSelect, 0);
    EXPECT_TRUE(view->Controls().Find(ID_LINK_56)->IsShown());
    // The picture depends on layout and language together, hence a number of its own for each of
    // the four combinations.
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST + 4).CurrentPicture(), chinese ? 537 : 543);
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST + 5).CurrentPicture(), chinese ? 539 : 545);
    EXPECT_EQ(Out(4).GetHpf()->GetFreq(), 20);
    // The switch replaces the crossover of output 4 with 20 to 500, and the way back sets 256 to
    // 2000 instead of restoring what was there before.
    EXPECT_EQ(Out(4).GetLpf()->GetFreq(), 500);
    EXPECT_EQ(Get<CNumEdit>(ID_LPF_EDIT).GetValue(), 500) << "output 4 is current: its crossover shows";
    EXPECT_TRUE(PumpUntil([&] { return ProcessorWord(4, OUT_LPF_FREQ) == 500; }, 10000));

    // The subs linked through "Link56", then back to one channel: the link ends.
    {
        CModalDriver link([&](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle().utf8_string(), chinese ? "声场联调" : "Grouping of Sub channel");
            ClickOn(dynamic_cast<CCH_Link_Dlg&>(dialog).Button(IDC_LINK_OK));
        });
        view->OnLinkSubButton();
    }
    // Without a link in place the checks after the return would pass without proving anything, so
    // the test stops here if linking failed.
    ASSERT_TRUE(IsOn(ID_LINK_56));
    ASSERT_EQ(g_nLinkGroup[5], 4);
    CModalDriver toOne(
        [&](wxDialog& dialog) { ClickOn(dynamic_cast<CSelectModalDlg&>(dialog).Button(IDC_CENTRE_MODE)); });
    view->OnModelSelect();
    EXPECT_EQ(view->m_bCh56Two, 0);
    EXPECT_EQ(g_wModelSelect, 255);
    EXPECT_FALSE(view->Controls().Find(ID_LINK_56)->IsShown());
    EXPECT_FALSE(IsOn(ID_LINK_56));
    EXPECT_EQ(g_nLinkGroup[5], 5);
    EXPECT_FALSE(IsOn(ID_SELECT_FIRST + 5)) << "the partner darkens";
    EXPECT_EQ(Get<CXPButton>(ID_SELECT_FIRST + 4).CurrentPicture(), chinese ? 427 : 327);
    EXPECT_EQ(Out(4).GetHpf()->GetFreq(), 256);
    EXPECT_EQ(Out(4).GetLpf()->GetFreq(), 2000);
    // Output 5 started at 35 and got 34 from output 4; ending the link does not bring the old gain
    // back.
    EXPECT_EQ(Out(5).GetGain(), GainOf(4)) << "the sub keeps what the link gave it";
}

// The suffixes make the two runs readable in the test list as Chinese and English instead of by
// index.
INSTANTIATE_TEST_SUITE_P(Languages, LayoutInBothLanguages, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Chinese" : "English"; });

// Here the layout arrives as a value: the global is set and the message handler called directly,
// with no dialog. Unlike a choice in the dialog, this must leave the crossover of output 4 alone.
TEST_F(RolesAndLinks, TheProcessorsLayoutValueShowsItsDelayEditsAndKeepsTheCrossovers)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline({1, 7, 0, 0, 22, 23, 0, 0}));
    // Kept before the first change, because both switches have to leave it untouched.
    const int lowPass = Out(4).GetLpf()->GetFreq();
    g_wModelSelect = 0;
    view->OnCh56ModeMessage();
    EXPECT_EQ(view->m_bCh56Two, 1);
    EXPECT_TRUE(view->Controls().Find(2584)->IsShown());
    EXPECT_TRUE(view->Controls().Find(ID_LINK_56)->IsShown());
    g_wModelSelect = 255;
    view->OnCh56ModeMessage();
    EXPECT_EQ(view->m_bCh56Two, 0);
    EXPECT_FALSE(view->Controls().Find(2584)->IsShown());
    EXPECT_FALSE(view->Controls().Find(2585)->IsShown());
    // This control is the counterpart of the two above: it is shown at 255, when they are hidden.
    EXPECT_TRUE(view->Controls().Find(2705)->IsShown());
    EXPECT_FALSE(view->Controls().Find(ID_LINK_56)->IsShown());
    EXPECT_EQ(Out(4).GetLpf()->GetFreq(), lowPass);
}

}  // namespace
