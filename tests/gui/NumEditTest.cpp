// The numeric edit and its spin as windows: commits on Enter and focus loss with a
// notification the parent handles before the edit goes on, text with no number, Chinese
// kept out, the spin's steps and its notifications in fake time, and a rejected position;
// the drawn looks, and the native entry that shows only while the edit holds the focus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ControlEvents.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "gui/ControlFixture.h"
#include "gui/FakeControlClock.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "support/CaseName.h"

namespace {

constexpr int EDIT_ID = 5201;
constexpr int SPIN_ID = 5202;

// An edit and its buddy spin on the panel, with every notification the panel gets kept in `told`.
// The sender's id tells the two sources apart: a committed text reports EDIT_ID, a step of the
// spin SPIN_ID, even when an arrow key in the edit caused it.
class NumEditTest : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        edit = new CNumEdit(panel, EDIT_ID, wxPoint(20, 20), wxSize(60, 20));
        spin = new CNumSpin(panel, SPIN_ID, wxPoint(82, 20), wxSize(12, 20));
        spin->SetBuddy(edit);
        panel->Bind(EVT_NEN_CHANGED, [this](CControlEvent& e) {
            told.push_back(e.GetId());
            // Read through State(), because GetValue() marks the value as read by the owner and
            // would change whether a later focus loss tells again.
            valueWhenTold = edit->State().Value();
        });
        // The panel's handler does not skip the event, so it ends there; this count rises only if
        // a notification gets past the panel.
        grandparent->Bind(EVT_NEN_CHANGED, [this](CControlEvent&) { ++toldGrandparent; });
    }
    // Owners set scale and offset, then the kind, then the range and value by the spin.
    void Setup(int kind, double scale, double offset, int min, int max, int value)
    {
        edit->SetScale(scale);
        edit->SetOffset(offset);
        edit->SetKind(kind);
        spin->SetRange(min, max);
        spin->SetPos(value);
        // Forgets whatever the set-up itself reported, so each test counts from nothing.
        told.clear();
    }
    void Type(const wxString& text)
    {
        edit->Entry().SetValue(text);  // raises the text event, as typing does
    }
    // Only the event is sent; the real focus does not move, so this works without a shown frame.
    void LoseFocus()
    {
        wxFocusEvent event(wxEVT_KILL_FOCUS, EDIT_ID);
        edit->GetEventHandler()->ProcessEvent(event);
    }
    void PressEnter()
    {
        wxCommandEvent event(wxEVT_TEXT_ENTER, EDIT_ID);
        edit->GetEventHandler()->ProcessEvent(event);
    }
    void Mouse(wxWindow* target, wxEventType type, int x, int y)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetEventObject(target);
        target->GetEventHandler()->ProcessEvent(event);
    }
    void Click(int x, int y)
    {
        Mouse(spin, wxEVT_LEFT_DOWN, x, y);
        Mouse(spin, wxEVT_LEFT_UP, x, y);
    }
    wxString Text() const { return edit->Text(); }
    CNumEdit* edit = nullptr;
    CNumSpin* spin = nullptr;
    std::vector<int> told;
    int valueWhenTold = -1;
    int toldGrandparent = 0;
};

TEST_F(NumEditTest, FocusLossCommitsLimitsAndTellsTheParentAtOnce)
{
    // The text is value * 0.1 - 20, so 200 reads 0.0 and 400 reads 20.0. Typing 25 asks for 450,
    // which is limited to 400.
    Setup(NK_SCALED, 0.1, 20, 0, 400, 200);
    Type("25");
    LoseFocus();
    EXPECT_EQ(told, std::vector<int>{EDIT_ID});
    EXPECT_EQ(valueWhenTold, 400);  // stored before the parent heard
    EXPECT_EQ(Text(), "20.0");
    EXPECT_EQ(toldGrandparent, 0);
}

