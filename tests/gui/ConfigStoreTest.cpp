// The per-user settings over a configuration file: registry key and value names map
// onto it unchanged, and running copies see each other's changes at once.

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

#include <memory>
#include <string>

#include "app/ConfigSettingsStore.h"
#include "link/SettingsClaimStore.h"
#include "link/transport/ProcessAlive.h"

namespace {

const std::string kKey = "Software\\PLX350.exe\\USB";

class ConfigStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_file = wxFileName::CreateTempFileName("carvela-settings");
        ASSERT_FALSE(m_file.empty());
        wxRemoveFile(m_file);
    }
    void TearDown() override { wxRemoveFile(m_file); }

    // A copy of the program's view of the file.
    std::unique_ptr<wxConfigBase> OpenFile() const
    {
        return std::make_unique<wxFileConfig>("", "", m_file, "", wxCONFIG_USE_LOCAL_FILE);
    }
    CConfigSettingsStore MakeStore() const
    {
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

    for (const char* name : names) {
        std::string value;
        EXPECT_TRUE(store.ReadString(kKey, name, value)) << name;
        EXPECT_EQ(value, std::string("v:") + name);
    }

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

    const std::unique_ptr<wxConfigBase> raw = OpenFile();
    raw->SetPath("/Software/PLX350.exe/USB");
    EXPECT_EQ(raw->GetNumberOfEntries(), 1u);
    EXPECT_TRUE(raw->HasEntry("%2Fdev%2Fhidraw1"));

    EXPECT_TRUE(store.DeleteValue(kKey, "/dev/hidraw1"));
    EXPECT_TRUE(store.KeyExists(kKey));
    std::string value = "unchanged";
    EXPECT_FALSE(store.ReadString(kKey, "/dev/hidraw1", value));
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
    second.ReleaseDeviceClaim("/dev/hidraw5");
    EXPECT_FALSE(second.IsDeviceFree("/dev/hidraw5"));
    first.ReleaseDeviceClaim("/dev/hidraw5");
    EXPECT_TRUE(second.IsDeviceFree("/dev/hidraw5"));
}

}  // namespace
