#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Plivarn {

// A random fraction r with 0 <= r < 1, held exactly as the generator makes it: numerator / 2^24.
// Every such fraction is exact in single precision, and arithmetic on it is exact in integers.
struct Fraction {
    static constexpr int bits = 24;
    static constexpr std::uint32_t denominator = std::uint32_t { 1 } << bits;

    std::uint32_t numerator = 0; // below denominator
};

// Anything that hands out fractions: the real generator, or a test's script.
// (<type_traits>, not <concepts>, whose text Qt's moc cannot read.)
template <typename Source>
concept FractionSource = std::is_same_v<decltype(std::declval<Source&>().nextFraction()), Fraction>;

// A fraction source that can also be reseeded, as a click does before it draws.
template <typename Source>
concept RandomSource
    = FractionSource<Source> && std::is_invocable_v<decltype(&Source::reseed), Source&>;

} // namespace Plivarn