TEST_F(NumEditTest, EnterCommitsAsLeavingDoes)
{
    Setup(NK_SCALED, 0.1, 20, 0, 400, 200);
    // (-19.8 + 20) / 0.1 comes out just under 2 in floating point, so cutting off the fraction
    // would store 1; the value has to be rounded.
    Type("-19.8");
    PressEnter();
    EXPECT_EQ(told, std::vector<int>{EDIT_ID});
    EXPECT_EQ(edit->GetValue(), 2);
    EXPECT_EQ(Text(), "-19.8");
}

TEST_F(NumEditTest, LeavingAgainTellsAgainOnlyWhileTheOwnerHasNotReadTheValue)
{
    Setup(NK_LEVEL_DB, 1, 60, 0, 60, 30);
    Type("12");
    LoseFocus();
    // Nothing was typed in between, yet the parent is told again, since nobody has called
    // GetValue() so far.
    LoseFocus();
    EXPECT_EQ(told.size(), 2u);
    // Called for its effect, not its result: it marks the value as read, and the next focus loss
    // stays silent.
    edit->GetValue();
    LoseFocus();
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(NumEditTest, TextWithNoNumberRestoresThePreviousValueAndTellsNothing)
{
    // This kind shows value - 60 in dB, so 30 reads -30dB and 0 reads -60dB.
    Setup(NK_LEVEL_DB, 1, 60, 0, 60, 30);
    for (const char* text : {"", "abc"}) {
        Type(text);
        LoseFocus();
        EXPECT_EQ(Text(), "-30dB") << text;
        EXPECT_EQ(edit->GetValue(), 30) << text;
        EXPECT_TRUE(told.empty()) << text;
    }
    Type("OFF");  // a word the level kind reads
    LoseFocus();
    EXPECT_EQ(edit->GetValue(), 0);
    EXPECT_EQ(Text(), "-60dB");
}

TEST_F(NumEditTest, ADoubleByteCharacterDoesNotAppear)
{
    Setup(NK_FREQ_HZ, 0, 0, 20, 20000, 1000);
    // Two ways in are tried. The key event must be reported as handled, which keeps it from the
    // native control; WriteText() raises no key event, so there the character has to be taken out
    // of the text afterwards.
    wxKeyEvent key(wxEVT_CHAR);
    key.m_uniChar = wxChar(0x4E2D);                           // 中
    EXPECT_TRUE(edit->GetEventHandler()->ProcessEvent(key));  // taken, not typed
    edit->Entry().SetInsertionPointEnd();
    edit->Entry().WriteText(wxString::FromUTF8("中"));  // as an input method would
    EXPECT_EQ(Text(), "1000Hz");
}

TEST_F(NumEditTest, AClickTellsTheParentBeforeTheEditTakesTheFocus)
{
    Setup(NK_LEVEL_DB, 1, 60, 0, 60, 30);
    // A bare press with no text changed is enough to notify, and it reports the edit's id.
    Mouse(edit, wxEVT_LEFT_DOWN, 5, 5);
    EXPECT_EQ(told, std::vector<int>{EDIT_ID});
}

TEST_F(NumEditTest, TheFocusLookShowsBlackOnLightBlueAndTheNormalLookWhiteOverThePicture)
{
    Setup(NK_LEVEL_DB, 1, 60, 0, 60, 30);  // "-30dB", which leaves the right end bare
    const wxRect whole(0, 0, 60, 20);
    edit->SetFocusLook(true);
    const wxImage focused = edit->RenderToBitmap().ConvertToImage();
    // (58, 1) lies right of the text, so it shows pure ground: the light blue here, the parent's
    // picture in the normal look.
    EXPECT_EQ(PixelOf(focused, 58, 1), wxColour(137, 172, 209));
    EXPECT_GT(CountPixels(focused, *wxBLACK, whole), 5);
    edit->SetFocusLook(false);
    const wxImage normal = edit->RenderToBitmap().ConvertToImage();
    // The edit stands at (20, 20) on the panel, so its pixel (58, 1) must equal the panel's (78,
    // 21).
    EXPECT_EQ(PixelOf(normal, 58, 1), PatternAt(20 + 58, 20 + 1));  // the parent's picture
    EXPECT_GT(CountPixels(normal, *wxWHITE, whole), 5);
    EXPECT_EQ(CountPixels(normal, wxColour(137, 172, 209), whole), 0);
}

TEST_F(NumEditTest, TheNativeEntryShowsOnlyWhileTheEditHoldsTheFocus)
{
    Setup(NK_LEVEL_DB, 1, 60, 0, 60, 30);
    auto* other = new CNumEdit(panel, EDIT_ID + 10, wxPoint(20, 60), wxSize(60, 20));
    // This has to come before the first call of Entry(), which hands out an entry even without the
    // focus, as Type() relies on.
    EXPECT_TRUE(edit->GetChildren().empty());  // nothing native before the first focus
    // Real focus changes need a shown window and arrive through the event loop, hence the waits
    // that follow.
    ShowFrame();
    edit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return edit->HasFocusLook(); }, 2000));
    wxTextCtrl& entry = edit->Entry();
    EXPECT_TRUE(edit->HasFocus());
    EXPECT_TRUE(entry.IsShown());
    EXPECT_EQ(wxWindow::FindFocus(), edit);
    EXPECT_EQ(entry.GetValue(), "-30dB");
    EXPECT_EQ(entry.GetSize(), edit->GetClientSize());

    entry.SetValue("-12");  // typed
    other->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return other->HasFocusLook(); }, 2000));
    EXPECT_EQ(told, std::vector<int>{EDIT_ID});
    // -12 + 60 = 48: the commit ran when the focus really left, with no event made by the test.
    EXPECT_EQ(edit->GetValue(), 48);
    EXPECT_EQ(Text(), "-12dB");
    EXPECT_TRUE(PumpUntil([&] { return !entry.IsShown(); }, 2000));
    EXPECT_FALSE(edit->HasFocusLook());
}

