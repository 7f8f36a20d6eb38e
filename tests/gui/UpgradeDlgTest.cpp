// The firmware update dialog over the program's own view and link, against the simulated
// processor in real time: a processor and a hand-controller update run from the dialog's
// buttons, the bar and the status line follow the processor's answers, success comes only
// with the acknowledgement of the last frame, a silent processor ends in the lost
// connection, and the window keeps handling events while the processor is searched for.
// The dialog is opened modeless, so the test keeps the event loop.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/CarvelaView.h"
#include "controls/BitButton.h"
#include "controls/FileChooser.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/TransparentStatic.h"
#include "dialogs/UpgradeDlg.h"
#include "gui/GuiSupport.h"
#include "gui/MessageBoxHook.h"
#include "gui/MouseDrive.h"
#include "link/LinkGlobals.h"
#include "link/upgrade/UpgradeSettings.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/UpgradeDlgMap.h"
#include "support/CaseName.h"
#include "support/FirmwareTestRig.h"

namespace {

using namespace std::chrono_literals;

// Answers every modal message box at once, Yes or No to a question as the test says, and
// keeps what each said.
class CAnsweringHook : public wxModalDialogHook {
public:
    // Registered for as long as the object lives. As a member of the fixture it covers the whole
    // test, so no message box can stop a run to wait for a user.
    CAnsweringHook() { Register(); }
    ~CAnsweringHook() override { Unregister(); }

    std::vector<ShownBox> boxes;
    bool answerYes = true;

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const ShownBox& box : boxes)
            texts.push_back(box.text);
        return texts;
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* message = dynamic_cast<wxMessageDialogBase*>(dialog);
        // wxID_NONE lets the dialog run as usual. That matters for the update dialog itself, which
        // one test opens modally; any other value would become the result of ShowModal without the
        // dialog being shown.
        if (!message)
            return wxID_NONE;
        // Recorded before the answer is given, so the boxes stand in the order in which they came
        // up, as UTF-8 that compares with the literals in the tests.
        boxes.push_back(
            {message->GetMessage().utf8_string(), dialog->GetTitle().utf8_string(), message->GetMessageDialogStyle()});
        if (message->GetMessageDialogStyle() & wxYES_NO)
            return answerYes ? wxID_YES : wxID_NO;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// Hands out the file it is given, as if the user had chosen it.
class CChosenFile : public FileChooser {
public:
    std::vector<wxString> Open(const FileRequest& request) override
    {
        // Kept even when no path is handed out, so the number of requests tells whether the
        // program asked for a file at all.
        requests.push_back(request);
        // An empty path plays the user who cancels the file dialog.
        if (path.empty())
            return {};
        return {path};
    }
    std::optional<wxString> Save(const FileRequest&) override { return std::nullopt; }
    std::optional<wxString> Folder(wxWindow*, const wxString&, const wxString&) override { return std::nullopt; }

