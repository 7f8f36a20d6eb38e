// The preset load and save dialogs against the simulated processor: captions that follow
// the link and the stored names, recall, store and delete of a slot, single and
// all-presets files saved and imported, and what is refused.

#include <cstring>
#include <fstream>

#include <gmock/gmock.h>

#include "controls/BitButton.h"
#include "controls/ButtonEvents.h"
#include "controls/Edit.h"
#include "dialogs/InputSourceNameDlg.h"
#include "dialogs/SourceLoadDlg.h"
#include "dialogs/SourceSaveDlg.h"
#include "editing/PresetFileCommands.h"
#include "editing/ViewMenus.h"
#include "gui/PresetRig.h"
#include "model/CarvelaDoc.h"
#include "model/DataDefine.h"
#include "model/PresetFiles.h"
#include "res/FormIds.h"

#include <wx/button.h>

namespace {

using testing::ElementsAre;

// Drives the preset dialogs with clicks and checks both what the form shows and what the simulated
// processor received. A dialog test starts the program offline or online, then runs its steps
// through InLoadDialog or InSaveDialog; both return once the modal dialog has ended, so results
// needed later are copied into locals. RequestMark before a step and Requests(mark) after it
// isolate the frames that the step sent. Slots count from 1 in the dialogs and frames, while the
// preset arrays and the caption vector count from 0.
constexpr std::size_t PRESET_FILE_SIZE = 2808;
// Both sizes include a 16-byte header, spelled out in the refused cases below as one length byte
// and a 15-character tag: 16 + 2792 = 2808 for a single preset and 16 + 58714 = 58730 here.
constexpr std::size_t ALL_PRESETS_FILE_SIZE = 58730;
// Preset 1's image begins at this file offset, and preset k + 1 at 48 + k * sim::kImageSize.
constexpr std::size_t PRESETS_AT = 48;
// Counted from the start of a music block, not from the start of the file.
constexpr std::size_t MUSIC_ON_BYTE = 75;

// The result is indexed from 0, so captions[2] is the label of slot 3. The strings are copies and
// outlive the dialog.
std::vector<std::string> Captions(CPresetSlotDlg& dialog)
{
    std::vector<std::string> captions;
    for (int slot = 1; slot <= 6; ++slot)
        captions.push_back(dialog.SlotButton(slot).GetLabel().utf8_string());
    return captions;
}

// Reads in binary mode so that sizes and offsets match the disk. A file that cannot be opened
// gives an empty string rather than a failure.
std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed before
// the function returns and the program can read the file at once.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Types the name into the name entry that opens next and presses its OK.
void TypeNameNext(const std::string& name)
{
    // Call this before the click that opens the name entry: that click blocks in the entry's modal
    // loop, and the queued action runs from inside it. The name is captured by value because the
    // action runs after this function has returned.
    RunInNextModal([name] {
        CInputSourceNameDlg* entry = CInputSourceNameDlg::Open();
        ASSERT_NE(entry, nullptr) << "no name entry opened";
        entry->NameEdit().SetValue(wxString::FromUTF8(name));
        // ProcessEvent handles the press synchronously, so the OK handler has finished before the
        // action ends.
        wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
        press.SetEventObject(&entry->OkButton());
        entry->OkButton().GetEventHandler()->ProcessEvent(press);
    });
}

// Adds typed access to the two dialogs and a way to run steps inside them to the shared rig.
class PresetDialogs : public PresetRig {
protected:
    // The global is null once the dialog has gone, so use this accessor and SaveDlg only while
    // their dialog is running.
    CSourceLoadDlg* LoadDlg() { return static_cast<CSourceLoadDlg*>(g_pSourceLoadDlg); }
    CSourceSaveDlg* SaveDlg() { return static_cast<CSourceSaveDlg*>(g_pSourceSaveDlg); }

