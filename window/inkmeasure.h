#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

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