    wxString path;
    std::vector<FileRequest> requests;
};

// Describes a write of the system type with the given command code, for the simulator's rules to
// match one kind of firmware frame.
sim::SimMatch FirmwareCode(int code)
{
    return {sim::kWrite, TYPE_SYSTEM, code};
}

// Presses and releases in the middle of the button's client area, so the button's own mouse
// handling runs as for a user.
void Click(wxWindow& button)
{
    const wxPoint centre(button.GetClientSize().x / 2, button.GetClientSize().y / 2);
    Press(button, centre);
    Release(button, centre);
}

// The base for the tests of the update dialog. A test starts the program, with or without a
// processor plugged in, opens the dialog over the main view and then works its controls. The
// outcome is read from three places: the boxes kept by the hook, the program's globals such as
// g_bUpgradeMode, and the simulated processor's log. Since the globals outlive a test, they are
// reset both before and after it.
class UpgradeDialog : public AppStartTest {
protected:
    void SetUp() override
    {
        ResetProgramState();
        static std::atomic<int> serial{0};
        // The process id keeps test programs running side by side apart, and the serial number
        // keeps apart the tests of one process: the first gets a name ending in _1, the next in
        // _2.
        dir = std::filesystem::temp_directory_path() /
              ("upgrade_dlg_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(dir);
        SetFileChooser(&chooser);
    }
    void TearDown() override
    {
        // The chooser is a member of the fixture and dies with it, so the program must let go of
        // it first.
        SetFileChooser(nullptr);
        // There is no view if the test ended before the program had started.
        if (g_pMainView) {
            // The link's thread is stopped before upgrade mode is left and the program is taken
            // down, so a test that failed halfway through an update does not leave it running.
            g_pMainView->GetLink().Comm().StopCommThread(CLOSE_LINK);
            g_pMainView->GetLink().Firmware().LeaveUpgradeMode();
        }
        // Only the pointer is dropped here; the window belongs to its parent.
        dialog = nullptr;
        AppStartTest::TearDown();
        ResetProgramState();
        std::error_code ignored;
        // With the error code, a folder that cannot be removed does not throw out of the teardown.
        std::filesystem::remove_all(dir, ignored);
    }

    // Started next to the processor, connected and read back.
    void StartOnline()
    {
        // Plugged in before the start, so that the program finds the processor on its own. The
        // wait ends once it is online, the link is idle and the view is enabled again.
        platform.PlugIn();
        ASSERT_TRUE(Start(""));
        ASSERT_TRUE(PumpUntil([] { return g_bOnline == 1 && g_bLinkBusy == 0 && g_pMainView->IsEnabled(); }));
    }

    void OpenDialog()
    {
        // The main view is both the parent window and the object the dialog works on.
        dialog = new CUpgradeDlg(g_pMainView, *g_pMainView);
        dialog->Show();
        PumpEvents(300);
    }

    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const std::filesystem::path path = dir / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }

    // Types the file's path into the edit and presses Start.
    void StartWith(const std::string& path)
    {
        dialog->PathEdit().SetValue(wxString::FromUTF8(path));
        Click(dialog->StartButton());
    }

    std::string StatusText() const { return dialog->Status().GetLabel().utf8_string(); }

    bool UpdateEnded(int seconds = 60)
    {
        // The mode falls back to 0 after a success and after a failure alike, so callers must
        // still look at the messages to tell which it was.
        return PumpUntil([] { return g_bUpgradeMode == 0; }, seconds * 1000);
    }

    void Screenshot(const char* name)
    {
        dialog->Raise();
        dialog->Refresh();
        // The picture is taken from the screen, so the raised and repainted window needs time to
        // appear there.
        PumpEvents(400);
        const wxRect rect(dialog->GetScreenPosition(), dialog->GetClientSize());
        const wxBitmap shot = GrabScreen(rect);
        ASSERT_TRUE(shot.IsOk());
        ASSERT_TRUE(shot.SaveFile(wxString(SCREENSHOT_DIR "/") + name + ".png", wxBITMAP_TYPE_PNG));
    }

