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
    const float r = source.nextFraction();
    const std::int32_t span = std::int32_t { UpperBound } - LowerBound + 1;
    // In double the product of a 17-bit span and a 24-bit fraction is exact; in float it can
    // round up to the next whole number and give UpperBound + 1.
    const double x = span * static_cast<double>(r) + LowerBound;
    // x lies above -2^16 for any 16-bit bounds. Shifted up by 2^16 it is positive, where
    // truncation rounds down as floor does, and it stays exact; this costs neither a library
    // call nor a branch, which matters in the draw's hot loop.
    constexpr std::int32_t shift = 65536;
    return static_cast<std::int32_t>(x + shift) - shift;
}

} // namespace Plivarn
