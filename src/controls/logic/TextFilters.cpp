/*
 * Decides character by character what the text edits accept, with IsDoubleByte as the one test for
 * width that the filters, the byte count and the alignment share.
 */
#include "controls/logic/TextFilters.h"

namespace {

constexpr char32_t BACKSPACE = 8;

}  // namespace

bool IsDoubleByte(char32_t c)
{
    return c > 0x7F;
}

bool NumEditAcceptsChar(char32_t c)
{
    return !IsDoubleByte(c);
}

TypedChar ChEnTypedChar(bool doubleByte, char32_t c, std::size_t bytesOutsideSelection)
{
    if (!IsDoubleByte(c))
        return {};
    if (!doubleByte)
        return {false, false};
    return {true, bytesOutsideSelection % 2 == 1};
}

std::size_t CodePageBytes(const std::u32string& text)
{
    std::size_t bytes = 0;
    for (char32_t c : text)
        bytes += IsDoubleByte(c) ? 2 : 1;
    return bytes;
}

std::u32string AlignDoubleByte(const std::u32string& text)
{
    std::u32string aligned;
    int singles = 0;
    for (char32_t c : text) {
        if (IsDoubleByte(c)) {
            if (singles % 2 == 1) {
                aligned += U' ';
                // The inserted space makes the number of single bytes even, so counting can
                // restart at 0. Double-byte characters add two bytes and leave the parity alone,
                // so they are not counted.
                singles = 0;
            }
        } else {
            ++singles;
        }
        aligned += c;
    }
    return aligned;
}

bool PasswordAcceptsChar(char32_t c)
{
    return c == BACKSPACE || (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
