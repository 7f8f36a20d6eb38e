// Shut-down: however the main window is closed, the communication thread is stopped
// before the view goes, and the device claim is released exactly once.

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "app/LinkControl.h"
#include "app/MainFrm.h"
#include "gui/GuiSupport.h"

namespace {

using testing::ElementsAreArray;

// Writes each call into a log; its destruction marks the moment the view lets go of
// its link objects.
class CLinkRecorder : public ILinkControl {
public:
    explicit CLinkRecorder(std::vector<std::string>& log) : m_log(log) {}
    ~CLinkRecorder() override { m_log.push_back("view gone"); }
    int StopCommThread(int bClose) override
    {
        m_log.push_back("stop " + std::to_string(bClose));
        return 0;
    }
    int ReleaseDeviceClaim() override
    {
        m_log.push_back("release");
        return 1;
    }

private:
    std::vector<std::string>& m_log;
};

struct CloseCase {
    const char* name;
    void (*close)();
    std::vector<std::string> expected;
};

const CloseCase CLOSE_CASES[] = {
    // Alt+F4 or the task bar's Close: the frame stops the thread, the view's
    // destruction stops it again and releases the claim
    {"frame close", [] { TheApp().GetMainFrame()->Close(); }, {"stop 0", "stop 0", "release", "view gone"}},
    // the form's close button does both itself; the frame's stop finds no thread
    {"close button", [] { g_pMainView->OnCloseButton(); }, {"stop 0", "release", "stop 0", "view gone"}},
    // a desktop session's logout: the close button's way, once the signal has reached
    // the user-interface thread
    {"termination signal", [] { std::raise(SIGTERM); }, {"stop 0", "release", "stop 0", "view gone"}},
};

using ShutDown = AppStartTest;

TEST_F(ShutDown, StopsTheLinkBeforeTheViewGoesAndReleasesTheClaimOnce)
{
    for (const CloseCase& c : CLOSE_CASES) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(""));
        ASSERT_NE(g_pMainView, nullptr);
        std::vector<std::string> log;
        g_pMainView->SetLinkControl(std::make_unique<CLinkRecorder>(log));

        c.close();

        EXPECT_TRUE(PumpUntilNoWindows());
        EXPECT_EQ(g_pMainView, nullptr);
        EXPECT_THAT(log, ElementsAreArray(c.expected));
        TheApp().ExitInstance();
    }
}

TEST_F(ShutDown, OutsideTheRunTheTerminationSignalsHaveTheirEarlierEffect)
{
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &before), 0);
    ASSERT_TRUE(Start(""));
    struct sigaction during {};
    sigaction(SIGTERM, nullptr, &during);
    EXPECT_NE(during.sa_handler, before.sa_handler) << "the program does not watch the signal";

    DestroyAllWindows();
    TheApp().ExitInstance();

    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "a handler outlives the program's run";
}

TEST_F(ShutDown, ATerminationSignalEndsAModalDialogAsItsCancelThenCloses)
{
    ASSERT_TRUE(Start(""));
    std::vector<std::string> log;
    g_pMainView->SetLinkControl(std::make_unique<CLinkRecorder>(log));
    int answer = 0;
    {
        // Not a child of the frame: only the signal may end it, not the frame's going.
        wxDialog dialog(nullptr, wxID_ANY, "busy");
        // Should the signal not end it, the test still ends, with the dialog's OK.
        wxTimer fallback(&dialog);
        dialog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dialog.EndModal(wxID_OK); });
        dialog.CallAfter([&] {
            std::raise(SIGTERM);
            fallback.StartOnce(3000);
        });
        answer = dialog.ShowModal();
        EXPECT_TRUE(log.empty()) << "the program closed under the open dialog";
    }
    EXPECT_EQ(answer, wxID_CANCEL);
    EXPECT_TRUE(PumpUntilNoWindows());
    EXPECT_THAT(log, ElementsAreArray({"stop 0", "release", "stop 0", "view gone"}));
}

TEST_F(ShutDown, WithoutALinkTheProgramStillCloses)
{
    ASSERT_TRUE(Start(""));
    EXPECT_EQ(g_pMainView->StopCommThread(KEEP_LINK_OPEN), 0);
    EXPECT_EQ(g_pMainView->ReleaseDeviceClaim(), 1);
    g_pMainView->OnCloseButton();
    EXPECT_TRUE(PumpUntilNoWindows());
}

}  // namespace