    // Opens the dialog through the view's own command and blocks until it closes; a dialog that
    // inside leaves open is ended with Cancel. An ASSERT in inside leaves just the lambda, so the
    // rest of the test still runs.
    void InLoadDialog(const std::function<void(CSourceLoadDlg&)>& inside)
    {
        WhileModal([this] { view->OnPresetRecall(); }, [&] { inside(*LoadDlg()); });
    }
    void InSaveDialog(const std::function<void(CSourceSaveDlg&)>& inside)
    {
        WhileModal([this] { view->OnPresetSave(); }, [&] { inside(*SaveDlg()); });
    }

    // The document's live settings, as opposed to the stored presets in g_PresetImage.
    CKTV_Data& Model() { return view->GetDocument()->m_KtvData; }
};

TEST_F(PresetDialogs, WithTheLinkClosedTheSlotsShowTheirDefaultCaptions)
{
    // A failed ASSERT inside the start helper returns from the helper alone; this wrapper stops
    // the test too, before it uses a view that was not set.
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    // With the link closed this name must not appear: slot 2 is still expected to read Source2.
    StoreSlotName(2, "Club");  // a name in memory
    std::vector<std::string> english, chinese;
    InLoadDialog([&](CSourceLoadDlg& dialog) {
        english = Captions(dialog);
        SaveShot(dialog, "preset-load-en");
    });
    // The language changes between two openings, so the second dialog is built with the Chinese
    // captions.
    view->OnLanguageCommand();
    InLoadDialog([&](CSourceLoadDlg& dialog) {
        chinese = Captions(dialog);
        SaveShot(dialog, "preset-load-cn");
    });
    EXPECT_THAT(english, ElementsAre("Source1", "Source2", "Source3", "Source4", "Source5", "Source6"));
    EXPECT_THAT(chinese, ElementsAre("音效1", "音效2", "音效3", "音效4", "音效5", "音效6"));
    EXPECT_EQ(g_pSourceLoadDlg, nullptr) << "the dialog is forgotten once it has gone";
}

TEST_F(PresetDialogs, OnlineTheSlotsShowTheProcessorsNamesAndAClickRecallsThatPreset)
{
    // Named before the start, so the read-back after connecting brings the names into the program.
    NamePresets(platform.processor);
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    std::vector<std::string> captions;
    bool recalled = false;
    InLoadDialog([&](CSourceLoadDlg& dialog) {
        captions = Captions(dialog);
        // The connect read-back has already been logged; the mark leaves it out of the frames
        // examined below.
        const std::size_t mark = RequestMark();
        Click(dialog.SlotButton(3));
        recalled = TransfersEnded();
        const std::vector<sim::SimFrame> sent = Requests(mark);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front().channel, SYS_MASTER) << "the master is muted around the recall";
        // One read for each of the eight outputs of slot 3. Reads of other types or slots are not
        // counted.
        int reads = 0;
        for (const sim::SimFrame& f : sent)
            reads += f.command == sim::kRead && f.type == TYPE_OUTPUT && f.slot == 3;
        EXPECT_EQ(reads, 8);
    });
    EXPECT_THAT(captions, ElementsAre("Street", "Club", "Quiet", "Bass", "Vocal", "Demo"));
    ASSERT_TRUE(recalled);
    // NamePresets gives preset k + 1 the delay 0x10 + k, so slot 3 has k = 2 and delay 0x12. A
    // recall of a neighbouring slot would give 0x11 or 0x13.
    EXPECT_EQ(Model().GetOutput(0)->GetDelay(), 0x12) << "the form shows the recalled preset's values";
    // The recall must also change the processor's live set, not just the form.
    EXPECT_EQ(platform.processor.Memory().live[std::size_t(sim::kOutputAt + OUT_DELAY)], 0x12);
}

TEST_F(PresetDialogs, NamesArrivingWhileTheDialogIsOpenReplaceTheCaptions)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    // Named after the first read-back has ended, so the program does not know these names when the
    // dialog opens.
    NamePresets(platform.processor);
    std::vector<std::string> before, after;
    InSaveDialog([&](CSourceSaveDlg& dialog) {
        before = Captions(dialog);
        view->OnConnectButton();  // closes the link
        view->OnConnectButton();  // and reads everything back, names included
        // Waits inside the dialog, because the captions have to change while it is still open.
        // EXPECT lets the captions be captured even if the wait fails.
        EXPECT_TRUE(TransfersEnded());
        after = Captions(dialog);
    });
    EXPECT_EQ(before[0], "Source1");
    EXPECT_THAT(after, ElementsAre("Street", "Club", "Quiet", "Bass", "Vocal", "Demo"));
}

