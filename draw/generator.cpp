#include "generator.h"

#include "systementropy.h"

#include <algorithm>
#include <utility>

namespace Plivarn {

namespace {

std::uint64_t splitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

} // namespace

Generator::Generator()
    : m_entropy(defaultEntropy())
{
    reseed();
}

Generator::Generator(std::uint64_t seed, EntropySource entropy)
    : m_entropy(std::move(entropy))
{
    // Two consecutive splitmix64 outputs are never both zero, so the state is valid.
    for (std::size_t i = 0; i < m_state.size(); i += 2) {
        const std::uint64_t word = splitMix64(seed);
        m_state[i] = static_cast<std::uint32_t>(word);
        m_state[i + 1] = static_cast<std::uint32_t>(word >> 32);
    }
}

void Generator::reseed()
{
    // xoshiro must not start from the all-zero state, from which it never leaves.
    do {
        m_entropy(m_state.data(), sizeof m_state);
    } while (std::ranges::all_of(m_state, [](std::uint32_t word) { return word == 0; }));
}

EntropySource Generator::defaultEntropy()
{
    return fillFromSystemEntropy;
}

} // namespace Plivarn
