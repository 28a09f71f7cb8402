#include "generator.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <cstdio>
#include <windows.h>
// bcrypt.h uses the types of windows.h without including it.
#include <bcrypt.h>
#else
#include <sys/random.h>
#endif

namespace Plivarn {

namespace {

#ifdef _WIN32
// BCrypt reports NTSTATUS codes, which std::system_category (Win32 error codes) would misread.
class NtStatusCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "NTSTATUS"; }
    std::string message(int status) const override
    {
        char text[32];
        std::snprintf(text, sizeof text, "NTSTATUS 0x%08lX", static_cast<unsigned long>(status));
        return text;
    }
};

const std::error_category& ntStatusCategory()
{
    static const NtStatusCategory category;
    return category;
}
#endif

void fillFromSystemEntropy(void* buffer, std::size_t size)
{
#ifdef _WIN32
    const NTSTATUS status = BCryptGenRandom(nullptr, static_cast<PUCHAR>(buffer),
        static_cast<ULONG>(size), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (!BCRYPT_SUCCESS(status))
        throw std::system_error(static_cast<int>(status), ntStatusCategory(), "BCryptGenRandom");
#else
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        const ssize_t got = getrandom(bytes, size, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
#endif
}

std::uint64_t splitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

} // namespace

Generator::Generator()
{
    reseed();
}

Generator::Generator(std::uint64_t seed)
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
        fillFromSystemEntropy(m_state.data(), sizeof m_state);
    } while (std::ranges::all_of(m_state, [](std::uint32_t word) { return word == 0; }));
}

} // namespace Plivarn
