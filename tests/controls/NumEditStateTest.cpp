// The numeric edit's rules without a window: range and value, the typed flag, the commit
// when the edit is left and what it asks the window to show and tell.

#include <gtest/gtest.h>

#include "controls/logic/NumEditState.h"

namespace {

// A band gain edit: -20.0 .. 20.0 dB in tenths.
class NumEditStateTest : public testing::Test {
protected:
    void SetUp() override
    {
        edit.SetScale(0.1);
        edit.SetOffset(20);
        edit.SetKind(NK_SCALED, "");
        edit.SetRange(0, 400);
        edit.SetValue(200);
    }
    NumEditState edit;
};

TEST_F(NumEditStateTest, SetRangePutsTheValueAtMinAndSetValueKeepsItInRange)
{
    edit.SetRange(10, 20);
    EXPECT_EQ(edit.Value(), 10);
    EXPECT_FALSE(edit.SetValue(21));
    EXPECT_EQ(edit.Value(), 10);
    EXPECT_TRUE(edit.SetValue(20));
    EXPECT_EQ(edit.Text(), "-18.0");
}

TEST_F(NumEditStateTest, LeavingWithTypedTextCommitsReformatsAndNotifies)
{
    edit.MarkTyped();
    const LeaveAction action = edit.Leave("-19.8");
    EXPECT_EQ(edit.Value(), 2);
    EXPECT_EQ(action.text, "-19.8");
    EXPECT_TRUE(action.notify);
}

TEST_F(NumEditStateTest, LeavingAgainNotifiesAgainUntilTheOwnerReadsTheValue)
{
    edit.MarkTyped();
    edit.Leave("12");
    EXPECT_TRUE(edit.Leave("12.0").notify);  // the owner never read the value
    EXPECT_EQ(edit.GetValue("12.0"), 320);
    EXPECT_FALSE(edit.IsTyped());
    const LeaveAction action = edit.Leave("12.0");
    EXPECT_FALSE(action.notify);
    EXPECT_FALSE(action.text);
}

TEST_F(NumEditStateTest, LeavingWithoutTypingDoesNothing)
{
    const LeaveAction action = edit.Leave("garbage");
    EXPECT_FALSE(action.text);
    EXPECT_FALSE(action.notify);
    EXPECT_EQ(edit.Value(), 200);
}

TEST_F(NumEditStateTest, TextWithNoNumberRestoresThePreviousValueAndNotifiesNothing)
{
    for (const char* text : {"", "abc", "  ", "-"}) {
        edit.MarkTyped();
        const LeaveAction action = edit.Leave(text);
        EXPECT_EQ(edit.Value(), 200) << '"' << text << '"';
        EXPECT_EQ(action.text, "0.0") << '"' << text << '"';
        EXPECT_FALSE(action.notify) << '"' << text << '"';
    }
}

TEST_F(NumEditStateTest, TheQuietReadingStoresOnlyAcceptedTextAndClearsTheTypedFlag)
{
    edit.MarkTyped();
    EXPECT_EQ(edit.GetValue("25"), 200);  // beyond the top: nothing stored
    EXPECT_FALSE(edit.IsTyped());
    edit.MarkTyped();
    EXPECT_EQ(edit.GetValue("abc"), 200);
    edit.MarkTyped();
    EXPECT_EQ(edit.GetValue("-19.8"), 2);
    EXPECT_EQ(edit.GetValue("5"), 2);  // nothing typed: the text is not read
}

TEST(NumEditStateFrequencyTest, AFrequencyEditReadsItsTextEvenUntypedButTellsNothing)
{
    NumEditState edit;
    edit.SetKind(NK_FREQ_HZ, "");
    edit.SetRange(20, 20000);
    const LeaveAction action = edit.Leave("1000Hz");
    EXPECT_EQ(edit.Value(), 1000);
    EXPECT_FALSE(action.text);
    EXPECT_FALSE(action.notify);
    // An owner's "OFF" survives the focus loss untouched.
    edit.MarkTyped();
    EXPECT_FALSE(edit.Leave("OFF").text);
    EXPECT_EQ(edit.Value(), 1000);
}

}  // namespace
