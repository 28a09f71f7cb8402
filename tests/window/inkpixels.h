#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cmath>

// A number's ink, judged from the pixels a result box painted.

// The device pixels in which image differs from empty: the ink, as painted.
inline QRect inkPixels(const QImage& image, const QImage& empty)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* emptyLine = reinterpret_cast<const QRgb*>(empty.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != emptyLine[x])
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// What is wrong with ink (device pixels) in a box whose ink space, in device pixels, is space,
// painted at ratio; empty when nothing is. Ink may reach into a device pixel that the space
// covers only in part.
inline QString placementFault(const QRect& ink, const QRectF& space, qreal ratio)
{
    if (ink.isEmpty())
        return QStringLiteral("no ink");
    const QRectF painted(ink);
    const QRectF allowed(QPointF(std::floor(space.left()), std::floor(space.top())),
        QPointF(std::ceil(space.right()), std::ceil(space.bottom())));
    if (!allowed.contains(painted))
        return QStringLiteral("ink in the margin");
    // Centred by its ink as measured: at a whole ratio, where text is painted the same on every
    // pixel, but for the half device pixel that its start is rounded by to the pixel grid; at a
    // fractional one, where it is painted differently for every start, to a logical pixel.
    const QPointF offset = painted.center() - space.center();
    const qreal tolerance = ratio == std::floor(ratio) ? 0.5 : ratio;
    if (std::abs(offset.x()) > tolerance || std::abs(offset.y()) > tolerance)
        return QStringLiteral("off centre by %1, %2 device pixels").arg(offset.x()).arg(offset.y());
    return {};
}
