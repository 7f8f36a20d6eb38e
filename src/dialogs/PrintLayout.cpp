#include "dialogs/PrintLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double MILLIMETRES_PER_INCH = 25.4;
constexpr int ROW_PADDING = 4;  // a row is its text line and 2 units above and below
constexpr int RULE_WIDTH = 1;   // each row is followed by its rule
constexpr int FOOTER_GAP = 2;   // between the last rule and the footer
constexpr int SPARE_ROWS = 1;   // kept free at the foot of the table

std::vector<int> ColumnEdges(const std::vector<int>& widths, int areaWidth)
{
    std::vector<int> edges(widths.size() + 1, 0);
    std::partial_sum(widths.begin(), widths.end(), edges.begin() + 1);
    const int total = edges.back();
    if (total <= 0)
        return std::vector<int>(widths.size() + 1, 0);
    const double factor = double(areaWidth) / total;
    for (int& edge : edges)
        edge = int(edge * factor);
    return edges;
}

}  // namespace

int MillimetresToPrintUnits(double millimetres)
{
    return int(std::lround(millimetres * PRINT_UNITS_PER_INCH / MILLIMETRES_PER_INCH));
}

PrintLayout LayOutPrint(const PrintMetrics& metrics)
{
    PrintLayout layout;
    layout.area = {metrics.margin, metrics.margin, metrics.paperWidth - metrics.margin,
                   metrics.paperHeight - metrics.margin};
    layout.rowHeight = metrics.textHeight + ROW_PADDING;
    layout.columnEdges = ColumnEdges(metrics.columnWidths, layout.area.Width());
    layout.footerAreaHeight = metrics.footerHeight + FOOTER_GAP;

    // The page header, the heading row and the footer come off the table's height.
    const int tableHeight = layout.area.Height() - metrics.pageHeaderHeight - layout.rowHeight - metrics.footerHeight;
    const int fitting = tableHeight / (layout.rowHeight + RULE_WIDTH) - SPARE_ROWS;
    layout.rowsPerPage = std::max(fitting, 1);
    layout.pageCount = (std::max(metrics.rowCount, 0) + layout.rowsPerPage - 1) / layout.rowsPerPage;
    return layout;
}

PageRows RowsOfPage(const PrintLayout& layout, int page)
{
    const int first = (page - 1) * layout.rowsPerPage;
    return {first, first + layout.rowsPerPage};
}
