#pragma once

#include "drawerror.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Plivarn {

// An optionally signed decimal whole number with optional blanks (space, tab) around it.
// Throws DrawError: TypeMismatch for any other text, Overflow outside -32768..32767.
std::int16_t parseBound(std::string_view text);
// The same without the error: the bound, or nothing where parseBound throws.
std::optional<std::int16_t> boundIfNumber(std::string_view text);

DrawError overflowError();

// Throws DrawError(Overflow) when value lies outside -32768..32767. Inline: the draw's hot loop
// narrows every number it draws.
inline std::int16_t narrowToInt16(std::int32_t value)
{
    if (value < std::numeric_limits<std::int16_t>::min()
        || value > std::numeric_limits<std::int16_t>::max())
        throw overflowError();
    return static_cast<std::int16_t>(value);
}

// Decimal text: a minus sign for a negative number, no blank or plus sign.
std::string numberText(std::int16_t number);

} // namespace Plivarn
