// The level meter's pixels, the colour list's cells and header, and the file-dialog
// wrapper over a recording file chooser.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <wx/frame.h>
#include <wx/image.h>

#include "controls/ColorListCtrl.h"
#include "controls/FileChooser.h"
#include "controls/FileDialogST.h"
#include "controls/SLamp.h"
#include "controls/SkinPanel.h"
#include "gui/GuiSupport.h"

namespace {

// Drives the level meter, the colour list and the file-dialog wrapper with no user, and compares
// exact pixels, colours and strings. The two controls are built on a panel in a frame that is
// never shown; the meter is rendered to a bitmap, the list is asked for its state. The dialog
// tests swap the program's file chooser for one that keeps each request and returns an answer the
// test has set beforehand. So a dialog test sets its answer first, runs the dialog, and then looks
// at both the recorded request and what the dialog made of the answer.
class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "lists", wxPoint(0, 0), wxSize(500, 300));
        panel = new CSkinPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(500, 300));
    }
    void TearDown() override
    {
        // Destroy only schedules the deletion of a top-level window, so events are pumped until
        // the frame, and with it the panel and the controls the test created, is really gone.
        frame->Destroy();
        PumpUntilNoWindows();
    }

    wxFrame* frame = nullptr;
    CSkinPanel* panel = nullptr;
};

using LevelMeterWindowTest = WindowTest;

TEST_F(LevelMeterWindowTest, LevelZeroShowsOneGreenColumnOverTheDarkGround)
{
    auto* meter = new CSLamp(panel, 2399, wxPoint(10, 10), wxSize(72, 8));
    meter->Reset();
    meter->SetLevel(0);
    const wxImage image = meter->RenderToBitmap().ConvertToImage();
    EXPECT_EQ(PixelOf(image, 0, 4), wxColour(0, 255, 0));
    EXPECT_EQ(PixelOf(image, 1, 4), wxColour(41, 41, 49));
    EXPECT_EQ(PixelOf(image, 71, 4), wxColour(41, 41, 49));
}

// The bar is 72 pixels wide, so its columns run from 0 to 71. Column 36, the middle, must be pure
// yellow on the way from green to red, and the peak at level 40 sits in column 71.
TEST_F(LevelMeterWindowTest, FullScaleRunsGreenToRedWithThePeakInTheLastColumn)
{
    auto* meter = new CSLamp(panel, 2399, wxPoint(10, 10), wxSize(72, 8));
    meter->Reset();
    meter->SetLevel(40);
    const wxImage image = meter->RenderToBitmap().ConvertToImage();
    EXPECT_EQ(PixelOf(image, 0, 0), wxColour(0, 255, 0));
    EXPECT_EQ(PixelOf(image, 36, 7), wxColour(255, 255, 0));
    EXPECT_EQ(PixelOf(image, 71, 4), wxColour(255, 0, 0));  // the peak, in the colour past the bar
    EXPECT_EQ(meter->Frame().peakColumn, 71);
}

using ColorListTest = WindowTest;

TEST_F(ColorListTest, ACellShowsTheColoursSetLastForIt)
{
    auto* list = new CColorListCtrl(panel, wxID_ANY, wxPoint(0, 0), wxSize(400, 200));
    list->InsertColumn(0, "Name", wxALIGN_LEFT, 100);
    list->InsertItem(0, "row");
    list->SetCellColours(0, 0, MakeColorRef(10, 20, 30), MakeColorRef(40, 50, 60));
    // The second call must replace the first one's colours, not add to them or be ignored.
    list->SetCellColours(0, 0, MakeColorRef(1, 2, 3), MakeColorRef(4, 5, 6));
    EXPECT_EQ(list->GetCellTextColour(0, 0), wxColour(1, 2, 3));
    EXPECT_EQ(list->GetCellBackgroundColour(0, 0), wxColour(4, 5, 6));
}

TEST_F(ColorListTest, DeletingARowKeepsEachRowsColoursWithIt)
{
    auto* list = new CColorListCtrl(panel, wxID_ANY, wxPoint(0, 0), wxSize(400, 200));
    list->InsertColumn(0, "Name", wxALIGN_LEFT, 100);
    list->InsertColumn(1, "Value", wxALIGN_LEFT, 100);
    for (int row = 0; row < 5; ++row) {
        list->InsertItem(row, wxString::Format("row %d", row));
        // Red is row * 40, so a row's colour tells where it came from: 0, 40, 80, 120, 160. The
        // cast to a byte holds up to row 6 (240).
        list->SetRowColours(row, MakeColorRef(static_cast<std::uint8_t>(row * 40), 0, 0), MakeColorRef(0, 0, 0));
    }
    list->SetCellColours(3, 1, MakeColorRef(1, 2, 3), MakeColorRef(4, 5, 6));
    // Row 2 goes, so old row 3 (red 120) becomes row 2 and old row 4 (red 160) becomes row 3. The
    // single-cell colour set at (3, 1) has to move along to (2, 1).
    ASSERT_TRUE(list->DeleteItem(2));
    EXPECT_EQ(list->GetCellText(2, 0), "row 3");
    EXPECT_EQ(list->CellLookOf(2, 0).text, MakeColorRef(120, 0, 0));
    EXPECT_EQ(list->CellLookOf(2, 1).text, MakeColorRef(1, 2, 3));
    EXPECT_EQ(list->CellLookOf(3, 0).text, MakeColorRef(160, 0, 0));
    EXPECT_EQ(list->GetCellTextColour(2, 0), wxColour(120, 0, 0));
    // Four rows are left, so index 9 is out of range and must be refused.
    EXPECT_FALSE(list->DeleteItem(9));
}

