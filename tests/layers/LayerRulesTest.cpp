// Every source file's includes against the layer rules: each folder of src/ may include
// only its own headers and those of the layers below it; only transport/ sees hidapi,
// libudev and Asio; no toolkit header below res/; nothing includes app/; below app/, the
// toolkit's message box and popup menu are reached only through the seams that wrap them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One row of the layer table. A file is judged by exactly one row and inherits nothing from a
// shorter folder, so a nested folder such as link/upgrade has to repeat whatever it shares with
// link.
struct LayerRule {
    const char* folder;                     // below src/; the longest matching folder rules
    // Matched by exact name, so listing "controls" does not admit headers of "controls/logic";
    // each nested folder needs its own entry, as does the row's own folder.
    std::vector<const char*> projectBelow;  // project folders its files may include
    bool toolkit;                           // may include wx
    bool deviceLibraries;                   // may include hidapi, libudev and Asio
};

const std::vector<LayerRule>& Rules()
{
    // The order of the rows does not matter, because RuleFor takes the longest match. The last
    // row, with the empty folder, matches every path: it rules files directly in src/ and also any
    // folder that has no row, which may then include project headers from app/ only.
    static const std::vector<LayerRule> rules = {
        {"model", {"model"}, false, false},
        {"link", {"link", "link/upgrade", "model"}, false, false},
        {"link/upgrade", {"link", "link/upgrade", "model"}, false, false},
        {"link/transport", {"link", "link/upgrade", "link/transport", "model"}, false, true},
        {"controls/logic", {"controls/logic", "model"}, false, false},
        {"res", {"res", "model"}, true, false},
        {"controls", {"controls", "controls/logic", "res", "model"}, true, false},
        {"editing", {"editing", "controls", "controls/logic", "res", "link", "link/upgrade", "model"}, true, false},
        {"dialogs",
         {"dialogs", "editing", "controls", "controls/logic", "res", "link", "link/upgrade", "model"},
         true,
         false},
        {"app",
         {"app", "dialogs", "editing", "controls", "controls/logic", "res", "link", "link/upgrade", "link/transport",
          "model"},
         true,
         false},
        {"", {"app"}, true, false},  // src/main.cpp
    };
    return rules;
}

// The slash added to the folder makes the match go by whole path components: "controls/logic" lies
// under "controls", but "controlsextra" would not. An empty folder matches everything.
bool StartsWithFolder(const std::string& path, const std::string& folder)
{
    return folder.empty() || path == folder || path.rfind(folder + "/", 0) == 0;
}

// For "link/transport" the rows "link", "link/transport" and "" all match, with lengths 4, 14 and
// 0, so the transport row wins and its device libraries are allowed.
const LayerRule& RuleFor(const std::string& relativeDir)
{
    const LayerRule* best = nullptr;
    for (const LayerRule& rule : Rules())
        if (StartsWithFolder(relativeDir, rule.folder) &&
            (!best || std::string(rule.folder).size() > std::string(best->folder).size()))
            best = &rule;
    // Never null, since the row with the empty folder matches whatever path is passed. Removing
    // that row would break this for files directly in src/.
    return *best;
}

bool IsDeviceLibrary(const std::string& header)
{
    // Prefixes rather than whole names, so that "asio.hpp" and headers under "asio/" both count.
    return header.rfind("hidapi", 0) == 0 || header.rfind("libudev", 0) == 0 || header.rfind("asio", 0) == 0;
}

// The project folder an include names ("controls/logic/X.h" -> "controls/logic").
std::string ProjectFolderOf(const std::string& header)
{
    // The nested folders must be tried before the cut at the first slash, which would turn
    // "link/transport/HidApiDevice.h" into "link" and let link/ include it. A new nested folder in
    // Rules() needs its prefix here too. The length less one drops the trailing slash.
    for (const char* nested : {"controls/logic/", "link/upgrade/", "link/transport/"})
        if (header.rfind(nested, 0) == 0)
            return std::string(nested, std::string(nested).size() - 1);
    const auto slash = header.find('/');
    // A header without a slash gives an empty folder name, which no row lists. A quoted include
    // must therefore be written from src/ even for a header in the same folder.
    return slash == std::string::npos ? std::string() : header.substr(0, slash);
}

bool MayInclude(const LayerRule& rule, const std::string& folder)
{
    return std::find(rule.projectBelow.begin(), rule.projectBelow.end(), folder) != rule.projectBelow.end();
}

