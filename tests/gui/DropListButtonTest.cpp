// The drop-list button in its window: its face and size, the popup's place and rows, the
// pointer and the wheel, and the notices its owner receives (posted, owner only).

#include <gtest/gtest.h>

#include <vector>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "controls/ComBoxBtn.h"
#include "controls/ControlEvents.h"
#include "controls/DropBtn.h"
#include "controls/DropListBox.h"
#include "controls/DropWnd.h"
#include "controls/SkinPanel.h"
#include "gui/GuiSupport.h"

namespace {

constexpr int NOTIFY_ID = 2060;

// The two values a selection notice carries: the id given when the list was created and the row
// chosen.
struct Notice {
    long notifyId;
    long index;
    // Lets whole vectors of notices be compared, which checks their order and number together.
    friend bool operator==(const Notice&, const Notice&) = default;
};

void PrintTo(const Notice& n, std::ostream* out)
{
    *out << "(" << n.notifyId << ", " << n.index << ")";
}

// A rotation of 120 is one full notch against the delta set here, so -60 is half a notch down. The
// test sends it straight to a window, and the position only has to lie inside.
wxMouseEvent Wheel(wxWindow& window, int rotation)
{
    wxMouseEvent event = MouseAt(wxEVT_MOUSEWHEEL, window, 5, 5);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_linesPerAction = 3;
    return event;
}

class DropListButtonTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "drop list", wxPoint(0, 0), wxSize(400, 300));
        grandparent = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
        owner = new CSkinPanel(grandparent, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
        owner->Bind(EVT_COMBOBTN_SELCHANGE, [this](CControlEvent& e) {
            notices.push_back({e.GetWParam(), e.GetLParam()});
        });
        // Counts notices that reach the owner's parent; the tests expect none.
        grandparent->Bind(EVT_COMBOBTN_SELCHANGE, [this](CControlEvent&) { ++atGrandparent; });
        // The size given here is replaced by the face's, 75 by 19, once SetBitmaps has run.
        button = new CComBoxBtn(owner, 2064, wxPoint(20, 30), wxSize(40, 15));
        button->SetBitmaps(240, 241);
        button->CreateDropList(owner, NOTIFY_ID);
        frame->Show();
        PumpEvents(50);
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpUntilNoWindows();
    }
    // Clears the old rows first, so a test gets exactly this many, labelled from 1: row index 4 is
    // "Input 5".
    void Fill(int rows)
    {
        button->ResetContent();
        for (int i = 0; i < rows; ++i)
            button->AddString(wxString::Format("Input %d", i + 1));
    }
    // Handles the event before it returns, so a test can read the button straight away. Notices
    // are posted and arrive only after PumpEvents.
    void Send(wxWindow& window, wxEvent& event) { window.GetEventHandler()->ProcessEvent(event); }
    void Press()
    {
        wxMouseEvent down = MouseAt(wxEVT_LEFT_DOWN, *button, 5, 5);
        Send(*button, down);
    }
    CDropListBox& List() { return button->DropWindow()->List(); }
    // Rows are 14 pixels high, so row 3 gives y = 3 * 14 + 4 = 46, inside its span of 42 to 55.
    void PointAt(int row)
    {
        wxMouseEvent move = MouseAt(wxEVT_MOTION, List(), 10, row * 14 + 4);
        Send(List(), move);
    }
    // The pointer moves onto the row before the press and release, as a real mouse would, so the
    // row is already selected when the click lands.
    void ClickRow(int row)
    {
        PointAt(row);
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent click = MouseAt(type, List(), 10, row * 14 + 4);
            Send(List(), click);
        }
    }

    wxFrame* frame = nullptr;
    wxPanel* grandparent = nullptr;
    CSkinPanel* owner = nullptr;
    CComBoxBtn* button = nullptr;
    std::vector<Notice> notices;
    int atGrandparent = 0;
};

TEST_F(DropListButtonTest, TakesItsFacesSizeAndDrawsTheCaptionOverIt)
{
    EXPECT_EQ(button->GetSize(), wxSize(75, 19));
    Fill(3);
    button->SetCurSel(1);
    EXPECT_EQ(button->GetLabel(), "Input 2");
    const wxImage image = button->RenderToBitmap().ConvertToImage();
    int white = 0;
    for (int y = 0; y < 19; ++y)
        for (int x = 5; x < 65; ++x)
            white += image.GetRed(x, y) > 200 && image.GetGreen(x, y) > 200 && image.GetBlue(x, y) > 200;
    // A low count is enough, because the number of white pixels depends on the font and its
    // smoothing.
    EXPECT_GT(white, 10);  // the white caption
    for (int y = 0; y < 19; ++y)
        for (int x = 66; x < 75; ++x)
            ASSERT_FALSE(image.GetRed(x, y) > 240 && image.GetGreen(x, y) > 240) << "caption in the arrow area";
}

