#pragma once

#include "randomsource.h"

#include <cmath>
#include <cstdint>

namespace Plivarn {

// floor((UpperBound - LowerBound + 1) * r + LowerBound) for the source's next fraction r:
// LowerBound..UpperBound, or UpperBound + 1..LowerBound when UpperBound < LowerBound.
// Consumes exactly one fraction.
template <FractionSource Source>
std::int32_t GetRandomInteger(Source& source, std::int16_t LowerBound, std::int16_t UpperBound)
{
    const float r = source.nextFraction();
    const std::int32_t span = std::int32_t { UpperBound } - LowerBound + 1;
    // In double the product of a 17-bit span and a 24-bit fraction is exact; in float it can
    // round up to the next whole number and give UpperBound + 1.
    const double x = span * static_cast<double>(r) + LowerBound;
    // Down, toward negative infinity: with UpperBound < LowerBound x can be negative.
    return static_cast<std::int32_t>(std::floor(x));
}

} // namespace Plivarn
