#include "dialogs/ReportWorkbook.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <xlsxwriter.h>

#include "dialogs/ReportTexts.h"

namespace {

// A file beside the target that goes again unless the export keeps it.
class CTemporaryFile {
public:
    explicit CTemporaryFile(std::string path) : m_path(std::move(path)) {}
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;
    ~CTemporaryFile()
    {
        if (!m_bKept)
            std::remove(m_path.c_str());
    }
    const std::string& Path() const { return m_path; }
    void Keep() { m_bKept = true; }

private:
    std::string m_path;
    bool m_bKept = false;
};

// The workbook until it is closed; one abandoned part-way is freed without being written.
class CWorkbook {
public:
    explicit CWorkbook(const std::string& path) : m_pWorkbook(workbook_new(path.c_str())) {}
    CWorkbook(const CWorkbook&) = delete;
    CWorkbook& operator=(const CWorkbook&) = delete;
    ~CWorkbook()
    {
        if (m_pWorkbook)
            lxw_workbook_free(m_pWorkbook);
    }
    lxw_workbook* Get() const { return m_pWorkbook; }
    bool Close()
    {
        lxw_workbook* workbook = std::exchange(m_pWorkbook, nullptr);
        return workbook_close(workbook) == LXW_NO_ERROR;
    }

private:
    lxw_workbook* m_pWorkbook;
};

// A new, empty file in the target's folder, so that the rename that puts it in place
// never crosses a file system. Hidden, and unique however many exports run.
std::optional<std::string> ReserveFileBeside(const std::string& target)
{
    const std::filesystem::path path(target);
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::string name = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0)
        return std::nullopt;
    close(fd);
    return std::string(buffer.data());
}

// The file takes the mode a new file of the user gets: mkstemp makes it private.
bool GiveNewFileMode(const std::string& path)
{
    const mode_t mask = umask(0);  // read by setting it; put back at once
    umask(mask);
    return chmod(path.c_str(), 0666 & ~mask) == 0;
}

bool WriteRow(lxw_worksheet* sheet, lxw_format* text, int row, const std::vector<std::string>& cells)
{
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // An empty text is written as a blank cell in the text format.
        if (worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(c), cells[c].c_str(), text) != LXW_NO_ERROR)
            return false;
    }
    return true;
}

bool WriteSheet(lxw_workbook* workbook, const std::string& sheetName, const ReportTable& table)
{
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.c_str());
    lxw_format* text = workbook_add_format(workbook);
    if (!sheet || !text)
        return false;
    format_set_num_format(text, "@");
    if (!WriteRow(sheet, text, 0, table.headings))
        return false;
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        if (!WriteRow(sheet, text, int(r) + 1, table.rows[r]))
            return false;
    return true;
}

}  // namespace

bool WriteReportWorkbook(const std::string& path, const std::string& sheetName, const ReportTable& table)
{
    const std::optional<std::string> reserved = ReserveFileBeside(path);
    if (!reserved)
        return false;
    CTemporaryFile file(*reserved);

    CWorkbook workbook(file.Path());
    if (!workbook.Get() || !WriteSheet(workbook.Get(), sheetName, table) || !workbook.Close())
        return false;
    if (!GiveNewFileMode(file.Path()) || std::rename(file.Path().c_str(), path.c_str()) != 0)
        return false;
    file.Keep();
    return true;
}
