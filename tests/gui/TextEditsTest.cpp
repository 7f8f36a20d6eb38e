// The three text-entry edits: what each lets through.

#include <gtest/gtest.h>

#include "controls/ChEnEdit.h"
#include "controls/PassWordEdit.h"
#include "controls/SN_Edit.h"
#include "gui/ControlFixture.h"

namespace {

using TextEditsTest = ControlFixture;

// Whether the edit took the character away (true) or let the toolkit type it (false).
bool Dropped(wxWindow* edit, wxChar c)
{
    wxKeyEvent key(wxEVT_CHAR);
    key.m_uniChar = c;
    // A character from 128 up has no key code of its own, so it travels in m_uniChar alone.
    key.m_keyCode = c < 128 ? int(c) : WXK_NONE;
    // ProcessEvent returns true when a handler kept the event, and false when the handler skipped
    // it on to the toolkit.
    return edit->GetEventHandler()->ProcessEvent(key);
}

const wxChar ZHONG = wxChar(0x4E2D);  // 中

TEST_F(TextEditsTest, TheMixedEditRefusesChineseWhenDoubleByteInputIsOff)
{
    auto* edit = new CChEnEdit(panel, wxID_ANY);
    edit->EnableDoubleByte(false);
    EXPECT_TRUE(Dropped(edit, ZHONG));
    EXPECT_FALSE(Dropped(edit, 'a'));
    edit->SetValue(wxString::FromUTF8("a中b"));  // pasted past the key filter
    EXPECT_EQ(edit->GetValue(), "ab");
}

TEST_F(TextEditsTest, TheMixedEditPutsASpaceBeforeChineseTypedAfterAnOddByte)
{
    auto* edit = new CChEnEdit(panel, wxID_ANY, "x");
    edit->SetInsertionPointEnd();
    // "x" fills one byte, so a two-byte character would start at the odd offset 1; the added space
    // moves it to 2.
    EXPECT_FALSE(Dropped(edit, ZHONG));
    EXPECT_EQ(edit->GetValue(), "x ");  // the character itself follows from the toolkit
}

TEST_F(TextEditsTest, LeavingTheMixedEditAlignsItsText)
{
    // In bytes, "ab" takes 0 and 1, the first Chinese character 2 and 3, and "c" 4. The second one
    // would start at 5, so it gets a space and starts at 6, while the first is already even and
    // gets none.
    auto* edit = new CChEnEdit(panel, wxID_ANY, wxString::FromUTF8("ab中c中"));
    wxFocusEvent leave(wxEVT_KILL_FOCUS);
    edit->GetEventHandler()->ProcessEvent(leave);
    EXPECT_EQ(edit->GetValue(), wxString::FromUTF8("ab中c 中"));
}

TEST_F(TextEditsTest, ThePasswordEditTakesDigitsAndLettersOnly)
{
    auto* edit = new CPassWordEdit(panel, wxID_ANY);
    // Backspace arrives as a character too and must pass, or nothing could be deleted.
    for (wxChar c : {wxChar('a'), wxChar('1'), wxChar('B'), wxChar(WXK_BACK)})
        EXPECT_FALSE(Dropped(edit, c)) << int(c);
    for (wxChar c : {wxChar('-'), wxChar('.'), wxChar(' '), ZHONG})
        EXPECT_TRUE(Dropped(edit, c)) << int(c);
}

TEST_F(TextEditsTest, TheShortcutEditDoesNothingSpecialWithoutTheFocus)
{
    auto* edit = new CSN_Edit(panel, wxID_ANY, "serial");
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'A';
    key.m_controlDown = true;
    // The expectation holds only without the focus, which the desktop may have given to the edit.
    if (edit->HasFocus())
        GTEST_SKIP() << "the edit has the focus";
    EXPECT_FALSE(edit->HandleShortcut(key));
}

}  // namespace
