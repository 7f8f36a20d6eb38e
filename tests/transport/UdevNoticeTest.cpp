// The device monitor over udev, with a stand-in linked in the library's place: which
// kernel notices become arrivals and removals of HID interfaces, and which none.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "link/transport/UdevHidMonitor.h"
#include "support/QueueDispatcher.h"
#include "transport/UdevDouble.h"

namespace {

namespace udev = udev_double;

// What the sink heard, in order: "arrival <path>" or "removal <path>".
class RecordingSink : public IDeviceEventSink {
public:
    void OnHidArrival(const std::string& path) override { events.push_back("arrival " + path); }
    void OnHidRemoval(const std::string& path) override { events.push_back("removal " + path); }
    std::vector<std::string> events;
};

constexpr const char* kSentinel = "/dev/hidraw-last";

// Sends the notices and then one arrival more, and hands the sink whatever the monitor
// posted until that last arrival has come through: the monitor takes notices in order,
// so everything before it has been handled by then.
std::vector<std::string> EventsOf(const std::vector<udev::Notice>& notices)
{
    QueueDispatcher queue;
    RecordingSink sink;
    CUdevHidMonitor monitor(queue.Get());
    EXPECT_TRUE(monitor.Start(&sink));
    for (const udev::Notice& notice : notices)
        udev::Send(notice);
    EXPECT_TRUE(udev::Send({"hidraw", "add", kSentinel}));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((sink.events.empty() || sink.events.back() != std::string("arrival ") + kSentinel) &&
           std::chrono::steady_clock::now() < giveUp) {
        if (queue.RunAll() == 0)
            std::this_thread::yield();
    }
    monitor.Stop();
    EXPECT_FALSE(sink.events.empty());
    if (!sink.events.empty())
        sink.events.pop_back();
    return sink.events;
}

struct NoticeCase {
    const char* name;
    udev::Notice notice;
    std::vector<std::string> events;
};
void PrintTo(const NoticeCase& c, std::ostream* out)
{
    *out << c.name;
}

const NoticeCase kNotices[] = {
    {"HidrawAddIsAnArrival", {"hidraw", "add", "/dev/hidraw3"}, {"arrival /dev/hidraw3"}},
    {"HidrawRemoveIsARemoval", {"hidraw", "remove", "/dev/hidraw3"}, {"removal /dev/hidraw3"}},
    {"HidrawChangeIsNothing", {"hidraw", "change", "/dev/hidraw3"}, {}},
    {"HidrawBindIsNothing", {"hidraw", "bind", "/dev/hidraw3"}, {}},
    {"NoticeWithoutNodeIsNothing", {"hidraw", "add", ""}, {}},
    {"NoticeWithoutActionIsNothing", {"hidraw", "", "/dev/hidraw3"}, {}},
    {"InputDeviceIsNothing", {"input", "add", "/dev/input/event5"}, {}},
    {"UsbDeviceRemovalIsNothing", {"usb", "remove", "/dev/bus/usb/001/004"}, {}},
};

class UdevNoticeTest : public ::testing::TestWithParam<NoticeCase> {
protected:
    void SetUp() override { udev::Reset(); }
};

TEST_P(UdevNoticeTest, GivesItsEvent)
{
    EXPECT_EQ(EventsOf({GetParam().notice}), GetParam().events);
    EXPECT_EQ(udev::LiveObjects(), 0) << "the monitor gave back every udev object";
}

INSTANTIATE_TEST_SUITE_P(Notices, UdevNoticeTest, ::testing::ValuesIn(kNotices),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(UdevMonitorSetUp, ListensToHidrawNoticesAfterTheirRulesRan)
{
    udev::Reset();
    const std::vector<std::string> events = EventsOf({
        {"hidraw", "add", "/dev/hidraw1"},
        {"hidraw", "remove", "/dev/hidraw0"},
        {"input", "remove", "/dev/input/event2"},
        {"hidraw", "remove", "/dev/hidraw1"},
    });
    EXPECT_EQ(events,
              (std::vector<std::string>{"arrival /dev/hidraw1", "removal /dev/hidraw0", "removal /dev/hidraw1"}))
        << "in the order the kernel sent them";
    // The udev source, so that a node is announced once its permissions are set.
    EXPECT_EQ(udev::Sources(), std::vector<std::string>{"udev"});
    EXPECT_EQ(udev::SubsystemFilters(), std::vector<std::string>{"hidraw"});
}

}  // namespace
