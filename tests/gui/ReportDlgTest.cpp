// The parameter report opened from the main view as the view opens it, modal: its texts,
// colours and keys in both languages, the export to a workbook read back by a reader of
// its own, and printing to a PDF file whose pages are counted and whose first page is
// rendered for review. Pictures of the dialog in both languages are written too.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>

#include "app/MainFrm.h"
#include "controls/ColorListCtrl.h"
#include "controls/FileChooser.h"
#include "dialogs/DataViewDlg.h"
#include "dialogs/ListCtrlPrint.h"
#include "dialogs/PrintLayout.h"
#include "dialogs/ReportTexts.h"
#include "gui/MainViewRig.h"
#include "gui/PdfPrintRunner.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/SharedDefine.h"
#include "res/ColorRef.h"
#include "res/DataViewDlgMap.h"
#include "res/FormIds.h"
#include "support/CommandOutput.h"
#include "support/MessagesRecorder.h"
#include "support/TempFolder.h"
#include "support/WorkbookReader.h"

namespace {

namespace fs = std::filesystem;

// Answers the save question with the path it is given, or as cancelled without one.
class CSaveAnswer : public FileChooser {
public:
    // Installs itself as the chooser the program asks, so it must live as long as the report run
    // that may ask for a file. The destructor sets none, not whichever chooser was there before,
    // so two of these must not overlap.
    CSaveAnswer() { SetFileChooser(this); }
    ~CSaveAnswer() override { SetFileChooser(nullptr); }

    std::vector<wxString> Open(const FileRequest&) override { return {}; }
    std::optional<wxString> Save(const FileRequest& request) override
    {
        // Recorded before the answer is chosen, so a question that is then cancelled still counts
        // as asked.
        requests.push_back(request);
        if (path.empty())
            return std::nullopt;
        return path;
    }
    std::optional<wxString> Folder(wxWindow*, const wxString&, const wxString&) override { return std::nullopt; }

    wxString path;
    std::vector<FileRequest> requests;
};

// Handles the event on the spot instead of queueing it, so the button's handler has finished when
// this returns and the caller can check its effects or end the dialog on the next line.
void Click(wxButton& button)
{
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    button.GetEventHandler()->ProcessEvent(click);
}

// Finds the report by type among the toolkit's top-level windows, as the view creates it and hands
// out no pointer; nullptr if none is open.
CDataViewDlg* OpenReport()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* open = dynamic_cast<CDataViewDlg*>(window))
            return open;
    return nullptr;
}

// Takes the number after "Pages:" in pdfinfo's output; 6 is the length of that label and atoi
// skips the blanks, so "Pages:   3" gives 3. Without the label the result is -1, which equals no
// real page count. The path stands in single quotes for the shell and must contain none itself.
int PdfPages(const fs::path& pdf)
{
    const std::string info = RunCommand("pdfinfo '" + pdf.string() + "'").text;
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

class ReportDialog : public MainViewRig {
protected:
    // Presses the view's report button; while the report runs modal and shows, inside()
    // looks at it and ends it (or the test does here). Gives the dialog's result.
    int RunReport(const std::function<void(CDataViewDlg&)>& inside)
    {
        // Stays wxID_NONE if no report ends while the hook below is registered.
        int result = wxID_NONE;
        bool opened = false;
        // Queued before the press because the press does not return while the report is modal; the
        // dialog's own event loop runs this.
        wxTheApp->CallAfter([&] {
            CDataViewDlg* dialog = OpenReport();
            if (!dialog)
                return;
            opened = true;
            // Keys and screen pictures need a dialog that is really on screen and in front, so
            // events are pumped until it shows, and again after it is raised.
            PumpUntil([&] { return dialog->IsShownOnScreen(); }, 5000);
            dialog->Raise();
            PumpEvents(300);
            inside(*dialog);
            // Simulated keys are handled only once events are pumped, so the dialog may still be
            // modal when inside() returns.
            PumpUntil([&] { return !dialog->IsModal(); }, 3000);
            // wxID_ABORT differs from the wxID_OK and wxID_CANCEL the tests expect, so a dialog
            // ended here shows up as a wrong result.
            if (dialog->IsModal())
                dialog->EndModal(wxID_ABORT);  // the test fails rather than hangs
        });
        // The dialog's result as the view's modal loop ends.
        struct CResultHook : wxModalDialogHook {
            int* result;
            explicit CResultHook(int* r) : result(r) { Register(); }
            ~CResultHook() override { Unregister(); }
            // wxID_NONE lets the dialog run as usual; any other value would be taken as its answer
            // and the dialog would not be shown.
            int Enter(wxDialog*) override { return wxID_NONE; }
            void Exit(wxDialog* dialog) override
            {
                // The hook is told of every modal dialog that ends, so others are passed over and
                // cannot overwrite the report's result.
                if (dynamic_cast<CDataViewDlg*>(dialog))
                    *result = dialog->GetReturnCode();
            }
        } hook(&result);
        wxCommandEvent press(wxEVT_BUTTON, ID_REPORT);
        view->GetEventHandler()->ProcessEvent(press);
        EXPECT_TRUE(opened) << "the report button opened no report";
        return result;
    }

    void Screenshot(CDataViewDlg& dialog, const std::string& name)
    {
        // Repaints and lets the paint events run first, as the picture is taken from the screen
        // and not from the dialog's data.
        dialog.Refresh();
        PumpEvents(400);
        const wxBitmap shot = GrabScreen(wxRect(dialog.GetScreenPosition(), dialog.GetClientSize()));
        EXPECT_TRUE(shot.IsOk() && shot.SaveFile(SCREENSHOT_DIR "/" + name + ".png", wxBITMAP_TYPE_PNG));
    }

    CTempFolder folder{"report-dialog"};
};

// Writes the delay as a signed 16-bit count of samples into the seat table, where the report reads
// it. It must be called before the report opens.
void SetSeatDelay(int position, int channel, int samples)
{
    SetS16(&g_SeatTable[std::size_t(SeatDelayOffset(position, channel))], std::int16_t(samples));
}

TEST_F(ReportDialog, ShowsTheReportInEnglishAndEndsWithEscape)
{
    g_bChinese = 0;
    // 480 samples must appear as "10.000MS" in row 164, that is 48 samples to the millisecond. The
    // delay is stored for position 2, which the next line makes the current one.
    SetSeatDelay(2, 0, 480);
    g_SeatTable[SEAT_CURRENT_POSITION] = 2;
    const int result = RunReport([&](CDataViewDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle().utf8_string(), "Report");
        EXPECT_EQ(dialog.PrintButton().GetLabel().utf8_string(), "Print");
        EXPECT_EQ(dialog.ExportButton().GetLabel().utf8_string(), "Export Excel");
        EXPECT_EQ(dialog.GetClientSize(), wxSize(566, 432));
        CColorListCtrl& list = dialog.Report();
        ASSERT_EQ(list.GetColumnCount(), REPORT_COLUMN_COUNT);
        ASSERT_EQ(list.GetItemCount(), REPORT_ROW_COUNT);
        EXPECT_EQ(list.GetColLabelValue(1), "Front.Left");
        EXPECT_EQ(list.GetColSize(3), DATA_VIEW_COLUMN_WIDTH);
        EXPECT_EQ(list.GetCellText(0, 0), "EQ1 Type");
        EXPECT_EQ(list.GetCellText(164, 1), "10.000MS") << "the delay at the current listening position";
        const CellLook look = list.CellLookOf(100, 4);
        EXPECT_EQ(look.text, MakeColorRef(0, 0, 255));
        EXPECT_EQ(look.back, MakeColorRef(247, 247, 255));
        Screenshot(dialog, "report-dialog");
        // With the focus in the grid's inner window, the key goes to the list first, so the test
        // also covers its way from there to the dialog.
        list.GetGridWindow()->SetFocus();
        PumpEvents(100);
        wxUIActionSimulator keys;
        keys.Char(WXK_ESCAPE);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(Frame()->IsEnabled()) << "the main window is unlocked when the report ends";
}

TEST_F(ReportDialog, ShowsTheReportInChineseAndEndsWithEnterOnTheList)
{
    g_bChinese = 1;
    const int result = RunReport([&](CDataViewDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle().utf8_string(), "参数值显示");
        EXPECT_EQ(dialog.PrintButton().GetLabel().utf8_string(), "打印");
        EXPECT_EQ(dialog.ExportButton().GetLabel().utf8_string(), "导出Excel");
        CColorListCtrl& list = dialog.Report();
        EXPECT_EQ(list.GetColLabelValue(6).utf8_string(), "超低");
        EXPECT_EQ(list.GetCellText(163, 0).utf8_string(), "相  位");
        EXPECT_EQ(list.GetCellText(0, 1).utf8_string(), "参量均衡");
        Screenshot(dialog, "report-dialog-chinese");
        list.GetGridWindow()->SetFocus();
        PumpEvents(100);
        wxUIActionSimulator keys;
        // A grid left to itself takes Enter to move its cursor down; here the key has to end the
        // dialog, with wxID_OK where Escape gives wxID_CANCEL.
        keys.Char(WXK_RETURN);
    });
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(ReportDialog, ExportsTheReportToTheWorkbookTheUserChose)
{
    CMessagesRecorder messages;
    CSaveAnswer chooser;
    chooser.path = wxString::FromUTF8((folder / "CHS.xlsx").string());
    RunReport([&](CDataViewDlg& dialog) {
        // The whole export, question included, runs inside this click, so the dialog can be ended
        // right after it.
        Click(dialog.ExportButton());
        dialog.EndModal(wxID_CANCEL);
    });

    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, "Load");
    EXPECT_TRUE(chooser.requests[0].askOverwrite);
    EXPECT_TRUE(messages.texts.empty());
    const ReadWorkbook book = ReadWorkbookFile((folder / "CHS.xlsx").string());
    ASSERT_TRUE(book.ok);
    EXPECT_EQ(book.sheetNames, std::vector<std::string>{"CHS"});
    // One row more than the list, for the column headings: list row n is workbook row n + 1, so
    // the delay in list row 164 is read from row 165 below.
    ASSERT_EQ(book.rows.size(), std::size_t(REPORT_ROW_COUNT + 1));
    EXPECT_EQ(book.rows[0][0].value, "Args");
    EXPECT_EQ(book.rows[165][0].value, "Delay");
    EXPECT_EQ(book.rows[165][1].value, "0.000MS");
}

TEST_F(ReportDialog, ExportThatCannotBeWrittenSaysSoAndCancelledDoesNothing)
{
    CMessagesRecorder messages;
    CSaveAnswer chooser;
    RunReport([&](CDataViewDlg& dialog) {
        Click(dialog.ExportButton());  // cancelled
        // The folder "missing" is never created, so the chosen file cannot be opened for writing.
        chooser.path = wxString::FromUTF8((folder / "missing" / "CHS.xlsx").string());
        Click(dialog.ExportButton());
        // An empty list asks for no file.
        CColorListCtrl empty(&dialog, wxID_ANY);
        dialog.ExportListToExcel(empty, "CHS");
        dialog.EndModal(wxID_CANCEL);
    });

    EXPECT_EQ(chooser.requests.size(), 2u);
    // One message for two questions: the failed write reports itself, the cancelled question stays
    // silent.
    EXPECT_EQ(messages.texts, std::vector<std::string>{"覆盖文件时出错!"});
    // The failed export leaves nothing behind, neither a partial file nor the folder it lacked.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(ReportDialog, PrintsToAPdfOfTheLaidOutPagesLeavingTheMainWindowLocked)
{
    CMessagesRecorder messages;
    const fs::path pdf = folder / "report.pdf";
    CPdfPrintRunner printer(pdf.string());
    PrintLayout layout;
    // Copies the layout out of the job while the job is at hand, for the checks after the report
    // has closed. Both runs store theirs here and the second remains.
    printer.onPrepared = [&](wxPrintout& printout) {
        if (auto* job = dynamic_cast<CListCtrlPrint*>(&printout))
            layout = job->Layout();
    };
    // Where a modal dialog locks the other windows by disabling them, the main window is
    // disabled while the report runs; printing must leave it so, and leave an enabled one
    // enabled.
    bool lockedAfter = false;
    bool unlockedAfter = false;
    RunReport([&](CDataViewDlg& dialog) {
        // Disabled by hand, so that the locked case is tested also where the platform's modal
        // dialogs do not disable other windows. The state is read straight after each print,
        // before anything else can change it.
        Frame()->Disable();
        Click(dialog.PrintButton());
        lockedAfter = !Frame()->IsEnabled();
        Frame()->Enable();
        Click(dialog.PrintButton());
        unlockedAfter = Frame()->IsEnabled();
        dialog.EndModal(wxID_CANCEL);
    });

    EXPECT_TRUE(lockedAfter) << "printing enabled the locked main window";
    EXPECT_TRUE(unlockedAfter) << "printing disabled the main window";
    EXPECT_TRUE(printer.parentEnabledDuring) << "the report itself stays usable";
    EXPECT_TRUE(messages.texts.empty());
    ASSERT_EQ(printer.runs, 2);
    // A4 in 1/96 inch less 10 mm margins, in 8-point rows: some 60 rows a page.
    EXPECT_EQ(layout.area, (PrintRect{38, 38, 756, 1085}));
    EXPECT_GE(layout.rowsPerPage, 40);
    EXPECT_LE(layout.rowsPerPage, 70);
    // Division rounded up, so that a partly filled last page counts: at 60 rows a page, 121 rows
    // give (121 + 59) / 60 = 3 pages.
    EXPECT_EQ(layout.pageCount, (REPORT_ROW_COUNT + layout.rowsPerPage - 1) / layout.rowsPerPage);
    EXPECT_EQ(printer.pageCount, layout.pageCount);
    EXPECT_EQ(PdfPages(pdf), layout.pageCount) << "the PDF holds the laid-out pages";

    // The final "-" sends the text to standard output, where RunCommand picks it up; -layout keeps
    // the words of a line together as they stand on the page.
    const std::string text = RunCommand("pdftotext -layout '" + pdf.string() + "' -").text;
    const std::string pages = std::to_string(layout.pageCount);
    EXPECT_NE(text.find("Page 1 of " + pages), std::string::npos);
    EXPECT_NE(text.find("Page " + pages + " of " + pages), std::string::npos);
    EXPECT_NE(text.find("This is the report of the file"), std::string::npos);
    EXPECT_NE(text.find("Just a huar for the footers"), std::string::npos);
    EXPECT_NE(text.find("Front.Left"), std::string::npos);
    EXPECT_NE(text.find("EQ1 Type"), std::string::npos);
    EXPECT_NE(text.find("Release"), std::string::npos) << "the last filled row";

    // The first page as an installer would hold it, for review.
    RunCommand("pdftoppm -png -r 96 -f 1 -l 1 -singlefile '" + pdf.string() +
               "' '" SCREENSHOT_DIR "/report-print-page1'");
    EXPECT_TRUE(fs::exists(SCREENSHOT_DIR "/report-print-page1.png"));
}

TEST_F(ReportDialog, PrintTheUserCancelsSaysNothingAndOneThePrinterRefusesSaysSo)
{
    CMessagesRecorder messages;
    CPdfPrintRunner printer((folder / "report.pdf").string());
    RunReport([&](CDataViewDlg& dialog) {
        printer.answer = PrintResult::Cancelled;
        Click(dialog.PrintButton());
        // Checked between the two clicks, so the single message found at the end can only come
        // from the refused run.
        EXPECT_TRUE(messages.texts.empty());
        printer.answer = PrintResult::Failed;
        Click(dialog.PrintButton());
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(printer.runs, 2);
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Could not start print job."});
}

TEST_F(ReportDialog, PrintOfAnEmptyListAsksForNoPrinter)
{
    CPdfPrintRunner printer((folder / "report.pdf").string());
    RunReport([&](CDataViewDlg& dialog) {
        // A child of the dialog that lives on the stack: it goes at the end of this block, while
        // its parent still exists, and so takes itself off the parent's list of children.
        CColorListCtrl empty(&dialog, wxID_ANY);
        // The job is driven directly, as the dialog's own button would print the filled report.
        // The list must be set before OnFilePrint, which looks at it to decide whether to ask for
        // a printer.
        CListCtrlPrint job;
        job.m_pList = &empty;
        job.OnFilePrint(&dialog);
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(printer.runs, 0);
}

}  // namespace
