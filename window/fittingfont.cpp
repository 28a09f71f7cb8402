#include "fittingfont.h"

#include "inkcache.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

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

// The room that ink may take of space where it is painted at scale. At a fractional scale,
// glyphs fall between the steps at which text engines place them, differently for every start,
// so that where a text is painted its ink can reach a device pixel further either way than where
// it was measured: those pixels are kept spare.
QSizeF roomAt(const QSizeF& space, qreal scale)
{
    const qreal spare = scale == std::floor(scale) ? 0 : 2 / scale;
    return { space.width() - spare, space.height() };
}

// The inks of a cache, measured only until a deadline: past it, an ink not kept comes back
// empty, and ranOut says so. One is measured at least, whatever the deadline.
class InkBudget {
public:
    InkBudget(InkCache& inks, QDeadlineTimer deadline)
        : m_inks(inks)
        , m_deadline(deadline)
    { }

    QRectF ink(const QFont& font, const QString& text, const QPaintDevice* device, qreal scale)
    {
        if (const std::optional<QRectF> kept = m_inks.kept(font, text, device, scale))
            return *kept;
        if (m_measuredAny && m_deadline.hasExpired()) {
            m_ranOut = true;
            return {};
        }
        m_measuredAny = true;
        return m_inks.ink(font, text, device, scale);
    }

    bool ranOut() const { return m_ranOut; }

private:
    InkCache& m_inks;
    QDeadlineTimer m_deadline;
    bool m_measuredAny = false;
    bool m_ranOut = false;
};

// The search for the largest size of a font, up to its own, at which texts fit a room.
class SizeSearch {
public:
    SizeSearch(const QFont& font, const QSizeF& room, const QPaintDevice* device, qreal scale,
        InkBudget& inks)
        : m_font(font)
        , m_room(room)
        , m_device(device)
        , m_scale(scale)
        , m_inks(inks)
        , m_step(font.pointSizeF() > 0 ? 0.25 : 1)
    { }

    // The count of texts likeliest to have the widest ink, judged without painting, from their
    // characters' advances and side bearings.
    QStringList likeliestWidest(const QStringList& texts, qsizetype count) const;

    // The font at the largest size, up to its own, at which every one of texts fits.
    QFont largestFitting(const QStringList& texts);

    // The first of texts that does not fit at font, if any.
    std::optional<QString> firstTooLarge(const QFont& font, const QStringList& texts);

private:
    bool fits(const QFont& font, const QString& text);
    bool allFit(const QFont& font, const QStringList& texts);
    // The most by which every one of texts can grow, in proportion, and still fit.
    qreal growthToFit(const QStringList& texts);

    QFont m_font;
    QSizeF m_room;
    const QPaintDevice* m_device;
    qreal m_scale;
    InkBudget& m_inks;
    qreal m_step; // between sizes tried
};

QStringList SizeSearch::likeliestWidest(const QStringList& texts, qsizetype count) const
{
    const QFontMetricsF metrics(m_font, m_device);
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

QFont SizeSearch::largestFitting(const QStringList& texts)
{
    const qreal growth = growthToFit(texts);
    if (growth >= 1)
        return m_font;
    const qreal largest = sizeOf(m_font);
    // Ink grows about in proportion to the size: start from the size that proportion gives,
    // then step to the largest that fits, a few measurements instead of one per step.
    qreal size
        = std::clamp(std::floor(largest * growth / m_step) * m_step, m_step, largest - m_step);
    while (size > m_step && !allFit(resized(m_font, size), texts))
        size -= m_step;
    while (size + m_step < largest && allFit(resized(m_font, size + m_step), texts))
        size += m_step;
    return resized(m_font, size);
}

std::optional<QString> SizeSearch::firstTooLarge(const QFont& font, const QStringList& texts)
{
    const auto tooLarge
        = std::ranges::find_if(texts, [&](const QString& text) { return !fits(font, text); });
    return tooLarge == texts.end() ? std::nullopt : std::optional(*tooLarge);
}

bool SizeSearch::fits(const QFont& font, const QString& text)
{
    const QRectF ink = m_inks.ink(font, text, m_device, m_scale);
    return ink.width() <= m_room.width() && ink.height() <= m_room.height();
}

bool SizeSearch::allFit(const QFont& font, const QStringList& texts)
{
    return std::ranges::all_of(texts, [&](const QString& text) { return fits(font, text); });
}

qreal SizeSearch::growthToFit(const QStringList& texts)
{
    qreal growth = std::numeric_limits<qreal>::infinity();
    for (const QString& text : texts) {
        const QRectF ink = m_inks.ink(m_font, text, m_device, m_scale);
        if (!ink.isEmpty())
            growth = std::min(
                { growth, m_room.width() / ink.width(), m_room.height() / ink.height() });
    }
    return growth;
}

} // namespace

std::optional<QFont> fittingFontBy(QDeadlineTimer deadline, const QFont& font,
    const QStringList& texts, const QSizeF& space, const QPaintDevice* device, qreal scale,
    InkCache& inks)
{
    InkBudget budget(inks, deadline);
    SizeSearch search(font, roomAt(space, scale), device, scale, budget);
    // Sought among the likeliest widest, then checked against every text: one found wider joins
    // them. Most texts are then measured once, at the size found, as the boxes paint them.
    QStringList candidates = search.likeliestWidest(texts, 16);
    QFont fitted = search.largestFitting(candidates);
    while (const std::optional<QString> wider = search.firstTooLarge(fitted, texts)) {
        if (candidates.contains(*wider))
            break; // it fits at no size: a smaller one would not help
        candidates << *wider;
        fitted = search.largestFitting(candidates);
    }
    return budget.ranOut() ? std::nullopt : std::optional(fitted);
}

QFont fittingFont(const QFont& font, const QStringList& texts, const QSizeF& space,
    const QPaintDevice* device, qreal scale, InkCache& inks)
{
    return *fittingFontBy(
        QDeadlineTimer(QDeadlineTimer::Forever), font, texts, space, device, scale, inks);
}
