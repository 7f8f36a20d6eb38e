// What the firmware update keeps under "Software\KRM-910-PRO.exe\USB".

#include <gtest/gtest.h>

#include "link/LinkGlobals.h"
#include "link/upgrade/UpgradeSettings.h"
#include "support/MemorySettingsStore.h"

namespace {

const std::string kKey = "Software\\KRM-910-PRO.exe\\USB";

class UpgradeSettingsTest : public ::testing::Test {
protected:
    // The firmware path is a global that outlives a test, so the state is reset on both sides.
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }

    // Declared before the settings, which are constructed from it; members are initialised in
    // declaration order.
    CMemorySettingsStore store;
    CUpgradeSettings settings{store};
};

TEST_F(UpgradeSettingsTest, FirstStartCreatesTheKeyWithTheCurrentValues)
{
    EXPECT_EQ(settings.LoadUpgradeSettings("/opt/carvela"), 1);
    EXPECT_EQ(store.ValuesOf(kKey), (CMemorySettingsStore::Values{{"Name", ""}, {"Path", "/opt/carvela"}}));
    EXPECT_EQ(settings.GetFirmwareDir(), "/opt/carvela");
}

TEST_F(UpgradeSettingsTest, LaterStartsReadBothValues)
{
    struct Case {
        CMemorySettingsStore::Values stored;
        std::string name;
        std::string dir;
    };
    const std::vector<Case> cases = {
        {{{"Name", "/fw/a.MVA"}, {"Path", "/x\\DataFile\\*.bin"}}, "/fw/a.MVA", "/x\\DataFile\\*.bin"},
        {{{"Path", "/y"}}, "", "/y"},                        // a missing name gives an empty path
        {{{"Name", "/fw/b.contr"}}, "/fw/b.contr", "/app"},  // a missing path keeps the program folder
    };
    for (const Case& c : cases) {
        // Each case gets its own store, so a value missing from one case cannot be supplied by an
        // earlier one.
        CMemorySettingsStore s;
        for (const auto& [name, value] : c.stored)
            s.WriteString(kKey, name, value);
        CUpgradeSettings loaded(s);
        // Proves that loading overwrites the global even when no "Name" is stored: the second case
        // must not leave "stale" behind.
        g_strFirmwarePath = "stale";
        EXPECT_EQ(loaded.LoadUpgradeSettings("/app"), 1);
        EXPECT_EQ(g_strFirmwarePath, c.name);
        EXPECT_EQ(loaded.GetFirmwareDir(), c.dir);
        EXPECT_EQ(s.ValuesOf(kKey), c.stored) << "reading writes nothing";
    }
}

TEST_F(UpgradeSettingsTest, ChoosingAFileRemembersItAndAFolderPattern)
{
    // This creates the key. Without it the choice below would be accepted but not stored, as the
    // next test shows.
    settings.LoadUpgradeSettings("/app");
    EXPECT_EQ(settings.OnFirmwareFileChosen("/fw/new.MVA", "/home/me"), 1);
    EXPECT_EQ(g_strFirmwarePath, "/fw/new.MVA");
    // "Path" is built from the second argument plus a fixed pattern, not from the folder of the
    // chosen file.
    EXPECT_EQ(store.ValuesOf(kKey),
              (CMemorySettingsStore::Values{{"Name", "/fw/new.MVA"}, {"Path", "/home/me\\DataFile\\*.bin"}}));
}

TEST_F(UpgradeSettingsTest, SavingWithoutTheKeyWritesNothing)
{
    // The call still reports success, although nothing is stored.
    EXPECT_EQ(settings.OnFirmwareFileChosen("/fw/new.MVA", "/home/me"), 1);
    EXPECT_FALSE(store.KeyExists(kKey));
}

}  // namespace
