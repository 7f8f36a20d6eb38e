/*
 * Gives the main form's controls their starting pictures, ranges, texts and links, looking each
 * one up by id. InitFormControls runs one function per group of controls, and these share the
 * helpers for a drop list, for an edit with its spin, and for a level that adds a slider. Lists
 * that differ by language start with the Chinese rows, which ApplyFormLanguage can replace later.
 * Button states set here are starting values that the refresh functions overwrite from the model.
 */
#include "editing/FormSetup.h"

#include <initializer_list>

#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/BtnPng.h"
#include "controls/ComBoxBtn.h"
#include "controls/EnTabCtrl.h"
#include "controls/FontStatic.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/SLamp.h"
#include "controls/TransparentStatic.h"
#include "controls/XPButton.h"
#include "controls/logic/ValueKinds.h"
#include "editing/FormControls.h"
#include "editing/FormSkin.h"
#include "editing/FormTexts.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"
#include "res/FormMap.h"

namespace {

constexpr int LEVEL_TEXT_LIMIT = 6;
constexpr int DELAY_TEXT_LIMIT = 10;
constexpr int DROP_HEIGHT = 1;
constexpr int LIST_FACE = 240, LIST_FACE_HOVER = 241;

// A drop list with its faces, owned by the view, holding the texts given.
void InitList(const CFormControls& c, int id, int notifyId, wxWindow& owner, ListTexts items, int normal = LIST_FACE,
              int hover = LIST_FACE_HOVER)
{
    auto& list = c.Get<CComBoxBtn>(id);
    list.SetBitmaps(normal, hover);
    // The owner and notifyId go to the drop list itself, so a list created again later needs the
    // same pair for its selections to arrive as before.
    list.CreateDropList(&owner, notifyId);
    FillList(list, items);
    list.SetDropHeight(DROP_HEIGHT);
}

// A numeric edit and its spin: the spin holds the range, the edit shows the value by kind.
CNumEdit& InitEditAndSpin(const CFormControls& c, int editId, int spinId, int min, int max)
{
    auto& edit = c.Get<CNumEdit>(editId);
    auto& spin = c.Get<CNumSpin>(spinId);
    spin.SetBuddy(&edit);
    spin.SetRange(min, max);
    // The edit is handed back so that the caller can go on with its kind, text limit or value,
    // which differ from one use to the next.
    return edit;
}

// Filled by position: picture ids of the track and the thumb, each plain and active, then the
// margins. {394, 357, 681, 681, 3, 3, 3, 0} gives a track of 394 and 357, one thumb picture for
// both states, and margins of 3 except 0 at the bottom.
struct SliderSkin {
    int channel, channelActive, thumb, thumbActive;
    int left, top, right, bottom;
};

// A level: edit, spin and slider, the edit's and the slider's focus look following each other.
void InitLevel(const CFormControls& c, int editId, int spinId, int sliderId, int max, double scale, double offset,
               int kind, const SliderSkin& skin, int textLimit)
{
    // Spin and slider both get the raw range 0..max, so one position means the same code in
    // either. Scale, offset and kind are given to the edit alone.
    CNumEdit& edit = InitEditAndSpin(c, editId, spinId, 0, max);
    edit.SetScale(scale);
    edit.SetOffset(offset);
    edit.SetKind(kind);
    // 0 means that no limit is set here and the edit keeps its own, as the extra levels do.
    if (textLimit)
        edit.SetMaxLength(textLimit);
    auto& slider = c.Get<CBitmapSlider>(sliderId);
    slider.SetChannelBitmaps(skin.channel, skin.channelActive, false);
    slider.SetThumbBitmaps(skin.thumb, skin.thumbActive, true, CBitmapSlider::KEY_FROM_PIXEL, 0, 0);
    slider.SetRange(0, max);
    slider.SetMargins(skin.left, skin.top, skin.right, skin.bottom);
    // The two calls belong together: each control is told of its partner separately, so a change
    // of pairing has to be made on both sides.
    edit.SetBuddySlider(&slider);
    slider.SetBuddyEdit(&edit);
}

// ApplyFormLanguage replaces the skins of the settings, preset, mixer and Connect buttons. It does
// not touch minimize, close and master mute, which keep these pictures in both languages.
void InitTopBar(const CFormControls& c)
{
    SkinBit(c, ID_SETTINGS_MENU, {451, 443, 443, 0, 0, 0});
    SkinBit(c, ID_PRESET_MENU, {692, 693, 693, 0, 0, 0});
    SkinBit(c, ID_MIXER, {696, 697, 697, 0, 0, 0});
    SkinXP(c, ID_MINIMIZE, {444, 445, 445, 0, 0, 0});
    SkinXP(c, ID_CLOSE, {446, 447, 447, 0, 0, 0});
    // The same ids that ShowConnectState uses for Chinese while offline, so the button starts as
    // not connected.
    SkinXP(c, ID_CONNECT, {8751, 8740, 8740, 0, 0, 0});
    SkinXP(c, ID_MASTER_MUTE, {238, 237, 237, 239, 547, 239});
}

void InitMaster(const CFormControls& c)
{
    InitLevel(c, ID_MASTER_EDIT, ID_MASTER_SPIN, ID_MASTER_SLIDER, 60, 1.0, 60.0, NK_LEVEL_DB,
              {394, 357, 681, 681, 3, 3, 3, 0}, LEVEL_TEXT_LIMIT);
    // InitLevel leaves the direction at the control's default, which the strips keep. The master
    // slider lies horizontally, so it is changed after the shared steps.
    auto& slider = c.Get<CBitmapSlider>(ID_MASTER_SLIDER);
    slider.SetNoInvert(true);
    slider.SetVertical(false);
}

void InitStrips(const CFormControls& c)
{
    for (int k = 0; k < SELECT_BUTTONS; ++k) {
        // Picture ids run in step with the button: k = 2 takes 658 for its on faces, 642 for off,
        // and 617 for off under the pointer or pressed. ApplyFormLanguage gives the first six
        // buttons other ids.
        SkinXP(c, ID_SELECT_FIRST + k, {656 + k, 656 + k, 656 + k, 640 + k, 615 + k, 615 + k});
        c.Get<CXPButton>(ID_SELECT_FIRST + k).SetState(0);
    }
    for (int k = 0; k < OUTPUT_COUNT; ++k) {
        InitLevel(c, ID_GAIN_EDIT_FIRST + k, ID_GAIN_SPIN_FIRST + k, ID_GAIN_SLIDER_FIRST + k, 60, 1.0, 60.0,
                  NK_LEVEL_DB, {283, 281, 218, 219, 5, 0, 5, 0}, LEVEL_TEXT_LIMIT);
        SkinXP(c, ID_MUTE_FIRST + k, {235, 234, 234, 236, 548, 236});
        // The first refresh replaces these by the records' values.
        c.Get<CXPButton>(ID_MUTE_FIRST + k).SetState(k == 0 ? 0 : 1);
    }
    // The scale of 0.1 spreads the 400 steps over 40 units, finer than the strips' 60 steps of
    // 1.0.
    for (int i = 0; i < EXTRA_LEVELS; ++i)
        InitLevel(c, ID_EXTRA_EDIT_FIRST + i, ID_EXTRA_SPIN_FIRST + i, ID_EXTRA_SLIDER_FIRST + i, 400, 0.1, 20.0,
                  NK_SCALED, {764, 763, 218, 219, 2, 5, 0, 1}, 0);
    // All curve buttons start off; RefreshCurveButtons then sets those of the outputs from their
    // flags. Repeat is disabled because the button is a toggle, unlike the seat delay arrows,
    // which step on while held.
    for (int k = 0; k < CURVE_BUTTONS; ++k) {
        auto& curve = c.Get<CXPButton>(ID_CURVE_FIRST + k);
        curve.SetBitmaps(684, 684, 684, 683, 682, 682);
        curve.EnableRepeat(false);
        curve.SetState(0);
    }
    for (int k = 0; k < VISIBLE_STRIP_LABELS; ++k) {
        auto& label = c.Get<CFontStatic>(ID_STRIP_LABEL_FIRST + k);
        label.SetFontHeight(STRIP_LABEL_HEIGHT);
        label.SetTextColor(*wxWHITE);
        // The template's 20 units cut "CH7/8" at this height: the labels reach to the
        // form's right edge, where nothing else stands.
        label.SetSize(FORM_PIXEL_WIDTH - label.GetPosition().x, label.GetSize().y);
    }
}

// The positions of the high-frequency speakers have tweeter pictures.
bool IsTweeterPosition(int k)
{
    // These are offsets from ID_PICTURE_FIRST, so 17 means the picture with id ID_PICTURE_FIRST +
    // 17. A position not listed here gets the other set of pictures.
    for (int tweeter : {0, 1, 6, 9, 17})
        if (k == tweeter)
            return true;
    return false;
}

// Picture, delay edit and delay spin with the same k belong to one speaker position, so the three
// id ranges must stay parallel. The spins count in samples, whichever unit the edits show.
void InitSpeakersAndDelays(const CFormControls& c)
{
    for (int k = 0; k < SPEAKER_POSITIONS; ++k) {
        auto& picture = c.Get<CBtnPng>(ID_PICTURE_FIRST + k);
        if (IsTweeterPosition(k)) {
            // The checked picture has the single face 433 in all three places, the one the
            // unchecked picture also takes in its second and third.
            picture.LoadImages(434, 433, 433);
            picture.LoadCheckedImages(433, 433, 433);
        } else {
            picture.LoadImages(432, 431, 431);
            picture.LoadCheckedImages(431, 431, 431);
        }
        // The delay unit's setter gives the edits their kind.
        CNumEdit& delay = InitEditAndSpin(c, ID_DELAY_EDIT_FIRST + k, ID_DELAY_SPIN_FIRST + k, 0, MAX_DELAY_SAMPLES);
        delay.SetMaxLength(DELAY_TEXT_LIMIT);
        delay.SetValue(0);
    }
    // The pressed look marks the current unit; the delay unit's setter sets the marks.
    for (int id : {ID_UNIT_MS, ID_UNIT_INCH, ID_UNIT_CM})
        SkinBit(c, id, {686, 685, 687, 687, 687, 0});
}

void InitCrossoverAndEq(const CFormControls& c, wxWindow& owner)
{
    InitList(c, ID_HPF_FAMILY, NOTIFY_HPF_FAMILY, owner, FamilyTexts(true));
    // An empty ListTexts adds no rows, so the high-pass slope list has nothing to select until it
    // is filled elsewhere, while the low-pass list below starts with its slopes.
    InitList(c, ID_HPF_SLOPE, NOTIFY_HPF_SLOPE, owner, ListTexts());
    InitList(c, ID_LPF_FAMILY, NOTIFY_LPF_FAMILY, owner, FamilyTexts(true));
    InitList(c, ID_LPF_SLOPE, NOTIFY_LPF_SLOPE, owner, SlopeTexts());
    // Both crossover edits get the full frequency range; nothing here keeps the high-pass below
    // the low-pass.
    InitEditAndSpin(c, ID_LPF_EDIT, ID_LPF_SPIN, MIN_CROSSOVER_HZ, MAX_CROSSOVER_HZ).SetKind(NK_FREQ_HZ);
    InitEditAndSpin(c, ID_HPF_EDIT, ID_HPF_SPIN, MIN_CROSSOVER_HZ, MAX_CROSSOVER_HZ).SetKind(NK_FREQ_HZ);
    SkinBit(c, ID_EQ_RESET, {390, 389, 389, 0, 0, 0});
    auto& tabs = c.Get<CEnTabCtrl>(ID_EQ_HOST);
    tabs.SetBackColor(MakeColorRef(227, 228, 238));
    tabs.SetDrawMode(CBaseTabCtrl::DRAW_ALL);
    // The look flags are set on the class, not on this one control. Refresh comes last so that it
    // works with the colour, draw mode and flags set before it.
    CEnTabCtrl::SetLookFlags(true, 0x1F);  // flat, colour, highlight, gradient, back tabs
    tabs.Refresh();
}

// The drop lists made here last until ApplyFormLanguage, which creates new ones under the same
// notify ids and selects the rows from the system block.
void InitTopLists(const CFormControls& c, wxWindow& owner)
{
    InitList(c, ID_LEVEL_LIST, NOTIFY_LEVEL, owner, LevelTexts(true));
    InitList(c, ID_INPUT_SOURCE, NOTIFY_INPUT_SOURCE, owner, InputSourceTexts(true));
}

// Set up like the rest, although nothing shows them.
void InitHiddenControls(const CFormControls& c, wxWindow& owner)
{
    for (int i = 0; i < CHANNEL_TYPE_PLACES; ++i) {
        auto& type = c.Get<CBitButton>(ID_TYPE_FIRST + i);
        type.SetBitmaps(240, 241, 240, 240, 240, 240);
        // A placeholder until RefreshChannelTypeButtons puts in the name of the channel's role.
        type.SetLabel(wxString::FromUTF8("空"));
        const wxColour hover(255, 32, 32);
        type.SetTextColors(*wxWHITE, hover, *wxWHITE, *wxWHITE, hover, *wxWHITE);
    }
    for (int o = 0; o < ROUTING_PLACES; ++o)
        for (int i = 0; i < ROUTING_PLACES; ++i) {
            // The pictures depend on the input alone: i = 3 takes 728 for on, 703 for off and 715
            // for off under the pointer or pressed, in each output's row. RefreshRoutingMatrix
            // stops after six inputs and leaves later ones as set here.
            auto& route = c.Get<CXPButton>(RoutingButtonId(o, i));
            route.SetBitmaps(725 + i, 725 + i, 725 + i, 700 + i, 712 + i, 712 + i);
            route.SetState(0);
        }
    SkinBit(c, ID_TYPE_RESET, {694, 695, 695, 0, 0, 0});
    SkinBit(c, ID_PALETTE, {384, 383, 383, 0, 0, 0});
    SkinBit(c, ID_MIXER2, {386, 385, 385, 0, 0, 0});
    SkinXP(c, ID_LANGUAGE, {8700, 8710, 8710, 8720, 8730, 8730});
    SkinXP(c, ID_LINK_56, {3330, 3330, 3330, 3331, 3331, 3331});
    for (int id : {ID_PAIR_12, ID_PAIR_34})
        SkinBit(c, id, {392, 391, 391, 393, 393, 393});
    SkinXP(c, ID_MODE_OPEN, {3362, 3361, 3360, 0, 0, 0});
    SkinXP(c, ID_MODE_SAVE, {3365, 3364, 3363, 0, 0, 0});
    c.Get<CFontStatic>(ID_SEAT_NAME).SetTextColor(*wxRED);
    // The one list here with faces of its own, 449 and 448 in place of the default 240 and 241.
    InitList(c, ID_DELAY_UNIT_LIST, NOTIFY_DELAY_UNIT, owner, DelayUnitTexts(true), 449, 448);
    auto& title = c.Get<CFontStatic>(ID_TITLE_LABEL);
    title.SetBackColor(*wxRED);
    title.SetTextColor(*wxWHITE);
    title.SetFontHeight(18);
    // The title is copied once, so a later change of g_strTitle does not reach the label by
    // itself. FromUTF8 gives an empty string for bytes that are not valid UTF-8.
    title.SetText(wxString::FromUTF8(g_strTitle));
    c.Get<CSLamp>(ID_LEVEL_METER).Reset();
    auto& model = c.Get<CTransparentStatic>(ID_MODEL_LABEL);
    model.SetTextColor(wxColour(174, 172, 172));
    model.SetLabel(wxString::FromUTF8(g_strModel));
}

}  // namespace

void InitFormControls(CFormControls& controls, wxWindow& owner)
{
    // The groups set up separate controls and read nothing from one another. Calling this again
    // would put button states and delay edits back to their starting values and create the drop
    // lists anew.
    InitTopBar(controls);
    InitMaster(controls);
    InitStrips(controls);
    InitSpeakersAndDelays(controls);
    InitTopLists(controls, owner);
    InitCrossoverAndEq(controls, owner);
    InitHiddenControls(controls, owner);
}
