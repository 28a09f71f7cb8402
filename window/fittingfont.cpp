#include "fittingfont.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

bool fits(
    const QFont& font, const QStringList& texts, const QSizeF& space, const QPaintDevice* device)
{
    return std::ranges::all_of(texts, [&](const QString& text) {
        const QRectF ink = inkRect(font, text, device);
        return ink.width() <= space.width() && ink.height() <= space.height();
    });
}

// A font's size in its own unit: points, or pixels for a font given in pixels.
qreal sizeOf(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

QFont resized(QFont font, qreal size)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(size);
    else
        font.setPixelSize(qRound(size));
    return font;
}

} // namespace

QRectF inkRect(const QFont& font, const QString& text, const QPaintDevice* device)
{
    return QFontMetricsF(font, device).tightBoundingRect(text);
}

QFont fittingFont(
    const QFont& font, const QStringList& texts, const QSizeF& space, const QPaintDevice* device)
{
    if (fits(font, texts, space, device))
        return font;
    const qreal step = font.pointSizeF() > 0 ? 0.25 : 1;
    const qreal largest = sizeOf(font);
    // Ink grows about in proportion to the size: start from the size that proportion gives,
    // then step to the largest that fits, a few measurements instead of one per step.
    qreal scale = 1;
    for (const QString& text : texts) {
        const QRectF ink = inkRect(font, text, device);
        scale = std::min({ scale, space.width() / ink.width(), space.height() / ink.height() });
    }
    qreal size = std::clamp(std::floor(largest * scale / step) * step, step, largest - step);
    while (size > step && !fits(resized(font, size), texts, space, device))
        size -= step;
    while (size + step < largest && fits(resized(font, size + step), texts, space, device))
        size += step;
    return resized(font, size);
}
