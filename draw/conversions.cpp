/*
 * Turns a bound's text into a 16-bit number, and a number into text. The text is trimmed, loses at
 * most one sign and must then be all digits before it is converted. Malformed text is therefore a
 * TypeMismatch however long it is, and only well-formed text can be an Overflow.
 */
#include "conversions.h"

#include <algorithm>
#include <charconv>

namespace Plivarn {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Not std::isdigit: that one depends on the locale, and the bound takes ASCII digits only.
bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    const auto first = std::ranges::find_if_not(text, isBlank);
    // For blank text first is the end and last the beginning, so the comparison below gives an
    // empty view.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return first < last ? std::string_view(first, last) : std::string_view();
}

} // namespace

DrawError overflowError()
{
    return DrawError(DrawErrorKind::Overflow, "the number lies outside -32768..32767");
}

std::int16_t parseBound(std::string_view text)
{
    std::string_view digits = trimmed(text);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+'))
        digits.remove_prefix(1);

    if (digits.empty() || !std::ranges::all_of(digits, isAsciiDigit))
        throw DrawError(DrawErrorKind::TypeMismatch, "the text is not a whole decimal number");

    // Read unsigned in 32 bits, so that "-32768" passes as 32768 negated while "32768" fails in
    // narrowToInt16.
    std::int32_t magnitude = 0;
    const auto [end, error]
        = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error == std::errc::result_out_of_range)
        throw overflowError();
    return narrowToInt16(negative ? -magnitude : magnitude);
}

std::string numberText(std::int16_t number)
{
    return std::to_string(number);
}

} // namespace Plivarn
