// The seams the screens open through: the program's message box and the recorder put in
// its place, a popup menu's choice delivered to its owner, and the link's batches reached
// through the view as the editing classes and dialogs hold it.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "controls/Messages.h"
#include "controls/PopupMenu.h"
#include "controls/XPButton.h"
#include "editing/ViewHost.h"
#include "gui/GuiSupport.h"
#include "gui/MainViewRig.h"
#include "gui/MessageBoxHook.h"
#include "link/LinkBatches.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"
#include "support/MessagesRecorder.h"
#include "support/PopupMenuRecorder.h"

namespace {

// ---- messages ---------------------------------------------------------------------------------------

struct BoxCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    ConfirmButtons buttons;
    int answer;  // the button the user presses
    long style;  // the buttons the box shows
    bool confirmed;
};

const BoxCase BOX_CASES[] = {
    {"OkPressed", ConfirmButtons::OkCancel, wxID_OK, wxOK | wxCANCEL, true},
    {"CancelPressed", ConfirmButtons::OkCancel, wxID_CANCEL, wxOK | wxCANCEL, false},
    {"YesPressed", ConfirmButtons::YesNo, wxID_YES, wxYES_NO, true},
    {"NoPressed", ConfirmButtons::YesNo, wxID_NO, wxYES_NO, false},
};

// GoogleTest finds this by argument type, so it must stay in the namespace of BoxCase; without it
// a failure would print the case as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramQuestion : public testing::TestWithParam<BoxCase> {};

// Each row has the box answered with one button and checks both sides: what the user would see and
// what the caller gets back. For instance wxID_NO on a Yes/No box must come back as false.
TEST_P(ProgramQuestion, IsTheProgramsBoxAndTrueOnlyForOkOrYes)
{
    const BoxCase& c = GetParam();
    CMessageBoxHook boxes;
    boxes.answer = c.answer;
    EXPECT_EQ(TheMessages().Confirm("Reset the EQ?", c.buttons), c.confirmed);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Reset the EQ?");
    EXPECT_EQ(boxes.boxes[0].caption, APP_TITLE);
    // The mask keeps only the button flags, as the style also carries the icon, which the next
    // line checks on its own.
    EXPECT_EQ(boxes.boxes[0].style & (wxOK | wxCANCEL | wxYES_NO), c.style);
    EXPECT_TRUE(boxes.boxes[0].style & wxICON_EXCLAMATION);
}

INSTANTIATE_TEST_SUITE_P(Answers, ProgramQuestion, testing::ValuesIn(BOX_CASES),
                         [](const testing::TestParamInfo<BoxCase>& row) { return std::string(row.param.name); });

TEST(ProgramMessages, TheRecorderStandsInWhileItLivesAndTheProgramsBoxReturnsAfterIt)
{
    // Set up beneath the recorder, so that a box shown in spite of the recorder would be caught
    // here instead of waiting for a user.
    CMessageBoxHook boxes;
    {
        // The inner block ends the recorder's life, which is what hands the messages back to the
        // program's own box.
        CMessagesRecorder recorder;
        recorder.answer = false;
        TheMessages().Notify("File error!");
        EXPECT_FALSE(TheMessages().Confirm("Overwrite?", ConfirmButtons::YesNo));
        // Notices and questions share this list in the order they came; the questions, with their
        // buttons, are kept in lists of their own as well.
        EXPECT_EQ(recorder.texts, (std::vector<std::string>{"File error!", "Overwrite?"}));
        EXPECT_EQ(recorder.questions, std::vector<std::string>{"Overwrite?"});
        EXPECT_EQ(recorder.buttons, std::vector<ConfirmButtons>{ConfirmButtons::YesNo});
        EXPECT_TRUE(boxes.boxes.empty()) << "a box showed behind the recorder";
    }
    TheMessages().Notify("Update successfully!");
    ASSERT_FALSE(boxes.boxes.empty());
    EXPECT_EQ(boxes.boxes.back().text, "Update successfully!");
    EXPECT_EQ(boxes.boxes.back().style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
}

// ---- popup menus ------------------------------------------------------------------------------------

class PopupMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(40, 30), wxSize(200, 150));
        // Notes with each command whether the test had already got past TrackPopupMenu: false
        // means the command was handled inside the call, true that it came later from the queue.
        owner->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            commands.push_back(event.GetId());
            returnedBeforeCommand.push_back(returned);
        });
        owner->Show();
        PumpEvents();
    }
    void TearDown() override
    {
        // Destroy may put off the deletion until events are handled, so they are pumped here,
        // while the members the frame's handler uses still exist.
        owner->Destroy();
        PumpEvents();
    }

    // The last two fields are grayed and checked, so "Paste" is grayed and "Link" is checked.
    const std::vector<PopupMenuItem> items = {{32801, "Copy", false, false},
                                              {0, "", false, false},
                                              {32802, "Paste", true, false},
                                              {32803, "Link", false, true}};
    wxFrame* owner = nullptr;
    CPopupMenuRecorder menus;
    std::vector<int> commands;
    std::vector<bool> returnedBeforeCommand;
    bool returned = false;
};

