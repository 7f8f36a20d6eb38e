// What the text-entry edits let through and how the mixed-text edit aligns its text.

#include <gtest/gtest.h>

#include "controls/logic/TextFilters.h"

namespace {

// Pins down the character filters of the text edits and the rule that a double-byte character
// starts on an even byte. The typing test and the leaving test cover the same alignment rule, once
// per character and once for a whole text.
TEST(TextFiltersTest, ChineseCannotBeTypedIntoANumberButDigitsAndLettersCan)
{
    EXPECT_FALSE(NumEditAcceptsChar(U'中'));
    EXPECT_FALSE(NumEditAcceptsChar(U'é'));
    for (char32_t c : {U'1', U'.', U'-', U'a', U' '})
        EXPECT_TRUE(NumEditAcceptsChar(c));
}

TEST(TextFiltersTest, TheMixedEditSpacesADoubleByteCharacterOntoAnEvenByte)
{
    // The last argument counts the bytes before the character: after 1 byte a space is needed,
    // after 2 it is not.
    EXPECT_TRUE(ChEnTypedChar(true, U'中', 1).spaceFirst);  // "x" then 中 gives "x 中"
    EXPECT_FALSE(ChEnTypedChar(true, U'中', 2).spaceFirst);
    EXPECT_TRUE(ChEnTypedChar(true, U'中', 1).accept);
    EXPECT_FALSE(ChEnTypedChar(false, U'中', 0).accept);  // double-byte input off
    EXPECT_TRUE(ChEnTypedChar(false, U'a', 1).accept);
    EXPECT_FALSE(ChEnTypedChar(true, U'a', 1).spaceFirst);
    EXPECT_EQ(CodePageBytes(U"a中b"), 4u);
}

TEST(TextFiltersTest, LeavingTheMixedEditAlignsItsText)
{
    EXPECT_EQ(AlignDoubleByte(U"a中"), U"a 中");
    EXPECT_EQ(AlignDoubleByte(U"ab中"), U"ab中");
    // The inserted space counts too: c ends at byte 5, so the space moves the second 中 to byte 6.
    EXPECT_EQ(AlignDoubleByte(U"ab中c中"), U"ab中c 中");
    EXPECT_EQ(AlignDoubleByte(U"中中"), U"中中");
    EXPECT_EQ(AlignDoubleByte(U""), U"");
}

TEST(TextFiltersTest, ThePasswordEditTakesDigitsLettersAndBackspaceOnly)
{
    // Character 8 is the backspace; refusing it would leave typed characters impossible to delete.
    for (char32_t c : {U'a', U'1', U'B', char32_t(8)})
        EXPECT_TRUE(PasswordAcceptsChar(c));
    for (char32_t c : {U'-', U'.', U' ', U'中', U'_'})
        EXPECT_FALSE(PasswordAcceptsChar(c));
}

}  // namespace
