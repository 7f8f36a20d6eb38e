// The system limiter dialog against the simulated processor: a threshold typed for one
// channel reaches that output, its linked outputs and the processor, and shows in the
// linked channel's threshold while the other parameters' controls stay as they were; the
// source list changes nothing; Enter and Esc end nothing.

#include <gtest/gtest.h>

#include <wx/choice.h>

#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "dialogs/CurSYSDlg.h"
#include "gui/LiveViewRig.h"

namespace {

// Drives the limiter dialog through its own controls, with the program connected to the simulated
// processor. Open builds a modeless dialog over the rig's view and document and keeps it in the
// dialog member, which the tests use from then on and TearDown destroys. One test puts outputs
// into one link group and follows a typed threshold to the model, the linked control and the
// processor. The other counts the writes logged after a list selection, and opens the dialog once
// per language.
class SystemLimiter : public LiveViewRig {
protected:
    void TearDown() override
    {
        // Destroyed ahead of the rig's own teardown, because the dialog is built over the rig's
        // view.
        if (dialog)
            dialog->Destroy();
        LiveViewRig::TearDown();
    }
    CCurSYSDlg& Open()
    {
        dialog = new CCurSYSDlg(&View());
        // The data pointer is set before SetUpDialog and Show, so neither runs without it.
        dialog->m_pKtvData = &TheApp().GetDocument()->m_KtvData;
        dialog->SetUpDialog();
        dialog->Show();
        PumpEvents(100);
        return *dialog;
    }

    CCurSYSDlg* dialog = nullptr;
};

TEST_F(SystemLimiter, AThresholdReachesItsLinkGroupAndTheProcessorAndRedrawsOnlyItsParameter)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    g_nLinkGroup[1] = g_nLinkGroup[0];
    g_nLinkGroup[6] = g_nLinkGroup[0];
    Open();
    EXPECT_EQ(dialog->ThresholdEdit(1).Text(), "-30.0dBu") << "the controls start at their minimum";
    EXPECT_EQ(dialog->AttackEdit(1).Text(), "0.3ms");
    // Kept from before the edit, so the later comparison shows that the threshold change left
    // these controls alone.
    const wxString attackShown = dialog->AttackEdit(1).Text();
    const int releaseShown = dialog->ReleaseList(1).GetSelection();

    TypeAndLeave(dialog->ThresholdEdit(0), "-15");
    for (int ch : {0, 1, 6})
        EXPECT_EQ(Out(ch).GetLimitThreshold(), 150) << "output " << ch;
    EXPECT_EQ(dialog->ThresholdEdit(1).Text(), "-15.0dBu") << "the linked channel shows the new threshold";
    EXPECT_EQ(dialog->AttackEdit(1).Text(), attackShown) << "the other parameters are not redrawn";
    EXPECT_EQ(dialog->ReleaseList(1).GetSelection(), releaseShown);
    // Output 2 was not put into the group, so it must not take the value.
    EXPECT_NE(Out(2).GetLimitThreshold(), 150);
    // The write reaches the processor through the running link, later than the model changes, so
    // its words are polled for up to 3 seconds.
    EXPECT_TRUE(PumpUntil(
        [&] {
            return ProcessorOutputWord(0, OUT_LIMIT_THRESHOLD) == 150 &&
                   ProcessorOutputWord(1, OUT_LIMIT_THRESHOLD) == 150 &&
                   ProcessorOutputWord(6, OUT_LIMIT_THRESHOLD) == 150;
        },
        3000));

    for (int key : {WXK_RETURN, WXK_ESCAPE}) {
        HookKey(dialog->AttackEdit(2), key);
        PumpEvents(50);
        EXPECT_TRUE(dialog->IsShown()) << "a key ended the dialog";
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(SystemLimiter, TheSourceListChangesNothingAndTheDialogShowsInBothLanguages)
{
    ASSERT_NO_FATAL_FAILURE(StartOnline());
    Open();
    // Taken once the dialog is open, so writes made while connecting and opening do not count.
    const std::size_t since = LogSize();
    dialog->SourceList().SetSelection(1);
    dialog->OnSourceSelChange();
    PumpEvents(300);
    EXPECT_TRUE(WritesSince(since).empty()) << "nothing is sent";
    EXPECT_EQ(dialog->SourceList().GetString(1), "Hi.Level");
    EXPECT_EQ(dialog->GetTitle(), "Limiter");
    ASSERT_NO_FATAL_FAILURE(Screenshot(*dialog, "limiter-en"));
    // Open overwrites the pointer, so the first dialog has to go here; TearDown only reaches the
    // second.
    dialog->Destroy();

    g_bChinese = 1;
    Open();
    EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8("设置"));
    ASSERT_NO_FATAL_FAILURE(Screenshot(*dialog, "limiter-cn"));
    g_bChinese = 0;
}

}  // namespace
