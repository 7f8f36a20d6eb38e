// Connecting to the simulated processor: start-up, the Connect button and arrival, the
// identification check, the read-back, removal and the claims, in virtual time.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "link/upgrade/UpgradeTransaction.h"
#include "support/CaseName.h"
#include "support/ProcessCounts.h"
#include "support/SessionTestRig.h"

namespace {

using namespace std::chrono_literals;

// In these requests the channel field carries the system code. The slot stays 0 except for reads
// that belong to a preset, so a check for a preset name has to pass the slot.
bool IsSystemRead(const sim::SimFrame& f, int code, int slot = 0)
{
    return f.command == sim::kRead && f.type == TYPE_SYSTEM && f.channel == code && f.slot == slot;
}

// Both slot 0 and the READ_TO_STORE index must match, so a read of the same output that names a
// preset slot or another index does not pass as a live read.
bool IsLiveOutputRead(const sim::SimFrame& f, int channel)
{
    return f.command == sim::kRead && f.type == TYPE_OUTPUT && f.channel == channel && f.slot == 0 &&
           f.index == READ_TO_STORE;
}

// ---- no processor to take --------------------------------------------------------------------

enum class Absent { NoDevice, OtherDevice, HeldElsewhere };
// GoogleTest finds this overload by argument type. The text also ends up in the test name through
// PrintToString below, and the array is indexed by the enum value, so both lists must keep the
// same order.
void PrintTo(Absent a, std::ostream* out)
{
    static const char* const kNames[] = {"no device", "other device", "held elsewhere"};
    *out << kNames[int(a)];
}

class NoProcessorTest : public ::testing::TestWithParam<Absent> {
protected:
    // GetParam() can be used in the initializer because GoogleTest sets the parameter before it
    // builds the fixture. NoDevice and OtherDevice both pass false to the rig; OtherDevice then
    // registers a device under the same path but with different ids, so a match on the path alone
    // would wrongly take it.
    NoProcessorTest() : rig(GetParam() == Absent::HeldElsewhere)
    {
        if (GetParam() == Absent::OtherDevice)
            rig.simBackend.AddDevice(SessionRig::kPath, rig.processor, 0x0483, 0x5750, 0x0201);
        if (GetParam() == Absent::HeldElsewhere)
            rig.simBackend.SetHeldElsewhere(SessionRig::kPath, true);
    }
    SessionRig rig;
};

TEST_P(NoProcessorTest, StartUpAndArrivalAreSilentAndConnectReportsIt)
{
    // Both calls report failure through their return value. The message list is checked before the
    // button is pressed, because OnConnect is the one that tells the user.
    EXPECT_EQ(rig.session->OnAutoConnect(), 0);
    EXPECT_EQ(rig.session->ConnectHidPath(SessionRig::kPath), 0);
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_TRUE(rig.Claims().empty()) << "a failed arrival claims nothing";

    // The two presses differ just in g_bChinese, so the expected list shows one message per press,
    // worded in the language set at that moment.
    rig.session->OnConnect();
    g_bChinese = 1;
    rig.session->OnConnect();
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"unable to connect", "无法连接设备"}));

    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_EQ(rig.session->GetConnectButtonOpen(), 0);
    EXPECT_EQ(rig.backend.OpenHandles(), 0);
    // Even the device with other ids gets no request: it is turned down before anything is sent to
    // it.
    EXPECT_EQ(rig.processor.RequestCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Situations, NoProcessorTest,
                         ::testing::Values(Absent::NoDevice, Absent::OtherDevice, Absent::HeldElsewhere),
                         [](const testing::TestParamInfo<Absent>& row) {
                             return TestNameOf(testing::PrintToString(row.param));
                         });

// ---- connect, identify, read back ----------------------------------------------------------------

class ConnectTest : public ::testing::Test {
protected:
    SessionRig rig;
};

