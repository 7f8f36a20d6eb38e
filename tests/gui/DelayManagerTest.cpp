// The listening positions and the delay manager against the simulated processor: a
// position is selected with its delays shown and the auxiliary item sent, the position
// already shown changes nothing, an edit changes its output's delay and not the stored
// one, the unit cycles through the form's one setter, mode files are saved and loaded
// back, and a short file or one whose position is above 3 is refused with its message
// and changes nothing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/BitButton.h"
#include "controls/FileChooser.h"
#include "controls/FontStatic.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "dialogs/DelayDlg.h"
#include "editing/DelayControls.h"
#include "editing/SeatDelays.h"
#include "gui/LiveViewRig.h"
#include "model/PresetFileFormat.h"
#include "res/FormIds.h"

namespace {

// Position 2, channel 3 gives 40 * 2 + 7 * 3 + 10 = 111. Since 7 and 40 share no factor, two pairs
// could agree only with channels at least 40 apart. The 10 keeps each value above zero, so a delay
// cleared to 0 can't pass for a filled one.
constexpr int DelayOf(int p, int ch)
{
    return 40 * p + 7 * ch + 10;
}

// Answers every file question with the path it was given.
class CFileAnswer : public FileChooser {
public:
    std::vector<wxString> Open(const FileRequest&) override { return {path}; }
    std::optional<wxString> Save(const FileRequest&) override { return path; }
    // Folder questions are answered with nothing, whatever path holds.
    std::optional<wxString> Folder(wxWindow*, const wxString&, const wxString&) override { return std::nullopt; }
    // Set by the test before each save or load. The one field answers both questions, so an old
    // value would point a load at the file last saved.
    wxString path;
};

class DelayManager : public LiveViewRig {
protected:
    void SetUp() override
    {
        LiveViewRig::SetUp();
        // The process id in the name keeps two test runs at the same time out of each other's
        // files.
        dir = std::filesystem::temp_directory_path() / ("delay-manager-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        SetFileChooser(&files);
    }
    void TearDown() override
    {
        // Set only while a dialog is open; it goes before the base class takes down the view that
        // is its parent.
        if (dialog)
            dialog->Destroy();
        // The chooser is a member of this fixture, so the registered pointer has to be dropped
        // before the fixture dies.
        SetFileChooser(nullptr);
        std::filesystem::remove_all(dir);
        LiveViewRig::TearDown();
    }
    // Every position's delays distinct, position 0 current.
    static void FillSeatTable()
    {
        for (int p = 0; p < 4; ++p)
            for (int ch = 0; ch < SEAT_CHANNELS; ++ch)
                StoreSeatDelay(p, ch, DelayOf(p, ch));
        StoreListeningPosition(0);
    }
    // Needs StartOnline first, and FillSeatTable too where ExpectShows follows. The view pointer
    // is set before SetUpDialog, and the pumping lets the show and focus events run before a test
    // reads the controls.
    CDelayDlg& Open()
    {
        dialog = new CDelayDlg(&View());
        dialog->m_pView = &View();
        dialog->SetUpDialog();
        dialog->Show();
        PumpEvents(100);
        return *dialog;
    }
    // Compares with DelayOf and not with the table, so it holds only while position p has
    // FillSeatTable's numbers. That is what lets the mode file test prove that a load restored
    // them.
    void ExpectShows(int p)
    {
        EXPECT_EQ(dialog->GetSeat(), p);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(dialog->SeatButton(n).GetState(), n == p ? 1 : 0) << "seat button " << n;
        for (int ch = 0; ch < SEAT_CHANNELS; ++ch)
            EXPECT_EQ(dialog->Spin(ch).GetPos(), DelayOf(p, ch)) << "channel " << ch;
    }
    // A copy by value, so a test can take it before an action and compare it with a second one
    // afterwards.
    std::array<int, 8> OutputDelays()
    {
        std::array<int, 8> delays{};
        for (int ch = 0; ch < 8; ++ch)
            delays[std::size_t(ch)] = Out(ch).GetDelay();
        return delays;
    }

    std::filesystem::path dir;
    CFileAnswer files;
    // A test that destroys the dialog itself must set this back to null, or TearDown would destroy
    // it a second time.
    CDelayDlg* dialog = nullptr;
};

TEST_F(DelayManager, ChoosingAPositionShowsItsDelaysAndSendsTheAuxiliaryItemOnlyForAnotherOne)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    FillSeatTable();
    Open();
    ExpectShows(0);
    const wxWindow* focus = wxWindow::FindFocus();
    ASSERT_NE(focus, nullptr);
    // The parent is checked as well because the focus may sit on a window inside the edit.
    EXPECT_FALSE(dynamic_cast<const CNumEdit*>(focus) || dynamic_cast<const CNumEdit*>(focus->GetParent()))
        << "an edit took the focus that the user did not give it";
    const std::array<int, 8> delays = OutputDelays();

    // Marks the place in the log from which writes are counted. It isn't moved after the first
    // click, which sends nothing, so the count of 1 further down belongs to the second click
    // alone.
    std::size_t since = LogSize();
    Click(dialog->SeatButton(0));
    PumpEvents(300);
    EXPECT_EQ(SystemWritesSince(since, SYS_AUX), 0) << "the position already shown sends nothing";

    Click(dialog->SeatButton(2));
    ExpectShows(2);
    EXPECT_EQ(CurrentListeningPosition(), 2);
    EXPECT_TRUE(PumpUntil([&] { return SystemWritesSince(since, SYS_AUX) == 1; }, 3000));
    // The wait above ends at the first write; this further time is there for a second one to show
    // up.
    PumpEvents(500);
    EXPECT_EQ(SystemWritesSince(since, SYS_AUX), 1) << "once";
    EXPECT_EQ(OutputDelays(), delays) << "the outputs keep their delays";
    // The form's hidden listening-position controls follow.
    EXPECT_EQ(Get<CXPButton>(ID_POSITION_FIRST + 2).GetState(), 1);
    EXPECT_EQ(Get<CXPButton>(ID_POSITION_FIRST + 0).GetState(), 0);
    // In a wxWidgets label a doubled ampersand stands for one literal ampersand, so the text reads
    // R&Front.
    EXPECT_EQ(Get<CFontStatic>(ID_SEAT_NAME).GetLabel(), "R&&Front");
    EXPECT_EQ(Get<CFontStatic>(ID_SEAT_LABEL_FIRST + 3).GetLabel().utf8_string(),
              CDelayControls::FormatDelay(DelayOf(2, 3)));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(DelayManager, AnEditChangesItsOutputsDelayAndNotTheStoredOne)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    FillSeatTable();
    Open();
    // 480 samples for 10 ms is 48 samples a millisecond. The number typed is read in the current
    // unit, so this relies on milliseconds being selected.
    TypeAndLeave(dialog->Edit(4), "10");  // milliseconds: 480 samples
    EXPECT_EQ(Out(4).GetDelay(), 480);
    // The table still has 7 * 4 + 10 = 38 for this channel while the output is at 480.
    EXPECT_EQ(SeatDelay(0, 4), DelayOf(0, 4)) << "the position's stored delay stays";
    // The output object changes at once, but the processor's word follows over the link and has to
    // be waited for.
    EXPECT_TRUE(PumpUntil([&] { return ProcessorOutputWord(4, OUT_DELAY) == 480; }, 3000));

    // Enter and Esc end nothing; the focus goes to the dialog.
    for (int key : {WXK_RETURN, WXK_ESCAPE}) {
        HookKey(dialog->Edit(1), key);
        PumpEvents(50);
        EXPECT_TRUE(dialog->IsShown());
    }
}

TEST_F(DelayManager, TheUnitButtonCyclesTheUnitsOfTheDialogAndTheForm)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    Open();
    ASSERT_EQ(g_nDelayUnit, DELAY_UNIT_MS);
    // Indexed by the unit's value: the loop below compares u with expected, so the order here must
    // match the DELAY_UNIT constants.
    static constexpr int UNIT_MARKS[] = {ID_UNIT_MS, ID_UNIT_CM, ID_UNIT_INCH};
    // Three clicks from milliseconds go once round the cycle, which also leaves the global unit as
    // the test found it.
    for (int expected : {DELAY_UNIT_CM, DELAY_UNIT_INCH, DELAY_UNIT_MS}) {
        SCOPED_TRACE(expected);
        Click(dialog->UnitButton());
        EXPECT_EQ(g_nDelayUnit, expected);
        for (int ch = 0; ch < SEAT_CHANNELS; ++ch)
            EXPECT_EQ(dialog->Edit(ch).GetKind(), expected);
        for (int u = 0; u < 3; ++u)
            EXPECT_EQ(Get<CBitButton>(UNIT_MARKS[u]).GetCheck(), u == expected ? 1 : 0) << "the form's unit mark " << u;
        EXPECT_EQ(Get<CNumEdit>(ID_DELAY_EDIT_FIRST).GetKind(), expected) << "the form's delay edits follow";
    }
}