TEST_F(PopupMenuTest, TheChoiceReachesTheOwnerBeforeTheCallReturns)
{
    menus.answer = 32803;
    EXPECT_EQ(TrackPopupMenu(*owner, items, wxPoint(120, 90)), 32803);
    // Set only after the call, so a command that was merely queued would record true at the pump
    // below.
    returned = true;
    EXPECT_EQ(commands, std::vector<int>{32803});
    EXPECT_EQ(returnedBeforeCommand, std::vector<bool>{false}) << "the command was queued, not handled";
    ASSERT_EQ(menus.menus.size(), 1u);
    EXPECT_EQ(menus.menus[0].owner, owner);
    EXPECT_EQ(menus.menus[0].point, wxPoint(120, 90));
    ASSERT_EQ(menus.menus[0].items.size(), items.size());
    EXPECT_EQ(menus.menus[0].items[2].text, "Paste");
    EXPECT_TRUE(menus.menus[0].items[2].grayed);
    EXPECT_TRUE(menus.menus[0].items[3].checked);
    // Gives a second, queued delivery the chance to arrive before the commands are counted again.
    PumpEvents();
    EXPECT_EQ(commands.size(), 1u) << "the choice was delivered twice";
}

TEST_F(PopupMenuTest, AMenuLeftWithoutAChoiceSendsNothing)
{
    // 0 stands for a menu closed without a choice; the call must hand it back and send no command
    // with that id.
    menus.answer = 0;
    EXPECT_EQ(TrackPopupMenu(*owner, items, wxPoint(120, 90)), 0);
    PumpEvents();
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(menus.menus.size(), 1u);
}

// ---- the view as host -------------------------------------------------------------------------------

class ViewHostOffline : public MainViewRig {
protected:
    // The view seen through the interface alone, so the tests make the same calls the editing
    // classes and dialogs do.
    IViewHost& Host() { return *view; }
    CKTV_OutData& Out(int ch) { return *view->m_pKtvData->GetOutput(ch); }
};

TEST_F(ViewHostOffline, CopiesTheRecordAndTheReadsAndStoresSayTheLinkIsClosed)
{
    CMessagesRecorder messages;
    // Changes the record only; the copy below must carry the gain from output 2 to output 5 with
    // no device present.
    Out(2).SetGain(17);
    Host().CopyChannel(2, 5);
    EXPECT_EQ(Out(5).GetGain(), 17) << "the copy changes the records offline too";
    EXPECT_TRUE(messages.texts.empty());

    Host().SendAllPresets();
    EXPECT_TRUE(messages.texts.empty()) << "sending every preset queues nothing and says nothing offline";
    Host().SendPreset(3, PACK_RECORDS);
    Host().ReadChannelBlocks(3, MUTE_WHILE_READING);
    EXPECT_EQ(Host().ReadDevicePresets(), 0);
    // Three messages for the three calls above, one each from SendPreset, ReadChannelBlocks and
    // ReadDevicePresets; SendAllPresets adds none.
    EXPECT_EQ(messages.texts, std::vector<std::string>(3, "unable to connect"))
        << "the link's reports go through the program's message seam";
}

class ViewHostOnline : public AppStartTest {
protected:
    void SetUp() override
    {
        // The program's state is global, so it is reset before its image is copied to the
        // processor, and once more after the run to leave nothing to the next test.
        ResetProgramState();
        // A copy of the processor's memory: changes to it count only once SetMemory has put it
        // back.
        sim::SimMemory memory = platform.processor.Memory();
        {
            // The program's own start-up set, so that equalisers and crossovers are sound.
            CommLock lock(g_csComm);
            std::copy(g_CurImage.begin(), g_CurImage.end(), memory.live.begin());
        }
        platform.processor.SetMemory(memory);
        // Plugged in before the start, so the program finds the processor while opening and needs
        // no arrival notice.
        platform.PlugIn();
        ASSERT_TRUE(Start(""));
        // Being online is not enough: the start-up transfers must be over and the view enabled, or
        // a test's own batch would mix with them.
        ASSERT_TRUE(PumpUntil([] { return g_bOnline == 1 && g_bLinkBusy == 0 && g_pMainView->IsEnabled(); }));
    }
    void TearDown() override
    {
        // The program is taken down first, so that the state is not reset while it still runs.
        AppStartTest::TearDown();
        ResetProgramState();
    }

    // Fetches the memory anew on each call, so it can be polled while a transfer runs. Outputs lie
    // one after another: output 4 starts 4 * kOutputSize after kOutputAt, and its gain is OUT_GAIN
    // further on.
    int ProcessorGain(int ch)
    {
        sim::SimMemory memory = platform.processor.Memory();
        return GetU16(memory.live.data() + sim::kOutputAt + ch * sim::kOutputSize + OUT_GAIN);
    }

    // Exists before SetUp runs, so boxes shown during the start are caught too and count in the
    // check for none.
    CMessageBoxHook boxes;
};

TEST_F(ViewHostOnline, ACopiedChannelReachesTheProcessor)
{
    IViewHost& host = *g_pMainView;
    g_pMainView->m_pKtvData->GetOutput(1)->SetGain(23);
    host.CopyChannel(1, 4);
    // The copy reaches the processor only after CopyChannel has returned, so the gain is polled
    // while events are pumped.
    EXPECT_TRUE(PumpUntil([&] { return ProcessorGain(4) == 23; }, 5000))
        << "the processor's output 4 has gain " << ProcessorGain(4);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ViewHostOnline, ACopyToTheEndOfTheOnLinkModeHoldsTheLinkUntilItsReply)
{
    IViewHost& host = *g_pMainView;
    // Puts the pair link on, without which the copy to output 1 would not end that link's
    // transfer.
    g_pMainView->Controls().Get<CXPButton>(ID_LINK_PAIRS).SetState(1);
    host.CopyChannel(0, 1);
    // Read before any events are pumped, straight after the call: the link must already be held
    // then, and is let go only when the reply has come.
    EXPECT_EQ(g_bLinkBusy.load(), 1) << "the pair link's transfer ends with output 1";
    EXPECT_TRUE(PumpUntil([] { return g_bLinkBusy == 0; }, 5000));
}

}  // namespace
