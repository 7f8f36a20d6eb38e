// Start-up: which command lines end the program at once, and the state a normal start
// leaves behind.

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/toplevel.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "app/MainFrm.h"
#include "gui/GuiSupport.h"
#include "model/CarvelaDoc.h"
#include "model/DataDefine.h"
#include "res/SharedObjects.h"

namespace {

// One command line and whether it must end the program at once.
struct SwitchCase {
    const char* commandLine;
    bool endsAtOnce;
};

// The scan tries each "-" or "/" in turn and compares all that follows it, ignoring case. In
// "some-dir/file.dsps /RegServer" the first two marks are followed by other text and are passed
// over; the last leaves exactly "RegServer". A trailing space or a further word makes the
// comparison fail.
const SwitchCase SWITCH_CASES[] = {
    {"/RegServer", true},
    {"-unregserver", true},
    {"/regserver", true},
    {"-REGSERVER", true},
    {"/UnRegServer", true},
    // a "-" or "/" that starts no switch does not end the scan
    {"some-dir/file.dsps /RegServer", true},
    {"--RegServer", true},
    // the whole rest of the line must be the switch
    {"/RegServer x", false},
    {"/RegServer ", false},
    {"/Reg Server", false},
    {"/RegServerX", false},
    {"RegServer", false},
    {"/", false},
    {"somefile.dsps", false},
    {"", false},
};

TEST(RegistrationSwitch, OnlyAWholeTrailingSwitchEndsTheProgram)
{
    // The line is quoted in the failure text so that a trailing space can be seen.
    for (const SwitchCase& c : SWITCH_CASES)
        EXPECT_EQ(CCarvelaApp::HasRegistrationSwitch(c.commandLine), c.endsAtOnce) << '"' << c.commandLine << '"';
}

// Joining happens before the check, so a second argument after the switch turns it into an
// ordinary command line.
TEST(RegistrationSwitch, ArgumentsAreJoinedBySpaces)
{
    wxArrayString arguments;
    arguments.Add("/RegServer");
    arguments.Add("x");
    EXPECT_EQ(CCarvelaApp::JoinArguments(arguments), "/RegServer x");
    EXPECT_FALSE(CCarvelaApp::HasRegistrationSwitch(CCarvelaApp::JoinArguments(arguments)));
}

using StartUp = AppStartTest;

TEST_F(StartUp, ARegistrationSwitchEndsWithCodeZeroAndNoWindow)
{
    // Each round starts the program anew, which is why it also has to end with ExitInstance.
    for (const char* commandLine : {"/RegServer", "-unregserver", "/regserver"}) {
        SCOPED_TRACE(commandLine);
        // Start reports success even here; that the program is to end shows in the missing windows
        // and in OnRun.
        ASSERT_TRUE(Start(commandLine));
        EXPECT_TRUE(wxTopLevelWindows.empty());
        EXPECT_EQ(Frame(), nullptr);
        EXPECT_EQ(g_pMainView, nullptr);
        EXPECT_EQ(TheApp().OnRun(), 0);  // returns at once: no main loop runs
        TheApp().ExitInstance();
    }
}

TEST_F(StartUp, AnyOtherCommandLineOpensTheMainWindowAndNoFile)
{
    for (const char* commandLine : {"", "somefile.dsps", "/RegServer x"}) {
        SCOPED_TRACE(commandLine);
        ASSERT_TRUE(Start(commandLine));
        // Comparing the whole list proves that the frame is the one top-level window shown.
        ASSERT_EQ(ShownTopLevelWindows(), std::vector<wxWindow*>{Frame()});
        EXPECT_TRUE(Frame()->IsShown());
        EXPECT_NE(g_pMainView, nullptr);
        // The windows go before ExitInstance releases the fonts, brush and document they use.
        DestroyAllWindows();
        TheApp().ExitInstance();
    }
}

TEST_F(StartUp, SetsTheProgramWideStateBeforeTheWindowsExist)
{
    // These values differ from what the start is expected to set, so the checks below cannot pass
    // on leftovers.
    g_bChinese = 1;
    g_nCurPage = 0;
    g_nCurChannel = 5;
    g_wModelSelect = 255;
    wxIdleEvent::SetMode(wxIDLE_PROCESS_ALL);
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_ALL);
    ASSERT_TRUE(Start(""));

    EXPECT_EQ(g_bChinese, 0);
    EXPECT_EQ(g_nCurPage, 3);
    EXPECT_EQ(g_nCurChannel, 0);
    EXPECT_EQ(g_wModelSelect, 0) << "the images were not reset";
    EXPECT_GT(g_liPerfFreq, 0);
    // No window of the program handles idle or update-UI events: none is sent them.
    EXPECT_EQ(wxIdleEvent::GetMode(), wxIDLE_PROCESS_SPECIFIED);
    EXPECT_EQ(wxUpdateUIEvent::GetMode(), wxUPDATE_UI_PROCESS_SPECIFIED);

    for (auto [font, height] : {std::pair{&g_fontArial14, 14}, std::pair{&g_fontArial16, 16}}) {
        ASSERT_TRUE(font->IsOk());
        EXPECT_EQ(font->GetPixelSize().GetHeight(), height);
        EXPECT_EQ(font->GetWeight(), wxFONTWEIGHT_NORMAL);
        EXPECT_EQ(font->GetStyle(), wxFONTSTYLE_NORMAL);
        EXPECT_FALSE(font->GetUnderlined());
    }
    ASSERT_TRUE(g_brDialogBack.IsOk());
    EXPECT_EQ(g_brDialogBack.GetColour(), wxColour(227, 228, 238));
    EXPECT_EQ(g_brDialogBack.GetStyle(), wxBRUSHSTYLE_SOLID);

    // With false, Get does not create a configuration on demand, so a non-null result means the
    // start installed one.
    wxConfigBase* settings = wxConfigBase::Get(false);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetAppName(), "KRM910");
    EXPECT_EQ(settings->GetVendorName(), "Local AppWizard-Generated Applications");
}

TEST_F(StartUp, TheViewShowsTheOneNewDocumentsModel)
{
    ASSERT_TRUE(Start(""));
    CCarvelaDoc* document = TheApp().GetDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetTitle(), "");
    ASSERT_NE(g_pMainView, nullptr);
    EXPECT_EQ(g_pMainView->GetDocument(), document);
    // Addresses are compared, not contents: the view must work on the document's own model and not
    // on a copy.
    EXPECT_EQ(g_pMainView->m_pKtvData, &document->m_KtvData);
    EXPECT_EQ(g_pOutData[0], document->m_KtvData.GetOutput(0)) << "the records were not built";
}

// The shared objects are globals and would outlive the program run, so ExitInstance has to empty
// them itself.
TEST_F(StartUp, ExitReleasesTheSharedObjects)
{
    ASSERT_TRUE(Start(""));
    DestroyAllWindows();
    TheApp().ExitInstance();
    EXPECT_FALSE(g_fontArial14.IsOk());
    EXPECT_FALSE(g_fontArial16.IsOk());
    EXPECT_FALSE(g_brDialogBack.IsOk());
    // Asking with true would create a new configuration and hide whether the old one was removed.
    EXPECT_EQ(wxConfigBase::Get(false), nullptr);
    EXPECT_EQ(g_pMainView, nullptr);
    EXPECT_EQ(TheApp().GetDocument(), nullptr);
}

}  // namespace