TEST_F(DelayManager, AModeFileIsSavedAndLoadedBackAndABadOneChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    FillSeatTable();
    Open();
    Click(dialog->SeatButton(1));
    // Given without an extension, so the save has to add it.
    files.path = wxString((dir / "seat").string());
    dialog->OnSaveModeButton();
    const std::filesystem::path saved = dir / "seat.klac";
    ASSERT_TRUE(std::filesystem::exists(saved)) << "the extension is added";
    // The position byte is at offset 16, after the tag, which leaves 12 bytes behind it.
    EXPECT_EQ(std::filesystem::file_size(saved), 29u);

    // Position 1's delays changed and another position chosen; the file brings them back.
    for (int ch = 0; ch < SEAT_CHANNELS; ++ch)
        StoreSeatDelay(1, ch, 0);
    // Position 3 is chosen so that the load has to change the selection as well as the delays.
    Click(dialog->SeatButton(3));
    // Lets the click's own auxiliary item go out before the log is marked, or it would be counted
    // as the load's.
    PumpEvents(500);
    std::size_t since = LogSize();
    files.path = wxString(saved.string());
    dialog->OnLoadModeButton();
    ExpectShows(1);
    EXPECT_TRUE(PumpUntil([&] { return SystemWritesSince(since, SYS_AUX) >= 1; }, 3000)) << "a load sends the item";
    EXPECT_TRUE(messages.boxes.empty());
    PumpEvents(500);  // until the link is quiet again
    since = LogSize();

    struct Bad {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> good;
    {
        std::ifstream in(saved, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::uint8_t> highPosition = good;
    highPosition[16] = 4;  // the position byte after the tag
    // The first case lacks just the last byte, 28 in place of 29, and the second has 4, the lowest
    // position out of range. Each is one small step from the good file, so the refusal can be put
    // down to that step.
    const Bad BAD[] = {{"short", {good.begin(), good.end() - 1}}, {"position above 3", highPosition}};
    for (const Bad& bad : BAD) {
        SCOPED_TRACE(bad.name);
        const std::filesystem::path path = dir / "bad.klac";
        {
            // The inner block closes the stream, so the bytes are on disk before the load reads
            // them. Both cases use the same path, and trunc clears the earlier content.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bad.bytes.data()), std::streamsize(bad.bytes.size()));
        }
        SeatTable before{};
        {
            // The lock covers only the copy and is released before the load is called.
            CommLock lock(g_csComm);
            before = g_SeatTable;
        }
        // Emptied for each case, so the count of 1 below is this file's message and not the
        // earlier one's.
        messages.boxes.clear();
        files.path = wxString(path.string());
        dialog->OnLoadModeButton();
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text, "Read Mode File  Error");
        CommLock lock(g_csComm);
        EXPECT_EQ(g_SeatTable, before) << "a refused file changes nothing";
    }
    PumpEvents(300);
    // The mark was taken before the loop, so this covers both refused files.
    EXPECT_EQ(SystemWritesSince(since, SYS_AUX), 0) << "a refused file sends nothing";
    ExpectShows(1);
}

TEST_F(DelayManager, TheFormsStepButtonsStepTheCurrentPositionsDelayWithinItsRange)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    FillSeatTable();
    // One below the upper limit: the first step up reaches 960 and the second has to stay there.
    StoreSeatDelay(0, 2, 959);
    std::size_t since = LogSize();
    View().StepSeatDelayUp(2);
    View().StepSeatDelayUp(2);
    EXPECT_EQ(SeatDelay(0, 2), 960) << "held briefly: one sample a step, no further than 960";
    EXPECT_EQ(Get<CFontStatic>(ID_SEAT_LABEL_FIRST + 2).GetLabel().utf8_string(), CDelayControls::FormatDelay(960));
    // The step down goes in through the repeat handler by control id, where the steps up called
    // the view's method directly.
    View().OnRepeatButton(ID_SEAT_DOWN_FIRST + 2);
    EXPECT_EQ(SeatDelay(0, 2), 959);
    PumpEvents(300);
    EXPECT_EQ(SystemWritesSince(since, SYS_AUX), 0) << "stepping sends nothing";
    // Both sides are compared with each other, so the test needs no fixed number for the output's
    // delay.
    EXPECT_EQ(Out(2).GetDelay(), ProcessorOutputWord(2, OUT_DELAY)) << "nor changes the output";
}

TEST_F(DelayManager, ScreenshotsInBothLanguages)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    FillSeatTable();
    for (int chinese : {0, 1}) {
        g_bChinese = chinese;
        View().ApplyLanguage();
        Open();
        EXPECT_EQ(dialog->GetTitle(), chinese ? wxString::FromUTF8("延时管理") : wxString("Delay Manager"));
        ASSERT_NO_FATAL_FAILURE(Screenshot(*dialog, chinese ? "delay-manager-cn" : "delay-manager-en"));
        // Each language gets a new dialog. Clearing the pointer keeps TearDown off it, and the
        // pumping lets the destruction finish before the next one opens.
        dialog->Destroy();
        dialog = nullptr;
        PumpEvents(50);
    }
    // The language is a global that outlives the test, so English is put back and applied to the
    // form.
    g_bChinese = 0;
    View().ApplyLanguage();
}

}  // namespace
