// The parameter report's texts: captions and headings in both languages, the outputs'
// values in their columns, the delay row from the listening-position table, and the empty
// separator rows.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/ReportTexts.h"
#include "model/Filter.h"
#include "support/ModelTestSupport.h"

namespace {

// Builds the whole report table from the model and checks single cells, the headings and the empty
// rows. A case sets the language, changes the start-up model or the seat table, and only then
// calls BuildReportTable, which reads both as they are at that moment. The delay row comes from
// the seat table and the other output values from the model. The row numbers here are written out
// by hand, so inserting a report row means moving each constant after it.
constexpr int ROW_BAND1_TYPE = 0;
constexpr int ROW_BAND1_GAIN = 1;
constexpr int ROW_BAND1_FREQ = 2;
constexpr int ROW_BAND1_Q = 3;
// The bands fill the rows before this one: 31 bands of 5 rows, the fifth being an empty separator,
// make 155.
constexpr int ROW_HPF_TYPE = 155;
constexpr int ROW_HPF_FREQ = 156;
constexpr int ROW_HPF_SLOPE = 157;
constexpr int ROW_LPF_SLOPE = 161;
constexpr int ROW_POLARITY = 163;
constexpr int ROW_DELAY = 164;
constexpr int ROW_GAIN = 165;
constexpr int ROW_ON = 166;
constexpr int ROW_THRESHOLD = 168;
constexpr int ROW_ATTACK = 169;
constexpr int ROW_RELEASE = 170;

// Writes one delay in samples, 48 to the millisecond, as a signed 16-bit value into the global
// seat table. The value is narrowed, so it has to stay within 32767.
void SetSeatDelay(int position, int channel, int samples)
{
    SetS16(&g_SeatTable[std::size_t(SeatDelayOffset(position, channel))], std::int16_t(samples));
}

struct ReportCase {
    const char* name;
    int bChinese;
    int delayUnit;
    // Runs after the language is set and before the table is built. It may also write to the
    // global seat table, which is why some cases ignore the model they are given.
    std::function<void(CKTV_Data&)> change;  // applied to the start-up model
    // For a band's row count 5 per band from 0: the caption rows 57, 71 and 153 are 11 * 5 + 2, 14
    // * 5 + 1 and 30 * 5 + 3, so the frequency of band 12, the gain of band 15 and the Q of band
    // 31.
    int row;
    int column;  // 0 the captions, 1..6 outputs FL..ULF
    const char* text;
};
void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << c.name;
}

// Gives the cases that test the start-up settings something to call, as calling an empty
// std::function would throw.
void Unchanged(CKTV_Data&) {}