TEST_F(ConnectTest, MatchingIdentificationReadsTheSettingsBackInOrder)
{
    // The processor's live set differs from the program's defaults.
    sim::SimMemory memory = rig.processor.Memory();
    // The delay is stored low byte first: 0x34 at OUT_DELAY and 0x01 after it make 0x134, or 308.
    // A nonzero high byte also catches a read-back that drops or swaps a byte.
    memory.live[std::size_t(sim::kOutputAt + 3 * sim::kOutputSize + OUT_DELAY)] = 0x34;
    memory.live[std::size_t(sim::kOutputAt + 3 * sim::kOutputSize + OUT_DELAY + 1)] = 0x01;
    rig.processor.SetMemory(memory);

    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    EXPECT_EQ(rig.session->GetConnectButtonOpen(), 1);
    ASSERT_TRUE(rig.DriveToLiveSettings());
    EXPECT_TRUE(rig.messages.empty());

    const std::vector<sim::SimFrame> requests = rig.Requests();
    // The 17 reads are 3 system reads, 6 preset names and 8 live outputs. With the identification
    // at index 0, the names take indexes 4 to 9 and the outputs 10 to 17.
    ASSERT_EQ(requests.size(), 18u) << "the identification and 17 read-back requests";
    EXPECT_TRUE(IsSystemRead(requests[0], SYS_DEVICE_ID));
    EXPECT_TRUE(IsSystemRead(requests[1], SYS_MASTER));
    EXPECT_TRUE(IsSystemRead(requests[2], SYS_EXTRA_LEVELS));
    EXPECT_TRUE(IsSystemRead(requests[3], SYS_CHANNEL_TYPES));
    // Preset slots count from 1, since slot 0 stands for the live set. Slot 1 is therefore
    // expected at index 4 and slot 6 at index 9.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_TRUE(IsSystemRead(requests[std::size_t(3 + slot)], SYS_PRESET_NAME, slot)) << slot;
    for (int channel = 0; channel < OUTPUT_COUNT; ++channel)
        EXPECT_TRUE(IsLiveOutputRead(requests[std::size_t(10 + channel)], channel)) << channel;

    // The bar runs from 0 to 16 for 17 requests, so its upper end is the index of the last request
    // and not their number. is_sorted lets a position repeat but not go back.
    EXPECT_EQ(rig.popupBar.Lower(), 0);
    EXPECT_EQ(rig.popupBar.Upper(), 16);
    EXPECT_EQ(rig.screen.form.Upper(), 16);
    const std::vector<int> positions = rig.popupBar.Positions();
    ASSERT_FALSE(positions.empty());
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(positions.back(), 16);

    // The iterators point into the list of handled messages, so comparing them compares the order
    // of handling. The search for the transfer end must succeed first, or its position would mean
    // nothing.
    const auto done = std::find(rig.handled.begin(), rig.handled.end(), WM_TRANSFER_DONE);
    const auto live = std::find(rig.handled.begin(), rig.handled.end(), WM_LIVE_SETTINGS_READ);
    ASSERT_NE(done, rig.handled.end());
    EXPECT_LT(done, live) << "the transfer ends before the live settings are unpacked";
    // The program must still be offline at the end of the transfer and while the form is
    // refreshed, and go online after that. Otherwise values just read from the processor could be
    // taken for edits and written back to it.
    EXPECT_EQ(rig.onlineAtTransferDone, 0);
    EXPECT_EQ(rig.screen.onlineAtRefresh, 0);
    EXPECT_EQ(g_bOnline.load(), 1);
    EXPECT_EQ(g_bLinkBusy.load(), 0);
    // The popup is shown over the main view and hidden before the form shows the values.
    EXPECT_EQ(rig.screen.events, (std::vector<std::string>{"show 0", "hide", "refresh"}));
    // 0x134 is the two bytes planted above, now unpacked into the record of output 3.
    EXPECT_EQ(rig.data->GetOutput(3)->GetDelay(), 0x134);
}

TEST_F(ConnectTest, EditsDuringTheReadBackAreNotSentButEditsAfterItAre)
{
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    // Driving just as far as the handled identification stops the test in the middle of the
    // read-back, where g_bOnline is 0 and an edit is not marked for sending.
    ASSERT_TRUE(rig.Drive([&] { return rig.Handled(WM_DEVICE_ID_READ); }, 2s));
    EXPECT_EQ(g_bOnline.load(), 0);
    rig.data->GetOutput(2)->SetDelay(77);
    ASSERT_TRUE(rig.DriveToLiveSettings());
    rig.clock.RunFor(500ms);
    // The extra 500 ms of virtual time give a wrongly marked edit time to go out before the
    // requests are searched for writes.
    for (const sim::SimFrame& f : rig.Requests())
        EXPECT_NE(f.command, sim::kWrite) << "nothing is written during or after the read-back";

    // The same setter on the same output now leads to a write, because the program is online.
    // Nothing else has to be called: running the clock is enough for the edit to be sent.
    rig.data->GetOutput(2)->SetDelay(78);
    rig.clock.RunFor(500ms);
    const std::vector<sim::SimFrame> requests = rig.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().command, sim::kWrite);
    EXPECT_EQ(requests.back().type, TYPE_OUTPUT);
    EXPECT_EQ(requests.back().channel, 2);
}

struct IdCase {
    std::string text;
    bool accepted;
};
void PrintTo(const IdCase& c, std::ostream* out)
{
    *out << c.text;
}

std::vector<IdCase> IdentificationCases()
{
    // The first 15 characters decide: "KRM-810-31EQ-V3" is exactly that long, so whatever follows
    // it is not compared and even "V39 and more" passes.
    std::vector<IdCase> cases = {
        {"KRM-810-31EQ-V3.0", true}, {"KRM-810-31EQ-V3", true}, {"KRM-810-31EQ-V39 and more", true}};
    const std::string tag = kModelTag;
    // One refused text for each character of the tag, with that character raised by one, so a
    // comparison that skips a position fails one case. The added ".5" keeps the text longer than
    // the tag, which leaves the changed character as the sole ground for refusal.
    for (std::size_t i = 0; i < tag.size(); ++i) {
        std::string text = tag + ".5";
        text[i] = char(text[i] + 1);
        cases.push_back({text, false});
    }
    // With 14 characters this text ends one short of the tag, so a matching beginning is not
    // enough.
    cases.push_back({"KRM-810-31EQ-V", false});
    return cases;
}

class IdentificationTest : public ::testing::TestWithParam<IdCase> {
protected:
    SessionRig rig;
};

TEST_P(IdentificationTest, OnlyTheModelTagInTheFirst15CharactersIsAccepted)
{
    sim::SimMemory memory = rig.processor.Memory();
    memory.idText = GetParam().text;
    rig.processor.SetMemory(memory);

    // Opening succeeds for refused texts too, because the identification is read over the open
    // link and judged later, when WM_DEVICE_ID_READ is handled.
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    ASSERT_TRUE(rig.Drive([&] { return rig.Handled(WM_DEVICE_ID_READ); }, 2s));
    if (GetParam().accepted) {
        ASSERT_TRUE(rig.DriveToLiveSettings());
        EXPECT_EQ(rig.session->IsDeviceOpen(), 1);
        EXPECT_EQ(rig.Requests().size(), 18u);
        return;
    }
    // Two more seconds of virtual time would bring out a read-back that was started in spite of
    // the refusal; the request count must stay at the identification alone.
    rig.clock.RunFor(2s);
    EXPECT_TRUE(rig.messages.empty()) << "a refused processor is closed silently";
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(rig.session->GetConnectButtonOpen(), 0);
    EXPECT_EQ(rig.backend.OpenHandles(), 0);
    EXPECT_EQ(rig.command.GetCount(), 0);
    EXPECT_EQ(rig.Requests().size(), 1u) << "no read-back";
    // A refusal leaves the identification buffer filled with spaces, so the text of the refused
    // device does not linger there.
    EXPECT_TRUE(std::all_of(g_DeviceIdText.begin(), g_DeviceIdText.end(), [](char c) { return c == ' '; }));
}

INSTANTIATE_TEST_SUITE_P(Texts, IdentificationTest, ::testing::ValuesIn(IdentificationCases()),
                         [](const testing::TestParamInfo<IdCase>& row) {
                             // GoogleTest needs unique names within a suite. The row index
                             // provides that even where two texts give the same name once made
                             // into an identifier.
                             return std::string(row.param.accepted ? "Accepts" : "Refuses") +
                                    std::to_string(row.index) + "_" + TestNameOf(row.param.text);
                         });

TEST_F(ConnectTest, ConnectWhileConnectedDisconnectsAfterHalfASecond)
{
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    ASSERT_TRUE(rig.DriveToLiveSettings());
    // OnConnect toggles: on an open link it disconnects. The wait passes inside the call, so the
    // virtual time taken before and after it shows the half second.
    const auto before = rig.clock.Now();
    rig.session->OnConnect();
    EXPECT_GE(rig.clock.Now() - before, 500ms);
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_EQ(rig.session->GetConnectButtonOpen(), 0);
    EXPECT_EQ(g_bOnline.load(), 0);
    EXPECT_EQ(rig.backend.OpenHandles(), 0);
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_EQ(rig.screen.Count("reset display"), 1);

    // Connect again: the whole sequence runs once more.
    rig.session->OnConnect();
    // The request list keeps growing across links: 18 from the first connect and 18 from the
    // second make 36, and index 18 is the first request of the new link.
    ASSERT_TRUE(rig.Drive([&] { return rig.Requests().size() == 36u; }, 5s));
    EXPECT_TRUE(IsSystemRead(rig.Requests()[18], SYS_DEVICE_ID));
}

// The view may handle a posted identification after its link is gone. While the link is closed, an
// open check would be enough to drop it. After the reconnect the link is open again, so the
// handler has to tell the old reply from the new one by what the message carries.
TEST_F(ConnectTest, IdentificationOfAClosedLinkIsIgnoredAlsoAfterAReconnect)
{
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    // The clock is run without delivering, so the message is posted but not handled. Moving the
    // delivered count past it then keeps the rig from handing it over, and the test passes it to
    // OnDeviceId itself at the moments it chooses.
    ASSERT_TRUE(rig.clock.RunUntil([&] { return !rig.posts.Of(WM_DEVICE_ID_READ).empty(); }, 2s));
    const PostedMessage stale = rig.posts.Of(WM_DEVICE_ID_READ)[0];
    rig.delivered = rig.posts.Posts().size();  // the view has not handled it yet

    rig.session->OnConnect();  // disconnect
    rig.session->OnDeviceId(stale.wParam, stale.lParam);
    EXPECT_EQ(rig.command.GetCount(), 0) << "nothing queued on a closed link";

    rig.session->OnConnect();  // connect again; the new identification request is queued
    rig.session->OnDeviceId(stale.wParam, stale.lParam);
    EXPECT_EQ(rig.screen.Count("show 0"), 0) << "no read-back for the old link's reply";
    ASSERT_TRUE(rig.DriveToLiveSettings());
    EXPECT_EQ(rig.screen.Count("show 0"), 1) << "the new link's reply starts the read-back";
}

TEST_F(ConnectTest, LiveSettingsHandledAfterTheCloseLeaveTheProgramOffline)
{
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    ASSERT_TRUE(rig.clock.RunUntil([&] { return !rig.posts.Of(WM_DEVICE_ID_READ).empty(); }, 2s));
    // The identification has to be delivered here, since handling it starts the read-back. The
    // next run again goes without delivery, so the live settings stay posted and unhandled until
    // after the disconnect.
    rig.Deliver();
    ASSERT_TRUE(rig.clock.RunUntil([&] { return !rig.posts.Of(WM_LIVE_SETTINGS_READ).empty(); }, 3s));
    rig.delivered = rig.posts.Posts().size();  // the view has not handled it yet
    rig.session->OnConnect();                  // disconnect first
    const PostedMessage late = rig.posts.Of(WM_LIVE_SETTINGS_READ)[0];
    // On an open link this handler ends with the program online. After a close it may still
    // refresh the form but must leave g_bOnline at 0.
    rig.session->OnLiveSettingsRead(late.wParam, late.lParam);
    EXPECT_EQ(rig.screen.Count("refresh"), 1) << "the values read are still shown";
    EXPECT_EQ(g_bOnline.load(), 0);
    rig.data->GetOutput(0)->SetDelay(9);
    EXPECT_EQ(rig.data->GetOutput(0)->GetGainPending(), 0) << "offline edits are not marked";
}

// ---- arrival, removal and claims -------------------------------------------------------------------

TEST_F(ConnectTest, ArrivalClaimsAndConnectsSilentlyAndRemovalCloses)
{
    rig.session->OnHidArrival(SessionRig::kPath);
    EXPECT_EQ(rig.session->IsDeviceOpen(), 1);
    EXPECT_EQ(g_bOnline.load(), 1) << "edits made from the arrival on are marked";
    EXPECT_EQ(rig.Claims().count(SessionRig::kPath), 1u);
    ASSERT_TRUE(rig.DriveToLiveSettings());
    EXPECT_TRUE(rig.messages.empty());

    // Another processor arriving while the link is open is left alone.
    sim::CSimProcessor second{rig.clock};
    // The second device has its own path, so the unchanged counts of one handle and one claim show
    // that the arrival neither opened nor claimed it.
    rig.simBackend.AddDevice("/dev/hidraw-sim1", second);
    rig.session->OnHidArrival("/dev/hidraw-sim1");
    EXPECT_EQ(rig.backend.OpenHandles(), 1);
    EXPECT_EQ(rig.Claims().size(), 1u);

    // Removal of another interface changes nothing, also of one whose node path differs
    // from ours only in letter case or by a prefix; removal of ours closes the link.
    for (const char* other : {"/dev/hidraw-sim1", "/DEV/HIDRAW-SIM0", "/dev/hidraw-Sim0", "/dev/hidraw-sim"}) {
        rig.session->OnHidRemoval(other);
        EXPECT_EQ(rig.session->IsDeviceOpen(), 1) << other;
    }
    EXPECT_TRUE(rig.messages.empty());
    rig.QuietPoint();
    rig.processor.SetPresent(false);
    rig.session->OnHidRemoval(SessionRig::kPath);
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(rig.backend.OpenHandles(), 0);
    EXPECT_TRUE(rig.Claims().empty()) << "the close gives the claim up";
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"unable to connect"}));
    // A worker left running would find the processor gone and post a lost link within this time,
    // adding a second message for the same event.
    rig.clock.RunFor(5s);
    rig.Deliver();
    EXPECT_EQ(rig.messages.size(), 1u) << "no link-lost report after the removal";
}

TEST_F(ConnectTest, RemovalWhileTheProcessorRestartsForItsFirmwareIsIgnored)
{
    int left = 0;
    rig.session->SetLeaveUpgradeMode([&] { ++left; });
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    rig.QuietPoint();
    // The head command code decides whether a removal is ignored: 176 and 255 keep the link open,
    // while 177, just next to 176, lets it close even though g_bUpgradeMode is set.
    for (const int code : {176, 255}) {
        g_nHeadCommandCode = code;
        rig.session->OnHidRemoval(SessionRig::kPath);
        EXPECT_EQ(rig.session->IsDeviceOpen(), 1) << code;
    }
    g_nHeadCommandCode = 177;
    g_bUpgradeMode = 1;
    rig.session->OnHidRemoval(SessionRig::kPath);
    // The code is a global that the session reads, so it goes back to 0 before the checks, where a
    // failing one cannot leave it set.
    g_nHeadCommandCode = 0;
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_EQ(g_bUpgradeMode.load(), 0);
    EXPECT_EQ(left, 1) << "the update gives its share of the link up";
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"unable to connect"}));
}

TEST_F(ConnectTest, ArrivalDuringAFirmwareUpdateIsLeftToTheUpdate)
{
    // The upgrade flag alone makes the arrival handler stand back: it neither opens the device nor
    // writes a claim for the path.
    g_bUpgradeMode = 1;
    rig.session->OnHidArrival(SessionRig::kPath);
    g_bUpgradeMode = 0;
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_EQ(rig.backend.OpenHandles(), 0);
    EXPECT_TRUE(rig.Claims().empty());
    EXPECT_TRUE(rig.messages.empty());
}

struct ClaimCase {
    const char* name;
    long owner;  // 0: no claim
    bool connects;
};
void PrintTo(const ClaimCase& c, std::ostream* out)
{
    *out << c.name;
}

class ArrivalClaimTest : public ::testing::TestWithParam<ClaimCase> {
protected:
    SessionRig rig;
};

TEST_P(ArrivalClaimTest, ArrivalTakesOnlyAPathNoRunningCopyHolds)
{
    const long dead = 777;
    if (GetParam().owner)
        rig.settings.WriteString(kClaimKey, SessionRig::kPath, std::to_string(GetParam().owner));
    // Guards the EndedCopy case: if the rig listed 777 as running, that row would test the same
    // thing as RunningCopy.
    ASSERT_EQ(rig.running.count(dead), 0u);
    rig.session->OnHidArrival(SessionRig::kPath);
    EXPECT_EQ(rig.session->IsDeviceOpen(), GetParam().connects ? 1 : 0);
    EXPECT_TRUE(rig.messages.empty());
    // A successful arrival replaces the claim of an ended copy with our own process id; a refused
    // one leaves the owner's entry as it was. Rows that do not connect need a nonzero owner,
    // because at() throws when no claim exists.
    if (GetParam().connects)
        EXPECT_EQ(rig.Claims().at(SessionRig::kPath), std::to_string(SessionRig::kOwnPid));
    else
        EXPECT_EQ(rig.Claims().at(SessionRig::kPath), std::to_string(GetParam().owner));
}

INSTANTIATE_TEST_SUITE_P(Owners, ArrivalClaimTest,
                         ::testing::Values(ClaimCase{"Unclaimed", 0, true},
                                           ClaimCase{"RunningCopy", SessionRig::kOtherPid, false},
                                           ClaimCase{"EndedCopy", 777, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ConnectTest, CloseKeepsAClaimThatAnotherCopyMade)
{
    // The Connect button opens without looking at claims; its close must not remove the
    // claim of the copy that holds the path.
    rig.settings.WriteString(kClaimKey, SessionRig::kPath, std::to_string(SessionRig::kOtherPid));
    rig.session->OnConnect();
    ASSERT_EQ(rig.session->IsDeviceOpen(), 1);
    rig.session->OnConnect();
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_EQ(rig.Claims().at(SessionRig::kPath), std::to_string(SessionRig::kOtherPid));
}

TEST_F(ConnectTest, TwentyUnplugReplugCyclesEndWhereTheyBegan)
{
    // The runtime's own threads are started before the baseline is taken, so they do not show up
    // as growth at the end.
    StartRuntimeThreads();
    const std::size_t threads = SettledThreadCount();
    const std::size_t fds = OpenFdCount();
    for (int cycle = 0; cycle < 20; ++cycle) {
        SCOPED_TRACE(cycle);
        rig.processor.SetPresent(true);
        rig.session->OnHidArrival(SessionRig::kPath);
        ASSERT_EQ(rig.session->IsDeviceOpen(), 1);
        // Empties the list of handled messages, so that one from the previous cycle cannot stand
        // for this cycle's read-back.
        rig.handled.clear();
        ASSERT_TRUE(rig.DriveToLiveSettings());
        rig.QuietPoint();
        rig.processor.SetPresent(false);
        rig.session->OnHidRemoval(SessionRig::kPath);
        ASSERT_EQ(rig.session->IsDeviceOpen(), 0);
    }
    rig.clock.RunFor(5s);
    rig.Deliver();
    EXPECT_EQ(rig.messages.size(), 20u) << "one report per removal";
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(rig.backend.OpenHandles(), 0);
    // OpenCount adds up over the test while OpenHandles shows what is open now: 20 opens with 0
    // handles left means one open per cycle, each closed again.
    EXPECT_EQ(rig.simBackend.OpenCount(), 20);
    EXPECT_TRUE(rig.Claims().empty());
    EXPECT_EQ(rig.session->GetConnectButtonOpen(), 0);
    EXPECT_EQ(g_bOnline.load(), 0);
    EXPECT_EQ(g_bHidOpen.load(), 0);
    EXPECT_EQ(ThreadCountSettlingAt(threads), threads);
    EXPECT_EQ(OpenFdCount(), fds);
}

TEST_F(ConnectTest, AStartUpConnectAfterAnArrivalLeavesTheRunningLinkAlone)
{
    rig.session->OnHidArrival(SessionRig::kPath);
    ASSERT_EQ(rig.session->IsDeviceOpen(), 1);
    // The 0 means that this call connected nothing, not that the link is down: the handle from the
    // arrival stays the only one and its read-back still completes.
    EXPECT_EQ(rig.session->OnAutoConnect(), 0);
    EXPECT_EQ(rig.backend.OpenHandles(), 1);
    ASSERT_TRUE(rig.DriveToLiveSettings());
    EXPECT_EQ(rig.session->IsDeviceOpen(), 1);
}

TEST_F(ConnectTest, EveryConnectPathForgetsWhatWasEditedOffline)
{
    // Offline edits are kept in the records but must not go out with the connect; the
    // master and extra-level flags have no record of their own to hold them back.
    for (int path = 0; path < 3; ++path) {
        SCOPED_TRACE(path);
        // The edit is made while online so that it is marked as pending, and the program then goes
        // offline with the mark in place. The two flags are set by hand to stand for pending
        // master and extra-level edits.
        g_bOnline = 1;
        rig.data->GetOutput(1)->SetDelay(40);
        g_bOnline = 0;
        g_bMasterDirty = 1;
        g_bExtraLevelDirty = 1;
        const std::size_t before = rig.Requests().size();
        if (path == 0)
            rig.session->OnAutoConnect();
        else if (path == 1)
            rig.session->OnConnect();
        else
            rig.session->OnHidArrival(SessionRig::kPath);
        // Checked before the clock runs again, so the flags must be cleared within the connect
        // call itself and not at some later point of the read-back.
        EXPECT_EQ(g_bMasterDirty.load(), 0);
        EXPECT_EQ(g_bExtraLevelDirty.load(), 0);
        rig.handled.clear();
        ASSERT_TRUE(rig.DriveToLiveSettings());
        rig.clock.RunFor(300ms);
        const std::vector<sim::SimFrame> requests = rig.Requests();
        // Each path adds exactly 18 requests, so before is 0, 18 and 36 in turn. The extra 300 ms
        // give a forgotten edit time to appear as a 19th.
        ASSERT_EQ(requests.size(), before + 18u);
        EXPECT_TRUE(IsSystemRead(requests[before], SYS_DEVICE_ID)) << "every path identifies first";
        for (std::size_t i = before; i < requests.size(); ++i)
            EXPECT_NE(requests[i].command, sim::kWrite);
        // Each path has to start from a closed link: on an open one the start-up call and the
        // arrival would leave it alone, and the button would disconnect.
        rig.session->OnConnect();  // disconnect
        ASSERT_EQ(rig.session->IsDeviceOpen(), 0);
    }
}

TEST_F(ConnectTest, ReplyWithoutDataClosesAndAsksForAFirmwareUpdate)
{
    // The rule matches just the identification read, so the very first reply on the link comes
    // back empty and ends the connect before any read-back.
    rig.processor.AddRule({sim::SimFault::EmptyData, {sim::kRead, TYPE_SYSTEM, SYS_DEVICE_ID}, 1, 0});
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    ASSERT_TRUE(rig.Drive([&] { return rig.Handled(WM_DEVICE_NO_DATA); }, 2s));
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"Please Update the Firmware!"}));
}

TEST_F(ConnectTest, ReplyWithoutDataDuringAFirmwareUpdateEndsTheUpdateToo)
{
    int left = 0;
    rig.session->SetLeaveUpgradeMode([&] { ++left; });
    rig.processor.AddRule({sim::SimFault::EmptyData, {sim::kRead, TYPE_SYSTEM, SYS_DEVICE_ID}, 1, 0});
    ASSERT_EQ(rig.session->OnAutoConnect(), 1);
    // Set after the connect, so the link opens in the usual way and the empty reply then meets a
    // running update. The close must end upgrade mode and call the leave callback exactly once,
    // with the same message as without an update.
    g_bUpgradeMode = 1;  // an update runs over this link
    ASSERT_TRUE(rig.Drive([&] { return rig.Handled(WM_DEVICE_NO_DATA); }, 2s));
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_EQ(g_bUpgradeMode.load(), 0) << "the update dialog may close again";
    EXPECT_EQ(left, 1) << "the update gives its share of the link up";
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"Please Update the Firmware!"}));
}

}  // namespace
