// The smaller preset screens: the name entry's bound, the help dialog with its language
// switch and its way into the firmware update, the program dialog and the preset palette
// against the simulated processor.

#include <cstring>

#include <gmock/gmock.h>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "controls/BitButton.h"
#include "controls/ChEnEdit.h"
#include "controls/Edit.h"
#include "controls/SN_Edit.h"
#include "controls/TransparentStatic.h"
#include "dialogs/DisplayDlg.h"
#include "dialogs/InputSourceNameDlg.h"
#include "dialogs/ProgramDlg.h"
#include "dialogs/SourceChangeDlg.h"
#include "dialogs/UpgradeDlg.h"
#include "dialogs/VersionDlg.h"
#include "editing/PresetSlots.h"
#include "editing/ViewMenus.h"
#include "gui/PresetRig.h"
#include "model/DataDefine.h"
#include "res/FormIds.h"

namespace {

using testing::ElementsAre;

// Runs each modal dialog from the inside: WhileModal starts it with one lambda and runs a second
// while it is up, and that second lambda presses buttons, sends keys and copies what it sees into
// captured locals. The checks on those locals follow once the dialog has ended. Tests against the
// processor then read the simulated processor's own memory or its request log, so they judge what
// arrived there and not only what the form shows. Presets count from 1, while list rows and the
// processor's array count from 0.
void PressButton(wxButton& button)
{
    wxCommandEvent press(wxEVT_BUTTON, button.GetId());
    press.SetEventObject(&button);
    button.GetEventHandler()->ProcessEvent(press);
}

// A char hook event travels up to the parent windows, unlike an ordinary key event, so a key sent
// to a button or an edit also reaches the dialog around it, where Enter and Escape would be
// handled.
void SendCharHook(wxWindow& window, int keyCode)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = keyCode;
    key.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(key);
}

// Slot 5 reads presets[4]. The slot must be at least 1, since 0 would wrap to a huge index. The
// name ends at the first zero byte, so a slot that begins with zero reads as an empty string,
// which is how the tests recognise a deleted preset.
std::string StoredNameAtProcessor(sim::CSimProcessor& processor, int slot)
{
    const sim::SimMemory memory = processor.Memory();
    return std::string(reinterpret_cast<const char*>(memory.presets[std::size_t(slot - 1)].data()));
}

// ---- the name entry ----

struct EntryCase {
    const char* name;
    std::string start;
    std::optional<std::string> typed;  // none: OK without typing
    // Counts UTF-8 bytes including the terminator, so 20 leaves room for 19 bytes of text.
    int capacity;
    std::string expected;
};

// The Chinese row has 17 letters followed by characters of three bytes each: 17 + 3 = 20 exceeds
// the 19 bytes available, so the first of them is dropped whole. The first and last rows differ in
// that nullopt leaves the edit alone, while an empty string clears it and must replace the start
// name.
const EntryCase ENTRY_CASES[] = {
    {"OK without typing keeps the start", "Source3", std::nullopt, 20, "Source3"},
    {"150 characters with 100 give 99", "", std::string(150, 'a'), 100, std::string(99, 'a')},
    {"150 characters with 20 give 19", "", std::string(150, 'a'), 20, std::string(19, 'a')},
    {"a Chinese character is never split", "", "abcdefghijklmnopq音效", 20, "abcdefghijklmnopq"},
    {"an empty edit gives an empty name", "Source1", std::string(), 20, ""},
};

class NameEntry : public PresetRig {};

TEST_F(NameEntry, ReturnsTheTypedNameCutToItsCapacity)
{
    // A fatal assertion inside a helper returns only from that helper; the wrapper ends the test
    // as well, so nothing below runs on a failed start.
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    for (const EntryCase& c : ENTRY_CASES) {
        SCOPED_TRACE(c.name);
        std::string name = c.start;
        // Zero is neither wxID_OK nor wxID_CANCEL, so the check below fails if DoModal never
        // delivers a result.
        int result = 0;
        CInputSourceNameDlg entry(view);
        // The dialog gets a pointer to the local string, which therefore has to outlive it. The
        // call comes before DoModal because the edit must already show the start text when it
        // opens.
        entry.SetNameBuffer(&name, c.capacity);
        WhileModal([&] { result = entry.DoModal(); },
                   [&] {
                       EXPECT_EQ(entry.NameEdit().GetValue().utf8_string(), c.start);
                       EXPECT_TRUE(entry.NameEdit().HasFocus()) << "the focus waits in the edit";
                       if (c.typed)
                           entry.NameEdit().SetValue(wxString::FromUTF8(*c.typed));
                       PressButton(entry.OkButton());
                   });
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(name, c.expected);
    }
}