TEST_F(PresetDialogs, ASlotClickOfflineRecallsNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    // The click must end quietly: no message box, and no request of any kind at the processor.
    InLoadDialog([&](CSourceLoadDlg& dialog) { Click(dialog.SlotButton(1)); });
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(platform.processor.RequestCount(), 0u);
}

TEST_F(PresetDialogs, DeleteAsksThenClearsTheNameOnTheProcessor)
{
    NamePresets(platform.processor);
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    std::string caption;
    InLoadDialog([&](CSourceLoadDlg& dialog) {
        // Set before the right click, since the recorder answers the popup as soon as it is asked.
        menus.answer = ID_SLOT_MENU_DELETE;
        // A right click on the slot asks the dialog for its menu.
        SendMouse(dialog.SlotButton(2), wxEVT_RIGHT_DOWN, wxPoint(5, 5));
        PumpUntil([&] { return !menus.menus.empty(); }, 3000);
        // Slot 2 is presets[1], and its name starts at byte 0, so a zero there means an empty
        // name. The wait is needed because the delete reaches the processor some time after the
        // menu choice.
        PumpUntil([&] { return platform.processor.Memory().presets[1][0] == 0; }, 5000);
        caption = dialog.SlotButton(2).GetLabel().utf8_string();
    });
    ASSERT_EQ(menus.menus.size(), 1u);
    EXPECT_EQ(menus.menus[0].items.size(), 3u);
    EXPECT_THAT(messages.questions, ElementsAre("Are you delete this Source Data?"));
    EXPECT_EQ(caption, "Source2");
    const sim::SimMemory memory = platform.processor.Memory();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory.presets[1].data())), "");
    // NamePresets gave this preset 0x10 + 1 = 0x11. Its survival shows that the delete clears the
    // name without wiping the whole image.
    EXPECT_EQ(memory.presets[1][std::size_t(sim::kOutputAt + OUT_DELAY)], 0x11) << "the settings stay";
}

TEST_F(PresetDialogs, StoringIntoASlotSendsTheStoreInOrderAndTheNameComesBack)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    std::size_t mark = 0;
    std::string caption;
    InSaveDialog([&](CSourceSaveDlg& dialog) {
        mark = RequestMark();
        // Queued before the click, which does not return until the name entry has closed.
        TypeNameNext("Club Mix");
        Click(dialog.SlotButton(3));
        // Read before waiting for the transfers: the new caption must not depend on the processor
        // having finished the store.
        caption = dialog.SlotButton(3).GetLabel().utf8_string();
        ASSERT_TRUE(TransfersEnded());
        SaveShot(dialog, "preset-save-en");
    });
    EXPECT_EQ(caption, "Club Mix");
    const std::vector<sim::SimFrame> sent = Requests(mark);
    // One mute, one name, eight outputs and one restore make 11. ASSERT guards the fixed indexes
    // below.
    ASSERT_EQ(sent.size(), 11u);
    EXPECT_EQ(sent[0].channel, SYS_MASTER);
    EXPECT_EQ(sent[0].payload[SB_MASTER_MUTE], 0) << "the master mutes first";
    EXPECT_EQ(sent[1].channel, SYS_PRESET_NAME);
    EXPECT_EQ(sent[1].slot, 3);
    // Outputs 0 to 7 follow in order at positions 2 to 9, all addressed to slot 3.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(sent[std::size_t(2 + k)].type, TYPE_OUTPUT);
        EXPECT_EQ(sent[std::size_t(2 + k)].channel, k);
        EXPECT_EQ(sent[std::size_t(2 + k)].slot, 3);
    }
    EXPECT_EQ(sent[10].channel, SYS_MASTER);
    // Compared with the program's own mute value rather than a constant, so the master returns to
    // its state before the store.
    EXPECT_EQ(sent[10].payload[SB_MASTER_MUTE], g_SysBlock[SB_MASTER_MUTE]) << "and is restored last";

    // The next read-back brings the stored name.
    view->OnConnectButton();
    view->OnConnectButton();
    ASSERT_TRUE(TransfersEnded());
    std::vector<std::string> captions;
    InLoadDialog([&](CSourceLoadDlg& dialog) { captions = Captions(dialog); });
    EXPECT_EQ(captions[2], "Club Mix");
}