TEST_F(ColorListTest, AHeaderDividerDragIsRefused)
{
    auto* list = new CColorListCtrl(panel, wxID_ANY, wxPoint(0, 0), wxSize(400, 200));
    list->InsertColumn(0, "Name", wxALIGN_LEFT, 100);
    list->InsertColumn(1, "Value", wxALIGN_LEFT, 100);
    EXPECT_FALSE(list->CanDragColSize(0));
    EXPECT_FALSE(list->CanDragColSize(1));
    EXPECT_EQ(list->GetColSize(0), 100);
}

// ---- the file-dialog wrapper --------------------------------------------------------

class RecordingFileChooser : public FileChooser {
public:
    std::vector<wxString> Open(const FileRequest& request) override
    {
        requests.push_back(request);
        return openAnswer;
    }
    std::optional<wxString> Save(const FileRequest& request) override
    {
        requests.push_back(request);
        return saveAnswer;
    }
    std::optional<wxString> Folder(wxWindow*, const wxString& title, const wxString& start) override
    {
        // Title and start folder are joined with a bar, so that one string comparison covers both.
        folderAsks.push_back(title + "|" + start);
        return folderAnswer;
    }

    std::vector<FileRequest> requests;
    std::vector<wxString> folderAsks;
    std::vector<wxString> openAnswer;
    // An empty optional stands for a cancel, which is therefore the answer unless a test sets one.
    std::optional<wxString> saveAnswer;
    std::optional<wxString> folderAnswer;
};

class FileDialogTest : public testing::Test {
protected:
    void SetUp() override { SetFileChooser(&chooser); }
    // The chooser is a member of the fixture, so it has to be uninstalled before the fixture is
    // destroyed, or the program would keep a dangling pointer.
    void TearDown() override { SetFileChooser(nullptr); }
    RecordingFileChooser chooser;
};

std::vector<wxString> WalkAll(const CFileDialogST& dialog)
{
    std::vector<wxString> paths;
    FilePosition position = dialog.GetStartPosition();
    // GetNextPathName moves the position on. The cap of ten makes a walk that never reaches the
    // end fail the comparison instead of hanging the test; a longer selection would be cut short
    // by it.
    while (position != FILE_POSITION_END && paths.size() < 10)
        paths.push_back(dialog.GetNextPathName(position));
    return paths;
}

TEST_F(FileDialogTest, AMultipleSelectionIsWalkedFileByFile)
{
    chooser.openAnswer = {"/home/tuner/a.dsps", "/home/tuner/b.dsps", "/home/tuner/c.dsps"};
    CFileDialogST dialog(true, "dsps", "", OFN_ALLOWMULTISELECT, "Presets (*.dsps)|*.dsps||", nullptr);
    ASSERT_EQ(dialog.DoModal(), wxID_OK);
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_TRUE(chooser.requests[0].multiple);
    // The filter's closing double bar must be gone from the wildcard the chooser receives.
    EXPECT_EQ(chooser.requests[0].wildcard, "Presets (*.dsps)|*.dsps");
    EXPECT_EQ(WalkAll(dialog), chooser.openAnswer);
    // With several files chosen, the path name is their common folder, not one of the files.
    EXPECT_EQ(dialog.GetPathName(), "/home/tuner");
}

TEST_F(FileDialogTest, ASingleChoiceIsTakenApart)
{
    chooser.openAnswer = {"/home/tuner/presets/car.dsps"};
    CFileDialogST dialog(true, "dsps", "", OFN_ALLOWMULTISELECT, "", nullptr);
    ASSERT_EQ(dialog.DoModal(), wxID_OK);
    // Multiple selection is allowed here too, but a single file is walked as one full path. Its
    // parts keep their separators: the folder ends in a slash and the extension starts with its
    // dot.
    EXPECT_EQ(WalkAll(dialog), (std::vector<wxString>{"/home/tuner/presets/car.dsps"}));
    EXPECT_EQ(dialog.GetFileName(), "car.dsps");
    EXPECT_EQ(dialog.GetFileTitle(), "car");
    EXPECT_EQ(dialog.GetFileExt(), ".dsps");
    EXPECT_EQ(dialog.GetFolder(), "/home/tuner/presets/");
    EXPECT_EQ(dialog.GetDrive(), "");
}

TEST_F(FileDialogTest, ASaveDialogAsksForTheOverwriteQuestionAndACancelIsCancel)
{
    CFileDialogST dialog(false, "dspa", "/home/tuner/all.dspa", OFN_OVERWRITEPROMPT, "", nullptr);
    EXPECT_EQ(dialog.DoModal(), wxID_CANCEL);
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_TRUE(chooser.requests[0].askOverwrite);
    // The initial path is split at its last slash, so the chooser gets folder and file name
    // separately.
    EXPECT_EQ(chooser.requests[0].folder, "/home/tuner");
    EXPECT_EQ(chooser.requests[0].fileName, "all.dspa");
    EXPECT_EQ(chooser.requests[0].defaultExtension, "dspa");
}

TEST_F(FileDialogTest, ACancelledFolderBrowserLeavesTheFolderAsItWas)
{
    CFileDialogST dialog;
    chooser.folderAnswer = "/home/tuner/firmware";
    EXPECT_EQ(dialog.BrowseFolder("Folder", "/home", 0, nullptr), wxID_OK);
    // From here the browser answers with a cancel; the folder from the first call must survive it,
    // although the second call started elsewhere.
    chooser.folderAnswer.reset();
    EXPECT_EQ(dialog.BrowseFolder("Folder", "/tmp", 0, nullptr), wxID_CANCEL);
    EXPECT_EQ(dialog.GetBrowsedFolder(), "/home/tuner/firmware");
    EXPECT_EQ(chooser.folderAsks, (std::vector<wxString>{"Folder|/home", "Folder|/tmp"}));
}

}  // namespace
