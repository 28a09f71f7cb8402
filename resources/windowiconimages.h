#pragma once

#include <array>
#include <cstdint>

// The window's icon at each of its sizes (iconart.h's windowIconSizes), as opaque 32-bit pixels
// (0xAARRGGBB), row by row: made at build time by icontool from the program's art, in
// windowiconimages.cpp.
struct WindowIconImage {
    int size;
    const std::uint32_t* pixels;
};

extern const std::array<WindowIconImage, 6> windowIconImages;
