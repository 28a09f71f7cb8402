/*
 * Fills the buffer from getrandom, looping until no byte is left to fill or an error is thrown.
 */
#include "systementropy.h"

#include <cerrno>
#include <sys/random.h>
#include <system_error>

namespace Plivarn {

void fillFromSystemEntropy(void* buffer, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        const ssize_t got = getrandom(bytes, size, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        // A call may give fewer bytes than asked; the next continues after them.
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
}

} // namespace Plivarn
