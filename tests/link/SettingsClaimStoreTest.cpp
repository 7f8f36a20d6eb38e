/*
 * Exercises device claims that several running copies of the program share through one settings
 * store. A claim is a process id written as text under the device path, and a device counts as
 * taken while that id belongs to a running process. Releasing removes a claim of the caller's own
 * and leaves others in place. The store is kept in memory and the running processes are a plain
 * set, so a test can end a process by erasing its id.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "link/SettingsClaimStore.h"
#include "support/MemorySettingsStore.h"

namespace {

constexpr long kOwnPid = 4242;
constexpr long kLivePid = 1717;
constexpr long kDeadPid = 9999;
const std::string kPath = "/dev/hidraw3";

class ClaimStoreTest : public testing::Test {
protected:
    CMemorySettingsStore settings;
    // The dead id is left out on purpose. The claim stores look into this set at each call, so
    // changing it takes effect at once.
    std::set<long> running{kOwnPid, kLivePid};
    CSettingsClaimStore claims{settings, kOwnPid, [this](long pid) { return running.count(pid) != 0; }};

    // A missing value comes back as nullopt, which keeps it apart from a stored empty string.
    std::optional<std::string> StoredClaim(const std::string& path) const
    {
        const auto values = settings.ValuesOf(kClaimKey);
        const auto found = values.find(path);
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }
};

TEST_F(ClaimStoreTest, ClaimKeyIsTheRegistryKey)
{
    // Copies find each other's claims through this key, so a changed string would hide them from a
    // copy still using the old one.
    EXPECT_STREQ(kClaimKey, "Software\\PLX350.exe\\USB");
}

// One stored value with the expected answers. For example 9999 is not running, so the device is
// free, yet the value stays after the release because it is not this process's own. 4242x must not
// be read as 4242, or the device would count as taken.
struct ClaimCase {
    const char* what;
    std::optional<std::string> stored;  // the value under the path before the calls
    bool free;
    std::optional<std::string> afterRelease;
};

// GoogleTest finds this by argument lookup and prints the description instead of raw bytes.
void PrintTo(const ClaimCase& c, std::ostream* out)
{
    *out << c.what;
}

class ClaimRules : public ClaimStoreTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimRules, FreeAndReleaseFollowTheOwner)
{
    const ClaimCase& c = GetParam();
    if (c.stored)
        settings.WriteString(kClaimKey, kPath, *c.stored);

    EXPECT_EQ(claims.IsDeviceFree(kPath), c.free);
    EXPECT_TRUE(claims.ReleaseDeviceClaim(kPath));
    EXPECT_EQ(StoredClaim(kPath), c.afterRelease);
}

INSTANTIATE_TEST_SUITE_P(Owners, ClaimRules,
                         testing::Values(ClaimCase{"no claim", std::nullopt, true, std::nullopt},
                                         ClaimCase{"claimed by this process", "4242", false, std::nullopt},
                                         ClaimCase{"claimed by another running copy", "1717", false, "1717"},
                                         ClaimCase{"owner has ended", "9999", true, "9999"},
                                         ClaimCase{"owner unnamed", "0", true, "0"},
                                         ClaimCase{"value is no process id", "4242x", true, "4242x"},
                                         ClaimCase{"negative id", "-1", true, "-1"},
                                         ClaimCase{"empty value", "", true, ""}),
                         [](const testing::TestParamInfo<ClaimCase>& param) {
                             // Test names may hold only letters, digits and underscores, so "no
                             // claim" becomes "no_claim". The results must stay distinct, as
                             // duplicate names are refused.
                             std::string name;
                             for (const char c : std::string(param.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(ClaimStoreTest, ClaimNamesThisProcessUnderThePath)
{
    EXPECT_TRUE(claims.ClaimDevice(kPath));
    EXPECT_EQ(StoredClaim(kPath), "4242");
    EXPECT_FALSE(claims.IsDeviceFree(kPath));
    EXPECT_TRUE(claims.IsDeviceFree("/dev/hidraw4"));
}

TEST_F(ClaimStoreTest, ClaimTakesOverFromAnEndedOwner)
{
    settings.WriteString(kClaimKey, kPath, std::to_string(kDeadPid));
    ASSERT_TRUE(claims.IsDeviceFree(kPath));

    claims.ClaimDevice(kPath);
    // A release leaves foreign claims alone, so the value disappearing proves that the claim had
    // replaced 9999 with 4242.
    claims.ReleaseDeviceClaim(kPath);
    EXPECT_EQ(StoredClaim(kPath), std::nullopt);
}

TEST_F(ClaimStoreTest, TwoCopiesSeeEachOthersClaims)
{
    CSettingsClaimStore other(settings, kLivePid, [this](long pid) { return running.count(pid) != 0; });
    claims.ClaimDevice(kPath);
    EXPECT_FALSE(other.IsDeviceFree(kPath));

    // The second copy tries to release a claim it does not own, and the device must stay taken.
    other.ReleaseDeviceClaim(kPath);
    EXPECT_FALSE(other.IsDeviceFree(kPath));

    // The stored text does not change here; the claim lapses because its owner is no longer
    // running.
    running.erase(kOwnPid);  // this copy ended without releasing
    EXPECT_TRUE(other.IsDeviceFree(kPath));
}

}  // namespace
