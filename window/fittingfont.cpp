#include "fittingfont.h"

#include "inkcache.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <limits>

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

// The most by which every one of texts can grow, in proportion, and still fit space.
qreal growthToFit(const QFont& font, const QStringList& texts, const QSizeF& space,
    const QPaintDevice* device, qreal scale, InkCache& inks)
{
    qreal growth = std::numeric_limits<qreal>::infinity();
    for (const QString& text : texts) {
        const QRectF ink = inks.ink(font, text, device, scale);
        if (!ink.isEmpty())
            growth
                = std::min({ growth, space.width() / ink.width(), space.height() / ink.height() });
    }
    return growth;
}

bool fits(const QFont& font, const QString& text, const QSizeF& space, const QPaintDevice* device,
    qreal scale, InkCache& inks)
{
    const QRectF ink = inks.ink(font, text, device, scale);
    return ink.width() <= space.width() && ink.height() <= space.height();
}

bool allFit(const QFont& font, const QStringList& texts, const QSizeF& space,
    const QPaintDevice* device, qreal scale, InkCache& inks)
{
    return std::ranges::all_of(
        texts, [&](const QString& text) { return fits(font, text, space, device, scale, inks); });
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

// The count of texts likeliest to have the widest ink, judged without painting from their
// characters' advances and side bearings.
QStringList widestFirst(
    const QFont& font, const QStringList& texts, const QPaintDevice* device, qsizetype count)
{
    const QFontMetricsF metrics(font, device);
    QHash<QChar, qreal> advances;
    const auto advance = [&](QChar c) {
        auto found = advances.find(c);
        if (found == advances.end())
            found = advances.insert(c, metrics.horizontalAdvance(c));
        return *found;
    };
    const auto width = [&](const QString& text) {
        qreal sum = 0;
        for (const QChar c : text)
            sum += advance(c);
        return text.isEmpty()
            ? 0
            : sum - metrics.leftBearing(text.front()) - metrics.rightBearing(text.back());
    };
    QList<std::pair<qreal, QString>> byWidth;
    byWidth.reserve(texts.size());
    for (const QString& text : texts)
        byWidth.append({ width(text), text });
    const qsizetype kept = std::min(count, byWidth.size());
    std::partial_sort(byWidth.begin(), byWidth.begin() + kept, byWidth.end(),
        [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList widest;
    for (qsizetype i = 0; i < kept; ++i)
        widest << byWidth[i].second;
    return widest;
}

// font at the largest size, up to its own, at which every one of texts fits room.
QFont largestFitting(const QFont& font, const QStringList& texts, const QSizeF& room,
    const QPaintDevice* device, qreal scale, InkCache& inks)
{
    const qreal growth = growthToFit(font, texts, room, device, scale, inks);
    if (growth >= 1)
        return font;
    const qreal step = font.pointSizeF() > 0 ? 0.25 : 1;
    const qreal largest = sizeOf(font);
    // Ink grows about in proportion to the size: start from the size that proportion gives,
    // then step to the largest that fits, a few measurements instead of one per step.
    qreal size = std::clamp(std::floor(largest * growth / step) * step, step, largest - step);
    while (size > step && !allFit(resized(font, size), texts, room, device, scale, inks))
        size -= step;
    while (size + step < largest
        && allFit(resized(font, size + step), texts, room, device, scale, inks))
        size += step;
    return resized(font, size);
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

QFont fittingFont(const QFont& font, const QStringList& texts, const QSizeF& space,
    const QPaintDevice* device, qreal scale, InkCache& inks)
{
    // At a fractional scale, glyphs fall between the steps at which text engines place them,
    // differently for every start, so that where a text is painted its ink can reach a device
    // pixel further either way than where it was measured: keep those pixels spare.
    const qreal spare = scale == std::floor(scale) ? 0 : 2 / scale;
    const QSizeF room(space.width() - spare, space.height());
    // Sought among the likeliest widest, then checked against every text: one found wider
    // joins them. Most texts are then measured once, at the size found, as the boxes paint them.
    QStringList candidates = widestFirst(font, texts, device, 16);
    for (;;) {
        const QFont fitted = largestFitting(font, candidates, room, device, scale, inks);
        const auto wider = std::ranges::find_if(texts,
            [&](const QString& text) { return !fits(fitted, text, room, device, scale, inks); });
        if (wider == texts.end() || candidates.contains(*wider))
            return fitted; // everything fits, or nothing smaller would help
        candidates << *wider;
    }
}
