// The form's settings and preset buttons: each opens its popup in both languages at its
// place below the settings button, and each item opens its dialog once; the firmware
// update and help dialogs always leave the update mode off.

#include <gmock/gmock.h>

#include <wx/uiaction.h>

#include "app/AboutSoftDlg.h"
#include "controls/BitButton.h"
#include "controls/ButtonEvents.h"
#include "dialogs/SourceLoadDlg.h"
#include "dialogs/SourceSaveDlg.h"
#include "dialogs/UpgradeDlg.h"
#include "dialogs/VersionDlg.h"
#include "editing/ViewMenus.h"
#include "gui/PresetRig.h"
#include "res/FormIds.h"

namespace {

// Clicks the form's settings and preset buttons and checks which popup appears, where it appears
// and which dialog a chosen item opens. In most tests a recorder stands in for the popup: it notes
// the items, position and owner, and returns the answer set beforehand, or no choice.
// CDialogRecorder notes the dialogs that follow and can end them unseen, so a click returns
// without a modal loop. One test puts the toolkit's own menus back to photograph them, and has to
// restore the recorder at its end.
std::vector<std::string> TextsOf(const std::vector<PopupMenuItem>& items)
{
    std::vector<std::string> texts;
    for (const PopupMenuItem& item : items)
        texts.push_back(item.text);
    return texts;
}

// Adds lookup of the form's buttons by id to the rig.
class PresetMenus : public PresetRig {
protected:
    // The result of Find is dereferenced directly, so the id must belong to a control on the form.
    wxWindow& Button(int id) { return *view->Controls().Find(id); }
    // Given in screen coordinates, which is how the recorded popup positions are compared.
    wxRect ScreenRect(int id) { return wxRect(Button(id).GetScreenPosition(), Button(id).GetSize()); }
};

TEST_F(PresetMenus, EachMenuHoldsItsLanguagesItemsBelowTheSettingsButton)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        // Toggles only when the current language differs, so both rounds work whatever language
        // the form starts in.
        if ((g_bChinese != 0) != chinese)
            view->OnLanguageCommand();
        // Drops the previous language's menus, so index 0 is the settings menu and index 1 the
        // preset menu in both rounds.
        menus.menus.clear();
        Click(Button(ID_SETTINGS_MENU));
        Click(Button(ID_PRESET_MENU));
        ASSERT_EQ(menus.menus.size(), 2u);
        const wxRect settings = ScreenRect(ID_SETTINGS_MENU);
        EXPECT_EQ(TextsOf(menus.menus[0].items), TextsOf(SettingsMenuItems(chinese)));
        EXPECT_EQ(menus.menus[0].items.size(), chinese ? 3u : 2u);
        // GetBottom is the last row inside the button. For a button at x 200, y 100 and 30 high it
        // is 129, so the settings menu opens at (190, 135) and the preset menu at (250, 135).
        EXPECT_EQ(menus.menus[0].point, wxPoint(settings.x - 10, settings.GetBottom() + 6));
        EXPECT_EQ(TextsOf(menus.menus[1].items), TextsOf(PresetMenuItems(chinese)));
        EXPECT_EQ(menus.menus[1].point, wxPoint(settings.x + 50, settings.GetBottom() + 6));
        EXPECT_EQ(menus.menus[0].owner, view);
    }
}

// The toolkit's own menus, photographed while they are open and closed with Escape as the
// installer would: two items in English, three in Chinese, below the settings button.
TEST_F(PresetMenus, TheMenusAsTheToolkitShowsThem)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    CDialogRecorder dialogs;
    // Takes the recorder away so that the clicks below open real menus; the last line of the test
    // puts it back.
    SetPopupMenus(nullptr);
    for (const bool chinese : {false, true}) {
        if ((g_bChinese != 0) != chinese)
            view->OnLanguageCommand();
        for (const auto& [id, name] : {std::pair{ID_SETTINGS_MENU, "settings-menu"}, {ID_PRESET_MENU, "preset-menu"}}) {
            SCOPED_TRACE(name);
            const wxRect settings = ScreenRect(ID_SETTINGS_MENU);
            // A 280 by 110 strip below the settings button, cut to the display so that the grab
            // does not reach past the screen edge.
            const wxRect area = wxRect(wxPoint(settings.x - 20, settings.GetBottom()), wxSize(280, 110))
                                    .Intersect(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
            bool shot = false;
            // Queued before the click, because the click blocks while a real menu is open. The
            // action runs inside the menu's loop, lets it paint, takes the picture and sends
            // Escape, which lets the click return. The locals it refers to are still alive at that
            // point.
            view->CallAfter([&, file = std::string(name) + (chinese ? "-cn" : "-en")] {
                PumpEvents(500);
                const wxBitmap picture = GrabScreen(area);
                shot = picture.IsOk() && picture.SaveFile(SCREENSHOT_DIR "/" + file + ".png", wxBITMAP_TYPE_PNG);
                wxUIActionSimulator().Char(WXK_ESCAPE);
            });
            Click(Button(id));
            EXPECT_TRUE(shot);
        }
    }
    EXPECT_TRUE(dialogs.opened.empty()) << "a menu left with Escape opened a dialog";
    SetPopupMenus(&menus);
}

TEST_F(PresetMenus, ThePresetMenuFollowsTheSettingsButtonWhereverThePresetButtonIs)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    // Moved well away from its usual place, so a position computed from the preset button itself
    // would differ from the expected one.
    Button(ID_PRESET_MENU).Move(400, 300);
    Click(Button(ID_PRESET_MENU));
    ASSERT_EQ(menus.menus.size(), 1u);
    const wxRect settings = ScreenRect(ID_SETTINGS_MENU);
    EXPECT_EQ(menus.menus[0].point, wxPoint(settings.x + 50, settings.GetBottom() + 6));
}

// One menu item in one language, with the button that leads to it and a counter for the dialog it
// must open.
struct ItemCase {
    const char* name;
    bool chinese;
    int button;
    int item;
    int (*count)(const CDialogRecorder&);
};

// A plain function for each dialog class, so the table can hold the expected type as a function
// pointer.
template <class Dialog>
int CountOf(const CDialogRecorder& dialogs)
{
    return dialogs.Count<Dialog>();
}

// The firmware and about items share their ids across languages, while the preset items have
// separate English and Chinese ids.
const ItemCase ITEM_CASES[] = {
    {"English firmware update", false, ID_SETTINGS_MENU, ID_FIRMWARE_COMMAND, CountOf<CUpgradeDlg>},
    {"English about", false, ID_SETTINGS_MENU, ID_ABOUT_COMMAND, CountOf<CAboutSoftDlg>},
    {"English open", false, ID_PRESET_MENU, ID_PRESET_RECALL_EN, CountOf<CSourceLoadDlg>},
    {"English save", false, ID_PRESET_MENU, ID_PRESET_SAVE_EN, CountOf<CSourceSaveDlg>},
    {"Chinese firmware update", true, ID_SETTINGS_MENU, ID_FIRMWARE_COMMAND, CountOf<CUpgradeDlg>},
    {"Chinese about", true, ID_SETTINGS_MENU, ID_ABOUT_COMMAND, CountOf<CAboutSoftDlg>},
    {"Chinese recall", true, ID_PRESET_MENU, ID_PRESET_RECALL_CN, CountOf<CSourceLoadDlg>},
    {"Chinese save", true, ID_PRESET_MENU, ID_PRESET_SAVE_CN, CountOf<CSourceSaveDlg>},
};

class MenuItem : public PresetMenus, public testing::WithParamInterface<ItemCase> {};

TEST_P(MenuItem, OpensItsDialogOnce)
{
    const ItemCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    if (c.chinese)
        view->OnLanguageCommand();
    // Created after the start, so dialogs shown while the program starts are not counted.
    CDialogRecorder dialogs;
    // A result other than wxID_NONE makes the hook end the dialog before it is shown, so the click
    // below returns by itself.
    dialogs.endAt = wxID_CANCEL;
    menus.answer = c.item;
    Click(Button(c.button));
    EXPECT_EQ(c.count(dialogs), 1);
    // The count above covers the expected class; this one also rules out a second dialog of
    // another class.
    EXPECT_EQ(dialogs.opened.size(), 1u) << "one item opens one dialog";
    EXPECT_EQ(g_bUpgradeMode.load(), 0);
    EXPECT_EQ(g_pSourceLoadDlg, nullptr);
    EXPECT_EQ(g_pSourceSaveDlg, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Items, MenuItem, testing::ValuesIn(ITEM_CASES), RowName<ItemCase>);

TEST_F(PresetMenus, TheChineseLanguageItemSwitchesTheFormToEnglish)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    view->OnLanguageCommand();
    ASSERT_EQ(g_bChinese, 1);
    CDialogRecorder dialogs;
    // This command toggles the language, so the form has to be in Chinese first for the item to
    // lead to English.
    menus.answer = ID_LANGUAGE_COMMAND;
    Click(Button(ID_SETTINGS_MENU));
    EXPECT_EQ(g_bChinese, 0);
    EXPECT_TRUE(dialogs.opened.empty());
}

TEST_F(PresetMenus, AMenuClosedWithoutAChoiceOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartOffline());
    CDialogRecorder dialogs;
    // No answer is set, so the recorder reports both menus as closed without a choice.
    Click(Button(ID_SETTINGS_MENU));
    Click(Button(ID_PRESET_MENU));
    EXPECT_TRUE(dialogs.opened.empty());
}

TEST_F(PresetMenus, TheAboutDialogShowsTheLastIdentification)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    std::string shown;
    WhileModal([this] { view->OnAboutDevice(); },
               [&] {
                   // If another dialog is on top, the cast gives null and shown stays empty, which
                   // fails the comparison instead of crashing.
                   if (auto* about = dynamic_cast<CAboutSoftDlg*>(TopModal()))
                       shown = about->m_strDeviceText.utf8_string();
               });
    EXPECT_EQ(shown, sim::kDeviceIdText);
}

}  // namespace
