#pragma once
// Reads a spreadsheet workbook back with a reader of its own (Python's openpyxl, installed
// by scripts/install-deps.sh), so that a test sees what a spreadsheet program would: the
// sheet names and each cell's value and type.

#include <string>
#include <vector>

#include "support/CommandOutput.h"

struct WorkbookCell {
    std::string type;  // openpyxl's data type: "s" text, "n" number or blank, ...
    std::string value;
    std::string format;  // the number format, "@" for text
};

struct ReadWorkbook {
    bool ok = false;
    std::vector<std::string> sheetNames;
    // The first sheet's rows from row 1 to its last, each up to its last column.
    std::vector<std::vector<WorkbookCell>> rows;
};

inline std::vector<std::string> SplitWorkbookText(const std::string& text, char separator)
{
    std::vector<std::string> parts(1);
    for (char ch : text) {
        if (ch == separator)
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

inline ReadWorkbook ReadWorkbookFile(const std::string& path)
{
    // Records end with \x1e, cells are parted by \x1f and a cell's fields by \x1d; no report
    // text holds these.
    static const char* const SCRIPT =
        "import sys, openpyxl\n"
        "wb = openpyxl.load_workbook(sys.argv[1])\n"
        "out = sys.stdout.buffer\n"
        "out.write('\\x1f'.join(wb.sheetnames).encode() + b'\\x1e')\n"
        "for row in wb.worksheets[0].iter_rows():\n"
        "    cells = ['\\x1d'.join([c.data_type, '' if c.value is None else str(c.value), c.number_format])"
        " for c in row]\n"
        "    out.write('\\x1f'.join(cells).encode() + b'\\x1e')\n";
    ReadWorkbook result;
    std::string quoted;
    for (const char* p = SCRIPT; *p; ++p) {
        const char ch = *p;
        if (ch == '"' || ch == '\\' || ch == '$' || ch == '`')
            quoted += '\\';
        quoted += ch;
    }
    const CommandOutput run = RunCommand("/usr/bin/python3 -c \"" + quoted + "\" '" + path + "'");
    if (run.status != 0 || run.text.empty())
        return result;
    const std::string& output = run.text;
    std::vector<std::string> records = SplitWorkbookText(output, '\x1e');
    records.pop_back();  // after the last end mark
    result.sheetNames = SplitWorkbookText(records.front(), '\x1f');
    for (std::size_t r = 1; r < records.size(); ++r) {
        std::vector<WorkbookCell>& row = result.rows.emplace_back();
        for (const std::string& cell : SplitWorkbookText(records[r], '\x1f')) {
            const std::vector<std::string> fields = SplitWorkbookText(cell, '\x1d');
            row.push_back({fields.at(0), fields.at(1), fields.at(2)});
        }
    }
    result.ok = true;
    return result;
}
