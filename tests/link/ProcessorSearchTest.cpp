// The search for the processor among the present HID interfaces, which the normal link
// and the firmware update both use: all three ids must match, and only the first
// processor found is tried.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "link/HidBackend.h"
#include "link/upgrade/UpgradeHid.h"
#include "sim/SimProcessor.h"
#include "sim/VirtualClock.h"

namespace {

struct Listed {
    const char* path;
    std::uint16_t vendorId;
    std::uint16_t productId;
    std::uint16_t version;
    bool held;
};

// Each of the next three entries differs from this one in a single id, such as vendor 0x0484
// against 0x0483, so a search that skipped one comparison would open the wrong path.
constexpr Listed kProcessor{"/dev/hidraw-proc", 0x0483, 0x5750, 0x0200, false};
constexpr Listed kOtherVendor{"/dev/hidraw-vendor", 0x0484, 0x5750, 0x0200, false};
constexpr Listed kOtherProduct{"/dev/hidraw-product", 0x0483, 0x5751, 0x0200, false};
constexpr Listed kOtherVersion{"/dev/hidraw-version", 0x0483, 0x5750, 0x0201, false};
constexpr Listed kSecondProcessor{"/dev/hidraw-proc2", 0x0483, 0x5750, 0x0200, false};
// All three ids match, but the interface is marked as held elsewhere, so it is found and yet can't
// be opened.
constexpr Listed kHeldProcessor{"/dev/hidraw-held", 0x0483, 0x5750, 0x0200, true};

struct SearchCase {
    const char* name;
    std::vector<Listed> listed;
    std::string opened;  // empty: the search finds nothing it can open
};

void PrintTo(const SearchCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProcessorSearchTest : public ::testing::TestWithParam<SearchCase> {
protected:
    ProcessorSearchTest()
    {
        // The order of the list is the order in which the interfaces are added. All of them lead
        // to the same simulated processor, so only the path shows which one was opened.
        for (const Listed& l : GetParam().listed) {
            backend.AddDevice(l.path, processor, l.vendorId, l.productId, l.version);
            backend.SetHeldElsewhere(l.path, l.held);
        }
    }
    // The processor is built on the clock, so the clock must be declared first and is destroyed
    // last.
    CVirtualClock clock;
    sim::CSimProcessor processor{clock};
    sim::CSimHidBackend backend;
};

TEST_P(ProcessorSearchTest, OpensTheFirstProcessorOnly)
{
    const std::string expected = GetParam().opened;

    // A marker value, which tells a path left alone from one that was cleared.
    std::string path = "before";
    const std::unique_ptr<IHidDevice> device = OpenFirstProcessor(backend, path);
    EXPECT_EQ(device != nullptr, !expected.empty());
    EXPECT_EQ(path, expected.empty() ? "before" : expected) << "the path is set by a success only";

    // The upgrade's search runs over the same list while the first device is still open, and must
    // reach the same result. On failure its own path is empty, whereas the caller's string above
    // keeps its old text.
    CUpgradeHid hid(backend);
    EXPECT_EQ(hid.FindHidDevice(), expected.empty() ? 0 : 1);
    EXPECT_EQ(hid.GetDevice() != nullptr, !expected.empty());
    EXPECT_EQ(hid.GetHidPath(), expected);
}

// In the held case a free processor follows the held one and the expected path is still empty: the
// search gives up after the first match. Case names become part of the test names, so they hold
// letters only.
INSTANTIATE_TEST_SUITE_P(
    Listings, ProcessorSearchTest,
    ::testing::Values(SearchCase{"Nothing", {}, ""},
                      SearchCase{"OneIdOffEach", {kOtherVendor, kOtherProduct, kOtherVersion}, ""},
                      SearchCase{"ProcessorAfterNearMisses",
                                 {kOtherVendor, kOtherProduct, kOtherVersion, kProcessor},
                                 kProcessor.path},
                      SearchCase{"HeldProcessorEndsTheSearch", {kHeldProcessor, kProcessor}, ""},
                      SearchCase{"FirstOfTwoProcessors", {kProcessor, kSecondProcessor}, kProcessor.path}),
    [](const ::testing::TestParamInfo<SearchCase>& c) { return std::string(c.param.name); });

}  // namespace
