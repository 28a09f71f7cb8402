#pragma once

#include <cstddef>

namespace Plivarn {

// Fills buffer with size bytes from the operating system's entropy source (linux/, windows/).
// Throws std::system_error where the system has none to give.
void fillFromSystemEntropy(void* buffer, std::size_t size);

} // namespace Plivarn
