/*
 * Builds the report as text: headings, a caption for each row and a column of formatted values for
 * each output. BuildReportTable asks ChannelTexts for whole columns and then turns them into rows.
 * Captions are found from the row number while values are appended in sequence, so the two match
 * only as long as both keep the same order and the same empty rows.
 */
#include "dialogs/ReportTexts.h"

#include <algorithm>
#include <array>

#include "editing/DelayText.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/SharedDefine.h"

namespace {

constexpr int BAND_COUNT = 31;
constexpr int FIRST_FIXED_ROW = BAND_COUNT * REPORT_ROWS_PER_BAND;  // 155
constexpr int LAST_POSITION = SEAT_REAR_CENTER;

struct TextPair {
    const char* chinese;
    const char* english;
};

constexpr std::array<TextPair, REPORT_COLUMN_COUNT> HEADINGS = {{
    {"参数", "Args"},
    {"前左", "Front.Left"},
    {"前右", "Front.Right"},
    {"后左", "Rear.Left"},
    {"后右", "Rear.Right"},
    {"中置", "Center"},
    {"超低", "Sub"},
}};

// Rows 155..171, after the bands.
constexpr std::array<TextPair, REPORT_ROW_COUNT - FIRST_FIXED_ROW> FIXED_CAPTIONS = {{
    {"低切类型", "HPF_Type"},
    {"低切频率", "HPF_Freq"},
    {"低切斜率", "HPF_Oct"},
    {"", ""},
    {"高切类型", "LPF_Type"},
    {"高切频率", "LPF_Freq"},
    {"高切斜率", "LPF_Oct"},
    {"", ""},
    {"相  位", "POL"},
    {"延  时", "Delay"},
    {"增益", "Gain"},
    {"静  音", "Mute"},
    {"", ""},
    {"限幅电平", "Threshold"},
    {"响应时间", "Attach"},
    {"释放时间", "Release"},
    {"", ""},
}};

// The captions of a band's rows after its number; the fifth row has none.
using BandParts = std::array<const char*, REPORT_ROWS_PER_BAND - 1>;
constexpr BandParts CHINESE_BAND_PARTS = {"类型", "增益", "频率", "Q值"};
constexpr BandParts ENGLISH_BAND_PARTS = {" Type", " Gain", " Freq", " Q"};
// The English captions of three bands have always read so, and the sheets that installers
// keep carry them.
constexpr BandParts SHORT_ENGLISH_BAND_PARTS = {" Type", "Gain", "req", "Q"};

bool HasShortEnglishCaptions(int band)
{
    return band == 15 || band == 30 || band == 31;
}

// Here band counts from 1 and part from 0. The fifth part is caught first because the part tables
// hold four entries; its empty caption belongs to the separator row.
std::string BandCaption(int band, int part)
{
    if (part >= int(CHINESE_BAND_PARTS.size()))
        return {};
    const BandParts& parts = g_bChinese                      ? CHINESE_BAND_PARTS
                             : HasShortEnglishCaptions(band) ? SHORT_ENGLISH_BAND_PARTS
                                                             : ENGLISH_BAND_PARTS;
    return (g_bChinese ? "均衡" : "EQ") + std::to_string(band) + parts[std::size_t(part)];
}

// Appends five texts for each band, 31 * 5 = 155 in all, so the next text lands on
// FIRST_FIXED_ROW. The order must stay that of the band captions.
void AddBandTexts(CKTV_OutData& output, std::vector<std::string>& texts)
{
    for (int b = 0; b < BAND_COUNT; ++b) {
        const CFilter& band = *output.GetBand(b);
        texts.push_back(band.FormatType());
        texts.push_back(band.FormatGain());
        texts.push_back(band.FormatFreq());
        // A shelf has a slope where a peaking band has its Q.
        texts.push_back(band.GetType() != 0 ? band.FormatShelfSlope() : band.FormatQ());
        texts.emplace_back();
    }
}

// Appends four texts, the last one empty: the first call fills rows 155..158 and the second
// 159..162.
void AddCrossoverTexts(const CFilter& filter, std::vector<std::string>& texts)
{
    texts.push_back(filter.FormatFamily());
    texts.push_back(filter.FormatFreq());
    texts.push_back(filter.FormatSlope());
    texts.emplace_back();
}

// One channel column from row 0 down.
std::vector<std::string> ChannelTexts(CKTV_Data& data, const SeatTable& seats, int delayUnit, int channel)
{
    // The counts add up to the full column: 155 for the bands, 4 + 4 for the crossovers and 9 for
    // the rest make 172. A text added or dropped here needs the same change in FIXED_CAPTIONS and
    // REPORT_ROW_COUNT.
    CKTV_OutData& output = *data.GetOutput(channel);
    std::vector<std::string> texts;
    texts.reserve(REPORT_ROW_COUNT);
    AddBandTexts(output, texts);
    AddCrossoverTexts(*output.GetHpf(), texts);
    AddCrossoverTexts(*output.GetLpf(), texts);
    texts.push_back(output.FormatPolarity());
    texts.push_back(FormatDelayText(ReportSeatDelay(seats, channel), delayUnit, g_bChinese));
    texts.push_back(output.FormatGain());
    texts.push_back(output.FormatOn());
    texts.emplace_back();
    texts.push_back(output.FormatLimitThreshold());
    texts.push_back(output.FormatLimitAttack());
    texts.push_back(output.FormatLimitRelease());
    texts.emplace_back();
    return texts;
}

}  // namespace

