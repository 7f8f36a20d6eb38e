#pragma once
// The layout of a printed table: a page header (title and page number), a row of column
// headings, ruled rows and a footer inside the margins of the paper. Everything is in
// units of 1/96 inch of the real paper, so a page lays out the same at every printer
// resolution. A page holds at least one row, however small the paper or large the fonts.
// Standard C++ only.

#include <vector>

// 1/96 inch.
inline constexpr int PRINT_UNITS_PER_INCH = 96;
int MillimetresToPrintUnits(double millimetres);

struct PrintRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }

    friend bool operator==(const PrintRect&, const PrintRect&) = default;
};

struct PrintMetrics {
    int paperWidth = 0;  // the whole sheet
    int paperHeight = 0;
    int margin = 0;      // on every side
    int textHeight = 0;  // of a line in the list font; a row is 4 more
    int pageHeaderHeight = 0;
    int footerHeight = 0;
    std::vector<int> columnWidths;  // as the list shows them, in its pixels
    int rowCount = 0;
};

struct PrintLayout {
    PrintRect area;  // the paper inside the margins
    int rowHeight = 0;
    int rowsPerPage = 1;
    int pageCount = 0;
    // Left edge of each column from the area's left, then the right edge of the last:
    // the list's widths stretched or shrunk in proportion to the area's width.
    std::vector<int> columnEdges;
    int footerAreaHeight = 0;  // the band at the bottom of the area that the footer takes
};

PrintLayout LayOutPrint(const PrintMetrics& metrics);

// The rows of page 1..pageCount: first and one past the last place. Places at or past
// the row count print as empty ruled rows.
struct PageRows {
    int first = 0;
    int end = 0;
};
PageRows RowsOfPage(const PrintLayout& layout, int page);
