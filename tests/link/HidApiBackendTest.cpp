#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <fcntl.h>
#include <stdlib.h>

#include "link/transport/DeviceNodeLock.h"
#include "link/transport/HidApiBackend.h"
#include "support/ProcessCounts.h"

namespace {

// A character device of this test's own (a pseudo-terminal), so that tests running in
// parallel never lock the same node.
struct OwnCharDevice {
    OwnCharDevice() : master(::posix_openpt(O_RDWR | O_NOCTTY))
    {
        if (master.IsValid() && ::grantpt(master.Get()) == 0 && ::unlockpt(master.Get()) == 0)
            path = ::ptsname(master.Get());
    }
    CUniqueFd master;
    std::string path;
};

// No processor is attached to the machines the tests run on.
TEST(HidApiBackend, EnumerationListsEachInterfaceOnceAndNoProcessor)
{
    CHidApiBackend backend;
    std::set<std::string> paths;
    for (const HidDeviceInfo& info : backend.Enumerate()) {
        EXPECT_FALSE(info.path.empty());
        EXPECT_TRUE(paths.insert(info.path).second) << info.path;
        EXPECT_FALSE(info.vendorId == 0x0483 && info.productId == 0x5750 && info.version == 0x0200)
            << info.path;

        HidDeviceInfo again;
        ASSERT_TRUE(backend.GetAttributes(info.path, again));
        EXPECT_EQ(again.vendorId, info.vendorId);
        EXPECT_EQ(again.productId, info.productId);
        EXPECT_EQ(again.version, info.version);
    }
}

TEST(HidApiBackend, PathsThatAreNoHidInterfaceNeitherListNorOpen)
{
    CHidApiBackend backend;
    const std::size_t fdsBefore = OpenFdCount();
    // Absent, a regular file, a character device that is no HID node, nothing.
    for (const char* path : {"/dev/hidraw-none", "/proc/self/status", "/dev/null", ""}) {
        HidDeviceInfo info;
        info.vendorId = 7;
        EXPECT_FALSE(backend.GetAttributes(path, info)) << path;
        EXPECT_EQ(info.vendorId, 7) << path;
        EXPECT_EQ(backend.Open(path), nullptr) << path;
    }
    EXPECT_EQ(OpenFdCount(), fdsBefore);
}

TEST(HidApiBackend, FailedOpenLeavesTheNodeUnlocked)
{
    OwnCharDevice node;
    ASSERT_FALSE(node.path.empty());
    CHidApiBackend backend;
    ASSERT_EQ(backend.Open(node.path), nullptr);
    CDeviceNodeLock lock;
    EXPECT_TRUE(lock.Acquire(node.path));
}

TEST(DeviceNodeLock, HeldNodeCannotBeTakenAgainUntilReleased)
{
    OwnCharDevice node;
    ASSERT_FALSE(node.path.empty());
    auto first = std::make_unique<CDeviceNodeLock>();
    ASSERT_TRUE(first->Acquire(node.path));

    CDeviceNodeLock second;
    EXPECT_FALSE(second.Acquire(node.path));
    EXPECT_FALSE(second.IsHeld());

    first.reset();
    EXPECT_TRUE(second.Acquire(node.path));
}

TEST(DeviceNodeLock, OnlyCharacterDevicesAreLocked)
{
    CDeviceNodeLock lock;
    EXPECT_FALSE(lock.Acquire("/proc/self/status"));
    EXPECT_FALSE(lock.Acquire("/"));
    EXPECT_FALSE(lock.Acquire("/dev/hidraw-none"));
    EXPECT_FALSE(lock.IsHeld());
}

} // namespace
