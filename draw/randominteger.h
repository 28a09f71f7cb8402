#pragma once

#include "randomsource.h"

#include <cstdint>

namespace Plivarn {

// floor((UpperBound - LowerBound + 1) * r + LowerBound) for the source's next fraction r:
// LowerBound..UpperBound, or UpperBound + 1..LowerBound when UpperBound < LowerBound.
// Consumes exactly one fraction.
template <FractionSource Source>
std::int32_t GetRandomInteger(Source& source, std::int16_t LowerBound, std::int16_t UpperBound)
{
    const Fraction r = source.nextFraction();
    const std::int64_t span = std::int64_t { UpperBound } - LowerBound + 1;
    // Exact in integers: span * r is span * numerator / 2^24, a product of 41 bits at most, and
    // the shift rounds it down, toward negative infinity, for a negative span too. (In single
    // precision the product could round up to the next whole number and give UpperBound + 1.)
    return static_cast<std::int32_t>(((span * r.numerator) >> Fraction::bits) + LowerBound);
}

} // namespace Plivarn