    CAnsweringHook messages;
    CChosenFile chooser;
    std::filesystem::path dir;
    CUpgradeDlg* dialog = nullptr;  // owned by its window
};

TEST_F(UpgradeDialog, ProcessorUpdateMovesTheBarFollowsTheTextsAndSucceedsOnTheLastAcknowledgement)
{
    // Enough data packets for the update to last a few seconds.
    constexpr int PACKETS = 2000;
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    // The processor restarts during this update, so the restart time is part of how long the test
    // runs.
    platform.processor.SetRestartTime(1s);
    OpenDialog();
    EXPECT_EQ(dialog->GetTitle(), "Device Firmware Update");
    EXPECT_NE(g_pUpgradeProgress.load(), nullptr) << "the bar is published";
    ASSERT_NO_FATAL_FAILURE(Screenshot("upgrade-dialog-before"));

    // Browse with a chosen file shows it and remembers it.
    chooser.path = wxString::FromUTF8(WriteFile("dsp.MVA", CountingImage(296 * PACKETS)));
    Click(dialog->BrowseButton());
    ASSERT_EQ(chooser.requests.size(), 1u);
    // Position 0 means that the file dialog's filter begins with both firmware extensions.
    EXPECT_EQ(chooser.requests[0].wildcard.Find("*.contr;*.mva"), 0);
    EXPECT_TRUE(chooser.requests[0].mustExist);
    EXPECT_EQ(dialog->PathEdit().GetValue(), chooser.path);
    EXPECT_EQ(platform.settings.ValuesOf(CUpgradeSettings::KEY).at("Name"), chooser.path.utf8_string());

    Click(dialog->StartButton());
    EXPECT_EQ(g_bUpgradeMode, 1);
    EXPECT_EQ(dialog->IsConnected(), 1);
    // The second press while it runs changes nothing.
    Click(dialog->StartButton());

    // Under way: the bar moves and the status line says what the processor is doing.
    ASSERT_TRUE(PumpUntil([&] { return dialog->Progress().Shown().position >= PACKETS / 4; }, 30000));
    // For 2000 packets the bar's range ends at 2006.
    EXPECT_EQ(dialog->Progress().GetUpper(), PACKETS + 6);
    EXPECT_EQ(StatusText(), "Programming......");
    EXPECT_TRUE(messages.boxes.empty()) << "no success before the last frame";
    ASSERT_NO_FATAL_FAILURE(Screenshot("upgrade-dialog-during"));

    // Closing is refused while it runs.
    dialog->Close();
    EXPECT_TRUE(dialog->IsShown());
    Click(dialog->BrowseButton());
    // Still the one request made before the start, so the refusal came before any file was asked
    // for.
    EXPECT_EQ(chooser.requests.size(), 1u) << "Browse is refused while the update runs";
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Don't close up the update!", "Don't close up the update!"}));
    // Emptied so that the check after the end sees only what the end itself reports.
    messages.boxes.clear();

    ASSERT_TRUE(UpdateEnded());
    // The box may come up just after the mode falls to 0, so events are handled a little longer
    // before the texts are compared.
    PumpEvents(200);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Update successfully!"});
    EXPECT_EQ(StatusText(), "Update successfully!");
    const std::vector<int> codes = CodesOf(FirmwareFrames(platform.processor));
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), UPG_DSP_BEGIN);
    EXPECT_EQ(codes.back(), UPG_DSP_END);
    // With the resent packet a repeat would show as 2001, and a lost one as 1999.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), UPG_DSP_DATA), PACKETS) << "every data packet once";
    // 2003 of 2006: the 2000 data packets and three more steps. A finished update therefore leaves
    // the bar three short of the end of its range.
    EXPECT_EQ(dialog->Progress().Shown().position, PACKETS + 3);
    EXPECT_EQ(platform.processor.Boot(), 1u) << "the processor restarted after the begin frame";
    EXPECT_EQ(g_pMainView->IsDeviceOpen(), 0) << "the link stays closed after the update";

    // Now it closes.
    dialog->Close();
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(UpgradeDialog, ControllerUpdateInChineseWarnsFirstAndEndsWithTheControllerEnd)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    // Set before the dialog is built, because its title and texts are chosen for the language
    // then.
    g_bChinese = 1;
    OpenDialog();
    EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8("设备固件更新"));
    // 49 bytes are enough to need a second data frame, as the list of codes below shows, so the
    // step from one frame to the next is covered as well.
    StartWith(WriteFile("hand.contr", CountingImage(49)));
    // The warning is already there when the click returns; the hook has answered it, so the update
    // goes on.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              "          手控器升级之前请断开蓝牙、退出U盘，\n    并且升级过程中请勿触碰任何设备防止断电！！！");
    messages.boxes.clear();
    // The two texts pass by while the update runs, so they are awaited in the order in which they
    // appear. Waiting for the later one first would miss the earlier.
    ASSERT_TRUE(PumpUntil([&] { return StatusText() == "数据传输"; }, 30000));
    ASSERT_NO_FATAL_FAILURE(Screenshot("upgrade-dialog-during-chinese"));
    ASSERT_TRUE(PumpUntil([&] { return StatusText() == "DSP更新开始"; }, 30000));
    EXPECT_TRUE(messages.boxes.empty());
    ASSERT_TRUE(UpdateEnded());
    PumpEvents(200);
    // In Chinese the box and the status line use different wordings, unlike in English, where both
    // say the same.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"固件更新完成!"});
    EXPECT_EQ(StatusText(), "DSP更新完成!");
    EXPECT_EQ(CodesOf(FirmwareFrames(platform.processor)),
              (std::vector<int>{UPG_CTRL_BEGIN, UPG_CTRL_PREPARE, UPG_CTRL_DATA, UPG_CTRL_DATA, UPG_CTRL_END}));
    // One step for each of the five frames listed above.
    EXPECT_EQ(dialog->Progress().Shown().position, 5);
    EXPECT_EQ(platform.processor.Boot(), 0u) << "only the processor restarts";
}