// Outputs are numbered from 0 in the model but from 1 in the columns, since column 0 holds the
// captions: a change to GetOutput(2) is looked for in column 3.
const ReportCase REPORT_CASES[] = {
    // Start-up settings.
    {"StartBandTypeEnglish", 0, DELAY_UNIT_MS, Unchanged, ROW_BAND1_TYPE, 1, "PEQ"},
    {"StartBandTypeChinese", 1, DELAY_UNIT_MS, Unchanged, ROW_BAND1_TYPE, 6, "参量均衡"},
    {"StartBandGain", 0, DELAY_UNIT_MS, Unchanged, ROW_BAND1_GAIN, 3, "0.0dB"},
    {"StartBandFreq", 0, DELAY_UNIT_MS, Unchanged, ROW_BAND1_FREQ, 2, "20Hz"},
    {"StartBandQ", 0, DELAY_UNIT_MS, Unchanged, ROW_BAND1_Q, 1, "7.208"},
    {"StartHighPassFamilyEnglish", 0, DELAY_UNIT_MS, Unchanged, ROW_HPF_TYPE, 1, "Butter_W"},
    {"StartHighPassFamilyChinese", 1, DELAY_UNIT_MS, Unchanged, ROW_HPF_TYPE, 1, "巴特沃斯"},
    {"StartLowPassSlope", 0, DELAY_UNIT_MS, Unchanged, ROW_LPF_SLOPE, 4, "24dB/Oct"},
    {"StartPolarityChinese", 1, DELAY_UNIT_MS, Unchanged, ROW_POLARITY, 5, "正相"},
    {"StartDelay", 0, DELAY_UNIT_MS, Unchanged, ROW_DELAY, 1, "0.000MS"},
    {"StartGain", 0, DELAY_UNIT_MS, Unchanged, ROW_GAIN, 1, "0.0dB"},
    {"StartOnChinese", 1, DELAY_UNIT_MS, Unchanged, ROW_ON, 2, "开音"},
    {"StartThreshold", 0, DELAY_UNIT_MS, Unchanged, ROW_THRESHOLD, 1, "6.0dBu"},
    {"StartAttack", 0, DELAY_UNIT_MS, Unchanged, ROW_ATTACK, 1, "100ms"},
    {"StartRelease", 0, DELAY_UNIT_MS, Unchanged, ROW_RELEASE, 1, "Atk * 32"},

    // Changed bands and crossovers.
    {"LowShelfShowsItsSlopeInTheQRow", 0, DELAY_UNIT_MS,
     [](CKTV_Data& d) {
         // The type has to be a shelf for this row to show a slope; the start-up band, a PEQ,
         // shows its Q of 7.208 there.
         d.GetOutput(2)->GetBand(0)->SetType(1);
         d.GetOutput(2)->GetBand(0)->SetSlope(1, 0);
     },
     ROW_BAND1_Q, 3, "12dB/Oct"},
    {"LowShelfType", 0, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(2)->GetBand(0)->SetType(1); }, ROW_BAND1_TYPE, 3,
     "Lo_Shf"},
    {"HighShelfTypeChinese", 1, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(0)->GetBand(0)->SetType(2); },
     ROW_BAND1_TYPE, 1, "高架"},
    {"BandGain", 0, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(0)->GetBand(0)->SetGainPos(260); }, ROW_BAND1_GAIN, 1,
     "6.0dB"},
    {"BypassedBandShowsNoGain", 0, DELAY_UNIT_MS,
     [](CKTV_Data& d) {
         // Position 260 would read (260 - 200) * 0.1 = 6.0dB, so the expected 0.0dB can only come
         // from the bypass.
         d.GetOutput(0)->GetBand(0)->SetGainPos(260);
         d.GetOutput(0)->GetBand(0)->SetBypass(1);
     },
     ROW_BAND1_GAIN, 1, "0.0dB"},
    {"GraphicEqBand", 0, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(1)->SetEqMode(1); }, ROW_BAND1_TYPE, 2, "GEQ"},
    {"HighPassFrequency", 0, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(4)->GetHpf()->SetFreq(80, 0); },
     ROW_HPF_FREQ, 5, "80Hz"},
    {"HighPassFamily", 0, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(4)->GetHpf()->SetFamily(0, 0); }, ROW_HPF_TYPE,
     5, "Link_Ril"},
    {"HighPassSlopeOff", 0, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(4)->GetHpf()->SetSlope(7, 0); },
     ROW_HPF_SLOPE, 5, "OFF"},

    // Changed output values.
    {"InvertedPolarity", 0, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(3)->SetPolarity(1); }, ROW_POLARITY, 4,
     "Pol-"},
    {"MutedOutputShowsTheFloorWhateverItsGain", 0, DELAY_UNIT_MS,
     [](CKTV_Data& d) {
         // A gain of 50 alone would read -10.0dB, as the ULF case below shows, so the floor of
         // -60.0dB proves that the mute wins.
         d.GetOutput(0)->SetGain(50);
         d.GetOutput(0)->SetMuted(1);
     },
     ROW_GAIN, 1, "-60.0dB"},
    {"UlfGainInTheLastColumn", 0, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(5)->SetGain(50); }, ROW_GAIN, 6,
     "-10.0dB"},
    {"OutputOffChinese", 1, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(1)->SetOn(0); }, ROW_ON, 2, "静音"},
    {"Threshold", 0, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(0)->SetLimitThreshold(0); }, ROW_THRESHOLD, 1,
     "-30.0dBu"},
    {"ShortAttack", 0, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(0)->SetLimitAttack(0); }, ROW_ATTACK, 1, "0.3ms"},
    {"ReleaseOutsideItsListIsEmpty", 0, DELAY_UNIT_MS, [](CKTV_Data& d) { d.GetOutput(0)->SetLimitRelease(6); },
     ROW_RELEASE, 1, ""},

    // The delay row: the listening position's delay in the view's unit, not the output's own.
    {"DelayOfTheCurrentPosition", 0, DELAY_UNIT_MS,
     [](CKTV_Data& d) {
         // Three different delays are in play: 480 samples at position 2 are the expected 10 ms,
         // while 96 at position 0 would read 2 ms and the output's own 240 would read 5 ms. A
         // wrong source therefore shows in the text.
         SetSeatDelay(2, 3, 480);
         SetSeatDelay(0, 3, 96);
         g_SeatTable[SEAT_CURRENT_POSITION] = 2;
         d.GetOutput(3)->SetDelay(240);
     },
     ROW_DELAY, 4, "10.000MS"},
    {"DelayInCentimetresChinese", 1, DELAY_UNIT_CM,
     [](CKTV_Data&) {
         // 48 samples are 1 ms, so the cell shows the centimetres of one millisecond, with two
         // decimals.
         SetSeatDelay(1, 0, 48);
         g_SeatTable[SEAT_CURRENT_POSITION] = 1;
     },
     ROW_DELAY, 1, "34.60厘米"},
    {"DelayInInches", 0, DELAY_UNIT_INCH,
     [](CKTV_Data&) {
         // The same 1 ms as in centimetres, here for channel 5, which appears in column 6.
         SetSeatDelay(3, 5, 48);
         g_SeatTable[SEAT_CURRENT_POSITION] = 3;
     },
     ROW_DELAY, 6, "13.62INCH"},
    {"PositionBeyondTheTableReadsTheLast", 0, DELAY_UNIT_MS,
     [](CKTV_Data&) {
         // The current position 9 lies past the last one, 3, and has to be limited to it; 960
         // samples there give the 20 ms.
         SetSeatDelay(3, 0, 960);
         g_SeatTable[SEAT_CURRENT_POSITION] = 9;
     },
     ROW_DELAY, 1, "20.000MS"},

    // Captions.
    {"BandCaption", 0, DELAY_UNIT_MS, Unchanged, 57, 0, "EQ12 Freq"},
    {"BandCaptionChinese", 1, DELAY_UNIT_MS, Unchanged, 57, 0, "均衡12频率"},
    {"BandFifteenGainCaption", 0, DELAY_UNIT_MS, Unchanged, 71, 0, "EQ15Gain"},
    {"BandThirtyFreqCaption", 0, DELAY_UNIT_MS, Unchanged, 147, 0, "EQ30req"},
    {"BandThirtyOneQCaption", 0, DELAY_UNIT_MS, Unchanged, 153, 0, "EQ31Q"},
    {"BandThirtyOneTypeCaption", 0, DELAY_UNIT_MS, Unchanged, 150, 0, "EQ31 Type"},
    {"ChineseQCaption", 1, DELAY_UNIT_MS, Unchanged, ROW_BAND1_Q, 0, "均衡1Q值"},
    {"PolarityCaptionChinese", 1, DELAY_UNIT_MS, Unchanged, ROW_POLARITY, 0, "相  位"},
    {"AttackCaption", 0, DELAY_UNIT_MS, Unchanged, ROW_ATTACK, 0, "Attach"},
};

