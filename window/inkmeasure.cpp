#include "inkmeasure.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace {

// The smallest rectangle holding every pixel of image that is not white.
QRect paintedPixels(const QImage& image)
{
    QRect painted;
    const auto isInk = [](QRgb pixel) { return pixel != qRgb(255, 255, 255); };
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* end = line + image.width();
        const auto* first = std::find_if(line, end, isInk);
        if (first == end)
            continue;
        const auto* last = std::find_if(
            std::make_reverse_iterator(end), std::make_reverse_iterator(first + 1), isInk)
                               .base();
        painted |= QRect(int(first - line), y, int(last - first), 1);
    }
    return painted;
}

} // namespace

QPointF logicalPointAt(const QPoint& devicePixel, const QTransform& toDevice)
{
    const qreal nudge = 1.0 / 64;
    return toDevice.inverted().map(QPointF(devicePixel) + QPointF(nudge, nudge));
}

QRectF inkRect(const QFont& font, const QString& text, const QPaintDevice* device, qreal scale)
{
    // Painted, not computed from the glyphs' metrics: hinting and antialiasing move the ink by
    // a pixel or so, differently at every scale, and the margins count in pixels. The canvas
    // holds the glyphs' boxes with a little to spare; it is opaque, as a box is, so that text
    // is smoothed as there (subpixel smoothing needs an opaque background).
    const QRectF glyphs = QFontMetricsF(font, device).boundingRect(text).adjusted(-2, -2, 2, 2);
    const QPoint start(qCeil(-glyphs.left() * scale), qCeil(-glyphs.top() * scale));
    QImage canvas(start.x() + qCeil(glyphs.right() * scale),
        start.y() + qCeil(glyphs.bottom() * scale), QImage::Format_RGB32);
    canvas.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setLayoutDirection(Qt::LeftToRight); // as a box paints its number
        painter.setPen(Qt::black);
        painter.drawText(logicalPointAt(start, painter.deviceTransform()), text);
    }
    const QRect ink = paintedPixels(canvas).translated(-start);
    return QRectF(QPointF(ink.topLeft()) / scale, QSizeF(ink.size()) / scale);
}
