/*
 * Checks that paths which are no HID node are refused without leaking a file descriptor or leaving
 * the node locked, and that a node lock shuts out a second holder until the first is destroyed.
 * The lock tests need a real character device, which OwnCharDevice supplies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "link/transport/DeviceNodeLock.h"
#include "link/transport/HidApiBackend.h"
#include "support/OwnCharDevice.h"
#include "support/ProcessCounts.h"

namespace {

TEST(HidApiBackend, PathsThatAreNoHidInterfaceNeitherListNorOpen)
{
    CHidApiBackend backend;
    const std::size_t fdsBefore = OpenFdCount();
    // Absent, a regular file, a character device that is no HID node, nothing.
    for (const char* path : {"/dev/hidraw-none", "/proc/self/status", "/dev/null", ""}) {
        HidDeviceInfo info;
        // A marker value: a failed query must leave the caller's record as it was.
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
    // The open fails on a character device, which the lock does accept, so a lock kept by the
    // failed call would make the Acquire below fail.
    ASSERT_EQ(backend.Open(node.path), nullptr);
    CDeviceNodeLock lock;
    EXPECT_TRUE(lock.Acquire(node.path));
}

TEST(DeviceNodeLock, HeldNodeCannotBeTakenAgainUntilReleased)
{
    OwnCharDevice node;
    ASSERT_FALSE(node.path.empty());
    // Held by pointer so that the test can destroy it midway and see the destructor release the
    // node.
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

}  // namespace
