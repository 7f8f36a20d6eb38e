/*
 * Checks that a HID device monitor gives back the thread and descriptors it takes, whether it is
 * stopped, restarted twenty times or destroyed while running, and that it refuses to start without
 * a sink or a dispatcher. The fixture takes a baseline of both counts before each test, and the
 * tests compare against it once the monitor is stopped or gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "link/transport/UdevHidMonitor.h"
#include "support/ProcessCounts.h"
#include "support/QueueDispatcher.h"

namespace {

class RecordingSink : public IDeviceEventSink {
public:
    void OnHidArrival(const std::string& path) override { arrivals.push_back(path); }
    void OnHidRemoval(const std::string& path) override { removals.push_back(path); }
    std::vector<std::string> arrivals;
    std::vector<std::string> removals;
};

class UdevHidMonitorTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the counts: threads started here belong to the baseline and are not
        // blamed on the monitor.
        StartRuntimeThreads();
        fdsBefore = OpenFdCount();
        threadsBefore = SettledThreadCount();
    }
    // Everything the monitor took is given back.
    void ExpectNothingHeld(const char* when)
    {
        EXPECT_EQ(OpenFdCount(), fdsBefore) << when;
        EXPECT_EQ(ThreadCountSettlingAt(threadsBefore), threadsBefore) << when;
    }

    QueueDispatcher queue;
    RecordingSink sink;
    std::size_t fdsBefore = 0;
    std::size_t threadsBefore = 0;
};

TEST_F(UdevHidMonitorTest, StartsAndStopsWithoutLeavingThreadsOrDescriptors)
{
    {
        CUdevHidMonitor monitor(queue.Get());
        for (int round = 0; round < 20; ++round) {
            ASSERT_TRUE(monitor.Start(&sink)) << "round " << round;
            // A running monitor accounts for exactly one thread above the baseline.
            EXPECT_EQ(ThreadCountSettlingAt(threadsBefore + 1), threadsBefore + 1);
            EXPECT_FALSE(monitor.Start(&sink)) << "a second start while running";
            monitor.Stop();
            ExpectNothingHeld(("after round " + std::to_string(round)).c_str());
        }
        monitor.Stop();  // stopping a stopped monitor does nothing
    }
    ExpectNothingHeld("after destruction");
}

TEST_F(UdevHidMonitorTest, EndsItsThreadWhenDestroyedRunning)
{
    {
        // The scope ends without a Stop, so the destructor alone has to end the thread before the
        // counts are compared.
        CUdevHidMonitor monitor(queue.Get());
        ASSERT_TRUE(monitor.Start(&sink));
    }
    ExpectNothingHeld("after destruction");
}

TEST_F(UdevHidMonitorTest, RefusesToStartWithoutSinkOrDispatcher)
{
    CUdevHidMonitor noSink(queue.Get());
    EXPECT_FALSE(noSink.Start(nullptr));
    CUdevHidMonitor noDispatcher(nullptr);
    EXPECT_FALSE(noDispatcher.Start(&sink));
}

}  // namespace
