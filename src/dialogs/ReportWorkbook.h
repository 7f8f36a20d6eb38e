#pragma once
// The report written as a spreadsheet workbook (.xlsx): one worksheet of the given name,
// the headings in its first row and the rows below in order, every cell as text (an empty
// cell is a blank cell formatted as text). The workbook is written to a new file beside
// the target and renamed over it only when the whole workbook is written, so a failed
// export leaves a workbook already at the target as it was. Standard C++ and
// libxlsxwriter; user-interface thread.

#include <string>

struct ReportTable;

// True when the workbook stands complete at path.
bool WriteReportWorkbook(const std::string& path, const std::string& sheetName, const ReportTable& table);
