/*
 * Answers from the hash and has inkRect paint only on a miss; both lookups build their key alike,
 * so kept() finds what ink() stored until the hash is emptied.
 */
#include "inkcache.h"

#include "inkmeasure.h"

#include <QPaintDevice>

QRectF InkCache::ink(
    const QFont& font, const QString& text, const QPaintDevice* device, qreal scale)
{
    const Key key = keyFor(font, text, device, scale);
    if (const auto found = m_inks.constFind(key); found != m_inks.constEnd())
        return *found;
    // Emptied whole, at 50,000 entries; inks are returned by value, so no caller's is lost.
    if (m_inks.size() >= capacity)
        m_inks.clear();
    // Not reset by a clearing: an ink measured again counts again.
    ++m_measured;
    return *m_inks.insert(key, inkRect(font, text, device, scale));
}

std::optional<QRectF> InkCache::kept(
    const QFont& font, const QString& text, const QPaintDevice* device, qreal scale) const
{
    const auto found = m_inks.constFind(keyFor(font, text, device, scale));
    return found == m_inks.constEnd() ? std::nullopt : std::optional(*found);
}

InkCache::Key InkCache::keyFor(
    const QFont& font, const QString& text, const QPaintDevice* device, qreal scale)
{
    return { font, text, scale, device->logicalDpiX(), device->logicalDpiY() };
}