TEST_F(NumEditTest, TheEntrysKeysAreTheEdits)
{
    Setup(NK_LEVEL_DB, 1, 60, 0, 60, 30);
    auto* next = new CNumEdit(panel, EDIT_ID + 10, wxPoint(20, 60), wxSize(60, 20));
    ShowFrame();
    edit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return edit->HasFocusLook(); }, 2000));

    wxKeyEvent han(wxEVT_CHAR);
    han.m_uniChar = wxChar(0x4E2D);  // 中: dropped by the edit's filter
    // The keys go to the native entry, which holds them in real use, and must have the same effect
    // as on the edit itself.
    EXPECT_TRUE(edit->Entry().GetEventHandler()->ProcessEvent(han));
    wxKeyEvent up(wxEVT_KEY_DOWN);
    up.m_keyCode = WXK_UP;  // the spin's step
    edit->Entry().GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(edit->GetValue(), 31);

    // The toolkit's Tab order, forwards out of the entry and back into the hidden one.
    panel->NavigateIn(wxNavigationKeyEvent::IsForward);
    EXPECT_TRUE(PumpUntil([&] { return next->HasFocusLook(); }, 2000));
    EXPECT_TRUE(PumpUntil([&] { return !edit->Entry().IsShown(); }, 2000));
    panel->NavigateIn(wxNavigationKeyEvent::IsBackward);
    EXPECT_TRUE(PumpUntil([&] { return edit->HasFocusLook() && edit->Entry().IsShown(); }, 2000));
    EXPECT_FALSE(next->HasFocusLook());
}

// One click: the frequency before it, the half of the spin that is hit, and the frequency after
// it.
struct SpinClick {
    int from;
    bool up;
    int to;
};

class SpinClickTest : public NumEditTest, public testing::WithParamInterface<SpinClick> {};

