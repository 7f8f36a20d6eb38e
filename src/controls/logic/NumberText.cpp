/*
 * Finds by hand where a number ends, then gives just that slice to std::from_chars, and writes
 * numbers with std::to_chars, so no locale takes part. ReadLeadingWhole and both rounding
 * functions narrow their results to int through LimitToInt.
 */
#include "controls/logic/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t SkipBlanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

int LimitToInt(double q)
{
    if (std::isnan(q))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // The limits come before the cast because converting a double outside int's range is
    // undefined; both bounds are exact in a double.
    return q <= lo ? std::numeric_limits<int>::min() : q >= hi ? std::numeric_limits<int>::max() : int(q);
}

}  // namespace

std::optional<double> ReadLeadingNumber(std::string_view text)
{
    std::size_t i = SkipBlanks(text);
    // Kept so that the slice for from_chars can begin at a minus sign.
    const std::size_t signAt = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t mantissa = i;
    i = SkipDigits(text, i);
    bool digits = i > mantissa;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = i + 1;
        const std::size_t end = SkipDigits(text, fraction);
        // "5." reads as 5 and ".5" as 0.5, but a point with no digit on either side is no number.
        if (digits || end > fraction) {
            digits = true;
            i = end;
        }
    }
    if (!digits)
        return std::nullopt;
    // An exponent counts only when digits follow it ("2e" reads as 2).
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t end = SkipDigits(text, j);
        if (end > j)
            i = end;
    }
    // from_chars takes no plus sign.
    const std::size_t from = text[signAt] == '+' ? signAt + 1 : signAt;
    double value = 0;
    const auto result = std::from_chars(text.data() + from, text.data() + i, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond double: a negative exponent or no whole digits but zeros means too small
        // (zero), anything else too large (infinity), as strtod gives.
        const std::string_view number = text.substr(mantissa, i - mantissa);
        const std::string_view whole = number.substr(0, number.find_first_of(".eE"));
        const bool tiny = number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos ||
                          whole.find_first_not_of('0') == std::string_view::npos;
        const bool negative = text[signAt] == '-';
        // "1e400" gives infinity and "-1e-400" gives negative zero.
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -value : value;
    }
    return value;
}

std::optional<int> ReadLeadingWhole(std::string_view text)
{
    std::size_t i = SkipBlanks(text);
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t end = SkipDigits(text, i);
    if (end == i)
        return std::nullopt;
    long long value = 0;
    const auto result = std::from_chars(text.data() + i, text.data() + end, value);
    // More digits than a long long holds still have a known sign, which picks the bound.
    if (result.ec == std::errc::result_out_of_range)
        return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    // The digits were read without their sign, so negating cannot overflow; rounding in the double
    // only touches values far beyond int.
    return LimitToInt(double(negative ? -value : value));
}

std::string FixedText(double value, int decimals)
{
    // The largest double has 309 whole digits, so with sign and point 89 decimals still fit; a
    // text that does not fit comes back empty.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(text, result.ptr) : std::string();
}

std::string WholeText(long long value)
{
    // A long long takes at most 20 characters with its sign, so the result needs no check.
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

int NearestStep(double q)
{
    // 2.5 gives 3 and -2.5 gives -2.
    return LimitToInt(std::floor(q + 0.5));
}

int WholePart(double q)
{
    return LimitToInt(std::trunc(q));
}
