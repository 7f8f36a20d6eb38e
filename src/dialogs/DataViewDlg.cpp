/*
 * Shows a report in a grid and sends it to the printer or to a workbook. The constructor makes the
 * controls and then fills the list once from the data, the seat table and the delay unit, so later
 * changes to these need a new dialog to show. Printing and export both start from the list, not
 * from the data: the print job is given the list itself, and TableOfList reads the cells back for
 * the workbook. Enter in the list ends the modal loop, and Escape closes the dialog.
 */
#include "dialogs/DataViewDlg.h"

#include <wx/button.h>

#include "controls/ColorListCtrl.h"
#include "controls/FileChooser.h"
#include "controls/Messages.h"
#include "dialogs/ListCtrlPrint.h"
#include "dialogs/ReportTexts.h"
#include "dialogs/ReportWorkbook.h"
#include "model/CommMutex.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/ColorRef.h"
#include "res/DataViewDlgMap.h"
#include "res/SharedObjects.h"

namespace {

constexpr const char* EXPORT_FAILED = "覆盖文件时出错!";  // the same in both languages
constexpr const char* PRINT_TITLE = "This is the report of the file\r\nMultiline!\r\n";
constexpr const char* PRINT_FOOTER = "Just a huar for the footers\r\neventually multiline too ..";
constexpr const char* PRINT_PAGE_FORMAT = "Page %d of %d";

wxString Lang(const char* chinese, const char* english)
{
    return wxString::FromUTF8(LangText(chinese, english));
}

wxRect RectOf(int id)
{
    return PixelRectOf(DataViewDlgRectOf(id));
}

// The listening positions' table as it stands; the reply parser writes it under the lock.
SeatTable CurrentSeatTable()
{
    // The copy to return is made before the lock is released, so the report is built afterwards
    // without holding it.
    CommLock lock(g_csComm);
    return g_SeatTable;
}

// The texts of a report-style list, headings first.
ReportTable TableOfList(const CColorListCtrl& list)
{
    ReportTable table;
    for (int c = 0; c < list.GetColumnCount(); ++c)
        table.headings.push_back(list.GetColLabelValue(c).utf8_string());
    for (int r = 0; r < list.GetItemCount(); ++r) {
        // The reference is good only until the next row is added, so each row is filled before the
        // loop goes on.
        std::vector<std::string>& row = table.rows.emplace_back();
        for (int c = 0; c < list.GetColumnCount(); ++c)
            row.push_back(list.GetCellText(r, c).utf8_string());
    }
    return table;
}

}  // namespace

CDataViewDlg::CDataViewDlg(wxWindow* parent, CKTV_Data& data)
    : wxDialog(parent, IDD_DATA_VIEW_DLG, Lang("参数值显示", "Report"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_KtvData(data)
{
    // Needed before CreateControls, which takes the headings' font from the dialog.
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    SetClientSize(SizeOf(DATA_VIEW_DLG_SIZE));
    CreateControls();
    FillReport();
    CentreOnParent();
}

void CDataViewDlg::CreateControls()
{
    const wxRect print = RectOf(IDC_DATA_VIEW_PRINT);
    m_btnPrint = new wxButton(this, IDC_DATA_VIEW_PRINT, Lang("打印", "Print"), print.GetTopLeft(), print.GetSize());
    const wxRect exportRect = RectOf(IDC_DATA_VIEW_EXPORT);
    m_btnExport = new wxButton(this, IDC_DATA_VIEW_EXPORT, Lang("导出Excel", "Export Excel"), exportRect.GetTopLeft(),
                               exportRect.GetSize());
    const wxRect list = RectOf(IDC_DATA_VIEW_LIST);
    m_listReport = new CColorListCtrl(this, IDC_DATA_VIEW_LIST, list.GetTopLeft(), list.GetSize());
    m_listReport->EnableGridLines(true);
    m_listReport->SetDefaultColours(DATA_VIEW_LIST_TEXT, DATA_VIEW_LIST_BACK);
    // Headings centred over their centred columns, in the list's own weight.
    m_listReport->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    m_listReport->SetLabelFont(GetFont());

    m_btnPrint->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrintButton(); });
    m_btnExport->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnExportButton(); });
    // The grid would move its cursor down on Enter; here Enter ends the dialog.
    m_listReport->Bind(wxEVT_KEY_DOWN, &CDataViewDlg::OnListKey, this);
    // The cells are a window of their own inside the grid, and key events do not travel up to a
    // parent as command events do, so both get the handler.
    m_listReport->GetGridWindow()->Bind(wxEVT_KEY_DOWN, &CDataViewDlg::OnListKey, this);
    // The dialog has no Cancel button for the toolkit to press on Escape: Escape closes
    // it as the close box does.
    Bind(wxEVT_CHAR_HOOK, &CDataViewDlg::OnCharHook, this);
}

