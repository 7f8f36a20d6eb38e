#pragma once
// What the text-entry edits let through, decided without a window. Text is handled as
// characters (UTF-32 code points); a "double-byte" character is one that takes two bytes
// in the Chinese code page of the stored names, that is every character beyond ASCII,
// and counts as two places when texts are aligned. Standard library only.

#include <string>

// A character beyond ASCII: two bytes in the code page the names are kept in.
bool IsDoubleByte(char32_t c);

// Whether a typed character passes the numeric edit: double-byte characters never do.
bool NumEditAcceptsChar(char32_t c);

// The mixed-text edit: with double-byte input on, a double-byte character typed while the
// text (not counting the selection) is an odd number of bytes long is preceded by a space,
// so that it starts on an even byte; with it off, double-byte characters are dropped.
struct TypedChar {
    bool accept = true;
    bool spaceFirst = false;
};
TypedChar ChEnTypedChar(bool doubleByte, char32_t c, std::size_t bytesOutsideSelection);

// The byte length of a text in that code page (one byte for ASCII, two otherwise).
std::size_t CodePageBytes(const std::u32string& text);

// The alignment done when the mixed-text edit is left: walking the text with a count of
// single-byte characters since the last inserted space, a double-byte character met
// while the count is odd gets a space before it and the count starts again.
// "a中" becomes "a 中"; "ab中c中" becomes "ab中c 中".
std::u32string AlignDoubleByte(const std::u32string& text);

// The password edit: backspace, digits and Latin letters only.
bool PasswordAcceptsChar(char32_t c);
