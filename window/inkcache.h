#pragma once

#include <QDeadlineTimer>
#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>

class QPaintDevice;

// The ink of texts as inkRect measures it, each measured once. Measuring paints a canvas, which
// costs more than painting the text in a box, and the boxes and their fitting ask for the same
// numbers again and again. One face at a time (family, weight, style): for another it starts
// afresh; kept by size, text, scale and the device's resolution.
class InkCache {
public:
    QRectF ink(const QFont& font, const QString& text, const QPaintDevice* device, qreal scale);

    // From now on, measures only until deadline; past it, an ink not yet kept is not measured
    // and comes back empty, and ranOut says so. For fitting in slices of idle time: a fitting
    // that ran out is worth nothing but the inks it kept, and is done again.
    void measureUntil(QDeadlineTimer deadline);
    // Measures every ink again, without a deadline.
    void measureAll();
    bool ranOut() const { return m_ranOut; }

private:
    struct Key {
        int size; // in quarter points, or negative whole pixels for a font given in pixels
        QString text;
        qreal scale;
        int dotsPerInchX;
        int dotsPerInchY;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(
                seed, key.size, key.text, key.scale, key.dotsPerInchX, key.dotsPerInchY);
        }
    };

    bool sameFace(const QFont& font) const;

    // A bound's numbers, at the sizes tried for them: some thousands at most.
    static constexpr qsizetype capacity = 50'000;

    QFont m_face;
    QHash<Key, QRectF> m_inks;
    QDeadlineTimer m_deadline { QDeadlineTimer::Forever };
    bool m_ranOut = false;
    int m_measuredSinceDeadline = 0;
};