TEST_F(PresetDialogs, ACancelledOrBlankNameStoresNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    const std::size_t mark = RequestMark();
    std::string caption;
    InSaveDialog([&](CSourceSaveDlg& dialog) {
        // Two refusals in a row on the same slot: spaces confirmed with OK, then a cancel. The
        // single message expected below belongs to the spaces; the cancel stays silent.
        TypeNameNext("   ");
        Click(dialog.SlotButton(2));
        RunInNextModal([] { CInputSourceNameDlg::Open()->EndModal(wxID_CANCEL); });
        Click(dialog.SlotButton(2));
        caption = dialog.SlotButton(2).GetLabel().utf8_string();
    });
    // Gives a request sent late the time to show up before the log is checked for being empty.
    PumpEvents(200);
    EXPECT_THAT(messages.texts, ElementsAre("The name can not be all spaces!"));
    EXPECT_EQ(caption, "Source2");
    EXPECT_TRUE(Requests(mark).empty());
}

TEST_F(PresetDialogs, SavingASinglePresetAddsTheExtensionBeforeAsking)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    // The file exists under its full name while abc is what gets typed, so the question appears
    // only if the extension is added before the check for an existing file.
    WriteBytes(dir / "abc.dsps", "old");
    // Opens a fresh save dialog on each call, which starts on the single-preset choice.
    const auto save = [this](const std::string& typed) {
        chooser.typed = typed;
        InSaveDialog([&](CSourceSaveDlg& dialog) { Click(dialog.SaveButton()); });
    };
    messages.answer = false;
    save("abc");
    EXPECT_THAT(messages.questions, ElementsAre(testing::HasSubstr("abc.dsps already exists")));
    EXPECT_EQ(FileBytes(dir / "abc.dsps"), "old") << "a declined question replaces nothing";

    messages.answer = true;
    messages.questions.clear();
    save("abc");
    // One question per save: the completed path is not asked about a second time.
    EXPECT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(FileBytes(dir / "abc.dsps").size(), PRESET_FILE_SIZE);
    EXPECT_FALSE(std::filesystem::exists(dir / "abc.dsps.dsps"));

    // The typed name already contains a dot. The .v2 must not be taken for an extension, so .dsps
    // is still appended.
    WriteBytes(dir / "my.v2.dsps", "old");
    messages.questions.clear();
    save("my.v2");
    EXPECT_THAT(messages.questions, ElementsAre(testing::HasSubstr("my.v2.dsps already exists")))
        << "the question names the file that is written";
    EXPECT_EQ(FileBytes(dir / "my.v2.dsps").size(), PRESET_FILE_SIZE);
    EXPECT_FALSE(std::filesystem::exists(dir / "my.v2"));
}