TEST_P(SpinClickTest, AClickOnAFrequencyEditWalksTheGridAndTellsOnceAtRelease)
{
    Setup(NK_FREQ_HZ, 0, 0, 20, 20000, GetParam().from);
    // The spin is 20 high: y = 3 hits its upper half, y = 17 its lower one.
    Click(6, GetParam().up ? 3 : 17);
    EXPECT_EQ(edit->GetValue(), GetParam().to);
    EXPECT_EQ(Text(), wxString::Format("%dHz", GetParam().to));
    EXPECT_EQ(told, std::vector<int>{SPIN_ID});
}

// From 1000 the steps are uneven, up by 30 and down by 28; from 21 the step down ends at 20, the
// lower end of the range.
INSTANTIATE_TEST_SUITE_P(Grid, SpinClickTest,
                         testing::Values(SpinClick{1000, true, 1030}, SpinClick{1000, false, 972},
                                         SpinClick{21, false, 20}),
                         [](const testing::TestParamInfo<SpinClick>& row) {
                             return std::to_string(row.param.from) + (row.param.up ? "Up" : "Down");
                         });

TEST_F(NumEditTest, AHeldSpinTellsAtMostOncePerTickAndOnceAtRelease)
{
    Setup(NK_SCALED, 0.1, 20, 0, 400, 200);
    Mouse(spin, wxEVT_LEFT_DOWN, 6, 3);
    // The press steps at once, 200 to 201, but tells nobody yet.
    EXPECT_EQ(edit->GetValue(), 201);
    EXPECT_TRUE(told.empty());
    fake.clock.Advance(399);
    EXPECT_TRUE(told.empty());
    fake.clock.Advance(1);  // the first 400 ms tick
    EXPECT_EQ(told.size(), 1u);
    fake.clock.Advance(600);  // repeats from 500 ms every 100 ms; the tick at 800 ms
    // Six repeats, at 500, 600 and so on to 1000 ms, take 201 to 207; of the two ticks so far, the
    // one at 800 ms gave the second notification.
    EXPECT_EQ(edit->GetValue(), 207);
    EXPECT_EQ(told.size(), 2u);
    Mouse(spin, wxEVT_LEFT_UP, 6, 3);
    EXPECT_EQ(told.size(), 3u);  // the steps after the last tick
    // Two more seconds show that the release stopped both the repeats and the ticks.
    fake.clock.Advance(2000);
    EXPECT_EQ(told.size(), 3u);
    EXPECT_EQ(fake.clock.RunningTimers(), 0);
}

TEST_F(NumEditTest, TheArrowKeysInTheEditStepAndTellAtOnce)
{
    Setup(NK_LEVEL_DB, 1, 60, 0, 60, 30);
    wxKeyEvent up(wxEVT_KEY_DOWN);
    up.m_keyCode = WXK_UP;
    edit->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(edit->GetValue(), 31);
    // A key has no release to wait for, so the one notification comes with the step, under the
    // spin's id.
    EXPECT_EQ(told, std::vector<int>{SPIN_ID});
}

TEST_F(NumEditTest, APositionOutsideTheRangeNamesTheEditAndChangesNothing)
{
    std::vector<std::string> boxes;
    // The function holds a reference to the local `boxes`, so it must be taken out again before
    // the test returns.
    SetNoticeFunction([&](const std::string& text) { boxes.push_back(text); });
    Setup(NK_LEVEL_DB, 1, 60, 0, 60, 30);
    // 61 and -1 lie just outside 0 to 60 on either side. Each is refused with a notice that begins
    // with the edit's id, not the spin's, and is not limited to the nearest end.
    spin->SetPos(61);
    g_bChineseMsg = 1;
    spin->SetPos(-1);
    g_bChineseMsg = 0;
    SetNoticeFunction(nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"5201:Data err", "5201:数据错误"}));
    EXPECT_EQ(edit->GetValue(), 30);
    EXPECT_EQ(spin->GetPos(), 30);
    EXPECT_EQ(Text(), "-30dB");
}

}  // namespace
