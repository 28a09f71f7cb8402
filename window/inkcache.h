#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>
#include <optional>

class QPaintDevice;

// The ink of texts as inkRect measures it, each measured once. Measuring paints a canvas, which
// costs more than painting the text in a box, and the boxes and their fitting ask for the same
// numbers again and again. Kept by the whole font, text, scale and the device's resolution.
class InkCache {
public:
    QRectF ink(const QFont& font, const QString& text, const QPaintDevice* device, qreal scale);
    // The ink if it is kept, without measuring it.
    std::optional<QRectF> kept(
        const QFont& font, const QString& text, const QPaintDevice* device, qreal scale) const;

    // How many inks it has measured in all: what a fitting or a paint has cost.
    qsizetype measuredCount() const { return m_measured; }

private:
    struct Key {
        QFont font;
        QString text;
        qreal scale;
        int dotsPerInchX;
        int dotsPerInchY;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(
                seed, key.font, key.text, key.scale, key.dotsPerInchX, key.dotsPerInchY);
        }
    };

    static Key keyFor(
        const QFont& font, const QString& text, const QPaintDevice* device, qreal scale);

    // A bound's numbers, at the sizes tried for them, at a few scales: some thousands at most.
    static constexpr qsizetype capacity = 50'000;

    QHash<Key, QRectF> m_inks;
    qsizetype m_measured = 0;
};
