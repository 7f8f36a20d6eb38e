// The about dialog run modal as its opener runs it: the device line shows the text the
// opener set (nothing before any processor has identified itself) and the version and
// notice lines always show, white on the picture's dark half and whole; the caption
// follows the language while the texts do not; Escape and the close box end it. Pictures
// of it in both languages are written for review.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/uiaction.h>

#include "app/AboutSoftDlg.h"
#include "controls/FontStatic.h"
#include "gui/GuiSupport.h"
#include "model/SharedDefine.h"
#include "res/AboutDlgMap.h"
#include "res/SharedObjects.h"

namespace {

const char* const DEVICE_TEXT = "KRM-810-31EQ-V3.2";

class AboutDialog : public testing::Test {
protected:
    void SetUp() override
    {
        g_bChinese = 0;
        if (!g_brDialogBack.IsOk())
            CreateSharedObjects();
    }
    void TearDown() override { g_bChinese = 0; }

    // Runs the dialog modal; while it runs and shows, inside() looks at it and then
    // end() ends it. Gives ShowModal's result.
    int RunModal(CAboutSoftDlg& dialog, const std::function<void()>& inside, const std::function<void()>& end)
    {
        dialog.CallAfter([&] {
            PumpUntil([&] { return dialog.IsShownOnScreen(); }, 5000);
            dialog.Raise();
            PumpEvents(400);
            inside();
            end();
            PumpUntil([&] { return !dialog.IsModal(); }, 3000);
            if (dialog.IsModal())
                dialog.EndModal(wxID_ABORT);  // the test fails rather than hangs
        });
        return dialog.DoModal();
    }

    static wxImage Shot(CAboutSoftDlg& dialog, const std::string& name)
    {
        dialog.Refresh();
        PumpEvents(300);
        const wxBitmap shot = GrabScreen(wxRect(dialog.ClientToScreen(wxPoint(0, 0)), dialog.GetClientSize()));
        EXPECT_TRUE(shot.IsOk() && shot.SaveFile(SCREENSHOT_DIR "/" + name + ".png", wxBITMAP_TYPE_PNG));
        return shot.ConvertToImage();
    }

    static void PressEscape(CAboutSoftDlg& dialog)
    {
        dialog.SetFocus();
        PumpEvents(100);
        wxUIActionSimulator keys;
        keys.Char(WXK_ESCAPE);
    }
};

// The three lines' texts: the device's, then the same two whatever the language.
void ExpectLines(CAboutSoftDlg& dialog, const wxString& device)
{
    EXPECT_EQ(dialog.DeviceLine().GetLabel(), device);
    EXPECT_EQ(dialog.VersionLine().GetLabel(), "Software KRM910 V1.0");
    EXPECT_EQ(dialog.NoticeLine().GetLabel(), wxString::FromUTF8(CAboutSoftDlg::NOTICE_TEXT));
}

// Pixels of text white inside a line's rectangle.
int WhitePixels(const wxImage& shot, const wxRect& line)
{
    int count = 0;
    for (int y = line.y; y < line.GetBottom(); ++y)
        for (int x = line.x; x <= line.GetRight(); ++x) {
            const wxColour c = PixelOf(shot, x, y);
            count += c.Red() > 200 && c.Green() > 200 && c.Blue() > 200;
        }
    return count;
}

// The rightmost column of a line that holds white text, or -1.
int LastWhiteColumn(const wxImage& shot, const wxRect& line)
{
    for (int x = line.GetRight(); x >= line.x; --x)
        for (int y = line.y; y <= line.GetBottom(); ++y) {
            const wxColour c = PixelOf(shot, x, y);
            if (c.Red() > 200 && c.Green() > 200 && c.Blue() > 200)
                return x;
        }
    return -1;
}

struct LanguageCase {
    int bChinese;
    const char* caption;
    const char* shotName;
};

class AboutDialogInLanguage : public AboutDialog, public testing::WithParamInterface<LanguageCase> {};

// The caption follows the language; the texts and their places do not.
TEST_P(AboutDialogInLanguage, ShowsTheDeviceTextTheVersionAndTheNoticeAndEndsOnEscape)
{
    g_bChinese = GetParam().bChinese;
    CAboutSoftDlg dialog(nullptr);
    dialog.m_strDeviceText = DEVICE_TEXT;
    wxImage shot;
    wxString title;
    const int result = RunModal(
        dialog,
        [&] {
            title = dialog.GetTitle();
            ExpectLines(dialog, DEVICE_TEXT);
            EXPECT_EQ(dialog.GetClientSize(), wxSize(ABOUT_PICTURE_WIDTH, ABOUT_PICTURE_HEIGHT));
            shot = Shot(dialog, GetParam().shotName);
        },
        [&] { PressEscape(dialog); });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(title, wxString::FromUTF8(GetParam().caption));
    ASSERT_TRUE(shot.IsOk());
    // Each line shows on the dark half and ends before its rectangle does, so no text is cut.
    for (int line = 0; line < 3; ++line) {
        const wxRect rect = AboutLineRect(line);
        EXPECT_GT(WhitePixels(shot, rect), 20) << "line " << line;
        EXPECT_LT(LastWhiteColumn(shot, rect), rect.GetRight() - 2) << "line " << line;
        EXPECT_GE(rect.x, ABOUT_TEXT_AREA_LEFT) << "line " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AboutDialogInLanguage,
                         testing::Values(LanguageCase{0, "About", "about-dialog"},
                                         LanguageCase{1, "关于", "about-dialog-cn"}),
                         [](const testing::TestParamInfo<LanguageCase>& row) {
                             return row.param.bChinese ? "Chinese" : "English";
                         });

TEST_F(AboutDialog, BeforeAnyProcessorIdentifiedTheDeviceLineIsEmptyAndTheCloseBoxEndsIt)
{
    CAboutSoftDlg dialog(nullptr);
    wxImage shot;
    const int result = RunModal(
        dialog,
        [&] {
            ExpectLines(dialog, "");
            shot = Shot(dialog, "about-dialog-empty");
        },
        [&] { dialog.Close(); });
    EXPECT_EQ(result, wxID_CANCEL);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(WhitePixels(shot, AboutLineRect(0)), 0);
    EXPECT_GT(WhitePixels(shot, AboutLineRect(1)), 20);
    EXPECT_GT(WhitePixels(shot, AboutLineRect(2)), 20);
}

}  // namespace