// What goes wrong, and at which firmware command code.
struct FailureCase {
    const char* name;
    sim::SimFault fault;
    int code;
};

// One fault strikes while the data is being sent. The other strikes at the very last frame, when
// all the data is across but success must still wait for the acknowledgement.
const FailureCase FAILURE_CASES[] = {
    {"silent processor", sim::SimFault::Silence, UPG_DSP_DATA},
    {"last frame never acknowledged", sim::SimFault::Resend, UPG_DSP_END},
};

class UpgradeFailure : public UpgradeDialog, public testing::WithParamInterface<FailureCase> {};

TEST_P(UpgradeFailure, EndsInTheLostConnectionWithoutSuccessAndTheDialogClosesAgain)
{
    SCOPED_TRACE(GetParam().name);
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    platform.processor.SetRestartTime(500ms);
    // Added once the program is connected. The rule matches a single code, so the frames before
    // that one are answered as usual and the update gets that far.
    platform.processor.AddRule(sim::SimRule{GetParam().fault, FirmwareCode(GetParam().code), -1, 0});
    OpenDialog();
    // At 296 bytes to a packet, 400 bytes make two: a full one and one with the remaining 104.
    StartWith(WriteFile("dsp.MVA", CountingImage(400)));
    ASSERT_TRUE(UpdateEnded(40));
    PumpEvents(200);
    // The whole list is compared, so a success message next to the failure would be noticed too.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"unable to connect"});
    EXPECT_NE(StatusText(), "Update successfully!");
    EXPECT_EQ(g_pMainView->IsDeviceOpen(), 0);
    EXPECT_EQ(g_nHeadCommandCode, 0);
    dialog->Close();
    EXPECT_FALSE(dialog->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Faults, UpgradeFailure, testing::ValuesIn(FAILURE_CASES), CaseName());

TEST_F(UpgradeDialog, WindowKeepsHandlingEventsWhileTheProcessorIsSearchedFor)
{
    // No processor yet: the search waits for it.
    ASSERT_TRUE(Start(""));
    // Waits until the program has looked for devices at least once, with none plugged in.
    ASSERT_TRUE(PumpUntil([this] { return platform.counted.Enumerations() > 0; }));
    OpenDialog();
    StartWith(WriteFile("late.MVA", CountingImage(100)));
    ASSERT_TRUE(g_pMainView->GetLink().Firmware().IsSearching());

    // Events queued now are handled at once, and the dialog repaints, while the search
    // waits for the processor.
    int paints = 0;
    // Skip passes the event on to the dialog's own painting; without it the count would rise but
    // the dialog would not be drawn.
    dialog->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    // Each round queues a call and allows it 200 ms. If the search held up the event loop, the
    // call would not run in time and the round would fail. Five rounds spread the check over more
    // than half a second of searching.
    for (int round = 0; round < 5; ++round) {
        bool handled = false;
        dialog->CallAfter([&handled] { handled = true; });
        dialog->Refresh();
        ASSERT_TRUE(PumpUntil([&] { return handled; }, 200)) << "round " << round;
        PumpEvents(100);
    }
    EXPECT_GT(paints, 0);
    EXPECT_TRUE(g_pMainView->GetLink().Firmware().IsSearching());
    EXPECT_EQ(StatusText(), "Search for upgraded devices");
    dialog->Close();
    EXPECT_TRUE(dialog->IsShown()) << "the search counts as the update running";

    // Now the search finds the processor and the same update goes on to its end, with no second
    // press of Start.
    platform.PlugIn();
    ASSERT_TRUE(UpdateEnded());
    PumpEvents(200);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Don't close up the update!", "Update successfully!"}));
}

TEST_F(UpgradeDialog, RefusedFileLeavesTheLinkOpenAndEmptiesTheUnreadablePath)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    OpenDialog();
    // The path names a file that was not created, so it cannot be opened and the edit is emptied.
    StartWith((dir / "missing.MVA").string());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Hex File error!"});
    EXPECT_EQ(dialog->PathEdit().GetValue(), "");
    // This file exists and can be read, yet it gets the message about the file type instead of the
    // file error. The names ending in .MVA are accepted in the other tests.
    StartWith(WriteFile("lower.mva", CountingImage(10)));
    EXPECT_EQ(messages.Texts().back(), "升级文件类型错误！");
    EXPECT_EQ(g_bUpgradeMode, 0);
    EXPECT_EQ(g_pMainView->IsDeviceOpen(), 1) << "a refused file leaves the link open";
    // The file is judged before anything is done to the link, so a refusal has nothing to undo.
    EXPECT_EQ(dialog->IsConnected(), 0);
}