TEST_F(PresetDialogs, SavingAllPresetsReadsPresetsOneToSixThenWritesTheirFile)
{
    NamePresets(platform.processor);
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    chooser.typed = "bank";
    std::size_t mark = 0;
    InSaveDialog([&](CSourceSaveDlg& dialog) {
        Click(dialog.MultipleButton());
        EXPECT_EQ(dialog.MultipleButton().GetCheck(), 1);
        EXPECT_EQ(dialog.SingleButton().GetCheck(), 0);
        mark = RequestMark();
        // This click returns while the presets are still being read, so the next click arrives
        // during the first save.
        Click(dialog.SaveButton());
        // A second save while the first waits for its read-back is refused.
        Click(dialog.SaveButton());
        ASSERT_TRUE(TransfersEnded());
    });
    EXPECT_THAT(messages.texts, ElementsAre("All presets are being saved, please wait!"));
    EXPECT_EQ(chooser.requests.size(), 1u) << "the refused save asks for no file";

    std::vector<sim::SimFrame> reads;
    // Keeps the reads alone, so that any writes sent around them do not disturb the count and the
    // order.
    for (const sim::SimFrame& f : Requests(mark))
        if (f.command == sim::kRead)
            reads.push_back(f);
    // Six presets of nine blocks each, one music block and eight outputs, give 54 reads.
    ASSERT_EQ(reads.size(), 54u);
    for (int k = 0; k < 54; ++k) {
        const sim::SimFrame& f = reads[std::size_t(k)];
        SCOPED_TRACE(k);
        // For k = 10, 10 / 9 + 1 is slot 2 and 10 % 9 is 1, so the frame must read output 0 of
        // preset 2.
        EXPECT_EQ(f.slot, k / 9 + 1) << "presets in rising order";
        EXPECT_EQ(f.type, k % 9 == 0 ? TYPE_MUSIC : TYPE_OUTPUT) << "the music block before the outputs";
        if (k % 9 != 0) {
            EXPECT_EQ(f.channel, k % 9 - 1);
        }
    }
    // The file may appear after the last transfer has ended, so its existence is waited for
    // separately.
    ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(dir / "bank.dspa"); }, 5000));
    const std::string file = FileBytes(dir / "bank.dspa");
    ASSERT_EQ(file.size(), ALL_PRESETS_FILE_SIZE);
    // The expected bytes come from the processor's memory, not from the program's copy, so a block
    // that was read wrongly shows up as a difference.
    const sim::SimMemory memory = platform.processor.Memory();
    for (int k = 0; k < 6; ++k) {
        const std::size_t at = PRESETS_AT + std::size_t(k) * sim::kImageSize;
        const auto& preset = memory.presets[std::size_t(k)];
        // The file marks the music input on, as every preset file does.
        std::string music(preset.begin() + sim::kMusicAt, preset.begin() + sim::kMusicAt + sim::kInputSize);
        // Patched in the expected copy alone; the processor's memory may hold another value here.
        music[MUSIC_ON_BYTE] = 1;
        EXPECT_EQ(file.substr(at + sim::kMusicAt, sim::kInputSize), music) << "preset " << k + 1 << "'s music block";
        for (int ch = 0; ch < 8; ++ch) {
            const std::size_t out = std::size_t(sim::kOutputAt + ch * sim::kOutputSize);
            // Outputs lie kOutputSize apart, but the comparison covers the first kOutputFrameSize
            // bytes of each.
            EXPECT_EQ(file.substr(at + out, sim::kOutputFrameSize),
                      std::string(preset.begin() + long(out), preset.begin() + long(out) + sim::kOutputFrameSize))
                << "preset " << k + 1 << " output " << ch;
        }
    }
}

TEST_F(PresetDialogs, ALinkLostDuringTheSaveAllWritesNoFile)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    // Known old content makes a truncated or partly written file visible, which a missing file
    // would not.
    WriteBytes(dir / "bank.dspa", "kept");
    // Added after StartOnline, so the connect read-back completes and the silence first strikes
    // during the save.
    platform.processor.AddRule({sim::SimFault::Silence, {sim::kRead, TYPE_OUTPUT, 7}});
    chooser.typed = "bank";
    // Overwriting is agreed to, so a declined question cannot be what preserves the file.
    messages.answer = true;
    InSaveDialog([&](CSourceSaveDlg& dialog) {
        Click(dialog.MultipleButton());
        Click(dialog.SaveButton());
        EXPECT_TRUE(PumpUntil([this] { return view->IsDeviceOpen() == 0; }, 20000)) << "the link was not lost";
    });
    PumpEvents(300);
    EXPECT_EQ(FileBytes(dir / "bank.dspa"), "kept") << "the existing file stays whole";
}

