#pragma once

#include <algorithm>

// The numbers GetRandomInteger(1, bound) can give, worked out here apart from the draw's own:
// Int((bound - 1 + 1) * r + 1) for 0 <= r < 1 runs from 1 to the bound, or, for a bound below 1,
// from just above the bound to 1.
struct DrawableRange {
    int lowest;
    int highest;

    bool contains(int number) const { return number >= lowest && number <= highest; }
};

inline DrawableRange drawableRange(int bound)
{
    return { std::min(1, bound + 1), std::max(1, bound) };
}