struct RefusedFileCase {
    const char* name;
    // Makes what stands at the path in the folder, and returns the path.
    std::string (*make)(const std::filesystem::path& dir);
    bool pathForgotten;  // the path did not open as a file at all
};

// Lets the test framework print a case by its name instead of dumping the bytes of the structure.
void PrintTo(const RefusedFileCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each entry creates something that carries a firmware extension but cannot serve as an image, so
// the refusal has to come from what stands at the path and not from its name.
const RefusedFileCase REFUSED_FILE_CASES[] = {
    {"folder",
     [](const std::filesystem::path& dir) {
         std::filesystem::create_directory(dir / "folder.MVA");
         return (dir / "folder.MVA").string();
     },
     true},
    // The memory of a process at address 0 opens as a file but fails to read, as a
    // failing stick does.
    {"unreadable",
     [](const std::filesystem::path& dir) {
         std::filesystem::create_symlink("/proc/self/mem", dir / "failing.MVA");
         return (dir / "failing.MVA").string();
     },
     false},
    {"character_device",
     [](const std::filesystem::path& dir) {
         // This device yields zeros without end, so reading it to the end of the file would not
         // finish.
         std::filesystem::create_symlink("/dev/zero", dir / "zero.MVA");
         return (dir / "zero.MVA").string();
     },
     true},
    {"pipe",
     [](const std::filesystem::path& dir) {
         const std::string path = (dir / "pipe.contr").string();
         // Nobody writes to this pipe, and a plain open for reading would wait for a writer. If
         // the pipe cannot be made, the empty path stops the test at its first check.
         return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
     },
     true},
    {"oversized",
     [](const std::filesystem::path& dir) {
         const std::string path = (dir / "huge.MVA").string();
         std::ofstream{path};
         // Stretches the empty file to one byte over the largest image allowed, without writing
         // its contents. It is an ordinary readable file, so the path stays in the edit.
         std::filesystem::resize_file(path, LargestFirmwareImage(DSP_CHUNK) + 1);
         return path;
     },
     false},
};

class RefusedFile : public UpgradeDialog, public testing::WithParamInterface<RefusedFileCase> {};

TEST_P(RefusedFile, IsTheFileErrorWithNothingSentAndTheLinkRunningOn)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    OpenDialog();
    const std::string path = GetParam().make(dir);
    ASSERT_FALSE(path.empty());
    // The link polls the processor by itself, so the count must keep growing after the refusal.
    // More than two further requests show that it is still running, not just finishing one already
    // under way.
    const std::size_t before = platform.processor.RequestCount();

    StartWith(path);

    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Hex File error!"});
    // The path is emptied when it did not open as a file, and stays when the file opened but its
    // contents were refused.
    EXPECT_EQ(dialog->PathEdit().GetValue().utf8_string(), GetParam().pathForgotten ? "" : path);
    EXPECT_EQ(g_bUpgradeMode, 0);
    EXPECT_EQ(dialog->IsConnected(), 0);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(g_pMainView->IsDeviceOpen(), 1) << "a refused file leaves the link open";
    EXPECT_TRUE(PumpUntil([&] { return platform.processor.RequestCount() > before + 2; }, 3000))
        << "the link no longer polls the processor";
    EXPECT_TRUE(FirmwareFrames(platform.processor).empty());
}