// Toolkit headers that, below app/, only the seam wrapping them includes: the screens show
// boxes and menus through the seam, so that tests can answer them and every box looks alike.
struct SeamHeader {
    const char* header;
    // Whole paths with forward slashes, compared for equality with the path CheckFile derives.
    // Renaming a seam's source file means changing its entry here.
    std::vector<const char*> seamFiles;  // below src/
};

const std::vector<SeamHeader>& SeamHeaders()
{
    static const std::vector<SeamHeader> headers = {
        // The file chooser's question before a file is replaced is its own dialog's.
        {"wx/msgdlg.h", {"controls/Messages.cpp", "controls/WxFileChooser.cpp"}},
        {"wx/menu.h", {"controls/PopupMenu.cpp"}},
    };
    return headers;
}

bool IsBelowApp(const std::string& relative)
{
    // A path without a slash is a file directly in src/, such as main.cpp. It counts as being at
    // app's level, so the seams do not bind it.
    return !StartsWithFolder(relative, "app") && relative.find('/') != std::string::npos;
}

bool BypassesSeam(const std::string& relative, const std::string& header)
{
    // Each header has its own list of seam files: controls/PopupMenu.cpp may include wx/menu.h but
    // is still refused wx/msgdlg.h. A header outside the table bypasses nothing.
    for (const SeamHeader& seam : SeamHeaders())
        if (header == seam.header)
            return IsBelowApp(relative) &&
                   std::find(seam.seamFiles.begin(), seam.seamFiles.end(), relative) == seam.seamFiles.end();
    return false;
}

// One broken rule: "file: include".
std::vector<std::string> CheckFile(const fs::path& root, const fs::path& file)
{
    // The first group keeps the opening delimiter, the second the path between the delimiters.
    // Anchoring at the line's start passes over includes commented out with slashes, while blanks
    // around the # are accepted.
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    // The generic form has forward slashes on every platform, as the folder and seam tables do.
    const std::string relative = fs::relative(file, root).generic_string();
    const std::string dir = fs::path(relative).parent_path().generic_string();
    const LayerRule& rule = RuleFor(dir);
    std::vector<std::string> broken;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, includeLine))
            continue;
        const std::string header = match[2];
        const bool quoted = match[1] == "\"";
        // Stays true for angled headers that are neither toolkit nor device library, such as
        // <vector>. The toolkit and device tests come before the quoted one, so those headers are
        // judged the same with either delimiter.
        bool ok = true;
        if (header.rfind("wx/", 0) == 0)
            ok = rule.toolkit && !BypassesSeam(relative, header);
        else if (IsDeviceLibrary(header))
            ok = rule.deviceLibraries;
        else if (quoted)
            ok = MayInclude(rule, ProjectFolderOf(header));
        if (!ok)
            broken.push_back(relative + ": " + header);
    }
    return broken;
}

std::vector<std::string> CheckTree(const fs::path& root)
{
    std::vector<std::string> broken;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
            auto found = CheckFile(root, entry.path());
            broken.insert(broken.end(), found.begin(), found.end());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the failure output the same from run
    // to run.
    std::sort(broken.begin(), broken.end());
    return broken;
}

