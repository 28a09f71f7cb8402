#include "inkcache.h"

#include "inkmeasure.h"

#include <QPaintDevice>
#include <cmath>

QRectF InkCache::ink(
    const QFont& font, const QString& text, const QPaintDevice* device, qreal scale)
{
    if (!sameFace(font) || m_inks.size() >= capacity) {
        m_face = font;
        m_inks.clear();
    }
    const int size
        = font.pointSizeF() > 0 ? int(std::lround(font.pointSizeF() * 4)) : -font.pixelSize();
    const Key key { size, text, scale, device->logicalDpiX(), device->logicalDpiY() };
    const auto found = m_inks.constFind(key);
    if (found != m_inks.constEnd())
        return *found;
    // One ink at least after each deadline set: every slice gets on.
    if (m_deadline.hasExpired() && m_measuredSinceDeadline > 0) {
        m_ranOut = true;
        return {};
    }
    ++m_measuredSinceDeadline;
    return *m_inks.insert(key, inkRect(font, text, device, scale));
}

void InkCache::measureUntil(QDeadlineTimer deadline)
{
    m_deadline = deadline;
    m_ranOut = false;
    m_measuredSinceDeadline = 0;
}

void InkCache::measureAll()
{
    measureUntil(QDeadlineTimer(QDeadlineTimer::Forever));
}

bool InkCache::sameFace(const QFont& font) const
{
    return font.families() == m_face.families() && font.family() == m_face.family()
        && font.weight() == m_face.weight() && font.style() == m_face.style()
        && font.styleHint() == m_face.styleHint() && font.stretch() == m_face.stretch()
        && font.styleStrategy() == m_face.styleStrategy()
        && font.hintingPreference() == m_face.hintingPreference()
        && font.letterSpacingType() == m_face.letterSpacingType()
        && font.letterSpacing() == m_face.letterSpacing()
        && font.wordSpacing() == m_face.wordSpacing();
}