TEST_F(NameEntry, CancelKeepsTheTextAndOnlyTheLabelFollowsTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    for (const bool chinese : {false, true}) {
        // The language is set before the dialog is built, and each pass builds a new one.
        g_bChinese = chinese;
        std::string name = "Source2";
        std::string label, ok, cancel, caption;
        CInputSourceNameDlg entry(view);
        entry.SetNameBuffer(&name, 100);
        // Calling the lambda on the spot lets the result be const although it is assigned inside
        // another lambda.
        const int result = [&] {
            int r = 0;
            WhileModal([&] { r = entry.DoModal(); },
                       [&] {
                           label = entry.Label().GetLabel().utf8_string();
                           ok = entry.OkButton().GetLabel().utf8_string();
                           cancel = entry.CancelButton().GetLabel().utf8_string();
                           caption = entry.GetTitle().utf8_string();
                           entry.NameEdit().SetValue("changed");
                           SaveShot(entry, chinese ? "name-entry-cn" : "name-entry-en");
                           PressButton(entry.CancelButton());
                       });
            return r;
        }();
        EXPECT_EQ(result, wxID_CANCEL);
        // "changed" was typed before Cancel, so the old name shows that typing alone does not
        // write to the caller's string.
        EXPECT_EQ(name, "Source2");
        EXPECT_EQ(label, chinese ? "音效组名:" : "Source Name:");
        // These three texts are expected in both passes; only the label above depends on the
        // language.
        EXPECT_EQ(ok, "确定");
        EXPECT_EQ(cancel, "取消");
        EXPECT_EQ(caption, "请输入音效名");
    }
}

// ---- the help dialog ----

class HelpDialog : public PresetRig {
protected:
    // Runs the help dialog from its hidden opener with inside() while it is up.
    void InHelp(const std::function<void(CVersionDlg&)>& inside)
    {
        // OnHelpButton does not return until the dialog ends, so the body has to run from within.
        // Open() is dereferenced there and must give the running dialog, whose reference is good
        // only inside the body.
        WhileModal([this] { view->OnHelpButton(); }, [&] { inside(*CVersionDlg::Open()); });
    }
};

TEST_F(HelpDialog, ShowsTheIdentificationAndAnEmptySerial)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    // The device line is expected to be empty, so it starts as "?": an empty string can then only
    // have come from the dialog.
    std::string device = "?", serial, caption, language;
    InHelp([&](CVersionDlg& help) {
        device = help.DeviceLine().GetLabel().utf8_string();
        serial = help.SerialLine().GetValue().utf8_string();
        caption = help.GetTitle().utf8_string();
        language = help.LanguageButton().GetLabel().utf8_string();
        SaveShot(help, "help-en");
    });
    EXPECT_EQ(device, "") << "no processor has identified itself";
    EXPECT_EQ(serial, "S/N:");
    EXPECT_EQ(caption, "About");
    EXPECT_THAT(language, testing::AnyOf("Chinese", "中文"));
}

TEST_F(HelpDialog, SwitchesTheLanguageOfTheWholeForm)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    view->OnLanguageCommand();  // opened in Chinese
    std::vector<std::string> captions;
    std::vector<int> languages;
    InHelp([&](CVersionDlg& help) {
        captions.push_back(help.GetTitle().utf8_string());
        SaveShot(help, "help-cn");
        Click(help.LanguageButton());
        PressButton(help.LanguageButton());
        captions.push_back(help.GetTitle().utf8_string());
        languages.push_back(g_bChinese);
        PressButton(help.LanguageButton());
        captions.push_back(help.GetTitle().utf8_string());
        languages.push_back(g_bChinese);
    });
    EXPECT_THAT(captions, ElementsAre("帮助", "About", "关于")) << "a switch to Chinese reads about";
    EXPECT_THAT(languages, ElementsAre(0, 1));
    EXPECT_EQ(g_bChineseMsg, 1) << "the message language follows";
    // Looked up after the dialog has closed, so this covers the form behind it and not the
    // dialog's own buttons.
    EXPECT_EQ(view->Controls().Get<CBitButton>(ID_SETTINGS_MENU).CurrentLook().bitmap, 451)
        << "the form's buttons show the language";
}

