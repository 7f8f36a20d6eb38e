// The per-user settings over a configuration file: registry key and value names map
// onto it unchanged, and running copies see each other's changes at once.

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/log.h>

#include "app/Carvela.h"
#include "app/ConfigSettingsStore.h"
#include "app/SettingsFile.h"
#include "gui/GuiSupport.h"
#include "link/SettingsClaimStore.h"
#include "link/transport/ProcessAlive.h"

namespace {

// Checks the settings store at three levels: values written and read through CConfigSettingsStore,
// device claims kept on top of it, and the program's own settings file across a start and an exit.
// The first tests give several stores one temporary file, so whatever passes between them goes
// through that file. The later ones point HOME at a folder of their own before the program starts,
// put a damaged file there or make the path unwritable, and capture the log to show that the user
// is told nothing.
const std::string kKey = "Software\\PLX350.exe\\USB";

class ConfigStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_file = wxFileName::CreateTempFileName("carvela-settings");
        ASSERT_FALSE(m_file.empty());
        // Creating the temporary name also creates an empty file; it is removed so that a test
        // starts with no settings file at all.
        wxRemoveFile(m_file);
    }
    void TearDown() override { wxRemoveFile(m_file); }

    // A copy of the program's view of the file.
    std::unique_ptr<wxConfigBase> OpenFile() const { return CSettingsFile::Open("", "", m_file); }
    CConfigSettingsStore MakeStore() const
    {
        // The store is given a way to open the file, not an open file. The lambda holds the
        // fixture's address, so a store must not outlive its test.
        return CConfigSettingsStore([this] { return OpenFile(); });
    }

    wxString m_file;
};

TEST_F(ConfigStoreTest, ValueNamesAndValuesComeBackUnchanged)
{
    CConfigSettingsStore store = MakeStore();
    const char* const names[] = {
        "/dev/hidraw0",
        "%2Fdev%2Fhidraw0",  // must not meet the escaped form of the one above
        "/dev/../etc",
        "\\\\?\\hid#vid_0483&pid_5750#7&1a2b&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}",
        "name = with [brackets] and spaces ",
        " leading",
        "trailing ",
        "a=b",
        "[x]",
        "#c",
        ";d",
        "tab\tand\nnewline\t",
        "通道名",
        "Name",
    };
    for (const char* name : names)
        ASSERT_TRUE(store.WriteString(kKey, name, std::string("v:") + name)) << name;

    // Read back only after all names are written: two names that fell onto one entry would
    // overwrite each other, and the earlier would come back with the later one's value.
    for (const char* name : names) {
        std::string value;
        EXPECT_TRUE(store.ReadString(kKey, name, value)) << name;
        EXPECT_EQ(value, std::string("v:") + name);
    }

    // wxConfig expands $NAME and ${NAME} on reading unless told not to, and the file format has
    // backslash escapes, so the \n inside the path must not come back as a line break.
    for (const char* value : {"$HOME ${PATH} %USERPROFILE%", "", "0", "C:\\fw\\new.mva"}) {
        store.WriteString(kKey, "Path", value);
        std::string back;
        EXPECT_TRUE(store.ReadString(kKey, "Path", back));
        EXPECT_EQ(back, value);
    }
}

TEST_F(ConfigStoreTest, KeyIsAGroupOfItsOwnAndOutlivesItsLastValue)
{
    CConfigSettingsStore store = MakeStore();
    EXPECT_FALSE(store.KeyExists(kKey));
    ASSERT_TRUE(store.WriteString(kKey, "/dev/hidraw1", "77"));
    EXPECT_TRUE(store.KeyExists(kKey));
    EXPECT_FALSE(store.KeyExists("Software\\KRM-910-PRO.exe\\USB"));

    // A plain view of the file shows the layout: backslashes in the key separate groups, while a
    // slash inside a value name becomes %2F, since wxConfig would take it for a group separator.
    const std::unique_ptr<wxConfigBase> raw = OpenFile();
    raw->SetPath("/Software/PLX350.exe/USB");
    EXPECT_EQ(raw->GetNumberOfEntries(), 1u);
    EXPECT_TRUE(raw->HasEntry("%2Fdev%2Fhidraw1"));

    EXPECT_TRUE(store.DeleteValue(kKey, "/dev/hidraw1"));
    // wxConfig by default drops a group together with its last entry; a registry key stays, and so
    // must this one.
    EXPECT_TRUE(store.KeyExists(kKey));
    std::string value = "unchanged";
    EXPECT_FALSE(store.ReadString(kKey, "/dev/hidraw1", value));
    // A failed read leaves the caller's variable as it was, so a default put there beforehand
    // survives.
    EXPECT_EQ(value, "unchanged");
    EXPECT_FALSE(store.DeleteValue(kKey, "/dev/hidraw1"));
    EXPECT_FALSE(store.DeleteValue("Software\\Nowhere", "x"));
}