TEST_F(DropListButtonTest, AFaceIdThatNamesNoPictureKeepsTheButtonsSize)
{
    auto* hidden = new CComBoxBtn(owner, 2065, wxPoint(200, 30), wxSize(50, 17));
    // With no picture behind these ids there is no face to take a size from, so the 50 by 17 of
    // the constructor has to stay.
    hidden->SetBitmaps(449, 448);
    hidden->CreateDropList(owner, 2061);
    hidden->AddString(wxString::FromUTF8("毫秒"));
    hidden->AddString(wxString::FromUTF8("厘米"));
    hidden->SetCurSel(1);
    EXPECT_EQ(hidden->GetSize(), wxSize(50, 17));
    EXPECT_TRUE(hidden->RenderToBitmap().IsOk());
    EXPECT_EQ(hidden->GetLabel(), wxString::FromUTF8("厘米"));
}

TEST_F(DropListButtonTest, APressOpensThePopupUnderTheButtonSizedToItsRows)
{
    Fill(9);
    Press();
    ASSERT_TRUE(button->IsDropListShown());
    const wxRect popup = button->DropWindow()->GetScreenRect();
    const wxRect face = button->GetScreenRect();
    // GetBottom is y + height - 1, the last row inside the rectangle, so the popup overlaps the
    // button by one pixel.
    EXPECT_EQ(popup.y, face.GetBottom());  // over the button's last pixel row
    // Nine rows of 14 pixels and one more make 127.
    EXPECT_EQ(popup.height, 9 * 14 + 1);
    EXPECT_EQ(popup.width, 75);
    EXPECT_EQ(popup.x, face.x);
}

TEST_F(DropListButtonTest, PointerMovesSelectButOnlyAClickChoosesAndIsPostedToTheOwner)
{
    Fill(5);
    button->SetCurSel(0);
    Press();
    PointAt(3);
    PointAt(2);
    // The pointer alone moves the current selection, but nothing is committed until a click; a
    // close before that puts the old row back.
    EXPECT_EQ(button->GetCurSel(), 2);
    // Gives a wrongly posted notice the time to arrive before the list is checked for being empty.
    PumpEvents(30);
    EXPECT_TRUE(notices.empty());

    ClickRow(4);
    // Posted: the owner has not seen it when the click's handling returns.
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(button->IsDropListShown());
    EXPECT_EQ(button->GetLabel(), "Input 5");
    EXPECT_TRUE(button->IsHoverLook());
    PumpEvents(30);
    // Exactly one notice, with the row clicked; rows 3 and 2, which the pointer only passed over,
    // leave no trace.
    EXPECT_EQ(notices, (std::vector<Notice>{{NOTIFY_ID, 4}}));
    EXPECT_EQ(atGrandparent, 0);
}

TEST_F(DropListButtonTest, ClosingWithoutAChoiceKeepsTheCommittedSelectionAndCaption)
{
    Fill(5);
    button->SetCurSel(1);
    Press();
    PointAt(3);
    Press();  // a second press closes the popup
    EXPECT_FALSE(button->IsDropListShown());
    // The pointer had moved the selection to 3, and closing brings back the 1 that was set before
    // the press.
    EXPECT_EQ(button->GetCurSel(), 1);
    EXPECT_EQ(button->GetLabel(), "Input 2");

    Press();
    PointAt(4);
    button->DropWindow()->CloseWithoutChoice();  // the user worked elsewhere
    EXPECT_EQ(button->GetCurSel(), 1);
    PumpEvents(30);
    EXPECT_TRUE(notices.empty());
}

TEST_F(DropListButtonTest, AKeyWithThePointerOutsideClosesWithoutAChoice)
{
    Fill(5);
    button->SetCurSel(1);
    Press();
    // Without this the pointer would still count as being over a row; the test is about a key
    // pressed while it is outside.
    wxMouseEvent leave = MouseAt(wxEVT_LEAVE_WINDOW, List(), -5, -5);
    Send(List(), leave);
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    Send(*button, down);  // the button has the focus; its keys go to the open list
    EXPECT_FALSE(button->IsDropListShown());
    EXPECT_EQ(button->GetCurSel(), 1);
    PumpEvents(30);
    EXPECT_TRUE(notices.empty());
}

