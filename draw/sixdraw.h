#pragma once

#include "conversions.h"
#include "drawerror.h"
#include "randominteger.h"
#include "randomsource.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Plivarn {

inline constexpr std::size_t drawSize = 6;

using SixNumbers = std::array<std::int16_t, drawSize>;

struct DrawResult {
    std::int16_t bound; // drawn from
    SixNumbers numbers; // in draw order
    std::array<std::string, drawSize> texts; // their decimal texts
};

// How many different numbers GetRandomInteger(1, bound) can give.
constexpr std::int32_t distinctValueCount(std::int16_t bound)
{
    return bound >= 1 ? bound : 1 - bound;
}

// The smallest number GetRandomInteger(1, bound) can give.
constexpr std::int32_t lowestValue(std::int16_t bound)
{
    return bound >= 1 ? 1 : bound + 1;
}

// The texts of every number GetRandomInteger(1, bound) can give, from the lowest up: what a
// draw of bound can show.
inline std::vector<std::string> possibleNumberTexts(std::int16_t bound)
{
    std::vector<std::string> texts;
    const std::int32_t lowest = lowestValue(bound);
    for (std::int32_t value = lowest; value < lowest + distinctValueCount(bound); ++value)
        texts.push_back(numberText(std::int16_t(value)));
    return texts;
}

// Six different numbers from GetRandomInteger(1, bound), in the order drawn. A number equal to
// one already accepted is drawn again, and only that one. Throws DrawError(TooFewValues) for a
// bound that allows fewer than six different numbers, where that loop would never end.
template <FractionSource Source> SixNumbers drawSixDistinct(Source& source, std::int16_t bound)
{
    const std::int32_t valueCount = distinctValueCount(bound);
    if (valueCount < std::int32_t { drawSize })
        throw DrawError(
            DrawErrorKind::TooFewValues, "the bound allows fewer than six different numbers");

    SixNumbers numbers {};
    for (std::size_t count = 0; count < drawSize; ++count) {
        // The numbers accepted so far: at most five, so a plain search beats any set.
        const auto accepted = std::span(numbers).first(count);
        if (valueCount - std::int32_t(count) == 1) {
            // One value is left, and redrawing could end on nothing else: take it at once. The
            // fractions skipped (some 2^24 for a bound of -5, whose last value is often 1, which
            // only a fraction of exactly 0 gives) change nothing shown, as every click reseeds.
            // The six values are consecutive and sum to 6 * lowest + 15.
            const std::int32_t sumOfAll = 6 * lowestValue(bound) + 15;
            numbers[count]
                = narrowToInt16(sumOfAll - std::accumulate(accepted.begin(), accepted.end(), 0));
            break;
        }
        std::int16_t number;
        do {
            number = narrowToInt16(GetRandomInteger(source, 1, bound));
        } while (std::ranges::find(accepted, number) != accepted.end());
        numbers[count] = number;
    }
    return numbers;
}

// One click's draw: reseed, read the bound from its text, draw six different numbers.
// A text that is no acceptable bound throws DrawError after the reseed, before any draw.
template <RandomSource Source> DrawResult drawFromText(Source& source, std::string_view boundText)
{
    source.reseed();
    const std::int16_t bound = parseBound(boundText);
    DrawResult result { bound, drawSixDistinct(source, bound), {} };
    std::ranges::transform(result.numbers, result.texts.begin(), numberText);
    return result;
}

} // namespace Plivarn
