#pragma once

#include <QDeadlineTimer>
#include <QFont>
#include <QSizeF>
#include <QStringList>
#include <optional>

class InkCache;
class QPaintDevice;

// font at the largest size, up to its own, at which the ink of every one of texts fits within
// space on device, at scale; at a fractional scale, with a device pixel to spare on either side
// for where it is painted. Below the font's own size, sizes go in quarter points (whole pixels
// for a font given in pixels), so that fractional scale factors keep all they can. Inks are
// measured through inks, which keeps them.
QFont fittingFont(const QFont& font, const QStringList& texts, const QSizeF& space,
    const QPaintDevice* device, qreal scale, InkCache& inks);

// The same, measuring inks only until deadline, for fitting in slices of idle time: nothing
// where the time ran out first. Every ink it measured is kept, one at least, so that fitting
// again gets on; the fitting that no longer runs out is the one without a deadline, its size the
// same, since it asks for the very same inks.
std::optional<QFont> fittingFontBy(QDeadlineTimer deadline, const QFont& font,
    const QStringList& texts, const QSizeF& space, const QPaintDevice* device, qreal scale,
    InkCache& inks);
