#pragma once
// Prints the content of a colour list as a paged, ruled table: a title at the top left and
// the page number at the top right of each page, the column headings as a row of boxes,
// the list's rows as ruled rows in the columns' alignment, and a footer at the bottom.
// The page is laid out in units of 1/96 inch of the real paper (PrintLayout) and drawn at
// the printer's own resolution. The list is read when the job is prepared; one object
// serves one job. User-interface thread only.

#include <string>
#include <vector>

#include <wx/font.h>

#include "dialogs/PrintLayout.h"
#include "dialogs/PrinterJob.h"

class CColorListCtrl;
class wxDC;

class CListCtrlPrint : public CPrinterJob {
public:
    CListCtrlPrint() = default;

    CColorListCtrl* m_pList = nullptr;
    std::string m_strTitle;  // line breaks as "\r\n" or "\n"
    std::string m_strFooter;
    std::string m_strPageFormat;  // two %d: the page and the number of pages

    std::string m_strTitleFont = "Arial";
    std::string m_strFooterFont = "Times New Roman";
    std::string m_strListFont = "Arial";
    int m_nTitleSize = 12;  // points
    int m_nFooterSize = 6;
    int m_nListSize = 8;
    int m_nMargin = 10;  // millimetres on every side

    // The layout of the job once the printer is known.
    const PrintLayout& Layout() const { return m_layout; }

    void OnPreparePrinting() override;
    bool OnPrintPage(int page) override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

protected:
    // No list, a list without rows or without columns: nothing to print.
    bool OnPrepareJob() override;

private:
    struct Column {
        wxString heading;
        int width = 0;
        int alignment = 0;  // wxALIGN_LEFT, wxALIGN_CENTRE_HORIZONTAL or wxALIGN_RIGHT
    };

    // The DC draws in units of 1/96 inch of the paper.
    void ScaleToPrintUnits(wxDC& dc) const;
    wxString PageNumberText(int page) const;
    // The height of the title and page-number block; draws it unless page is 0.
    int PageHeader(wxDC& dc, const PrintRect& area, int page) const;
    void DrawListHeader(wxDC& dc, const PrintRect& area, int top) const;
    void DrawRows(wxDC& dc, const PrintRect& area, int top, int page) const;
    void DrawFooter(wxDC& dc, const PrintRect& area) const;

    std::vector<Column> m_columns;
    std::vector<std::vector<wxString>> m_rows;
    wxFont m_fontList;
    wxFont m_fontTitle;
    wxFont m_fontFooter;
    PrintLayout m_layout;
};