std::string ReportHeading(int column)
{
    if (column < 0 || column >= REPORT_COLUMN_COUNT)
        return {};
    const TextPair& heading = HEADINGS[std::size_t(column)];
    return LangText(heading.chinese, heading.english);
}

// Row 7 is band 7 / 5 + 1 = 2, part 7 % 5 = 2, so in English it reads "EQ2 Freq". Row 164 is entry
// 164 - 155 = 9 of the fixed captions, the delay. A row out of range gives an empty text.
std::string ReportRowCaption(int row)
{
    if (row < 0 || row >= REPORT_ROW_COUNT)
        return {};
    if (row < FIRST_FIXED_ROW)
        return BandCaption(row / REPORT_ROWS_PER_BAND + 1, row % REPORT_ROWS_PER_BAND);
    const TextPair& caption = FIXED_CAPTIONS[std::size_t(row - FIRST_FIXED_ROW)];
    return LangText(caption.chinese, caption.english);
}

// Cuts the upper end: a stored 7 reads as 3, which keeps the delay lookup on an existing position.
int ReportListeningPosition(const SeatTable& seats)
{
    return std::min<int>(seats[SEAT_CURRENT_POSITION], LAST_POSITION);
}

// The channel is passed on unchecked, so the caller must keep it in range.
int ReportSeatDelay(const SeatTable& seats, int channel)
{
    return GetS16(&seats[std::size_t(SeatDelayOffset(ReportListeningPosition(seats), channel))]);
}

ReportTable BuildReportTable(CKTV_Data& data, const SeatTable& seats, int delayUnit)
{
    ReportTable table;
    for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
        table.headings.push_back(ReportHeading(c));

    std::vector<std::vector<std::string>> columns;
    for (int ch = 0; ch < REPORT_CHANNEL_COUNT; ++ch)
        columns.push_back(ChannelTexts(data, seats, delayUnit, ch));

    // Each row gets its caption and then six cells. The column index is unchecked, so every column
    // must already hold REPORT_ROW_COUNT texts.
    table.rows.resize(REPORT_ROW_COUNT);
    for (int r = 0; r < REPORT_ROW_COUNT; ++r) {
        std::vector<std::string>& row = table.rows[std::size_t(r)];
        row.push_back(ReportRowCaption(r));
        for (const std::vector<std::string>& column : columns)
            row.push_back(column[std::size_t(r)]);
    }
    return table;
}