// The name becomes part of the test's name, where only letters, digits and underscores are
// allowed; hence "character_device".
INSTANTIATE_TEST_SUITE_P(Kinds, RefusedFile, testing::ValuesIn(REFUSED_FILE_CASES),
                         [](const testing::TestParamInfo<RefusedFileCase>& param) { return param.param.name; });

TEST_F(UpgradeDialog, EnterAndEscapeNeitherStartNorClose)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    OpenDialog();
    // A file that exists is entered first, so that an Enter reaching Start would have something to
    // act on.
    dialog->PathEdit().SetValue(wxString::FromUTF8(WriteFile("keys.MVA", CountingImage(10))));
    for (int key : {WXK_RETURN, WXK_ESCAPE, WXK_NUMPAD_ENTER}) {
        // Dialogs see Enter and Esc through this event before the focused control does. Naming the
        // path edit as the source makes it look like typing in that field.
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = key;
        event.SetEventObject(&dialog->PathEdit());
        dialog->GetEventHandler()->ProcessEvent(event);
    }
    PumpEvents(200);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(g_bUpgradeMode, 0);
    EXPECT_TRUE(messages.boxes.empty());
}

// One answer to the factory reset question and what must follow from it.
struct ResetCase {
    const char* name;
    bool online;
    bool answerYes;
    bool closes;
    std::vector<std::string> notices;  // after the question
    bool resetSent;
};

// With Yes the dialog closes whether or not a device is there; without one, a notice takes the
// place of the reset command.
const ResetCase RESET_CASES[] = {
    {"no keeps the dialog", true, false, false, {}, false},
    {"yes with the link open", true, true, true, {}, true},
    {"yes without a device", false, true, true, {"The device is not connected"}, false},
};

class FactoryReset : public UpgradeDialog, public testing::WithParamInterface<ResetCase> {};

TEST_P(FactoryReset, AsksAndActsOnTheAnswer)
{
    const ResetCase& c = GetParam();
    SCOPED_TRACE(c.name);
    if (c.online) {
        ASSERT_NO_FATAL_FAILURE(StartOnline());
    } else {
        ASSERT_TRUE(Start(""));
    }
    OpenDialog();
    messages.answerYes = c.answerYes;
    Click(dialog->FactoryResetButton());
    // At least one, since a notice may follow the question. The test stops here if there is none,
    // because the lines below read the first box and step past it.
    ASSERT_GE(messages.boxes.size(), 1u);
    EXPECT_TRUE(messages.boxes[0].style & wxYES_NO);
    EXPECT_EQ(messages.boxes[0].text,
              "After restoring the factory settings, all your data will be lost. This process is not recoverable!  "
              "Choose 'YES' to clear the data, and choose 'NO' to do nothing.");
    const std::vector<std::string> texts = messages.Texts();
    // The first text is the question itself, so the comparison starts at the second.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()), c.notices);
    EXPECT_EQ(dialog->IsShown(), !c.closes);
    if (c.closes) {
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    }
    // PumpUntil gives false when its time runs out. An expected reset gets up to 3 seconds to
    // arrive; where none may come, 300 ms are waited to let a wrong one show itself.
    const bool sent = PumpUntil(
        [&] {
            // The reset is a valid frame of the system type, recognised by the code in its channel
            // field.
            for (const sim::SimLogEntry& entry : platform.processor.Log())
                if (entry.valid && entry.request.type == TYPE_SYSTEM && entry.request.channel == SYS_FACTORY_RESET)
                    return true;
            return false;
        },
        c.resetSent ? 3000 : 300);
    EXPECT_EQ(sent, c.resetSent);
}

INSTANTIATE_TEST_SUITE_P(Answers, FactoryReset, testing::ValuesIn(RESET_CASES), CaseName());