void CDataViewDlg::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        Close();
    else
        event.Skip();
}

void CDataViewDlg::FillReport()
{
    const ReportTable table = BuildReportTable(m_KtvData, CurrentSeatTable(), g_nDelayUnit);
    // Repainting is held back until EndBatch, which must follow every BeginBatch; the columns come
    // first, since the rows write into them.
    m_listReport->BeginBatch();
    for (int c = 0; c < REPORT_COLUMN_COUNT; ++c)
        m_listReport->InsertColumn(c, wxString::FromUTF8(table.headings[std::size_t(c)]), wxALIGN_CENTRE,
                                   DATA_VIEW_COLUMN_WIDTH);
    for (int r = 0; r < REPORT_ROW_COUNT; ++r) {
        const std::vector<std::string>& row = table.rows[std::size_t(r)];
        // InsertItem makes the row and its first cell, so the loop below starts at column 1.
        m_listReport->InsertItem(r, wxString::FromUTF8(row[0]));
        for (int c = 1; c < REPORT_COLUMN_COUNT; ++c)
            m_listReport->SetItemText(r, c, wxString::FromUTF8(row[std::size_t(c)]));
    }
    m_listReport->EndBatch();
}

void CDataViewDlg::OnListKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // EndModal requires that the dialog was run with ShowModal.
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
        EndModal(wxID_OK);
    else
        event.Skip();
}

void CDataViewDlg::OnPrintButton()
{
    // The job borrows the list by pointer and is itself gone when this method returns, so its work
    // must be finished by then.
    CListCtrlPrint job;
    job.m_strTitle = PRINT_TITLE;
    job.m_strFooter = PRINT_FOOTER;
    job.m_strPageFormat = PRINT_PAGE_FORMAT;
    job.m_pList = m_listReport;
    job.OnFilePrint(this);
}

void CDataViewDlg::OnExportButton()
{
    if (g_nWorkMode == 1 || g_nWorkMode == 2)
        ExportListToExcel(*m_listReport, "CHS");
}

std::optional<std::string> CDataViewDlg::ChooseExportFile()
{
    FileRequest request;
    request.parent = this;
    request.title = Lang("导出", "Load");
    request.fileName = "CHS.xlsx";
    request.wildcard = "Excel(*.xlsx)|*.xlsx";
    request.defaultExtension = "xlsx";
    // The question about an existing file is left to the chooser; ExportListToExcel asks none
    // itself.
    request.askOverwrite = true;
    const std::optional<wxString> path = TheFileChooser().Save(request);
    if (!path)
        return std::nullopt;
    return path->utf8_string();
}

void CDataViewDlg::ExportListToExcel(const CColorListCtrl& list, const std::string& tableName)
{
    // An empty list ends here, before the user is asked for a file; a chooser left without a path
    // ends just as quietly, and only a failed write gives a message.
    if (list.GetItemCount() == 0)
        return;
    const std::optional<std::string> path = ChooseExportFile();
    if (!path)
        return;
    if (!WriteReportWorkbook(*path, tableName, TableOfList(list)))
        TheMessages().Notify(EXPORT_FAILED);
}
