/*
 * Prints a copy of a list as a ruled table over one or more pages. OnPrepareJob copies headings,
 * widths, alignments and texts, so drawing does not go back to the list. OnPreparePrinting then
 * makes the fonts, measures the parts on the scaled page and has LayOutPrint divide it up.
 * OnPrintPage draws each page from that stored layout, so it needs both earlier steps to have run.
 * Measuring and drawing use the same scale and the same kind of device context, which keeps the
 * measured heights valid on paper.
 */
#include "dialogs/ListCtrlPrint.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/dcprint.h>

#include "controls/ColorListCtrl.h"

namespace {

constexpr double POINTS_PER_INCH = 72;

// A font of a point size by its pixel height on the 96-units-per-inch page, so that its
// size on paper never depends on a screen's or a printer's resolution.
wxFont PrintFont(const std::string& face, int points)
{
    // 8 points give 8 * 96 / 72 = 10.67, plus 0.5 and cut to 11; 12 points give 16. At least 1, as
    // a height of 0 would not name a size.
    const int pixels = std::max(1, int(points * PRINT_UNITS_PER_INCH / POINTS_PER_INCH + 0.5));
    return wxFont(wxFontInfo(wxSize(0, pixels)).FaceName(wxString::FromUTF8(face)));
}

// A length in printer dots on the 96-units-per-inch page, to the nearest unit.
int DotsToPrintUnits(int dots, int dotsPerInch)
{
    // 2480 dots at 300 per inch are 793.6 units, rounded to 794. The lower bound of 1 avoids a
    // division by zero when no resolution is reported.
    return int(std::lround(double(dots) * PRINT_UNITS_PER_INCH / std::max(dotsPerInch, 1)));
}

// The Windows line breaks of the texts the callers give, as the toolkit draws them.
wxString PrintText(const std::string& text)
{
    wxString result = wxString::FromUTF8(text);
    result.Replace("\r\n", "\n");
    return result;
}

// The cell in row 0 speaks for the whole column, heading included; a list without rows gives left.
int ColumnAlignment(const CColorListCtrl& list, int column)
{
    int horizontal = wxALIGN_LEFT;
    int vertical = wxALIGN_CENTRE;
    if (list.GetItemCount() > 0)
        list.GetCellAlignment(0, column, &horizontal, &vertical);
    return horizontal;
}

void DrawCellText(wxDC& dc, const wxString& text, const wxRect& cell, int alignment)
{
    dc.DrawLabel(text, cell, alignment | wxALIGN_CENTRE_VERTICAL);
}

// The printer's page through the toolkit's graphics context, as a printout drawn on
// anything else already is: text measures and draws alike at every resolution.
class CPageDC {
public:
    // Wraps only a real printer's context; any other is used as it is. The caller's context is not
    // owned and must outlive this object.
    explicit CPageDC(wxDC& dc)
    {
        if (auto* printer = dynamic_cast<wxPrinterDC*>(&dc))
            m_pGraphics = std::make_unique<wxGCDC>(*printer);
        m_pDC = m_pGraphics ? m_pGraphics.get() : &dc;
    }
    wxDC& operator*() const { return *m_pDC; }

private:
    std::unique_ptr<wxGCDC> m_pGraphics;
    // Points either to the owned graphics context or to the caller's.
    wxDC* m_pDC;
};

}  // namespace

bool CListCtrlPrint::OnPrepareJob()
{
    if (!m_pList || m_pList->GetItemCount() <= 0 || m_pList->GetColumnCount() <= 0)
        return false;
    const CColorListCtrl& list = *m_pList;
    // Emptied first, so that preparing again does not append the columns a second time.
    m_columns.clear();
    for (int c = 0; c < list.GetColumnCount(); ++c)
        m_columns.push_back({list.GetColLabelValue(c), list.GetColSize(c), ColumnAlignment(list, c)});
    m_rows.assign(std::size_t(list.GetItemCount()), {});
    // Each row gets exactly one text per column; DrawRows relies on this when it indexes a row by
    // column without a check.
    for (int r = 0; r < list.GetItemCount(); ++r)
        for (int c = 0; c < list.GetColumnCount(); ++c)
            m_rows[std::size_t(r)].push_back(list.GetCellText(r, c));
    return true;
}

void CListCtrlPrint::ScaleToPrintUnits(wxDC& dc) const
{
    int ppiX = 0;
    int ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    // At 600 dots per inch one unit becomes 600 / 96 = 6.25 dots. The axes are scaled apart, as a
    // printer may differ across and down.
    dc.SetUserScale(double(ppiX) / PRINT_UNITS_PER_INCH, double(ppiY) / PRINT_UNITS_PER_INCH);
}

void CListCtrlPrint::OnPreparePrinting()
{
    const CPageDC page(*GetDC());
    wxDC& dc = *page;
    // Must come before any measuring, so that text extents come back in page units and not in
    // dots.
    ScaleToPrintUnits(dc);
    m_fontList = PrintFont(m_strListFont, m_nListSize);
    m_fontTitle = PrintFont(m_strTitleFont, m_nTitleSize);
    m_fontFooter = PrintFont(m_strFooterFont, m_nFooterSize);

    int ppiX = 0;
    int ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    // The whole sheet, in dots; the margins are taken off below.
    const wxRect paper = GetPaperRectPixels();
    PrintMetrics metrics;
    metrics.paperWidth = DotsToPrintUnits(paper.width, ppiX);
    metrics.paperHeight = DotsToPrintUnits(paper.height, ppiY);
    metrics.margin = MillimetresToPrintUnits(m_nMargin);
    dc.SetFont(m_fontList);
    metrics.textHeight = dc.GetTextExtent("X").y;
    const PrintRect area{metrics.margin, metrics.margin, metrics.paperWidth - metrics.margin,
                         metrics.paperHeight - metrics.margin};
    // Page 0 makes PageHeader measure without drawing. It needs m_fontTitle, made above.
    metrics.pageHeaderHeight = PageHeader(dc, area, 0);
    dc.SetFont(m_fontFooter);
    metrics.footerHeight = m_strFooter.empty() ? 0 : dc.GetMultiLineTextExtent(PrintText(m_strFooter)).y;
    for (const Column& column : m_columns)
        metrics.columnWidths.push_back(column.width);
    metrics.rowCount = int(m_rows.size());
    m_layout = LayOutPrint(metrics);
}