TEST_F(HelpDialog, EnterAndEscapeLeaveItOpen)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    // Starts false, so the test also fails if the body never runs.
    bool open = false;
    InHelp([&](CVersionDlg& help) {
        SendCharHook(help.QuitButton(), WXK_ESCAPE);
        SendCharHook(help.UpdateButton(), WXK_RETURN);
        // Gives a close that was only queued by the keys time to take effect before IsModal is
        // asked.
        PumpEvents(100);
        open = help.IsModal();
    });
    EXPECT_TRUE(open);
}

// One way of leaving the help dialog, and whether the firmware update dialog should follow it. The
// lambdas in the table capture nothing, which is what lets them convert to this plain function
// pointer.
struct LeaveCase {
    const char* name;
    bool update;
    void (*leave)(CVersionDlg&);
};

const LeaveCase LEAVE_CASES[] = {
    {"update", true, [](CVersionDlg& help) { PressButton(help.UpdateButton()); }},
    {"quit", false, [](CVersionDlg& help) { PressButton(help.QuitButton()); }},
    {"close box", false, [](CVersionDlg& help) { help.Close(); }},
};

class HelpLeave : public HelpDialog, public testing::WithParamInterface<LeaveCase> {};

TEST_P(HelpLeave, OnlyTheUpdateButtonLeadsToTheFirmwareUpdate)
{
    const LeaveCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    CDialogRecorder dialogs;
    InHelp([&](CVersionDlg& help) {
        // Set by hand, so that the zero expected at the end proves that every one of the three
        // ways out clears it, including those that open no update dialog.
        g_bUpgradeMode = 1;
        dialogs.endAt = wxID_CANCEL;  // the update dialog, if any, ends at once
        c.leave(help);
    });
    EXPECT_EQ(dialogs.Count<CUpgradeDlg>(), c.update ? 1 : 0);
    EXPECT_EQ(g_bUpgradeMode.load(), 0);
    // The progress pointer must be null once the update dialog has gone, or a later writer would
    // reach a destroyed bar.
    EXPECT_EQ(g_pUpgradeProgress.load(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, HelpLeave, testing::ValuesIn(LEAVE_CASES), RowName<LeaveCase>);

// ---- the program dialog ----

class ProgramDialog : public PresetRig {
protected:
    // Works as InHelp does: the button handler blocks while the dialog is up, and the body gets a
    // reference that is valid only until it returns.
    void InProgram(const std::function<void(CProgramDlg&)>& inside)
    {
        WhileModal([this] { view->OnProgramButton(); }, [&] { inside(*CProgramDlg::Open()); });
    }
};

TEST_F(ProgramDialog, OfflineTheDeviceButtonsStayDisabled)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    // Starts true and is overwritten by an OR of all four controls, so a single enabled one fails
    // the test.
    bool enabled = true;
    InProgram([&](CProgramDlg& program) {
        enabled = program.StoreButton().IsEnabled() || program.RecallButton().IsEnabled() ||
                  program.DeleteButton().IsEnabled() || program.NameEdit().IsEnabled();
        SaveShot(program, "program-en");
    });
    EXPECT_FALSE(enabled);
    EXPECT_EQ(g_pProgramDlg, nullptr);
}

TEST_F(ProgramDialog, StoresRecallsAndDeletesOnTheProcessor)
{
    // The names go into the processor before the program connects, so the list can show them when
    // the dialog opens.
    NamePresets(platform.processor);
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    std::string shownName;
    int selection = 0;
    InProgram([&](CProgramDlg& program) {
        // Row 4 is preset 5, and column 1 holds the name.
        EXPECT_EQ(program.List().GetItemText(4, 1), "Vocal");
        // Preset 3 may not take preset 5's name; preset 5 itself may.
        program.OnListClick(2);
        program.NameEdit().SetValue("Vocal");
        PressButton(program.StoreButton());
        EXPECT_EQ(program.NameEdit().GetValue(), "") << "the refused name is emptied";
        program.OnListClick(4);
        program.NameEdit().SetValue("Vocal 2");
        // Taken just before the press, so that Requests(mark) holds only the frames this store
        // causes and none from connecting.
        const std::size_t mark = RequestMark();
        PressButton(program.StoreButton());
        // A failed ASSERT leaves only this lambda; the checks after InProgram still run.
        ASSERT_TRUE(TransfersEnded());
        const std::vector<sim::SimFrame> sent = Requests(mark);
        ASSERT_EQ(sent.size(), 9u) << "the name and the eight outputs, without muting";
        EXPECT_EQ(sent[0].channel, SYS_PRESET_NAME);
        EXPECT_EQ(sent[0].slot, 5);

        program.OnListClick(1);
        PressButton(program.DeleteButton());
        // The result of the wait is not tested here: if the delete never arrives, the check of
        // slot 2 further down reports it.
        PumpUntil([this] { return StoredNameAtProcessor(platform.processor, 2).empty(); }, 5000);

        program.OnListClick(0);
        PressButton(program.RecallButton());
        EXPECT_TRUE(TransfersEnded());
        program.OnListKeyDown(WXK_DOWN);
        // OnListKeyDown is called directly, so no real key moves the list's own selection and the
        // item has to be selected by hand. Item 5 is row 6 in m_nSel, which counts from 1.
        program.List().SetItemState(5, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        program.OnListKeyDown(WXK_DOWN);
        selection = program.m_nSel;
        shownName = view->Controls().Get<CEdit>(1002).GetValue().utf8_string();
        SaveShot(program, "program-online-en");
    });
    // The order matters: first the refusal of the duplicate name, then the question before
    // deleting. Storing "Vocal 2" adds no message.
    EXPECT_THAT(messages.texts, ElementsAre("Have been the same name!", "Are you delete this Source Data?"));
    EXPECT_EQ(StoredNameAtProcessor(platform.processor, 5), "Vocal 2");
    // The refused store must leave preset 3 as it was.
    EXPECT_EQ(StoredNameAtProcessor(platform.processor, 3), "Quiet");
    EXPECT_EQ(StoredNameAtProcessor(platform.processor, 2), "");
    EXPECT_EQ(selection, 6) << "Down on row 6 stays there";
    EXPECT_EQ(shownName, "Vocal 2") << "the form shows the stored name";
}

TEST_F(ProgramDialog, StoresAllPresetsIntoABankFileAndRecallsIt)
{
    NamePresets(platform.processor);
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    // Typed without an extension, yet the file awaited below is bank.sxba.
    chooser.typed = "bank";
    std::string recalledName;
    InProgram([&](CProgramDlg& program) {
        PressButton(program.PcStoreButton());  // "store all data to PC" is chosen at the start
        ASSERT_TRUE(TransfersEnded());
        // The end of the transfers does not promise that the file is already there, hence a second
        // wait.
        ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(dir / "bank.sxba"); }, 5000));
        EXPECT_EQ(std::filesystem::file_size(dir / "bank.sxba"), 58730u);

        // The bank's names come back into the list when it is recalled.
        StoreSlotName(1, "Other");
        chooser.openPath = (dir / "bank.sxba").string();
        PressButton(program.PcRecallButton());
        EXPECT_TRUE(TransfersEnded());
        recalledName = program.List().GetItemText(0, 1).utf8_string();
    });
    // One request for saving and one for opening; the first must ask for the bank extension.
    EXPECT_EQ(chooser.requests.size(), 2u);
    EXPECT_EQ(chooser.requests[0].requiredExtension, ".sxba");
    // Slot 1 was renamed to "Other" after the bank was saved, so "Street" can only have come back
    // from the file.
    EXPECT_EQ(recalledName, "Street");
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ProgramDialog, EnterInTheNameEditNeitherStoresNorCloses)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    const std::size_t mark = RequestMark();
    bool open = false;
    view->OnLanguageCommand();
    InProgram([&](CProgramDlg& program) {
        program.NameEdit().SetValue("Night");
        SendCharHook(program.NameEdit(), WXK_RETURN);
        SendCharHook(program.NameEdit(), WXK_ESCAPE);
        PumpEvents(100);
        open = program.IsModal();
        SaveShot(program, "program-cn");
    });
    EXPECT_TRUE(open);
    // An empty log since the mark shows that Enter sent nothing to the processor, even with a new
    // name in the edit.
    EXPECT_TRUE(Requests(mark).empty());
}

// ---- the preset palette ----

class PresetPalette : public PresetRig {
protected:
    // The virtual screen has no window manager: the form takes the activation back from a
    // palette that has just shown, which would close it. Held busy, it stays for the test.
    void ShowHeldPalette()
    {
        view->ShowSourcePalette();
        ASSERT_NE(Palette(), nullptr);
        Palette()->m_bBusy = 1;
    }
    // Reads the view's pointer afresh each time, because it turns null when the palette closes; a
    // kept copy could dangle.
    CSourceChangeDlg* Palette() { return view->m_pSourcePalette; }
    void Choose(int preset, int action)
    {
        // Each preset owns three consecutive menu ids: 0 loads, 1 saves, 2 deletes. Saving preset
        // 3 gives the first id + 3 * 2 + 1 = first + 7. The answer must be in place before the
        // click that opens the menu.
        menus.answer = ID_PALETTE_MENU_FIRST + 3 * (preset - 1) + action;
        Click(Palette()->StyleButton(preset));
    }
};

TEST_F(PresetPalette, StoresRecallsAndDeletesPresetsOneToFour)
{
    NamePresets(platform.processor);
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    ASSERT_NO_FATAL_FAILURE(ShowHeldPalette());
    // Kept to compare identity: showing the palette again or running its commands must not replace
    // it.
    CSourceChangeDlg* first = Palette();
    view->ShowSourcePalette();
    EXPECT_EQ(Palette(), first) << "at most one palette";
    SaveShot(*Palette(), "palette-en");

    Choose(3, 1);  // Rock: save
    ASSERT_TRUE(TransfersEnded());
    EXPECT_EQ(StoredNameAtProcessor(platform.processor, 3), "3");
    ASSERT_FALSE(menus.menus.empty());
    EXPECT_EQ(menus.menus.back().items[0].text, "读取") << "the menu reads Chinese in English too";

    Choose(2, 2);  // Jazz: delete
    PumpUntil([this] { return StoredNameAtProcessor(platform.processor, 2).empty(); }, 5000);
    EXPECT_EQ(StoredNameAtProcessor(platform.processor, 2), "");

    const std::size_t mark = RequestMark();
    Choose(1, 0);  // Pop: load
    ASSERT_TRUE(TransfersEnded());
    int reads = 0;
    // Each comparison adds 0 or 1, counting the output reads of slot 1: eight, one for each
    // output. Other requests of the load are ignored.
    for (const sim::SimFrame& f : Requests(mark))
        reads += f.command == sim::kRead && f.slot == 1 && f.type == TYPE_OUTPUT;
    EXPECT_EQ(reads, 8);
    EXPECT_EQ(Palette(), first) << "its own commands do not close it";

    Click(Palette()->CloseButton());
    // Closing may finish only after further events, so the pointer is polled instead of checked at
    // once.
    PumpUntil([this] { return Palette() == nullptr; }, 3000);
    EXPECT_EQ(Palette(), nullptr);
}

