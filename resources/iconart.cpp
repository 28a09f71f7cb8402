/*
 * Scales the art to a square, opaque icon by one of two routes.
 */
#include "iconart.h"

#include <numeric>

QImage iconImage(const QImage& art, int size)
{
    const QImage opaque = art.convertToFormat(QImage::Format_RGB32);
    if (size % art.width() == 0)
        return opaque.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Art 32 wide at size 24 goes through 96: pixels tripled, then 4 by 4 blocks averaged.
    const int repeated = std::lcm(art.width(), size);
    return opaque.scaled(repeated, repeated, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
