#include "editing/FormLanguage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "controls/ComBoxBtn.h"
#include "editing/FormControls.h"
#include "editing/FormSkin.h"
#include "editing/FormTexts.h"
#include "editing/MasterStatus.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

enum class Button { XP, Bit };

struct LanguageSkin {
    Button kind;
    int id;
    Skin chinese;
    Skin english;
};

void SetSkin(const CFormControls& c, Button kind, int id, const Skin& s)
{
    if (kind == Button::XP)
        SkinXP(c, id, s);
    else
        SkinBit(c, id, s);
}

std::vector<LanguageSkin> MakeLanguageSkins()
{
    std::vector<LanguageSkin> skins = {
        {Button::Bit, ID_ALL_BYPASS, {430, 429, 429, 422, 421, 421}, {549, 550, 550, 551, 552, 552}},
        {Button::Bit, ID_EQ_RESET, {390, 389, 389, 0, 0, 0}, {553, 554, 554, 0, 0, 0}},
        {Button::Bit, ID_SETTINGS_MENU, {451, 443, 443, 0, 0, 0}, {766, 765, 765, 0, 0, 0}},
        {Button::Bit, ID_PRESET_MENU, {692, 693, 693, 0, 0, 0}, {771, 770, 770, 0, 0, 0}},
        {Button::Bit, ID_MIXER, {696, 697, 697, 0, 0, 0}, {773, 772, 772, 0, 0, 0}},
        {Button::XP, ID_LINK_PAIRS, {755, 698, 698, 699, 698, 698}, {767, 768, 768, 769, 768, 768}},
        {Button::XP, ID_EQ_MODE, {3318, 3319, 3319, 3316, 3317, 3317}, {3312, 3313, 3313, 3310, 3311, 3311}},
        {Button::XP, ID_GROUP_EQ_RESET, {3302, 3303, 3303, 3302, 3303, 3303}, {3300, 3301, 3301, 3300, 3301, 3301}},
        {Button::XP, ID_PANEL_ALL_BYPASS, {8812, 8813, 8813, 8810, 8811, 8811}, {8822, 8823, 8823, 8820, 8821, 8821}},
    };
    for (int k = 0; k < OUTPUT_COUNT; ++k)
        skins.push_back({Button::XP,
                         ID_POLARITY_FIRST + k,
                         {3324, 3327, 3327, 3326, 3325, 3325},
                         {3320, 3323, 3323, 3322, 3321, 3321}});
    // The seventh select button keeps the skin of the set-up in both languages.
    for (int k = 0; k < 6; ++k) {
        const Skin select{423 + k, 423 + k, 423 + k, 403 + k, 413 + k, 413 + k};
        skins.push_back({Button::XP, ID_SELECT_FIRST + k, select, select});
    }
    for (int j = 0; j < HIDDEN_OPENERS; ++j)
        skins.push_back({Button::XP,
                         ID_PROGRAM + j,
                         {8701 + j, 8711 + j, 8711 + j, 8701 + j, 8711 + j, 8711 + j},
                         {8721 + j, 8731 + j, 8731 + j, 8721 + j, 8731 + j, 8731 + j}});
    return skins;
}

const std::vector<LanguageSkin>& LanguageSkins()
{
    static const std::vector<LanguageSkin> skins = MakeLanguageSkins();
    return skins;
}

// The list refilled with the language's texts, showing the given row again.
void Refill(const CFormControls& c, int id, ListTexts texts, int selection)
{
    auto& list = c.Get<CComBoxBtn>(id);
    FillList(list, texts);
    list.SetCurSel(selection);
}

// The row a value shows in a list of the given rows; a value past them keeps the row the list has, as
// the delay units do with inches, which the list does not name.
int RowOrKept(const CFormControls& c, int id, int value, ListTexts rows)
{
    return value >= 0 && std::size_t(value) < rows.size() ? value : c.Get<CComBoxBtn>(id).GetCurSel();
}

// A new drop list for the language's rows; the old one goes.
void RefillWithNewDropList(const CFormControls& c, int id, int notifyId, wxWindow& owner, ListTexts texts,
                           int selection)
{
    auto& list = c.Get<CComBoxBtn>(id);
    list.CreateDropList(&owner, notifyId);
    Refill(c, id, texts, selection);
    list.SetDropHeight(1);
}

}  // namespace

void ApplyFormLanguage(const CFormControls& c, wxWindow& owner, bool chinese)
{
    for (const LanguageSkin& skin : LanguageSkins())
        SetSkin(c, skin.kind, skin.id, chinese ? skin.chinese : skin.english);
    ShowConnectState(c, chinese, g_bOnline == 1);

    for (int id : {ID_HPF_FAMILY, ID_LPF_FAMILY})
        Refill(c, id, FamilyTexts(chinese), c.Get<CComBoxBtn>(id).GetCurSel());

    std::uint8_t inputSource = 0, level = 0;
    {
        CommLock lock(g_csComm);
        inputSource = g_SysBlock[SB_INPUT_SOURCE];
        level = g_SysBlock[SB_LEVEL_INDEX];
    }
    // The status bytes come from the processor: a source past the list shows as its last row, as the
    // refresh shows it, and a level no row shows leaves the row the list had.
    const int sourceRow = std::min<int>(inputSource, INPUT_SOURCE_COUNT - 1);
    const ListTexts levels = LevelTexts(chinese);
    const int levelRow = RowOrKept(c, ID_LEVEL_LIST, level, levels);
    const ListTexts units = DelayUnitTexts(chinese);
    const int unitRow = RowOrKept(c, ID_DELAY_UNIT_LIST, g_nDelayUnit, units);
    c.Get<CComBoxBtn>(ID_INPUT_SOURCE).SetBitmaps(240, 241);
    RefillWithNewDropList(c, ID_INPUT_SOURCE, NOTIFY_INPUT_SOURCE, owner, InputSourceTexts(chinese), sourceRow);
    RefillWithNewDropList(c, ID_LEVEL_LIST, NOTIFY_LEVEL, owner, levels, levelRow);
    Refill(c, ID_DELAY_UNIT_LIST, units, unitRow);
}

void ShowConnectState(const CFormControls& c, bool chinese, bool online)
{
    static const LanguageSkin CONNECTED{
        Button::XP, ID_CONNECT, {8741, 8750, 8750, 0, 0, 0}, {8743, 8752, 8752, 0, 0, 0}};
    static const LanguageSkin NOT_CONNECTED{
        Button::XP, ID_CONNECT, {8751, 8740, 8740, 0, 0, 0}, {8753, 8742, 8742, 0, 0, 0}};
    const LanguageSkin& skin = online ? CONNECTED : NOT_CONNECTED;
    SetSkin(c, skin.kind, skin.id, chinese ? skin.chinese : skin.english);
}
