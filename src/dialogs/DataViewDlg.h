#pragma once
// The parameter report: a modal dialog that shows the settings of the first six outputs
// as a read-only table (ReportTexts) in a colour list, built once when it opens in the
// language and delay unit of that moment, with buttons that print the table and export
// it to a spreadsheet workbook. It changes nothing and sends nothing. Enter on the list
// ends it with OK, Esc and the close box with Cancel. User-interface thread only.

#include <optional>
#include <string>

#include <wx/dialog.h>

class CColorListCtrl;
class CKTV_Data;
class wxButton;
class wxKeyEvent;

class CDataViewDlg : public wxDialog {
public:
    CDataViewDlg(wxWindow* parent, CKTV_Data& data);

    // Writes a report-style list into a new workbook of one sheet named tableName; every
    // outcome is reported to the user here. An empty list does nothing.
    void ExportListToExcel(const CColorListCtrl& list, const std::string& tableName);

    void OnPrintButton();
    void OnExportButton();

    CColorListCtrl& Report() { return *m_listReport; }
    wxButton& PrintButton() { return *m_btnPrint; }
    wxButton& ExportButton() { return *m_btnExport; }

private:
    void CreateControls();
    void FillReport();
    // The workbook's path as the user chose it; none when cancelled.
    std::optional<std::string> ChooseExportFile();
    void OnListKey(wxKeyEvent& event);
    void OnCharHook(wxKeyEvent& event);

    CKTV_Data& m_KtvData;
    wxButton* m_btnPrint = nullptr;
    wxButton* m_btnExport = nullptr;
    CColorListCtrl* m_listReport = nullptr;
};
