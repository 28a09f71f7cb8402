/*
 * Reads the bound's text as a 16-bit number and writes numbers back as text. Both parsing
 * functions go through readBound, which trims blanks, takes off one sign, then checks the digits
 * and the range. They differ only on failure: parseBound throws a DrawError whose kind tells bad
 * text from an out-of-range number, boundIfNumber returns nothing for either.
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
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    // In all-blank text first is the end and last the beginning, so the view is empty.
    return first < last ? std::string_view(first, last) : std::string_view();
}

enum class Reading { Number, NotANumber, OutOfRange };

// The bound's text read into value, where it is a number of -32768..32767.
Reading readBound(std::string_view text, std::int16_t& value)
{
    std::string_view digits = trimmed(text);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+'))
        digits.remove_prefix(1);
    // A second sign or an inner blank fails here, as in "+-5" or "- 5".
    if (digits.empty() || !std::ranges::all_of(digits, isAsciiDigit))
        return Reading::NotANumber;

    // 32 bits hold 32768 until the sign is applied: "-32768" passes, "32768" does not.
    std::int32_t magnitude = 0;
    const auto [end, error]
        = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const std::int32_t signedValue = negative ? -magnitude : magnitude;
    // On overflow from_chars leaves magnitude at 0, which the range test alone would accept.
    if (error == std::errc::result_out_of_range
        || signedValue < std::numeric_limits<std::int16_t>::min()
        || signedValue > std::numeric_limits<std::int16_t>::max())
        return Reading::OutOfRange;
    value = static_cast<std::int16_t>(signedValue);
    return Reading::Number;
}

} // namespace

DrawError overflowError()
{
    return DrawError(DrawErrorKind::Overflow, "the number lies outside -32768..32767");
}

std::int16_t parseBound(std::string_view text)
{
    std::int16_t value = 0;
    switch (readBound(text, value)) {
    case Reading::Number:
        return value;
    case Reading::NotANumber:
        throw DrawError(DrawErrorKind::TypeMismatch, "the text is not a whole decimal number");
    case Reading::OutOfRange:
        break;
    }
    throw overflowError();
}

std::optional<std::int16_t> boundIfNumber(std::string_view text)
{
    std::int16_t value = 0;
    return readBound(text, value) == Reading::Number ? std::optional(value) : std::nullopt;
}

std::string numberText(std::int16_t number)
{
    return std::to_string(number);
}

} // namespace Plivarn
