// The print layout: rows per page and pages for given page metrics, column edges, the rows
// of a page, and pages too small for a row.

#include <vector>

#include <gtest/gtest.h>

#include "dialogs/PrintLayout.h"

namespace {

// Checks the page arithmetic of the print on numbers alone, with no printer. A4Report gives the
// metrics of a full report, each test changes what it is about, and LayOutPrint turns them into a
// PrintLayout. RowsOfPage then works from that layout, so its results depend on the rows per page
// found before.
constexpr int A4_WIDTH = 794;  // 210 x 297 mm at 96 units per inch
constexpr int A4_HEIGHT = 1123;
constexpr int MARGIN = 38;  // 10 mm

PrintMetrics A4Report()
{
    PrintMetrics m;
    m.paperWidth = A4_WIDTH;
    m.paperHeight = A4_HEIGHT;
    m.margin = MARGIN;
    m.textHeight = 12;
    m.pageHeaderHeight = 38;
    m.footerHeight = 10;
    // Seven equal columns; only their proportions count, because the layout scales them to the
    // width between the margins.
    m.columnWidths = std::vector<int>(7, 100);
    m.rowCount = 172;
    return m;
}

struct LayoutCase {
    const char* name;
    int paperHeight;
    int textHeight;
    int rowCount;
    int rowsPerPage;
    int pageCount;
};
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

// On A4 the table's height is 1047 less the header (38), the heading row (16) and the
// footer (10); each row takes 17 with its rule, and one row is kept free.
const LayoutCase LAYOUT_CASES[] = {
    {"ReportOnA4", A4_HEIGHT, 12, 172, 56, 4},           {"FortyRowsAPage", 840, 12, 172, 40, 5},
    {"RowsThatFillTheLastPage", 840, 12, 160, 40, 4},    {"OneRowMore", 840, 12, 161, 40, 5},
    {"LargerTextFewerRows", A4_HEIGHT, 20, 172, 38, 5},  {"PageWithRoomForNoRowStillHoldsOne", 100, 12, 172, 1, 172},
    {"TextTallerThanThePage", A4_HEIGHT, 2000, 3, 1, 3}, {"NoRowsNoPages", A4_HEIGHT, 12, 0, 56, 0},
};

class PrintLayouts : public testing::TestWithParam<LayoutCase> {};

// For the A4 row, 1047 - 38 - 16 - 10 leaves 983, which holds 57 rows of 17; less the free one
// that is 56, and 172 rows then need 4 pages.
TEST_P(PrintLayouts, GiveTheRowsPerPageAndPages)
{
    const LayoutCase& c = GetParam();
    PrintMetrics m = A4Report();
    m.paperHeight = c.paperHeight;
    m.textHeight = c.textHeight;
    m.rowCount = c.rowCount;

    const PrintLayout layout = LayOutPrint(m);

    EXPECT_EQ(layout.rowsPerPage, c.rowsPerPage);
    EXPECT_EQ(layout.pageCount, c.pageCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintLayouts, testing::ValuesIn(LAYOUT_CASES),
                         [](const testing::TestParamInfo<LayoutCase>& row) { return row.param.name; });

TEST(PrintLayout, PlacesTheTableInsideTheMargins)
{
    const PrintLayout layout = LayOutPrint(A4Report());

    EXPECT_EQ(layout.area, (PrintRect{38, 38, 756, 1085}));
    // The text height of 12 plus 4; the rule between rows is not part of it.
    EXPECT_EQ(layout.rowHeight, 16);
    EXPECT_EQ(layout.footerAreaHeight, 12);
}

TEST(PrintLayout, StretchesOrShrinksTheColumnsInProportion)
{
    PrintMetrics m = A4Report();
    m.columnWidths = {100, 100, 200};
    // Edges come from the running sum, then lose their fraction: 200 * 718 / 400 is 359, whereas
    // adding two cut widths of 179 would give 358. The last edge therefore meets the margin
    // exactly.
    EXPECT_EQ(LayOutPrint(m).columnEdges, (std::vector<int>{0, 179, 359, 718})) << "stretched to 718";

    m.paperWidth = 400 + 2 * MARGIN;
    m.columnWidths = std::vector<int>(7, 100);
    EXPECT_EQ(LayOutPrint(m).columnEdges, (std::vector<int>{0, 57, 114, 171, 228, 285, 342, 400})) << "shrunk to 400";

    // A width sum of 0 must not become a divisor.
    m.columnWidths = {0, 0};
    EXPECT_EQ(LayOutPrint(m).columnEdges, (std::vector<int>{0, 0, 0})) << "columns without width";
}

TEST(PrintLayout, LastPageRunsPastTheRowsAsEmptyRows)
{
    PrintMetrics m = A4Report();
    m.paperHeight = 840;
    const PrintLayout layout = LayOutPrint(m);
    ASSERT_EQ(layout.rowsPerPage, 40);

    // Pages count from 1, rows from 0, and end is the row after the last. It may pass the row
    // count, so whoever fetches the rows has to check it.
    const PageRows first = RowsOfPage(layout, 1);
    const PageRows last = RowsOfPage(layout, 5);
    EXPECT_EQ(first.first, 0);
    EXPECT_EQ(first.end, 40);
    EXPECT_EQ(last.first, 160);
    EXPECT_EQ(last.end, 200) << "12 filled rows and 28 empty ones";
}

TEST(PrintLayout, TurnsMillimetresIntoUnitsOfTheInch)
{
    EXPECT_EQ(MillimetresToPrintUnits(10), 38);
    EXPECT_EQ(MillimetresToPrintUnits(210), 794);
    // 297 * 96 / 25.4 is about 1122.5 and rounds up.
    EXPECT_EQ(MillimetresToPrintUnits(297), 1123);
    EXPECT_EQ(MillimetresToPrintUnits(25.4), 96);
}

}  // namespace
