#pragma once

#include "randomsource.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Plivarn {

// Where a reseed takes its state: fills size bytes of buffer, or throws where it has none to give.
using EntropySource = std::function<void(void* buffer, std::size_t size)>;

// The program's random sequence: xoshiro128** with its whole 128-bit state taken from the
// operating system's entropy source, so that two clicks in quick succession draw independently.
class Generator {
public:
    // Seeded from the operating system's entropy source.
    Generator();
    // A fixed, repeatable sequence for tests and benchmarks; reseeded from entropy, the
    // operating system's unless a test gives its own.
    explicit Generator(std::uint64_t seed, EntropySource entropy = defaultEntropy());

    // Takes a whole new state from the entropy source.
    void reseed();

    std::uint32_t nextOutput()
    {
        const std::uint32_t result = std::rotl(m_state[1] * 5, 7) * 9;
        const std::uint32_t shifted = m_state[1] << 9;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= shifted;
        m_state[3] = std::rotl(m_state[3], 11);
        return result;
    }

    // k / 2^24 for a uniform k in [0, 2^24): reaches 0 exactly and never 1. The draw relies on
    // both: with a bound of -5 the number 1 appears only for a fraction of exactly 0.
    Fraction nextFraction() { return { nextOutput() >> (32 - Fraction::bits) }; }

private:
    static EntropySource defaultEntropy();

    std::array<std::uint32_t, 4> m_state {};
    EntropySource m_entropy;
};

} // namespace Plivarn