TEST_F(DropListButtonTest, TheWheelStepsAndPostsEveryStepEvenAtTheEnds)
{
    Fill(3);
    button->SetCurSel(1);
    // From row 1, -120 goes to 2 and the next -120 stays there but still posts. The two halves of
    // -60 add up to one step, again at 2. The 240 counts as one step, to 1, then 120 reaches 0 and
    // the last 120 posts 0 again: seven events, six notices.
    for (int rotation : {-120, -120, -60, -60, 240, 120, 120}) {
        wxMouseEvent wheel = Wheel(*button, rotation);
        Send(*button, wheel);
    }
    PumpEvents(30);
    EXPECT_EQ(notices,
              (std::vector<Notice>{
                  {NOTIFY_ID, 2}, {NOTIFY_ID, 2}, {NOTIFY_ID, 2}, {NOTIFY_ID, 1}, {NOTIFY_ID, 0}, {NOTIFY_ID, 0}}));
    EXPECT_EQ(button->GetLabel(), "Input 1");
}

TEST_F(DropListButtonTest, SetCurSelPostsNothingAndIgnoresAnIndexWithNoRow)
{
    Fill(3);
    button->SetCurSel(2);
    // Neither 7 nor -1 names one of the three rows, so both calls leave row 2 and its caption in
    // place; -1 doesn't clear the selection.
    button->SetCurSel(7);
    button->SetCurSel(-1);
    EXPECT_EQ(button->GetCurSel(), 2);
    EXPECT_EQ(button->GetLabel(), "Input 3");
    PumpEvents(30);
    EXPECT_TRUE(notices.empty());
}

TEST_F(DropListButtonTest, ACreateDropListAgainReplacesThePopup)
{
    Fill(2);
    const CDropWnd* first = button->DropWindow();
    button->CreateDropList(owner, NOTIFY_ID + 1);
    EXPECT_NE(button->DropWindow(), first);
    // The selection is set on the new popup's list before it opens, and the click on row 1 then
    // has to carry the new id.
    button->SetCurSel(0);
    Press();
    ClickRow(1);
    PumpEvents(30);
    EXPECT_EQ(notices, (std::vector<Notice>{{NOTIFY_ID + 1, 1}}));
}

TEST_F(DropListButtonTest, TheListDrawsDarkRowsAndTheBlueHighlightUnderThePointer)
{
    Fill(4);
    button->SetCurSel(0);
    Press();
    PointAt(2);
    const wxImage image = List().RenderToBitmap().ConvertToImage();
    // Row 2 starts at y = 28, so this is its second pixel line, near the left edge and clear of
    // the text.
    EXPECT_EQ(PixelOf(image, 1, 14 * 2 + 1), wxColour(0, 120, 215));
    EXPECT_EQ(PixelOf(image, 1, 5), wxColour(50, 50, 50));
    // Below the last row: the dark background.
    const int below = 4 * 14;
    // The height is checked first because reading a pixel outside the image isn't allowed.
    ASSERT_LT(below, image.GetHeight());
    EXPECT_EQ(PixelOf(image, 30, below), wxColour(50, 50, 50));
}

TEST_F(DropListButtonTest, TheSelfDrawnButtonSharesThePopupWithADropHeightOf100)
{
    auto* spare = new CDropBtn(owner, 2070, wxPoint(200, 30), wxSize(90, 20));
    // Takes only an id; the notices still arrive at the owner, which is this button's parent.
    spare->SetupDropList(77);
    for (int i = 0; i < 10; ++i)
        spare->AddString(wxString::Format("Row %d", i));
    spare->SetCurSel(0);
    wxMouseEvent press = MouseAt(wxEVT_LEFT_DOWN, *spare, 5, 5);
    Send(*spare, press);
    ASSERT_TRUE(spare->IsDropListShown());
    // The popup keeps its drop height of 100, plus one pixel, and isn't sized to its ten rows as
    // the other button's is.
    EXPECT_EQ(spare->DropWindow()->GetScreenRect().height, 100 + 1);

    CDropListBox& list = spare->DropWindow()->List();
    // Asked from the model and not taken as 14, so the clicks below hit the intended row whatever
    // this list's row height is.
    const int row = spare->DropModel().List().GetRowHeight();
    for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event = MouseAt(type, list, 10, 3 * row + 2);
        Send(list, event);
    }
    EXPECT_EQ(spare->GetLabel(), "Row 3");
    PumpEvents(30);
    EXPECT_EQ(notices, (std::vector<Notice>{{77, 3}}));

    // Without the show-the-choice switch the caption stays.
    spare->SetShowChosenText(false);
    // The popup is reused and not made anew, so the list reference taken above still serves for
    // the second round.
    Send(*spare, press);
    for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event = MouseAt(type, list, 10, 5 * row + 2);
        Send(list, event);
    }
    EXPECT_EQ(spare->GetLabel(), "Row 3");
    // The choice itself goes through: the selection moves to row 5 while the caption stays at row
    // 3.
    EXPECT_EQ(spare->GetCurSel(), 5);
}

}  // namespace
