// The report's workbook as a separate reader sees it, and exports that fail.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/ReportTexts.h"
#include "dialogs/ReportWorkbook.h"
#include "support/ModelTestSupport.h"
#include "support/TempFolder.h"
#include "support/WorkbookReader.h"

namespace {

namespace fs = std::filesystem;

// Each test builds a report table from the fixture's model, exports it into a temporary folder and
// judges the outcome from disk: by reading the workbook back, comparing raw bytes, or listing what
// else lies in the folder. The folder is a fixture member, and gtest makes a new fixture for each
// test. FileBytes reads in binary so that no byte is translated, and gives an empty string for a
// file that cannot be opened.
std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReportWorkbook : public KtvModelTest {
protected:
    // Every file of the folder but the workbook: what an export left lying about.
    std::vector<std::string> StrayFiles(const fs::path& workbook) const
    {
        std::vector<std::string> stray;
        // Whole paths are compared, so the workbook has to be named through the same folder
        // object. Subfolders count as stray too, and since the iteration order is unspecified the
        // callers ask only whether the list is empty.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            if (entry.path() != workbook)
                stray.push_back(entry.path().filename().string());
        return stray;
    }

    CTempFolder folder{"report-workbook"};
};

TEST_F(ReportWorkbook, HoldsOneSheetWithTheHeadingsAndEveryRowAsText)
{
    // Must be set before the table is built, because the heading checked at the end is the Chinese
    // one.
    g_bChinese = 1;
    model->GetOutput(0)->SetGain(50);
    const ReportTable table = BuildReportTable(*model, g_SeatTable, DELAY_UNIT_MS);
    const fs::path path = folder / "CHS.xlsx";

    ASSERT_TRUE(WriteReportWorkbook(path.string(), "CHS", table));

    const ReadWorkbook book = ReadWorkbookFile(path.string());
    ASSERT_TRUE(book.ok) << "the reader could not open the workbook";
    EXPECT_EQ(book.sheetNames, std::vector<std::string>{"CHS"});
    ASSERT_EQ(book.rows.size(), table.rows.size() + 1) << "the headings and every report row";
    for (std::size_t r = 0; r < book.rows.size(); ++r) {
        // Sheet row 0 holds the headings, so sheet row r is table row r - 1; the gain row 166
        // below is table.rows[165].
        const std::vector<std::string>& expected = r == 0 ? table.headings : table.rows[r - 1];
        ASSERT_EQ(book.rows[r].size(), expected.size()) << "row " << r;
        for (std::size_t c = 0; c < expected.size(); ++c) {
            const WorkbookCell& cell = book.rows[r][c];
            EXPECT_EQ(cell.value, expected[c]) << "row " << r << ", column " << c;
            EXPECT_EQ(cell.format, "@") << "row " << r << ", column " << c << " is not formatted as text";
            // An empty text is held to its value and format but not to the string type.
            if (!expected[c].empty()) {
                EXPECT_EQ(cell.type, "s") << "row " << r << ", column " << c << " is not a text";
            }
        }
    }
    EXPECT_EQ(book.rows[0][1].value, "前左");
    EXPECT_EQ(book.rows[166][1].value, "-10.0dB") << "the gain row";
    EXPECT_TRUE(StrayFiles(path).empty());
}

TEST_F(ReportWorkbook, ReplacesAnExistingWorkbook)
{
    const fs::path path = folder / "CHS.xlsx";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the export. It is no valid workbook, so a successful read proves the replacement.
    std::ofstream(path) << "an old sheet";

    ASSERT_TRUE(WriteReportWorkbook(path.string(), "CHS", BuildReportTable(*model, g_SeatTable, DELAY_UNIT_MS)));

    const ReadWorkbook book = ReadWorkbookFile(path.string());
    ASSERT_TRUE(book.ok);
    EXPECT_EQ(book.rows.at(1).at(0).value, "EQ1 Type");
    EXPECT_TRUE(StrayFiles(path).empty());
}

TEST_F(ReportWorkbook, ThatFailsPartWayLeavesTheOldWorkbookWhole)
{
    const fs::path path = folder / "CHS.xlsx";
    ASSERT_TRUE(WriteReportWorkbook(path.string(), "CHS", BuildReportTable(*model, g_SeatTable, DELAY_UNIT_MS)));
    const std::string before = FileBytes(path);

    // A cell longer than a worksheet cell may hold stops the write in the middle of the rows.
    ReportTable table = BuildReportTable(*model, g_SeatTable, DELAY_UNIT_MS);
    // An xlsx cell holds at most 32767 characters. With 100 report rows ahead of this one, the
    // failure comes after good rows have been given to the writer.
    table.rows[100][1] = std::string(40000, 'x');

    EXPECT_FALSE(WriteReportWorkbook(path.string(), "CHS", table));
    EXPECT_EQ(FileBytes(path), before) << "the old workbook was changed";
    EXPECT_TRUE(StrayFiles(path).empty()) << "the unfinished workbook was left in the folder";
}

TEST_F(ReportWorkbook, IntoAFolderThatIsNotThereFails)
{
    // The subfolder is not created here, so the export must report the failure itself and not make
    // the folder.
    const fs::path path = folder / "missing" / "CHS.xlsx";

    EXPECT_FALSE(WriteReportWorkbook(path.string(), "CHS", BuildReportTable(*model, g_SeatTable, DELAY_UNIT_MS)));
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