TEST_F(ConfigStoreTest, RunningCopiesSeeAndKeepEachOthersChanges)
{
    CConfigSettingsStore first = MakeStore();
    CConfigSettingsStore second = MakeStore();
    std::string value;

    first.WriteString(kKey, "/dev/hidraw0", "100");
    EXPECT_TRUE(second.ReadString(kKey, "/dev/hidraw0", value));
    EXPECT_EQ(value, "100");

    second.WriteString(kKey, "/dev/hidraw1", "200");
    // The first store writes after the second has added hidraw1. Had it saved an older picture of
    // the whole file, the other copy's value would be gone, which the read of hidraw1 below would
    // show.
    first.WriteString(kKey, "/dev/hidraw2", "100");
    EXPECT_TRUE(second.ReadString(kKey, "/dev/hidraw2", value));
    EXPECT_TRUE(first.ReadString(kKey, "/dev/hidraw1", value));
    EXPECT_EQ(value, "200");

    second.DeleteValue(kKey, "/dev/hidraw0");
    EXPECT_FALSE(first.ReadString(kKey, "/dev/hidraw0", value));
}

TEST_F(ConfigStoreTest, ClaimsOfTwoCopiesMeetInTheFile)
{
    CConfigSettingsStore firstSettings = MakeStore();
    CConfigSettingsStore secondSettings = MakeStore();
    // This process is the first copy; the second is a copy with another id that runs.
    const long otherCopy = 1;
    CSettingsClaimStore first(firstSettings, CurrentProcessId(), IsProcessAlive);
    CSettingsClaimStore second(secondSettings, otherCopy, IsProcessAlive);

    ASSERT_TRUE(first.IsDeviceFree("/dev/hidraw5"));
    first.ClaimDevice("/dev/hidraw5");
    EXPECT_FALSE(second.IsDeviceFree("/dev/hidraw5"));
    // Only the copy that made a claim can release it; this call from the other one changes
    // nothing.
    second.ReleaseDeviceClaim("/dev/hidraw5");
    EXPECT_FALSE(second.IsDeviceFree("/dev/hidraw5"));
    first.ReleaseDeviceClaim("/dev/hidraw5");
    EXPECT_TRUE(second.IsDeviceFree("/dev/hidraw5"));
}

// Keeps every message logged while it is the active target; the toolkit would show
// each in a box.
class CLogCapture : public wxLog {
public:
    // SetActiveTarget hands back the former target without deleting it. The destructor puts it
    // back, so no message can reach this object after its scope ends.
    CLogCapture() : m_pPrevious(wxLog::SetActiveTarget(this)) {}
    ~CLogCapture() override { wxLog::SetActiveTarget(m_pPrevious); }

    std::vector<std::string> messages;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { messages.push_back(text.utf8_string()); }

private:
    wxLog* m_pPrevious;
};

const std::string kFirmwareKey = "Software\\KRM-910-PRO.exe\\USB";
const std::string kGoodLines = "[Software/KRM-910-PRO.exe/USB]\nName=/fw/\xE6\x96\xB0.MVA\nPath=/fw/*.bin\n";