// Gives each test an empty source tree of its own in the temporary directory. CheckTree takes that
// root in place of src/, so the fixture files are judged by the same tables as the real sources.
class FixtureTree : public testing::Test {
protected:
    void SetUp() override
    {
        // The name of a parameterized test includes its case name, so each case gets a separate
        // directory.
        root = fs::temp_directory_path() /
               ("layer-rules-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left, since a stray file would add
        // to the broken rules counted.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // The include is passed with its quotes or angle brackets, because CheckFile treats the two
    // differently.
    void Write(const std::string& relative, const std::string& include)
    {
        fs::create_directories((root / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // CheckTree reads it.
        std::ofstream(root / relative) << "#include " << include << "\nint x;\n";
    }

    fs::path root;
};

}  // namespace

TEST(LayerRules, TheSourceTreeKeepsEveryRule)
{
    // Compared with an empty list instead of tested for emptiness, so that a failure prints each
    // offending file and header.
    EXPECT_EQ(CheckTree(fs::path(SOURCE_ROOT) / "src"), std::vector<std::string>{});
}

struct IncludeCase {
    const char* file;
    const char* include;
    bool allowed;
};

class IncludeRule : public FixtureTree, public testing::WithParamInterface<IncludeCase> {};

TEST_P(IncludeRule, IsJudgedByTheIncludingLayer)
{
    const IncludeCase& c = GetParam();
    Write(c.file, c.include);
    const auto broken = CheckTree(root);
    // The tree holds one file with one include, so the result has either no entry or one. The
    // message with front() is evaluated only when the expectation fails, which is when the list
    // has an entry.
    if (c.allowed)
        EXPECT_TRUE(broken.empty()) << broken.front();
    else
        EXPECT_EQ(broken.size(), 1u) << c.file << " may not include " << c.include;
}

// The cases pair allowed and refused includes across the layer borders. For example,
// app/CarvelaView.cpp may include a link/transport header, because its row lists that folder, yet
// is refused hidapi itself, because its deviceLibraries flag is false.
INSTANTIATE_TEST_SUITE_P(Cases, IncludeRule,
                         testing::Values(IncludeCase{"controls/Button.cpp", "\"app/CarvelaView.h\"", false},
                                         IncludeCase{"dialogs/Dlg.cpp", "\"app/Carvela.h\"", false},
                                         IncludeCase{"editing/Panel.cpp", "\"dialogs/Dlg.h\"", false},
                                         IncludeCase{"editing/Panel.cpp", "\"editing/ViewHost.h\"", true},
                                         IncludeCase{"editing/Panel.cpp", "\"controls/Messages.h\"", true},
                                         IncludeCase{"dialogs/Dlg.cpp", "\"editing/ViewHost.h\"", true},
                                         IncludeCase{"controls/Button.cpp", "\"editing/ViewHost.h\"", false},
                                         IncludeCase{"editing/Panel.cpp", "<wx/msgdlg.h>", false},
                                         IncludeCase{"dialogs/Dlg.cpp", "<wx/menu.h>", false},
                                         IncludeCase{"controls/Messages.cpp", "<wx/msgdlg.h>", true},
                                         IncludeCase{"controls/PopupMenu.cpp", "<wx/menu.h>", true},
                                         IncludeCase{"controls/PopupMenu.cpp", "<wx/msgdlg.h>", false},
                                         IncludeCase{"app/MainFrm.cpp", "<wx/menu.h>", true},
                                         IncludeCase{"controls/Button.cpp", "\"link/KTVCommand.h\"", false},
                                         IncludeCase{"controls/Button.cpp", "\"controls/logic/Look.h\"", true},
                                         IncludeCase{"controls/logic/Look.cpp", "\"controls/Button.h\"", false},
                                         IncludeCase{"controls/logic/Look.cpp", "<wx/window.h>", false},
                                         IncludeCase{"controls/logic/Look.cpp", "\"model/DataDefine.h\"", true},
                                         IncludeCase{"model/Filter.cpp", "<wx/string.h>", false},
                                         IncludeCase{"model/Filter.cpp", "\"link/SendData.h\"", false},
                                         IncludeCase{"link/CommThread.cpp", "<hidapi/hidapi.h>", false},
                                         IncludeCase{"link/CommThread.cpp", "\"link/transport/HidApiDevice.h\"", false},
                                         IncludeCase{"link/upgrade/Step.cpp", "\"link/CommThread.h\"", true},
                                         IncludeCase{"link/upgrade/Step.cpp", "<libudev.h>", false},
                                         IncludeCase{"link/transport/Tcp.cpp", "<asio.hpp>", true},
                                         IncludeCase{"link/transport/Hid.cpp", "<hidapi/hidapi.h>", true},
                                         IncludeCase{"link/transport/Hid.cpp", "<wx/string.h>", false},
                                         IncludeCase{"res/Art.cpp", "<wx/bitmap.h>", true},
                                         IncludeCase{"res/Art.cpp", "\"controls/Button.h\"", false},
                                         IncludeCase{"app/CarvelaView.cpp", "\"link/transport/HidApiBackend.h\"", true},
                                         IncludeCase{"app/CarvelaView.cpp", "<hidapi/hidapi.h>", false},
                                         IncludeCase{"app/CarvelaView.cpp", "\"dialogs/Dlg.h\"", true}),
                         [](const testing::TestParamInfo<IncludeCase>& param) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so other characters are replaced: the first case becomes
                             // controls_Button_cpp__app_CarvelaView_h_. Repeating a pair of file
                             // and include would repeat the name.
                             std::string name = std::string(param.param.file) + "_" + param.param.include;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });
