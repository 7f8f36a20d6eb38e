// The program and its link to the processor: started next to a processor it connects,
// identifies it and reads its settings back; with none it stays silent; it follows
// plugging and unplugging and the processor's own changes of the master section; and
// however it is closed, the communication thread is gone before the view and the
// device claim is released once. The simulated processor answers in real time.

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <unistd.h>

#include <gmock/gmock.h>
#include <wx/app.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "app/MainFrm.h"
#include "controls/Messages.h"
#include "controls/XPButton.h"
#include "editing/FStatic.h"
#include "gui/GuiSupport.h"
#include "gui/MessageBoxHook.h"
#include "link/DeviceMessages.h"
#include "link/LinkGlobals.h"
#include "link/SettingsClaimStore.h"
#include "link/transport/ProcessAlive.h"
#include "link/upgrade/UpgradeSettings.h"
#include "model/CarvelaDoc.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"
#include "support/CaseName.h"
#include "support/LinkTestRig.h"

namespace {

using testing::ElementsAre;

const std::string kPath = CSimLinkPlatform::kPath;

bool IsSystemRead(const sim::SimFrame& f, int code)
{
    return f.command == sim::kRead && f.type == TYPE_SYSTEM && f.channel == code;
}

bool IsLiveOutputRead(const sim::SimFrame& f, int channel)
{
    return f.command == sim::kRead && f.type == TYPE_OUTPUT && f.slot == 0 && f.channel == channel;
}

class LinkStart : public AppStartTest {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override
    {
        AppStartTest::TearDown();
        ResetProgramState();
    }

    CViewLink& Link() { return g_pMainView->GetLink(); }

    // The Connect button's English picture, normal or hovered, is a connected one.
    bool ConnectShowsConnected()
    {
        const int picture = g_pMainView->Controls().Get<CXPButton>(ID_CONNECT).CurrentPicture();
        return picture == 8743 || picture == 8752;
    }

    // Every request the processor received that was not a status poll, in order.
    std::vector<sim::SimFrame> Requests()
    {
        std::vector<sim::SimFrame> requests;
        for (const sim::SimLogEntry& entry : platform.processor.Log())
            if (entry.valid && !IsStatusRequest(entry.request))
                requests.push_back(entry.request);
        return requests;
    }

    // The identification first, then the read-back up to the last output block.
    void ExpectIdentifiedAndReadBack()
    {
        const std::vector<sim::SimFrame> requests = Requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_TRUE(IsSystemRead(requests.front(), SYS_DEVICE_ID)) << "the identification goes first";
        std::size_t next = 1;
        for (int channel = 0; channel < OUTPUT_COUNT; ++channel) {
            while (next < requests.size() && !IsLiveOutputRead(requests[next], channel))
                ++next;
            EXPECT_LT(next, requests.size()) << "no read of output " << channel << " after the identification";
        }
    }

    // The last block has been asked for and the batch has ended; the live settings
    // are unpacked with the batch's end.
    bool ReadBackEnded()
    {
        const bool ended = PumpUntil([this] {
            const std::vector<sim::SimFrame> requests = Requests();
            return !requests.empty() && IsLiveOutputRead(requests.back(), OUTPUT_COUNT - 1) && g_bLinkBusy == 0 &&
                   g_bOnline == 1 && g_pMainView->IsEnabled();
        });
        PumpEvents();
        return ended;
    }

    // The start-up connect has looked for the processor and its handler has returned, so
    // whatever it would report has been reported.
    bool AutoConnectSearched()
    {
        return PumpUntil([this] { return platform.counted.Enumerations() > 0; });
    }

    // Started with no processor, which then arrives: a link opened on arrival claims
    // the device.
    void StartThenPlugIn()
    {
        ASSERT_TRUE(Start(""));
        ASSERT_TRUE(AutoConnectSearched());
        ASSERT_EQ(Link().Session().IsDeviceOpen(), 0);
        platform.PlugIn();
        platform.events.Arrive(kPath);
    }