std::string RandomBytes(std::size_t count)
{
    // The fixed seed gives the same bytes in every run, and the standard defines the generator's
    // sequence, so a failure can be repeated.
    std::mt19937 random(20261227);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// An array because a C string would end at the first NUL; the table passes sizeof less one, which
// drops just the terminator. The NUL inside the Name line costs that value, while Path before the
// NUL line and Kept after it must survive.
constexpr char kNulLines[] = "[Software/KRM-910-PRO.exe/USB]\nName=/fw/a\0.MVA\nPath=/fw/*.bin\n\0\0\0\nKept=1\n";

struct DamagedCase {
    const char* name;
    std::string content;
    std::map<std::string, std::string> kept;  // of the firmware key
    // Names that must read as absent, so that remains of a damaged line are not handed out as a
    // value.
    std::vector<std::string> gone;
};

// GoogleTest finds this by its name and signature; without it, a failure would print the struct as
// raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* out)
{
    *out << c.name;
}

// Built when the program loads, in order of definition, so the strings it uses must stay above it
// in this file.
const DamagedCase DAMAGED_CASES[] = {
    {"RandomBytes", RandomBytes(4096), {}, {"Name", "Path"}},
    {"NothingButNulBytes", std::string(64, '\0'), {}, {"Name"}},
    {"RandomBytesAfterTheSettings",
     kGoodLines + RandomBytes(4096),
     {{"Name", "/fw/\xE6\x96\xB0.MVA"}, {"Path", "/fw/*.bin"}},
     {}},
    {"NulBytesInALine", std::string(kNulLines, sizeof kNulLines - 1), {{"Path", "/fw/*.bin"}, {"Kept", "1"}}, {"Name"}},
};

// The program's own settings file, damaged, from its start to its exit.
class DamagedSettings : public AppStartTest, public testing::WithParamInterface<DamagedCase> {
protected:
    void SetUp() override
    {
        if (const char* home = std::getenv("HOME"))
            m_home = home;
        // The process id keeps test programs that run side by side out of each other's folder.
        m_dir = std::filesystem::temp_directory_path() / ("carvela_home_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        ::setenv("HOME", m_dir.c_str(), 1);
        const std::string& content = GetParam().content;
        // Written in binary and by length, because the content holds NULs and arbitrary bytes.
        std::ofstream(File(), std::ios::binary).write(content.data(), std::streamsize(content.size()));
    }
    void TearDown() override
    {
        // The program is shut down while HOME still points at the test folder, so a late save
        // cannot land in the real home.
        AppStartTest::TearDown();
        ::setenv("HOME", m_home.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    std::filesystem::path File() const { return m_dir / ".KRM910"; }
    std::string Content() const
    {
        std::ifstream in(File(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string m_home;
    std::filesystem::path m_dir;
};

TEST_P(DamagedSettings, IsReadAndWrittenQuietlyKeepingWhatCouldBeRead)
{
    const DamagedCase& c = GetParam();
    // Set up before the start, so that messages from the first reading of the file are caught too.
    CLogCapture log;
    ASSERT_TRUE(Start(""));
    {
        // Without an opener the store works on the program's own settings file, the one under the
        // changed HOME.
        CConfigSettingsStore store;
        for (const auto& [name, value] : c.kept) {
            std::string read;
            EXPECT_TRUE(store.ReadString(kFirmwareKey, name, read)) << name;
            EXPECT_EQ(read, value) << name;
        }
        for (const std::string& name : c.gone) {
            std::string read;
            EXPECT_FALSE(store.ReadString(kFirmwareKey, name, read)) << name << " read from a damaged line: " << read;
        }
        // One changed value is enough to have the file written anew, which the checks after the
        // exit depend on.
        ASSERT_TRUE(store.WriteString(kFirmwareKey, "Saved", "yes"));
    }
    DestroyAllWindows();
    TheApp().ExitInstance();
    // The text after the check is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.messages.empty()) << "told the user of the file: " << log.messages.front();

    // Written whole at the save: text alone, which the toolkit itself reads without a word.
    const std::string written = Content();
    EXPECT_EQ(written.find('\0'), std::string::npos) << "a damaged line is still in the file";
    // FromUTF8 returns an empty string when any byte sequence is invalid, so one call checks the
    // whole file.
    EXPECT_FALSE(wxString::FromUTF8(written.data(), written.size()).empty());
    log.messages.clear();
    // wxFileConfig parses the file in its constructor, so complaints about it are logged by the
    // next line. The list was emptied just before to count these alone.
    wxFileConfig plain("", "", File().string(), "", wxCONFIG_USE_LOCAL_FILE);
    EXPECT_TRUE(log.messages.empty()) << "the written file reads with a message: " << log.messages.front();
    plain.SetPath("/Software/KRM-910-PRO.exe/USB");
    EXPECT_EQ(plain.Read("Saved", ""), "yes");
    for (const auto& [name, value] : c.kept)
        EXPECT_EQ(plain.Read(wxString::FromUTF8(name), "").utf8_string(), value) << name;
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSettings, testing::ValuesIn(DAMAGED_CASES),
                         [](const testing::TestParamInfo<DamagedCase>& param) { return param.param.name; });

// A settings file that cannot be written at all (its folder lies under a plain file, which
// even root cannot write into): the writes fail quietly, during the run and at the exit.
class UnwritableSettings : public AppStartTest {};

TEST_F(UnwritableSettings, FailToBeWrittenQuietlyDuringTheRunAndAtTheExit)
{
    const char* home = std::getenv("HOME");
    // Copied at once, since the pointer from getenv may no longer be valid after setenv.
    const std::string savedHome = home ? home : "";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("carvela_unwritable_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "plain-file") << "not a folder";
    ::setenv("HOME", (dir / "plain-file" / "home").c_str(), 1);
    {
        CLogCapture log;
        ASSERT_TRUE(Start(""));
        {
            CConfigSettingsStore store;
            // The result is not checked; what counts is that the failed write logs nothing.
            store.WriteString(kFirmwareKey, "Saved", "yes");
        }
        DestroyAllWindows();
        TheApp().ExitInstance();
        EXPECT_TRUE(log.messages.empty()) << "told the user of the file: " << log.messages.front();
    }
    ::setenv("HOME", savedHome.c_str(), 1);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace
