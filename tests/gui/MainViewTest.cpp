// The main form as start-up leaves it with no processor: every control of the form once,
// of its class, at its place and shown as the form has it; the set-up's skins, kinds,
// ranges and list texts; the language switch and back; and pictures of the whole form in
// both languages.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <wx/textctrl.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "app/MainFrm.h"
#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/ComBoxBtn.h"
#include "controls/NumEdit.h"
#include "controls/XPButton.h"
#include "editing/DelayControls.h"
#include "editing/FStatic.h"
#include "gui/FormClassCheck.h"
#include "gui/GuiSupport.h"
#include "gui/MainViewRig.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/FormIds.h"
#include "res/FormMap.h"

namespace {

// Checks the started form against tables of expected classes, places, sizes, ranges, pictures and
// list rows, then switches the language and checks again. The helpers turn a control's look into
// plain numbers and strings, so that one table row can hold the expected value for both languages.
// LanguageState gathers the same facts for the whole form into one map, which lets a test compare
// the form before and after a double switch in one step. Tests that need other values write the
// program's globals and then call the view to show them.
class MainViewTest : public MainViewRig {
protected:
    int PictureOf(int xpButton) { return Get<CXPButton>(xpButton).CurrentPicture(); }
    int BitmapOf(int bitButton) { return Get<CBitButton>(bitButton).CurrentLook().bitmap; }
    // Reads the rows from the list's model, so the list need not be dropped down.
    std::vector<std::string> RowsOf(int listId)
    {
        std::vector<std::string> rows;
        const CDropList& list = Get<CComBoxBtn>(listId).DropModel().List();
        for (int i = 0; i < list.GetCount(); ++i)
            rows.push_back(list.GetItem(i).text);
        return rows;
    }
    std::string TextOf(int editId) { return Get<CNumEdit>(editId).TextUtf8(); }

    // The whole form as the screen shows it.
    wxImage Screenshot(const char* name)
    {
        Frame()->Raise();
        view->Refresh();
        view->Update();
        // Gives the window time to come to the front and finish painting; the grab takes whatever
        // is on the screen at that moment.
        PumpEvents(300);
        const wxBitmap shot = GrabScreen(wxRect(view->GetScreenPosition(), view->GetSize()));
        // An EXPECT, because a fatal assertion cannot stand in a function that returns a value. A
        // caller that reads pixels has to check the image with IsOk first.
        EXPECT_TRUE(shot.SaveFile(wxString(SCREENSHOT_DIR "/") + name, wxBITMAP_TYPE_PNG));
        return shot.ConvertToImage();
    }
};

// Classes whose size comes from their picture, so that the size given in the form does not apply
// to them.
bool IsSkinned(ControlClass cls)
{
    return cls == ControlClass::CXPButton || cls == ControlClass::CBitButton || cls == ControlClass::CBtnPng ||
           cls == ControlClass::CBitmapSlider || cls == ControlClass::CComBoxBtn;
}

// Two runs of ids, one picture and one delay edit for each speaker position. The upper bounds are
// exclusive: the last id of a run is its first plus SPEAKER_POSITIONS - 1.
bool IsSpeakerControl(int id)
{
    return (id >= ID_PICTURE_FIRST && id < ID_PICTURE_FIRST + SPEAKER_POSITIONS) ||
           (id >= ID_DELAY_EDIT_FIRST && id < ID_DELAY_EDIT_FIRST + SPEAKER_POSITIONS);
}

// Both ends belong to the range, which makes twelve labels.
bool IsStripLabel(int id)
{
    return id >= 2428 && id <= 2439;
}

TEST_F(MainViewTest, EveryControlOfTheFormExistsOnceOfItsClassAtItsPlace)
{
    for (const FormControl& row : FormControls()) {
        SCOPED_TRACE(row.id);
        wxWindow* control = view->Controls().Find(row.id);
        // Stops the whole test at the first missing control, since the checks below use the
        // pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetParent(), view);
        // CFStatic is tested here with its own cast; the other classes go through the shared class
        // check.
        EXPECT_TRUE(row.cls == ControlClass::CFStatic ? dynamic_cast<CFStatic*>(control) != nullptr
                                                      : IsOfFormClass(row.cls, control));
        // The car picture shows only the speakers of the roles the outputs carry.
        if (!IsSpeakerControl(row.id)) {
            EXPECT_EQ(control->IsShown(), row.visible);
        }
        // A hidden control is checked for existence, parent, class and visibility, but not for its
        // place.
        if (!row.visible)
            continue;
        EXPECT_EQ(control->GetPosition(), PositionOf(row.rect));
        // Skinned controls take their picture's size; the others the form's.
        if (IsStripLabel(row.id)) {
            // GetRight is the last pixel inside the rectangle, so a label that ends at the form's
            // edge gives the width less one.
            EXPECT_EQ(control->GetRect().GetRight(), FORM_PIXEL_WIDTH - 1) << "a curve's label reaches the form's edge";
        } else if (!IsSkinned(row.cls)) {
            EXPECT_EQ(control->GetSize(), SizeOf(row.rect));
        }
    }
    EXPECT_EQ(view->Controls().Find(ID_EQ_HOST)->GetRect(), wxRect(225, 436, 1050, 238));
}

// One control's id with its expected size in pixels. For runs of like controls the first one
// stands for the run.
struct SkinnedSize {
    int id;
    wxSize size;
};

// The pictures' sizes the skinned controls take at their places.
const SkinnedSize SKINNED_SIZES[] = {
    {ID_CONNECT, {60, 23}},        {ID_CLOSE, {18, 12}},        {ID_MINIMIZE, {18, 12}},
    {ID_SETTINGS_MENU, {44, 18}},  {ID_SELECT_FIRST, {48, 25}}, {ID_GAIN_SLIDER_FIRST, {31, 110}},
    {ID_MASTER_SLIDER, {215, 24}}, {ID_INPUT_SOURCE, {75, 19}}, {ID_MUTE_FIRST, {23, 18}},
};

TEST_F(MainViewTest, SkinnedControlsTakeTheirPicturesSize)
{
    for (const SkinnedSize& c : SKINNED_SIZES)
        EXPECT_EQ(view->Controls().Find(c.id)->GetSize(), c.size) << c.id;
}

// An edit's expected set-up. The range is in stored values, not in the units shown: a gain edit
// runs from 0 to 60, and 60 reads "0dB", so 48 reads "-12dB".
struct EditCase {
    int id;
    int kind;
    int min, max;
    const char* text;  // "" where the value's text is not checked
};

const EditCase EDIT_CASES[] = {
    {ID_GAIN_EDIT_FIRST, 25, 0, 60, "0dB"},
    {ID_GAIN_EDIT_FIRST + 6, 25, 0, 60, "0dB"},
    {ID_GAIN_EDIT_FIRST + 7, 25, 0, 60, "0dB"},
    {ID_MASTER_EDIT, 25, 0, 60, "0dB"},
    {ID_EXTRA_EDIT_FIRST, 10, 0, 400, ""},
    {ID_DELAY_EDIT_FIRST, 0, 0, 960, ""},
    {ID_DELAY_EDIT_FIRST + 17, 0, 0, 960, ""},
    {ID_HPF_EDIT, 8, 20, 20000, ""},
    {ID_LPF_EDIT, 8, 20, 20000, ""},
};

TEST_F(MainViewTest, TheEditsHaveTheirKindsRangesAndValues)
{
    for (const EditCase& c : EDIT_CASES) {
        SCOPED_TRACE(c.id);
        NumEditState& state = Get<CNumEdit>(c.id).State();
        EXPECT_EQ(state.Kind(), c.kind);
        EXPECT_EQ(state.Min(), c.min);
        EXPECT_EQ(state.Max(), c.max);
        // An empty text is a zero first character, which skips the check.
        if (*c.text) {
            EXPECT_EQ(TextOf(c.id), c.text);
        }
    }
    EXPECT_EQ(Get<CBitmapSlider>(ID_GAIN_SLIDER_FIRST).GetRangeMax(), 60);
    // The slider holds the same stored value as the edit beside it: 60, the top of the range, is 0
    // dB.
    EXPECT_EQ(Get<CBitmapSlider>(ID_GAIN_SLIDER_FIRST).GetPos(), 60);
    EXPECT_EQ(Get<CBitmapSlider>(ID_EXTRA_SLIDER_FIRST).GetRangeMax(), 400);
}

// A list's expected rows in both languages. Order counts, because the selection is a row index:
// row 3 of the input sources is "Optical" in English and "光纤" in Chinese.
struct ListCase {
    int id;
    std::vector<std::string> english;
    std::vector<std::string> chinese;
};

const std::vector<ListCase>& ListCases()
{
    static const std::vector<ListCase> cases = {
        {ID_INPUT_SOURCE,
         {"High level", "RCA", "Bluetooth", "Optical", "Coaxial", "Player"},
         {"高电平", "低电平", "蓝牙", "光纤", "同轴", "播放器"}},
        {ID_LEVEL_LIST,
         {"OFF", "Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7", "Level8"},
         {"关闭", "等级1", "等级2", "等级3", "等级4", "等级5", "等级6", "等级7", "等级8"}},
        {ID_HPF_FAMILY, {"Link_Ril", "Bessel", "Butter_W"}, {"宁克", "贝塞尔", "巴特沃斯"}},
        {ID_LPF_FAMILY, {"Link_Ril", "Bessel", "Butter_W"}, {"宁克", "贝塞尔", "巴特沃斯"}},
        {ID_DELAY_UNIT_LIST, {"Ms", "Cm"}, {"毫秒", "厘米"}},
    };
    return cases;
}

// A button's expected picture in each language. The xp flag must match the control's class, as it
// chooses between PictureOf and BitmapOf. Equal numbers mean that the picture does not depend on
// the language, as with 446 for the close button.
struct SkinCase {
    int id;
    bool xp;  // else a CBitButton
    int english, chinese;
};

// The picture each button shows at start-up (channel 0 current, offline, no hover). The
// all-bypass button is checked: output 0 starts with every band flat, so bypassed.
const SkinCase SKIN_CASES[] = {
    {ID_CONNECT, true, 8753, 8751},        {ID_CLOSE, true, 446, 446},
    {ID_MINIMIZE, true, 444, 444},         {ID_SELECT_FIRST, true, 423, 423},
    {ID_SELECT_FIRST + 1, true, 404, 404}, {ID_SELECT_FIRST + 6, true, 646, 646},
    {ID_MUTE_FIRST, true, 235, 235},       {ID_POLARITY_FIRST, true, 3322, 3326},
    {ID_CURVE_FIRST, true, 684, 684},      {ID_CURVE_FIRST + 1, true, 683, 683},
    {ID_LINK_PAIRS, true, 769, 699},       {ID_MASTER_MUTE, true, 238, 238},
    {ID_SETTINGS_MENU, false, 766, 451},   {ID_PRESET_MENU, false, 771, 692},
    {ID_MIXER, false, 773, 696},           {ID_EQ_RESET, false, 553, 390},
    {ID_ALL_BYPASS, false, 551, 422},      {ID_UNIT_MS, false, 687, 687},
    {ID_UNIT_CM, false, 686, 686},
};

TEST_F(MainViewTest, StartsInEnglishWithTheSetUpsSkinsAndListTexts)
{
    for (const SkinCase& c : SKIN_CASES)
        EXPECT_EQ(c.xp ? PictureOf(c.id) : BitmapOf(c.id), c.english) << c.id;
    for (const ListCase& c : ListCases())
        EXPECT_EQ(RowsOf(c.id), c.english) << c.id;
    EXPECT_EQ(RowsOf(ID_LPF_SLOPE).back(), "OFF");
    EXPECT_EQ(Get<CComBoxBtn>(ID_INPUT_SOURCE).GetCurSel(), 0);
    // The closed list shows the text of the selected row, here row 0.
    EXPECT_EQ(Get<CComBoxBtn>(ID_INPUT_SOURCE).DropModel().GetCaption(), "High level");
}

// Everything the language changes, as one comparable text per control.
std::map<int, std::string> LanguageState(const CFormControls& controls)
{
    // Keyed by control id, so two states compare equal whatever order the controls are walked in.
    // Windows of other classes get no entry.
    std::map<int, std::string> state;
    for (const auto& [id, window] : controls.All()) {
        if (auto* xp = dynamic_cast<CXPButton*>(window))
            state[id] = "xp " + std::to_string(xp->CurrentPicture()) + " " + std::to_string(xp->GetState());
        else if (auto* bit = dynamic_cast<CBitButton*>(window))
            state[id] = "bit " + std::to_string(bit->CurrentLook().bitmap) + " " + std::to_string(bit->GetCheck());
        else if (auto* list = dynamic_cast<CComBoxBtn*>(window)) {
            // Selection and caption go in with the rows, so a lost selection shows up as a
            // difference too. A source list on row 3 gives "list 3 Optical|High level|RCA|" and so
            // on.
            std::string rows = "list " + std::to_string(list->GetCurSel()) + " " + list->DropModel().GetCaption();
            const CDropList& model = list->DropModel().List();
            for (int i = 0; i < model.GetCount(); ++i)
                rows += "|" + model.GetItem(i).text;
            state[id] = rows;
        }
    }
    return state;
}

TEST_F(MainViewTest, SwitchingTheLanguageTwiceGivesBackEverySkinListAndTheBackground)
{
    // A selection other than the first row, to see it kept.
    {
        // The braces end the lock before the refresh, so the form does not run its update while
        // this test holds it.
        CommLock lock(g_csComm);
        g_SysBlock[SB_INPUT_SOURCE] = 3;
        g_SysBlock[SB_LEVEL_INDEX] = 2;
    }
    // Brings the new status into the lists; the state to compare with must be taken after this.
    view->RefreshAllControls();
    const std::map<int, std::string> english = LanguageState(view->Controls());
    const wxImage englishShot = Screenshot("main-form-en.png");

    view->OnLanguageButton();
    EXPECT_EQ(g_bChinese, 1);
    EXPECT_EQ(g_bChineseMsg, 1);
    for (const SkinCase& c : SKIN_CASES)
        EXPECT_EQ(c.xp ? PictureOf(c.id) : BitmapOf(c.id), c.chinese) << c.id;
    for (const ListCase& c : ListCases())
        EXPECT_EQ(RowsOf(c.id), c.chinese) << c.id;
    // The captions prove that the rows were kept: source 3 is "光纤", and level 2 is "等级2", since
    // row 0 of the levels is "关闭".
    EXPECT_EQ(Get<CComBoxBtn>(ID_INPUT_SOURCE).DropModel().GetCaption(), "光纤");
    EXPECT_EQ(Get<CComBoxBtn>(ID_LEVEL_LIST).DropModel().GetCaption(), "等级2");
    const wxImage chineseShot = Screenshot("main-form-cn.png");

    view->OnLanguageButton();
    EXPECT_EQ(g_bChinese, 0);
    EXPECT_EQ(LanguageState(view->Controls()), english);
    const wxImage againShot = Screenshot("main-form-en-again.png");
    // Reading a pixel needs a valid image, so the test stops here if a grab failed.
    ASSERT_TRUE(englishShot.IsOk() && againShot.IsOk() && chineseShot.IsOk());
    // The background's corner, which no control covers, follows the language.
    EXPECT_EQ(PixelOf(againShot, 1, 1), PixelOf(englishShot, 1, 1));
    // Art 284 is the English background and 285 the Chinese one.
    EXPECT_EQ(PixelOf(englishShot, 1, 1), PixelOf(ArtBitmap(284).ConvertToImage(), 1, 1));
    EXPECT_EQ(PixelOf(chineseShot, 1, 1), PixelOf(ArtBitmap(285).ConvertToImage(), 1, 1));
}

// The lists first show rows 3 and 2. Then the status is changed with no refresh in between, so the
// language switch is the first to meet the values that have no row.
TEST_F(MainViewTest, ALanguageSwitchShowsOnlyStatusRowsTheListsHave)
{
    {
        CommLock lock(g_csComm);
        g_SysBlock[SB_INPUT_SOURCE] = 3;
        g_SysBlock[SB_LEVEL_INDEX] = 2;
    }
    view->RefreshAllControls();
    {
        CommLock lock(g_csComm);
        g_SysBlock[SB_INPUT_SOURCE] = 9;  // past the six sources
        g_SysBlock[SB_LEVEL_INDEX] = 9;   // past the nine levels
    }
    view->OnLanguageButton();
    // The two lists treat a value past the end differently: source 9 ends on the last row, 5,
    // while the level list stays on the row it had, 2.
    EXPECT_EQ(Get<CComBoxBtn>(ID_INPUT_SOURCE).GetCurSel(), 5);
    EXPECT_EQ(Get<CComBoxBtn>(ID_LEVEL_LIST).GetCurSel(), 2);
    EXPECT_EQ(Get<CComBoxBtn>(ID_LEVEL_LIST).DropModel().GetCaption(), "等级2");
}

TEST_F(MainViewTest, WithInchesALanguageSwitchKeepsTheDelayUnitRowTheListHad)
{
    // The order matters. Centimetres put the list on row 1; inches then become the unit, but the
    // list has no row for them. The other way round the test would end in centimetres.
    for (int button : {ID_UNIT_CM, ID_UNIT_INCH}) {
        wxCommandEvent click(wxEVT_BUTTON, button);
        view->GetEventHandler()->ProcessEvent(click);
    }
    // Makes sure that both clicks reached their handlers, without which the checks below would say
    // nothing about inches.
    ASSERT_EQ(g_nDelayUnit, DELAY_UNIT_INCH);
    view->OnLanguageButton();
    EXPECT_EQ(Get<CComBoxBtn>(ID_DELAY_UNIT_LIST).GetCurSel(), 1);
    EXPECT_EQ(Get<CComBoxBtn>(ID_DELAY_UNIT_LIST).DropModel().GetCaption(), "厘米");
}

TEST_F(MainViewTest, TheConnectButtonShowsConnectedExactlyWhileOnline)
{
    struct Case {
        bool chinese;
        int online;
        int picture;
    };
    // The order makes both paths run: the first two cases and the last match the current language
    // and go through UpdateConnectButton, while the third changes it to Chinese and goes through
    // OnLanguageButton.
    for (const Case& c : {Case{false, 1, 8743}, Case{false, 0, 8753}, Case{true, 1, 8741}, Case{true, 0, 8751}}) {
        // Set before either call, since both read the online state to choose the picture.
        g_bOnline = c.online;
        if (bool(g_bChinese) != c.chinese)
            view->OnLanguageButton();  // the language applies the state as it is now
        else
            view->UpdateConnectButton();
        EXPECT_EQ(PictureOf(ID_CONNECT), c.picture) << c.chinese << " " << c.online;
    }
    // The flag is a global that outlives the loop, so it goes back to offline before the form is
    // taken down.
    g_bOnline = 0;
}

}  // namespace
