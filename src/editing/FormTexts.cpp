/*
 * Keeps the rows of the drop lists in constant tables and hands them out as spans, which view the
 * tables without copying; the tables live as long as the program, so a span never outlasts its
 * rows. For sources, levels and delay units the row index is the stored value, so both languages
 * must keep the same order and length.
 */
#include "editing/FormTexts.h"

#include "controls/ComBoxBtn.h"

namespace {

constexpr const char* FAMILIES_CN[] = {"宁克", "贝塞尔", "巴特沃斯"};
constexpr const char* FAMILIES_EN[] = {"Link_Ril", "Bessel", "Butter_W"};
constexpr const char* SLOPES[] = {"12dB/Oct", "18dB/Oct", "24dB/Oct", "30dB/Oct",
                                  "36dB/Oct", "42dB/Oct", "48dB/Oct", "OFF"};
constexpr const char* SOURCES_CN[] = {"高电平", "低电平", "蓝牙", "光纤", "同轴", "播放器"};
constexpr const char* SOURCES_EN[] = {"High level", "RCA", "Bluetooth", "Optical", "Coaxial", "Player"};
constexpr const char* LEVELS_CN[] = {"关闭", "等级1", "等级2", "等级3", "等级4", "等级5", "等级6", "等级7", "等级8"};
constexpr const char* LEVELS_EN[] = {"OFF",    "Level1", "Level2", "Level3", "Level4",
                                     "Level5", "Level6", "Level7", "Level8"};
// Only values 0 and 1 have a row; for a unit of 2 ApplyFormLanguage keeps the row the list had.
constexpr const char* UNITS_CN[] = {"毫秒", "厘米"};
constexpr const char* UNITS_EN[] = {"Ms", "Cm"};

}  // namespace

ListTexts FamilyTexts(bool chinese)
{
    return chinese ? ListTexts(FAMILIES_CN) : ListTexts(FAMILIES_EN);
}

ListTexts SlopeTexts()
{
    return SLOPES;
}

ListTexts InputSourceTexts(bool chinese)
{
    return chinese ? ListTexts(SOURCES_CN) : ListTexts(SOURCES_EN);
}

ListTexts LevelTexts(bool chinese)
{
    return chinese ? ListTexts(LEVELS_CN) : ListTexts(LEVELS_EN);
}

ListTexts DelayUnitTexts(bool chinese)
{
    return chinese ? ListTexts(UNITS_CN) : ListTexts(UNITS_EN);
}

void FillList(CComBoxBtn& list, ListTexts texts)
{
    // Without this a refill in another language would add its rows below the old ones.
    list.ResetContent();
    for (const char* text : texts)
        list.AddString(wxString::FromUTF8(text));
}