TEST_F(PresetDialogs, OfflineTheSaveAllShowsTheConnectFailureAndAsksForNoFile)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    // A name is ready, so a chooser opened by mistake would return a path and leave a request
    // behind.
    chooser.typed = "bank";
    InSaveDialog([&](CSourceSaveDlg& dialog) {
        Click(dialog.MultipleButton());
        Click(dialog.SaveButton());
    });
    EXPECT_EQ(messages.texts.size(), 1u) << "the connect-failure notice";
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "bank.dspa"));
}

TEST_F(PresetDialogs, EveryOpeningStartsOnTheSingleFile)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    InSaveDialog([&](CSourceSaveDlg& dialog) { Click(dialog.MultipleButton()); });
    // Initialised to the opposite of what is expected, so the test fails if the second dialog
    // never runs its steps.
    int single = 0, multiple = 1;
    view->OnLanguageCommand();
    InSaveDialog([&](CSourceSaveDlg& dialog) {
        single = dialog.SingleButton().GetCheck();
        multiple = dialog.MultipleButton().GetCheck();
        SaveShot(dialog, "preset-save-cn");
    });
    EXPECT_EQ(single, 1);
    EXPECT_EQ(multiple, 0);
}

TEST_F(PresetDialogs, ImportingFilesSendsThemAndRefreshesTheForm)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    // A preset file whose output 2 has a delay of its own, and a bank whose preset 4 differs.
    Model().GetOutput(2)->SetDelay(0x77);
    ASSERT_TRUE(SavePresetToFile(*view->GetDocument(), (dir / "one").string()));
    {
        // The lock covers the write to the shared image and is released before the bank is saved.
        // Index 3 is preset 4.
        CommLock lock(g_csComm);
        g_PresetImage[3][std::size_t(sim::kOutputAt + OUT_DELAY)] = 0x55;
    }
    // Sets the path that SaveAllPresetsToFile writes to, so it has to come first.
    ChooseAllPresetsFile((dir / "all").string(), EXT_ALL_PRESETS);
    ASSERT_TRUE(SaveAllPresetsToFile(*view->GetDocument()));
    // Clears the delay again, so a later 0x77 can have come only from the imported file.
    Model().GetOutput(2)->SetDelay(0);
    view->RefreshAllControls();

    chooser.openPath = (dir / "one.dsps").string();
    InLoadDialog([&](CSourceLoadDlg& dialog) {
        Click(dialog.ImportButton());
        EXPECT_TRUE(TransfersEnded());
    });
    EXPECT_EQ(Model().GetOutput(2)->GetDelay(), 0x77);
    // Output 2 starts two kOutputSize steps after output 0, and its delay lies OUT_DELAY into it.
    EXPECT_EQ(platform.processor.Memory().live[std::size_t(sim::kOutputAt + 2 * sim::kOutputSize + OUT_DELAY)], 0x77)
        << "the file's live set reached the processor";
    EXPECT_EQ(view->Controls().Get<CEdit>(1002).GetValue(), "one") << "the file's title is the preset name";

    chooser.openPath = (dir / "all.dspa").string();
    InLoadDialog([&](CSourceLoadDlg& dialog) {
        Click(dialog.ImportButton());
        EXPECT_TRUE(TransfersEnded());
    });
    // The 0x55 was placed in the program's image alone, so the import must have sent it to the
    // processor.
    EXPECT_EQ(platform.processor.Memory().presets[3][std::size_t(sim::kOutputAt + OUT_DELAY)], 0x55)
        << "the bank's presets reached the processor";
    EXPECT_TRUE(messages.texts.empty());
}

// One file the import must refuse, with the exact message expected for it.
struct RefusedCase {
    const char* name;
    const char* file;
    std::string bytes;  // empty: a folder of that name, which cannot be read
    const char* message;
};