// Joins the model fixture with the case parameter; the fixture supplies the model that the cases
// change.
class ReportTexts : public KtvModelTest, public testing::WithParamInterface<ReportCase> {};

TEST_P(ReportTexts, GiveTheCellOfTheModel)
{
    const ReportCase& c = GetParam();
    // The language is a global that BuildReportTable is not given as an argument, so it has to be
    // set before the call.
    g_bChinese = c.bChinese;
    c.change(*model);

    const ReportTable table = BuildReportTable(*model, g_SeatTable, c.delayUnit);

    // Stops the test before the next line indexes a row that may not exist.
    ASSERT_EQ(table.rows.size(), std::size_t(REPORT_ROW_COUNT));
    EXPECT_EQ(table.rows[std::size_t(c.row)][std::size_t(c.column)], c.text)
        << "row " << c.row << ", column " << c.column;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportTexts, testing::ValuesIn(REPORT_CASES),
                         [](const testing::TestParamInfo<ReportCase>& row) { return row.param.name; });

class ReportTableTest : public KtvModelTest {};

TEST_F(ReportTableTest, HasTheHeadingsOfBothLanguages)
{
    const char* const english[] = {"Args", "Front.Left", "Front.Right", "Rear.Left", "Rear.Right", "Center", "Sub"};
    const char* const chinese[] = {"参数", "前左", "前右", "后左", "后右", "中置", "超低"};
    // The headings are built with the table, so each language needs a table of its own.
    for (int bChinese : {0, 1}) {
        g_bChinese = bChinese;
        const ReportTable table = BuildReportTable(*model, g_SeatTable, DELAY_UNIT_MS);
        ASSERT_EQ(table.headings.size(), std::size_t(REPORT_COLUMN_COUNT));
        for (std::size_t c = 0; c < table.headings.size(); ++c)
            EXPECT_EQ(table.headings[c], bChinese ? chinese[c] : english[c]) << "column " << c;
    }
}