// Looks through the toolkit's list of top-level windows, since the view makes this dialog itself
// and hands out no pointer. Gives null when none is open.
CUpgradeDlg* OpenUpgradeDlg()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* open = dynamic_cast<CUpgradeDlg*>(window))
            return open;
    return nullptr;
}

TEST_F(UpgradeDialog, TheViewOpensItModalAndAfterwardsWithdrawsWhatItPublished)
{
    ASSERT_TRUE(Start(""));
    bool sawIt = false;
    // Runs inside the dialog's modal loop.
    wxTheApp->CallAfter([&] {
        CUpgradeDlg* open = OpenUpgradeDlg();
        ASSERT_NE(open, nullptr);
        sawIt = true;
        EXPECT_TRUE(open->IsModal());
        EXPECT_NE(g_pUpgradeProgress.load(), nullptr);
        EXPECT_NE(g_pUpgradeStatus.load(), nullptr);
        // Ends the modal loop; the call to OpenUpgradeDialog below does not return before that.
        open->Close();
    });
    // Blocks while the dialog is open. The call queued above runs meanwhile, and sawIt proves that
    // it did.
    g_pMainView->OpenUpgradeDialog();
    EXPECT_TRUE(sawIt);
    EXPECT_EQ(g_pUpgradeProgress.load(), nullptr);
    EXPECT_EQ(g_pUpgradeStatus.load(), nullptr);
    EXPECT_EQ(g_bUpgradeMode, 0);
    // Windows are destroyed from the event loop, so it gets a turn before the dialog is looked for
    // again.
    PumpEvents(100);
    EXPECT_EQ(OpenUpgradeDlg(), nullptr) << "made for this opening only";
}

TEST_F(UpgradeDialog, HiddenControlsKeepTheirStateAndNeverShow)
{
    ASSERT_TRUE(Start(""));
    OpenDialog();
    EXPECT_EQ(dialog->GetInterface(), 0) << "every update runs over USB";
    // The status line is hidden, but its label is still kept up to date; StatusText reads it in
    // the other tests.
    EXPECT_FALSE(dialog->Status().IsShown());
    EXPECT_FALSE(dialog->ComPorts().IsShown());
    EXPECT_GE(dialog->ComPorts().GetCount(), 1u);
    EXPECT_NE(dialog->ComPorts().GetSelection(), wxNOT_FOUND);
    for (int id : {IDC_UPG_START, IDC_UPG_BROWSE, IDC_UPG_FACTORY_RESET, IDC_UPG_PROGRESS, IDC_UPG_PATH})
        EXPECT_TRUE(dialog->FindWindow(id)->IsShown()) << id;
    for (int id : {IDC_UPG_CANCEL, IDC_UPG_CLOSE, IDC_UPG_USB, IDC_UPG_WIFI, IDC_UPG_COM, IDC_UPG_FILE_GROUP,
                   IDC_UPG_INTERFACE_GROUP, IDC_UPG_TOOL_LABEL, IDC_UPG_FILE_LABEL})
        EXPECT_FALSE(dialog->FindWindow(id)->IsShown()) << id;
    // Destroyed by the test itself, with the pointer cleared, so that the withdrawal can be seen
    // while the program is still running.
    dialog->Destroy();
    dialog = nullptr;
    PumpEvents(100);
    EXPECT_EQ(g_pUpgradeProgress.load(), nullptr) << "the dialog withdraws what it published";
    EXPECT_EQ(g_pUpgradeStatus.load(), nullptr);
}

// ---- the dialog in either language, and what it refuses while an update runs --------------------

struct DialogLanguageCase {
    const char* name;
    // Goes into both language flags, the one for the dialog and the one for messages.
    int bChinese;
    const char* title;
    const char* interfaceGroup;
    const char* fileGroup;
    const char* fileLabel;
    const char* toolLabel;
    // The normal pictures of the factory reset, cancel, Browse, Start and close buttons.
    int resetPicture, cancelPicture, browsePicture, startPicture, closePicture;
    // The text shown whenever something is refused during an update.
    const char* refusal;
};
void PrintTo(const DialogLanguageCase& c, std::ostream* out)
{
    *out << c.name;
}