// The short files hold 116 and 516 bytes under a correct tag, so their length is what is wrong.
// The foreign ones have the full 2808 and 58730 bytes, so the tag alone decides; krm in lower case
// shows that the comparison is case-sensitive.
const RefusedCase REFUSED_CASES[] = {
    {"short preset", "short.dsps", std::string("\x0f") + "KRM-910-PRO-1.0" + std::string(100, '\1'), "error for file!"},
    {"foreign preset tag", "tag.dsps", std::string("\x0f") + "KRM-910-PRO-9.9" + std::string(2792, '\1'),
     "error for file!"},
    {"unreadable preset", "folder.dsps", "", "error for file!"},
    {"short bank", "short.dspa", std::string("\x0f") + "KRM-910-PRO-1.0" + std::string(500, '\1'),
     "Read all MusicFile Error"},
    {"foreign bank tag", "tag.dspa", std::string("\x0f") + "krm-910-pro-1.0" + std::string(58714, '\1'),
     "Read all MusicFile Error"},
};

// Joins the dialog helpers to the table, so each row runs as a test of its own.
class RefusedImport : public PresetDialogs, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedImport, ShowsItsMessageAndChangesNothing)
{
    const RefusedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    const std::filesystem::path path = dir / c.file;
    if (c.bytes.empty())
        std::filesystem::create_directory(path);
    else
        WriteBytes(path, c.bytes);
    // Taken before the import, as the value that a refused file must leave in place.
    const int delay = Model().GetOutput(0)->GetDelay();
    const std::size_t mark = RequestMark();
    chooser.openPath = path.string();
    InLoadDialog([&](CSourceLoadDlg& dialog) { Click(dialog.ImportButton()); });
    // Lets any delayed send happen first, so that the empty request list means something.
    PumpEvents(200);
    EXPECT_THAT(messages.texts, ElementsAre(c.message));
    EXPECT_EQ(Model().GetOutput(0)->GetDelay(), delay);
    EXPECT_TRUE(Requests(mark).empty()) << "nothing reaches the processor";
}

// RowName turns spaces into underscores because test names cannot contain them: "short bank" runs
// as short_bank.
INSTANTIATE_TEST_SUITE_P(Files, RefusedImport, testing::ValuesIn(REFUSED_CASES), RowName<RefusedCase>);

TEST_F(PresetDialogs, ImportingABankOfflineShowsTheConnectFailure)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    // The bank is written by the program itself and is therefore well formed, so the single
    // message concerns the link and not the file.
    ChooseAllPresetsFile((dir / "all").string(), EXT_ALL_PRESETS);
    ASSERT_TRUE(SaveAllPresetsToFile(*view->GetDocument()));
    chooser.openPath = (dir / "all.dspa").string();
    InLoadDialog([&](CSourceLoadDlg& dialog) { Click(dialog.ImportButton()); });
    EXPECT_EQ(messages.texts.size(), 1u) << "the connect-failure notice";
}

TEST_F(PresetDialogs, AModeFileKeepsTheListeningPositionAndItsLoadSendsIt)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    {
        // The braces end the lock before SaveModeFile runs.
        CommLock lock(g_csComm);
        g_SeatTable[SEAT_CURRENT_POSITION] = 2;
        g_SeatTable[24] = 0x21;  // position 2's first delay
    }
    chooser.typed = "seat";
    view->SaveModeFile();
    ASSERT_TRUE(std::filesystem::exists(dir / "seat.klac"));
    EXPECT_EQ(std::filesystem::file_size(dir / "seat.klac"), 29u);
    EXPECT_EQ(chooser.requests.back().requiredExtension, ".klac");
    {
        // Both entries are zeroed after saving, so the 2 and 0x21 checked at the end can only come
        // from the file.
        CommLock lock(g_csComm);
        g_SeatTable[SEAT_CURRENT_POSITION] = 0;
        g_SeatTable[24] = 0;
    }
    const std::size_t mark = RequestMark();
    chooser.openPath = (dir / "seat.klac").string();
    view->LoadModeFile();
    // The load hands its data over for sending, so the first request is waited for before its
    // channel is checked.
    ASSERT_TRUE(PumpUntil([&] { return !Requests(mark).empty(); }, 3000));
    EXPECT_EQ(Requests(mark).front().channel, SYS_AUX);
    CommLock lock(g_csComm);
    EXPECT_EQ(g_SeatTable[SEAT_CURRENT_POSITION], 2);
    EXPECT_EQ(g_SeatTable[24], 0x21);
}

}  // namespace