TEST_F(ReportTableTest, KeepsTheSeparatorRowsEmptyInEveryColumn)
{
    // Values everywhere, so an empty row is one the report left empty.
    for (int ch = 0; ch < REPORT_CHANNEL_COUNT; ++ch)
        model->GetOutput(ch)->SetGain(50);
    const ReportTable table = BuildReportTable(*model, g_SeatTable, DELAY_UNIT_MS);

    // Tests both directions: a separator must be empty in every column, and each other row must
    // have text in every column, its caption included. An added row without a caption would fail
    // here.
    for (int r = 0; r < REPORT_ROW_COUNT; ++r) {
        // Besides the fifth row of each band, the empty rows close the high pass (158), the low
        // pass (162), the output values (167) and the limiter (171).
        const bool separator =
            (r < 155 && r % REPORT_ROWS_PER_BAND == 4) || r == 158 || r == 162 || r == 167 || r == 171;
        const auto& row = table.rows[std::size_t(r)];
        ASSERT_EQ(row.size(), std::size_t(REPORT_COLUMN_COUNT)) << "row " << r;
        for (std::size_t c = 0; c < row.size(); ++c)
            EXPECT_EQ(row[c].empty(), separator) << "row " << r << ", column " << c << ": \"" << row[c] << "\"";
    }
}

TEST_F(ReportTableTest, ShowsNothingOfTheSeventhAndEighthOutputs)
{
    // Gains of 41 and 42 would read -19.0dB and -18.0dB, values that the start-up gain of 0.0dB
    // cannot be mistaken for, so finding either text in any cell means that an output beyond the
    // six columns got in.
    model->GetOutput(6)->SetGain(41);
    model->GetOutput(7)->SetGain(42);
    const ReportTable table = BuildReportTable(*model, g_SeatTable, DELAY_UNIT_MS);

    for (const auto& row : table.rows)
        for (const std::string& cell : row) {
            EXPECT_NE(cell, "-19.0dB");
            EXPECT_NE(cell, "-18.0dB");
        }
}

}  // namespace