TEST_F(PresetPalette, ClosesItselfWhenAnotherWindowBecomesActiveButNotDuringItsQuestion)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    view->OnLanguageCommand();
    ASSERT_NO_FATAL_FAILURE(ShowHeldPalette());
    SaveShot(*Palette(), "palette-cn");
    Palette()->OnDeactivated();
    EXPECT_NE(Palette(), nullptr) << "a command is running";
    // Lifts the hold set by ShowHeldPalette, so the same loss of activation now closes the
    // palette.
    Palette()->m_bBusy = 0;
    // Both events are sent by hand, the activation first, so that the palette loses an activation
    // it has had.
    wxActivateEvent active(wxEVT_ACTIVATE, true);
    Palette()->GetEventHandler()->ProcessEvent(active);
    wxActivateEvent inactive(wxEVT_ACTIVATE, false);
    Palette()->GetEventHandler()->ProcessEvent(inactive);
    EXPECT_EQ(Palette(), nullptr);
    PumpEvents(200);  // the window is freed with the pending deletions
}

TEST_F(PresetPalette, ItsTopStripDragsIt)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    ASSERT_NO_FATAL_FAILURE(ShowHeldPalette());
    CSourceChangeDlg& palette = *Palette();
    PumpEvents(100);
    const wxPoint before = palette.GetScreenPosition();
    Press(palette, wxPoint(100, 10));
    MoveHeld(palette, wxPoint(130, 25));
    Release(palette, wxPoint(130, 25));
    PumpEvents(100);
    // The pointer went from (100, 10) to (130, 25), so the window must have moved by exactly (30,
    // 15).
    EXPECT_EQ(palette.GetScreenPosition(), before + wxPoint(30, 15));
    Press(palette, wxPoint(100, 100));  // below the strip: no drag
    EXPECT_EQ(palette.m_bDragging, 0);
    Release(palette, wxPoint(100, 100));
}

}  // namespace