void CListCtrlPrint::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = 1;
    *maxPage = m_layout.pageCount;
    *pageFrom = 1;
    *pageTo = m_layout.pageCount;
}

bool CListCtrlPrint::HasPage(int page)
{
    // With three pages, 1 to 3 pass and 0 and 4 do not.
    return page >= 1 && page <= m_layout.pageCount;
}

bool CListCtrlPrint::OnPrintPage(int page)
{
    const CPageDC pageDC(*GetDC());
    wxDC& dc = *pageDC;
    // The context is wrapped anew for each page, so scale, colours, pen and brush are set each
    // time.
    ScaleToPrintUnits(dc);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);

    const PrintRect& area = m_layout.area;
    // The list starts below the title block, whose height PageHeader returns after drawing it; the
    // rows follow one row height further down, under the headings.
    const int listTop = area.top + PageHeader(dc, area, page);
    DrawListHeader(dc, area, listTop);
    DrawRows(dc, area, listTop + m_layout.rowHeight, page);
    DrawFooter(dc, area);
    return true;
}

wxString CListCtrlPrint::PageNumberText(int page) const
{
    if (m_strPageFormat.empty())
        return {};
    // The format takes the page first and the page count second: "%d / %d" on page 2 of 5 gives "2
    // / 5".
    return wxString::Format(wxString::FromUTF8(m_strPageFormat), page, m_layout.pageCount);
}

int CListCtrlPrint::PageHeader(wxDC& dc, const PrintRect& area, int page) const
{
    dc.SetFont(m_fontTitle);
    // Measured with page 0 before the page count is known: one line of the title font either way.
    const wxString number = PageNumberText(page);
    const wxSize numberSize = number.empty() ? wxSize() : dc.GetMultiLineTextExtent(number);
    const wxSize titleSize = m_strTitle.empty() ? wxSize() : dc.GetMultiLineTextExtent(PrintText(m_strTitle));
    if (page > 0) {
        // Moved left by its own width, so that the number ends at the right margin.
        if (!number.empty())
            dc.DrawText(number, area.right - numberSize.x, area.top);
        if (!m_strTitle.empty())
            dc.DrawText(PrintText(m_strTitle), area.left, area.top);
    }
    // The taller of the two, so the list clears both; 0 when there is neither title nor number.
    return std::max(numberSize.y, titleSize.y);
}

void CListCtrlPrint::DrawListHeader(wxDC& dc, const PrintRect& area, int top) const
{
    dc.SetFont(m_fontList);
    const int height = m_layout.rowHeight;
    // The outer frame runs to the right margin even where the columns end before it.
    dc.DrawLine(area.left, top, area.right, top);
    dc.DrawLine(area.right, top, area.right, top + height);
    dc.DrawLine(area.right, top + height, area.left, top + height);
    dc.DrawLine(area.left, top + height, area.left, top);
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const int left = area.left + m_layout.columnEdges[c];
        // The edges hold one entry more than there are columns, so c + 1 is valid for the last
        // column too.
        const int right = area.left + m_layout.columnEdges[c + 1];
        const wxRect cell(left, top, right - left, height);
        // The box is filled with the white brush, so it must be drawn before its text.
        dc.DrawRectangle(cell);
        DrawCellText(dc, m_columns[c].heading, cell, m_columns[c].alignment);
    }
}

void CListCtrlPrint::DrawRows(wxDC& dc, const PrintRect& area, int top, int page) const
{
    dc.SetFont(m_fontList);
    const int height = m_layout.rowHeight;
    // The end is exclusive: first 20 and end 40 draw rows 20 to 39.
    const PageRows rows = RowsOfPage(m_layout, page);
    int y = top;
    for (int r = rows.first; r < rows.end; ++r) {
        int right = area.left;
        for (std::size_t c = 0; c < m_columns.size(); ++c) {
            const int left = area.left + m_layout.columnEdges[c];
            right = area.left + m_layout.columnEdges[c + 1];
            // A row number past the copied rows is still ruled, but gets no text.
            if (r < int(m_rows.size()))
                DrawCellText(dc, m_rows[std::size_t(r)][c], wxRect(left, y, right - left, height),
                             m_columns[c].alignment);
            // Each cell rules its left and top edges; the row's right edge closes it.
            dc.DrawLine(left, y + height, left, y);
            dc.DrawLine(left, y, right, y);
        }
        dc.DrawLine(right, y, right, y + height);
        // One unit more than the height: with height 14 and top 100 the rows start at 100, 115 and
        // 130.
        y += height + 1;
    }
    // Closes the table under the last row, across the full width between the margins.
    dc.DrawLine(area.left, y, area.right, y);
}

void CListCtrlPrint::DrawFooter(wxDC& dc, const PrintRect& area) const
{
    if (m_strFooter.empty())
        return;
    dc.SetFont(m_fontFooter);
    // The footer starts at the top of the area the layout reserved for it and runs down from
    // there.
    dc.DrawText(PrintText(m_strFooter), area.left, area.bottom - m_layout.footerAreaHeight);
}
