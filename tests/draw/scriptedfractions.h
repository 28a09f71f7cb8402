#pragma once

#include "randomsource.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

// Hands out a fixed list of fractions, counting what was taken; running past the end throws,
// so a test notices every fraction more than it scripted.
class ScriptedFractions {
public:
    explicit ScriptedFractions(std::vector<Plivarn::Fraction> fractions = {})
        : m_fractions(std::move(fractions))
    { }

    Plivarn::Fraction nextFraction()
    {
        if (m_consumed == m_fractions.size())
            throw std::out_of_range("the script has no fraction left");
        return m_fractions[m_consumed++];
    }

    void reseed() { ++m_reseeds; }

    std::size_t consumed() const { return m_consumed; }
    int reseeds() const { return m_reseeds; }

private:
    std::vector<Plivarn::Fraction> m_fractions;
    std::size_t m_consumed = 0;
    int m_reseeds = 0;
};

// The fraction that a generator gives nearest below r.
inline Plivarn::Fraction fraction(double r)
{
    return { static_cast<std::uint32_t>(std::floor(r * Plivarn::Fraction::denominator)) };
}

// The largest fraction a generator can give: 1 - 2^-24.
inline constexpr Plivarn::Fraction largestFraction { Plivarn::Fraction::denominator - 1 };

// A fraction that GetRandomInteger(1, bound) turns into value: the middle of its interval, or 0
// for the value 1 of a bound below 1, which only an exact 0 gives.
inline Plivarn::Fraction fractionFor(int value, int bound)
{
    if (value == 1 && bound < 1)
        return {};
    return fraction((value - 0.5) / bound);
}

inline std::vector<Plivarn::Fraction> fractionsFor(const std::vector<int>& values, int bound)
{
    std::vector<Plivarn::Fraction> fractions;
    for (int value : values)
        fractions.push_back(fractionFor(value, bound));
    return fractions;
}
