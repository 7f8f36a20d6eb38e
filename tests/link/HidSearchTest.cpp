// The search among several processors, the reopen and its message: which interfaces are
// listed, which one a free search takes by the claims, and that a reopen never pulls
// the device from under a running worker.

#include <gtest/gtest.h>

#include "support/SessionTestRig.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kSecond = "/dev/hidraw-sim1";
constexpr const char* kOther = "/dev/hidraw-sim2";

class HidSearchTest : public ::testing::Test {
protected:
    HidSearchTest()
    {
        rig.simBackend.AddDevice(kOther, other, 0x0483, 0x5751, 0x0200);  // not a processor
        // Added after the interface that must be skipped, so the list below shows that the skipped
        // one does not end the search.
        rig.simBackend.AddDevice(kSecond, second);
    }
    sim::CSimProcessor second{rig.clock};
    sim::CSimProcessor other{rig.clock};
    SessionRig rig;
};

TEST_F(HidSearchTest, ListNamesEveryProcessorInterfaceInOrder)
{
    // The result is a flag, not a count: it is 1 although two paths are listed.
    EXPECT_EQ(rig.session->ListHidDevices(), 1);
    EXPECT_EQ(g_HidPathList, (std::vector<std::string>{SessionRig::kPath, kSecond}));
}

TEST_F(HidSearchTest, FreeSearchTakesTheFirstPathNoRunningCopyClaimed)
{
    // A claim is stored under the path and holds a process id as text. It counts as long as that
    // process is running.
    rig.settings.WriteString(kClaimKey, SessionRig::kPath, std::to_string(SessionRig::kOtherPid));
    // Emptied first, so the path found below cannot be a leftover.
    g_strHidPath.clear();
    EXPECT_EQ(rig.session->FindFreeDevice(), 1);
    EXPECT_EQ(g_strHidPath, kSecond);

    rig.settings.WriteString(kClaimKey, kSecond, std::to_string(SessionRig::kOtherPid));
    // Both paths are now claimed by a running copy. The search fails and also clears the path it
    // found before.
    EXPECT_EQ(rig.session->FindFreeDevice(), 0);
    EXPECT_TRUE(g_strHidPath.empty());

    // Both claims stay in the settings, but their process is gone, so the search is back at the
    // first path.
    rig.running.erase(SessionRig::kOtherPid);
    EXPECT_EQ(rig.session->FindFreeDevice(), 1) << "the claims of a copy that ended count as free";
    EXPECT_EQ(g_strHidPath, SessionRig::kPath);
}

TEST(HidSearchWithoutProcessorTest, ListIsEmptyAndTheLinkMarkedClosed)
{
    // The rig is built without its processor, so the backend has nothing to list.
    SessionRig rig(false);
    // Set beforehand, so the 0 below proves that the listing itself cleared it.
    g_bHidOpen = 1;
    EXPECT_EQ(rig.session->ListHidDevices(), 0);
    EXPECT_TRUE(g_HidPathList.empty());
    EXPECT_EQ(g_bHidOpen.load(), 0);
    EXPECT_EQ(rig.session->FindFreeDevice(), 0);
}

TEST_F(HidSearchTest, ReopenWaitsForTheWorkerToStopAndThenStartsIt)
{
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    EXPECT_EQ(rig.session->ReopenHid(), 0) << "a running worker keeps its device";
    // The worker has to be stopped first. That also closes its handle, which leaves the reopen
    // free to open the same path and start a new worker.
    rig.session->CloseLink();
    EXPECT_EQ(rig.backend.OpenHandles(), 0);
    rig.session->OnHidReopen();
    EXPECT_TRUE(rig.comm.HasWorker());
    EXPECT_EQ(rig.backend.OpenHandles(), 1);
    EXPECT_EQ(g_strHidPath, SessionRig::kPath);
}

}  // namespace
