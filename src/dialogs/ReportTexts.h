#pragma once
// The texts of the parameter report: a caption column and one column for each of the
// first six outputs (FL, FR, SL, SR, Center, ULF), 172 rows of equaliser bands, crossovers,
// polarity, delay, gain, on/off and limiter, with empty separator rows between groups.
// The records format their own values in the display language (g_bChinese); the delay row
// shows the delay that the listening-position table holds for each output at its current
// position, in the given delay unit, not the output's own delay. Standard C++ only;
// user-interface thread (it reads the records).

#include <string>
#include <vector>

#include "model/DataDefine.h"

class CKTV_Data;

inline constexpr int REPORT_ROW_COUNT = 172;
inline constexpr int REPORT_CHANNEL_COUNT = 6;
inline constexpr int REPORT_COLUMN_COUNT = REPORT_CHANNEL_COUNT + 1;
inline constexpr int REPORT_ROWS_PER_BAND = 5;

struct ReportTable {
    std::vector<std::string> headings;           // REPORT_COLUMN_COUNT
    std::vector<std::vector<std::string>> rows;  // REPORT_ROW_COUNT rows of REPORT_COLUMN_COUNT cells
};

// The heading of column 0..6 and the caption of row 0..171 in the display language.
std::string ReportHeading(int column);
std::string ReportRowCaption(int row);

// The current listening position of the table, limited to 0..3, and the delay in samples
// (signed 16-bit) it holds for an output.
int ReportListeningPosition(const SeatTable& seats);
int ReportSeatDelay(const SeatTable& seats, int channel);

// The whole report of the model's first six outputs; delayUnit is a DelayUnit.
ReportTable BuildReportTable(CKTV_Data& data, const SeatTable& seats, int delayUnit);
