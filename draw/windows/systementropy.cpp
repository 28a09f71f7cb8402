#include "systementropy.h"

#include <cstdio>
#include <string>
#include <system_error>
#include <windows.h>
// bcrypt.h uses the types of windows.h without including it.
#include <bcrypt.h>

namespace Plivarn {

namespace {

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

} // namespace

void fillFromSystemEntropy(void* buffer, std::size_t size)
{
    const NTSTATUS status = BCryptGenRandom(nullptr, static_cast<PUCHAR>(buffer),
        static_cast<ULONG>(size), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (!BCRYPT_SUCCESS(status))
        throw std::system_error(static_cast<int>(status), ntStatusCategory(), "BCryptGenRandom");
}

} // namespace Plivarn
