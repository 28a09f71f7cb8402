#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>

class InkCache;
class QPaintDevice;
class QTransform;

// The ink of text in font, as painted left to right for device at scale device pixels per
// logical pixel, with the text's start on a whole device pixel: the pixels that painting
// touches, antialiasing and hinting included, in logical pixels relative to the start of the
// text's baseline.
QRectF inkRect(const QFont& font, const QString& text, const QPaintDevice* device, qreal scale);

// The logical point that toDevice takes to the corner of devicePixel, nudged a 64th of a pixel
// into it: text engines round glyph positions to whole or partial pixels, and floating-point
// error must not put the text's start on the pixel before.
QPointF logicalPointAt(const QPoint& devicePixel, const QTransform& toDevice);

// font at the largest size, up to its own, at which the ink of every one of texts fits within
// space on device, at scale; at a fractional scale, with a device pixel to spare on either side
// for where it is painted. Below the font's own size, sizes go in quarter points (whole pixels
// for a font given in pixels), so that fractional scale factors keep all they can. Inks are
// measured through inks, which keeps them.
QFont fittingFont(const QFont& font, const QStringList& texts, const QSizeF& space,
    const QPaintDevice* device, qreal scale, InkCache& inks);