const DialogLanguageCase DIALOG_LANGUAGE_CASES[] = {
    {"English", 0, "Device Firmware Update", "Communication interface", "Update File", "File",
     "Communication interface", 515, 512, 509, 518, 506, "Don't close up the update!"},
    {"Chinese", 1, "设备固件更新", "通信接口", "文件", "Hex文件", "通信接口", 500, 497, 494, 503, 491,
     "更新中 请勿关闭!"},
};

// Runs its tests once in each language, with no processor plugged in, since neither test sends
// anything.
class UpgradeDialogLanguage : public UpgradeDialog, public testing::WithParamInterface<DialogLanguageCase> {
protected:
    void OpenInLanguage()
    {
        ASSERT_TRUE(Start(""));
        // Both flags are set after the program has started and before the dialog is built, so the
        // dialog is set up in the language of the case.
        g_bChinese = GetParam().bChinese;
        g_bChineseMsg = GetParam().bChinese;
        OpenDialog();
    }
    std::string LabelOf(int id) const { return dialog->FindWindow(id)->GetLabel().utf8_string(); }
    // The number of the picture the button shows at this moment. No mouse has touched the button
    // yet, so it is the normal one.
    int PictureOf(int id) const { return dynamic_cast<CBitButton*>(dialog->FindWindow(id))->CurrentLook().bitmap; }
};

TEST_P(UpgradeDialogLanguage, EveryTitleLabelAndButtonPictureIsTheLanguages)
{
    const DialogLanguageCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenInLanguage());
    EXPECT_EQ(dialog->GetTitle().utf8_string(), c.title);
    EXPECT_EQ(LabelOf(IDC_UPG_INTERFACE_GROUP), c.interfaceGroup);
    EXPECT_EQ(LabelOf(IDC_UPG_FILE_GROUP), c.fileGroup);
    EXPECT_EQ(LabelOf(IDC_UPG_FILE_LABEL), c.fileLabel);
    EXPECT_EQ(LabelOf(IDC_UPG_TOOL_LABEL), c.toolLabel);
    EXPECT_EQ(PictureOf(IDC_UPG_FACTORY_RESET), c.resetPicture);
    EXPECT_EQ(PictureOf(IDC_UPG_CANCEL), c.cancelPicture);
    EXPECT_EQ(PictureOf(IDC_UPG_BROWSE), c.browsePicture);
    EXPECT_EQ(PictureOf(IDC_UPG_START), c.startPicture);
    EXPECT_EQ(PictureOf(IDC_UPG_CLOSE), c.closePicture);
}

TEST_P(UpgradeDialogLanguage, EveryWayOutWhileAnUpdateRunsIsRefusedOnceAndTheDialogStays)
{
    const DialogLanguageCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenInLanguage());
    chooser.path = wxString::FromUTF8(WriteFile("dsp.MVA", CountingImage(296)));
    g_bUpgradeMode = 1;  // as Start sets it for the update's run
    struct Way {
        const char* name;
        std::function<void()> take;
    };
    // The close and cancel buttons are hidden and cannot be clicked, so their handlers are called
    // directly; the other ways are taken as a user would.
    const Way ways[] = {
        {"the window's close box", [&] { dialog->Close(); }},
        {"the close button", [&] { dialog->OnCloseButton(); }},
        {"the cancel button", [&] { dialog->OnCancelButton(); }},
        {"Browse", [&] { Click(dialog->BrowseButton()); }},
        {"the factory reset", [&] { Click(dialog->FactoryResetButton()); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Emptied for each way, so the comparison below demands exactly one refusal from each.
        messages.boxes.clear();
        way.take();
        PumpEvents(20);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.refusal});
    }
    EXPECT_TRUE(chooser.requests.empty()) << "no file was asked for";
    EXPECT_EQ(g_bUpgradeMode, 1);
    // No update is really running that would clear the flag at its end, so the test does it.
    g_bUpgradeMode = 0;
}

INSTANTIATE_TEST_SUITE_P(Languages, UpgradeDialogLanguage, testing::ValuesIn(DIALOG_LANGUAGE_CASES), CaseName());

}  // namespace
