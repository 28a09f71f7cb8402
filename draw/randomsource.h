#pragma once

#include <concepts>
#include <utility>

namespace Plivarn {

// Anything that hands out fractions r with 0 <= r < 1: the real generator, or a test's script.
template <typename Source>
concept FractionSource = std::same_as<decltype(std::declval<Source&>().nextFraction()), float>;

// A fraction source that can also be reseeded, as a click does before it draws.
template <typename Source>
concept RandomSource = FractionSource<Source> && std::invocable<decltype(&Source::reseed), Source&>;

} // namespace Plivarn
