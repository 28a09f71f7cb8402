#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>

class QPaintDevice;

// The ink of text in font, as painted for device at scale device pixels per logical pixel, with
// the text's start on a whole device pixel: the pixels that painting touches, antialiasing and
// hinting included, in logical pixels relative to the start of the text's baseline.
QRectF inkRect(const QFont& font, const QString& text, const QPaintDevice* device, qreal scale);

// font at the largest size, up to its own, at which the ink of every one of texts fits within
// space on device, at scale, with a device pixel of width to spare for where it is painted.
// Below the font's own size, sizes go in quarter points (whole pixels for a font given in
// pixels), so that fractional scale factors keep all they can.
QFont fittingFont(const QFont& font, const QStringList& texts, const QSizeF& space,
    const QPaintDevice* device, qreal scale);