    CMessageBoxHook messages;
};

TEST_F(LinkStart, NextToAProcessorStartUpConnectsIdentifiesAndReadsBack)
{
    // The processor's settings differ from the program's defaults.
    sim::SimMemory memory = platform.processor.Memory();
    memory.live[std::size_t(sim::kOutputAt + 3 * sim::kOutputSize + OUT_DELAY)] = 0x34;
    memory.live[std::size_t(sim::kOutputAt + 3 * sim::kOutputSize + OUT_DELAY + 1)] = 0x01;
    platform.processor.SetMemory(memory);
    platform.PlugIn();

    ASSERT_TRUE(Start(""));
    ASSERT_TRUE(ReadBackEnded());

    ExpectIdentifiedAndReadBack();
    EXPECT_EQ(TheApp().GetDocument()->m_KtvData.GetOutput(3)->GetDelay(), 0x134)
        << "the document's model holds what was read back";
    EXPECT_EQ(Link().Session().IsDeviceOpen(), 1);
    EXPECT_TRUE(Link().Comm().HasWorker());
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_TRUE(platform.events.IsListening()) << "plugging and unplugging are not followed";
    EXPECT_TRUE(platform.settings.ValuesOf(kClaimKey).empty()) << "start-up claims nothing";
    EXPECT_TRUE(ConnectShowsConnected()) << "online, and the Connect button does not say so";
}

TEST_F(LinkStart, StartUpCreatesTheFirmwareSettingsWithTheProgramFolder)
{
    ASSERT_TRUE(Start(""));
    EXPECT_EQ(platform.settings.ValuesOf(CUpgradeSettings::KEY),
              (CMemorySettingsStore::Values{{"Name", ""}, {"Path", g_pMainView->m_szAppDir}}));
    EXPECT_FALSE(g_pMainView->m_szAppDir.empty());
}

struct AbsentCase {
    const char* name;
    void (*prepare)(CSimLinkPlatform&);
};

const AbsentCase ABSENT_CASES[] = {
    {"nothing plugged in", [](CSimLinkPlatform&) {}},
    {"held by another program",
     [](CSimLinkPlatform& p) {
         p.PlugIn();
         p.backend.SetHeldElsewhere(kPath, true);
     }},
};

class NoProcessor : public LinkStart, public testing::WithParamInterface<AbsentCase> {};

TEST_P(NoProcessor, StartUpIsSilentAndStaysOffline)
{
    SCOPED_TRACE(GetParam().name);
    GetParam().prepare(platform);
    ASSERT_TRUE(Start(""));
    ASSERT_TRUE(AutoConnectSearched());

    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_FALSE(Link().Comm().HasWorker());
    EXPECT_EQ(Link().Session().IsDeviceOpen(), 0);
    EXPECT_EQ(g_bOnline.load(), 0);
    EXPECT_TRUE(g_pMainView->IsEnabled());
    EXPECT_EQ(platform.processor.RequestCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Situations, NoProcessor, testing::ValuesIn(ABSENT_CASES), CaseName());

struct CloseCase {
    const char* name;
    void (*close)();
};

const CloseCase CLOSE_CASES[] = {
    {"frame close", [] { TheApp().GetMainFrame()->Close(); }},
    {"close button", [] { g_pMainView->OnCloseButton(); }},
};

class ArrivalAndClose : public LinkStart, public testing::WithParamInterface<CloseCase> {};

TEST_P(ArrivalAndClose, AnArrivalConnectsAndClosingStopsTheThreadFirstAndReleasesTheClaimOnce)
{
    SCOPED_TRACE(GetParam().name);
    ASSERT_NO_FATAL_FAILURE(StartThenPlugIn());
    EXPECT_EQ(g_bOnline.load(), 1) << "a processor plugged in takes edits at once";
    EXPECT_EQ(platform.settings.ValuesOf(kClaimKey),
              (CMemorySettingsStore::Values{{kPath, std::to_string(CurrentProcessId())}}));
    ASSERT_TRUE(ReadBackEnded());
    ExpectIdentifiedAndReadBack();

    platform.settings.ClearLog();
    GetParam().close();
    ASSERT_NE(g_pMainView, nullptr) << "the view is destroyed only once the close has been handled";
    EXPECT_FALSE(g_pMainView->GetLink().Comm().HasWorker()) << "the thread outlives the close";

    ASSERT_TRUE(PumpUntilNoWindows());
    EXPECT_EQ(g_pMainView, nullptr);
    EXPECT_THAT(platform.settings.LogOf(kClaimKey), ElementsAre("read " + kPath, "delete " + kPath))
        << "the claim is released exactly once";
    EXPECT_TRUE(platform.settings.ValuesOf(kClaimKey).empty());
    EXPECT_FALSE(platform.events.IsListening());
    EXPECT_TRUE(messages.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ArrivalAndClose, testing::ValuesIn(CLOSE_CASES), CaseName());

class CloseAfterDeviceMessages : public LinkStart, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseAfterDeviceMessages, DropsThemOpensNoBoxAndEnds)
{
    SCOPED_TRACE(GetParam().name);
    ASSERT_NO_FATAL_FAILURE(StartThenPlugIn());
    ASSERT_TRUE(ReadBackEnded());
    platform.settings.ClearLog();

    // The processor fell silent and went just before the close: its loss, its removal
    // (queued to the user-interface thread as the device monitor queues it) and a late
    // identification of the link are still waiting when the close begins.
    platform.processor.SetPresent(false);
    g_pMainView->Post(WM_LINK_LOST, 0, 0);
    wxTheApp->CallAfter([this] { platform.events.Remove(kPath); });
    g_pMainView->Post(WM_DEVICE_ID_READ, 0, LPARAM_T(Link().Command().GetLinkGeneration()));
    GetParam().close();

    ASSERT_TRUE(PumpUntilNoWindows()) << "the program does not end";
    EXPECT_EQ(g_pMainView, nullptr);
    EXPECT_TRUE(messages.boxes.empty()) << "a box opened over the closing program: " << messages.boxes[0].text;
    EXPECT_THAT(platform.settings.LogOf(kClaimKey), ElementsAre("read " + kPath, "delete " + kPath))
        << "the claim is released exactly once";
    EXPECT_EQ(platform.counted.OpenHandles(), 0) << "the device is left open";
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseAfterDeviceMessages, testing::ValuesIn(CLOSE_CASES), CaseName());

struct SignalCase {
    const char* name;
    int signalNumber;
};

// What a desktop session sends at logout, and a terminal on Ctrl+C and when it closes.
const SignalCase SIGNAL_CASES[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};

// What is up when the signal comes. Each opens it and sends the signal from inside its
// innermost modal loop, and returns once that loop has ended.
struct ModalCase {
    const char* name;
    void (*openThenSignal)(const std::function<void()>& sendSignal, bool& answeredOk);
    std::vector<std::string> shown;  // the texts of what was up (a dialog has none)
};

const ModalCase MODAL_CASES[] = {
    {"Nothing", [](const std::function<void()>& sendSignal, bool&) { sendSignal(); }, {}},
    {"MessageBox",
     [](const std::function<void()>& sendSignal, bool&) {
         wxTheApp->CallAfter(sendSignal);
         TheMessages().Notify("unable to connect");
     },
     {"unable to connect"}},
    // The program's own modal dialog, as the settings popup opens it.
    {"ModalDialog",
     [](const std::function<void()>& sendSignal, bool&) {
         wxTheApp->CallAfter(sendSignal);
         g_pMainView->OpenUpgradeDialog();
     },
     {""}},
    // A question asked over that dialog: both end, the question answered as Cancel.
    {"QuestionOverADialog",
     [](const std::function<void()>& sendSignal, bool& answeredOk) {
         wxTheApp->CallAfter([&sendSignal, &answeredOk] {
             wxTheApp->CallAfter(sendSignal);
             answeredOk = TheMessages().Confirm("Overwrite?");
         });
         g_pMainView->OpenUpgradeDialog();
     },
     {"", "Overwrite?"}},
};

using SignalParam = std::tuple<SignalCase, ModalCase>;

class TerminationSignal : public LinkStart, public testing::WithParamInterface<SignalParam> {};

TEST_P(TerminationSignal, EndsWhatIsUpAndClosesWithinASecondWithTheLinkStoppedAndTheClaimReleased)
{
    const auto& [signal, modal] = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartThenPlugIn());
    ASSERT_TRUE(ReadBackEnded());
    ASSERT_FALSE(platform.settings.ValuesOf(kClaimKey).empty());
    ASSERT_EQ(platform.counted.OpenHandles(), 1);
    platform.settings.ClearLog();
    // The boxes show and wait for an answer that no one gives.
    messages.answer = wxID_NONE;

    std::chrono::steady_clock::time_point sent;
    const std::function<void()> sendSignal = [&sent, number = signal.signalNumber] {
        sent = std::chrono::steady_clock::now();
        // To the process, as the session sends it: any of its threads may take it.
        ::kill(::getpid(), number);
    };
    bool answeredOk = false;
    modal.openThenSignal(sendSignal, answeredOk);

    ASSERT_TRUE(PumpUntilNoWindows()) << "the signal does not close the program";
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(1));
    EXPECT_FALSE(answeredOk) << "the question was answered OK";
    EXPECT_EQ(g_pMainView, nullptr);
    EXPECT_THAT(platform.settings.LogOf(kClaimKey), ElementsAre("read " + kPath, "delete " + kPath))
        << "the claim is released exactly once";
    EXPECT_TRUE(platform.settings.ValuesOf(kClaimKey).empty());
    EXPECT_EQ(platform.counted.OpenHandles(), 0) << "the device is left open";
    EXPECT_FALSE(platform.events.IsListening());
    std::vector<std::string> shown;
    for (const ShownBox& box : messages.boxes)
        shown.push_back(box.text);
    EXPECT_EQ(shown, modal.shown) << "other boxes than those of the test";
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal,
                         testing::Combine(testing::ValuesIn(SIGNAL_CASES), testing::ValuesIn(MODAL_CASES)),
                         [](const testing::TestParamInfo<SignalParam>& param) {
                             return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
                         });

