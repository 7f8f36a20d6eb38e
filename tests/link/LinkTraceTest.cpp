// The link's debug trace: a line for each USB step in debug builds, nothing in release ones.
#include "link/LinkTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "support/LinkTestRig.h"

namespace {

using namespace std::chrono_literals;

// The sink is set as a bare function address, so RecordLine can't reach the fixture and keeps its
// lines at file scope; the mutex covers lines traced by the communication thread.
std::mutex g_linesMutex;
std::vector<std::string> g_lines;

void RecordLine(const char* line)
{
    std::lock_guard lock(g_linesMutex);
    g_lines.emplace_back(line);
}

std::vector<std::string> Lines()
{
    std::lock_guard lock(g_linesMutex);
    return g_lines;
}

class LinkTraceTest : public ::testing::Test {
protected:
    LinkTraceTest() { SetLinkTraceSink(&RecordLine); }
    ~LinkTraceTest() override
    {
        // Runs before the rig member is destroyed, and also when a test stops early. The thread
        // ends first, so no late line lands after the clear and shows up in the next test.
        rig.comm.StopCommThread(CLOSE_LINK);
        SetLinkTraceSink(nullptr);
        std::lock_guard lock(g_linesMutex);
        g_lines.clear();
    }

    LinkRig rig;
};

TEST_F(LinkTraceTest, EveryUsbStepOfAPollIsTracedInDebugBuildsOnly)
{
    rig.comm.StartCommThread();
    rig.clock.RunFor(200ms);
    rig.comm.StopCommThread(CLOSE_LINK);
    const std::vector<std::string> lines = Lines();
#ifdef NDEBUG
    // The message is built only on failure, so front() is never called on an empty vector.
    EXPECT_TRUE(lines.empty()) << "release builds trace nothing, first line: " << lines.front();
#else
    // Each step must match a whole line; order and repeats are not checked.
    for (const char* step : {"HID: output report sent", "HID: input report read", "HID: reply accepted"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), step), lines.end()) << step;
#endif
}

}  // namespace
