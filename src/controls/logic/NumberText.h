#pragma once
// Numbers read from and written to the controls' texts, the same whatever the locale:
// a point is always the decimal separator and nothing depends on the C library's locale.
// Reading takes the longest number at the start of a text, as the C library's
// string-to-number conversions do ("1000Hz" reads as 1000), and says when a text holds
// no number at its start at all.

#include <optional>
#include <string>
#include <string_view>

// Leading blanks, a sign, digits with an optional point and an exponent; nullopt when the
// text does not begin with a number.
std::optional<double> ReadLeadingNumber(std::string_view text);
// Leading blanks, a sign and digits; values beyond int are limited to int's range;
// nullopt when the text does not begin with a whole number.
std::optional<int> ReadLeadingWhole(std::string_view text);

// "%0.<decimals>f" of value, rounded as printf rounds.
std::string FixedText(double value, int decimals);
// "%d" of value.
std::string WholeText(long long value);

// Nearest whole step of q, halves upward; whole part of q, toward zero. Both limit the
// result to int's range, and give 0 for a value that is not a number, so that no reading
// of a text can overflow a step.
int NearestStep(double q);
int WholePart(double q);
