#pragma once

#include "conversions.h"
#include "drawerror.h"
#include "randominteger.h"
#include "randomsource.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Plivarn {

inline constexpr std::size_t drawSize = 6;

using SixNumbers = std::array<std::int16_t, drawSize>;

struct DrawResult {
    SixNumbers numbers; // in draw order
    std::array<std::string, drawSize> texts; // their decimal texts
};

// How many different numbers GetRandomInteger(1, bound) can give.
constexpr std::int32_t distinctValueCount(std::int16_t bound)
{
    return bound >= 1 ? bound : 1 - bound;
}

namespace Detail {

// The numbers accepted so far, as one bit per possible value: for bounds with at most 64
// values, the usual ones among them. The bit test keeps the redraw loop free of
// data-dependent branches; with a bound of -5 the sixth number takes some 2^24 draws.
class AcceptedBits {
public:
    static constexpr std::int32_t maxValueCount = 64;

    explicit AcceptedBits(std::int16_t bound)
        : m_lowest(bound >= 1 ? 1 : bound + 1)
    { }

    bool contains(std::int16_t number) const { return (m_bits >> (number - m_lowest)) & 1; }
    void add(std::int16_t number) { m_bits |= std::uint64_t { 1 } << (number - m_lowest); }

private:
    std::uint64_t m_bits = 0;
    std::int32_t m_lowest;
};

// The numbers accepted so far, as a list: for larger bounds, where a repeat is rare.
class AcceptedList {
public:
    explicit AcceptedList(std::int16_t /*bound*/) { }

    bool contains(std::int16_t number) const
    {
        const auto accepted = std::span(m_numbers).first(m_count);
        return std::ranges::find(accepted, number) != accepted.end();
    }
    void add(std::int16_t number) { m_numbers[m_count++] = number; }

private:
    SixNumbers m_numbers {};
    std::size_t m_count = 0;
};

template <typename Accepted, FractionSource Source>
SixNumbers drawSixDistinctWith(Source& source, std::int16_t bound)
{
    Accepted accepted(bound);
    SixNumbers numbers {};
    for (std::int16_t& number : numbers) {
        do {
            number = narrowToInt16(GetRandomInteger(source, 1, bound));
        } while (accepted.contains(number));
        accepted.add(number);
    }
    return numbers;
}

} // namespace Detail

// Six different numbers from GetRandomInteger(1, bound), in the order drawn. A number equal to
// one already accepted is drawn again, and only that one. Throws DrawError(TooFewValues) for a
// bound that allows fewer than six different numbers, where that loop would never end.
template <FractionSource Source> SixNumbers drawSixDistinct(Source& source, std::int16_t bound)
{
    const std::int32_t valueCount = distinctValueCount(bound);
    if (valueCount < std::int32_t { drawSize })
        throw DrawError(
            DrawErrorKind::TooFewValues, "the bound allows fewer than six different numbers");
    if (valueCount <= Detail::AcceptedBits::maxValueCount)
        return Detail::drawSixDistinctWith<Detail::AcceptedBits>(source, bound);
    return Detail::drawSixDistinctWith<Detail::AcceptedList>(source, bound);
}

// One click's draw: reseed, read the bound from its text, draw six different numbers.
// A text that is no acceptable bound throws DrawError after the reseed, before any draw.
template <RandomSource Source> DrawResult drawFromText(Source& source, std::string_view boundText)
{
    source.reseed();
    const std::int16_t bound = parseBound(boundText);
    DrawResult result { drawSixDistinct(source, bound), {} };
    std::ranges::transform(result.numbers, result.texts.begin(), numberText);
    return result;
}

} // namespace Plivarn