TEST_F(LinkStart, UnpluggingClosesTheLinkAndSaysSo)
{
    platform.PlugIn();
    ASSERT_TRUE(Start(""));
    ASSERT_TRUE(ReadBackEnded());

    platform.processor.SetPresent(false);
    platform.events.Remove(kPath);

    EXPECT_EQ(Link().Session().IsDeviceOpen(), 0);
    EXPECT_FALSE(Link().Comm().HasWorker());
    EXPECT_EQ(g_bOnline.load(), 0);
    EXPECT_FALSE(ConnectShowsConnected()) << "offline, and the Connect button says connected";
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "unable to connect");
}

TEST_F(LinkStart, TheProcessorsOwnMasterChangesReachTheProgramsCopies)
{
    platform.PlugIn();
    ASSERT_TRUE(Start(""));
    ASSERT_TRUE(ReadBackEnded());

    // Turned at the processor itself: each poll reports the first difference.
    const int source = (g_InputSource + 1) % 6;
    const int volume = GetU16(g_SysBlock.data() + SB_MASTER_VOLUME) == 33 ? 34 : 33;
    const int mute = g_SysBlock[SB_MASTER_MUTE] ? 0 : 1;
    platform.processor.SetStatus(volume, mute, source);

    EXPECT_TRUE(PumpUntil([&] {
        CommLock lock(g_csComm);
        return g_InputSource == source && g_SysBlock[SB_INPUT_SOURCE] == source &&
               GetU16(g_SysBlock.data() + SB_MASTER_VOLUME) == volume && g_SysBlock[SB_MASTER_MUTE] == mute;
    }));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(LinkStart, DeviceMessagesAreQueuedAndHandledLaterOnTheUserInterfaceThread)
{
    ASSERT_TRUE(Start(""));
    const std::uint8_t before = g_SysBlock[SB_MASTER_MUTE];
    const std::uint8_t after = before ? 0 : 1;

    std::thread([after] { g_pMainView->Post(WM_DEVICE_MASTER_MUTE, after, 0); }).join();
    EXPECT_EQ(g_SysBlock[SB_MASTER_MUTE], before) << "handled on the posting thread";
    g_pMainView->Post(WM_DEVICE_MASTER_VOLUME, 21, 0);
    EXPECT_NE(GetU16(g_SysBlock.data() + SB_MASTER_VOLUME), 21) << "handled before the poster returned";

    PumpEvents();
    EXPECT_EQ(g_SysBlock[SB_MASTER_MUTE], after);
    EXPECT_EQ(GetU16(g_SysBlock.data() + SB_MASTER_VOLUME), 21);
}

TEST_F(LinkStart, TheMessageWindowExistsOnceHiddenAndReportsAFailedConnect)
{
    ASSERT_TRUE(Start(""));
    CMsgBox& box = g_pMainView->GetMsgBox();
    ASSERT_EQ(box.m_bCreated, 1);
    wxWindow* window = box.GetWindow();
    box.Create(g_pMainView);
    EXPECT_EQ(box.GetWindow(), window);
    int windows = 0;
    // The graph shares the id; the message window is the plain window among them.
    for (wxWindow* child : g_pMainView->GetChildren())
        windows += child->GetId() == CMsgBox::WINDOW_ID && !dynamic_cast<CFStatic*>(child);
    EXPECT_EQ(windows, 1);
    EXPECT_FALSE(window->IsShown());

    // The Connect button with no processor there.
    Link().Session().OnConnect();
    g_bChinese = 1;
    Link().Session().OnConnect();
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].text, "unable to connect");
    EXPECT_EQ(messages.boxes[1].text, "无法连接设备");
    for (const ShownBox& shown : messages.boxes) {
        EXPECT_EQ(shown.caption, "KRM910");
        EXPECT_EQ(shown.style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
        EXPECT_EQ(shown.style & wxICON_MASK, wxICON_EXCLAMATION);
    }
}

}  // namespace
