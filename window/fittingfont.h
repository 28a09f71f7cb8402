#pragma once

#include <QFont>
#include <QSizeF>
#include <QStringList>

class InkCache;
class QPaintDevice;

// font at the largest size, up to its own, at which the ink of every one of texts fits within
// space on device, at scale; at a fractional scale, with a device pixel to spare on either side
// for where it is painted. Below the font's own size, sizes go in quarter points (whole pixels
// for a font given in pixels), so that fractional scale factors keep all they can. Inks are
// measured through inks, which keeps them.
QFont fittingFont(const QFont& font, const QStringList& texts, const QSizeF& space,
    const QPaintDevice* device, qreal scale, InkCache& inks);
