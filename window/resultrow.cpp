#include "resultrow.h"

#include "fittingfont.h"
#include "resultbox.h"
#include "windowtexts.h"

#include <chrono>

namespace {

// The most a slice of idle fitting measures for: well inside a frame of 60 Hz, with room for
// what the fitting does beside measuring and for the event loop's own work.
constexpr std::chrono::milliseconds sliceTime { 8 };

} // namespace

ResultRow::ResultRow(const std::array<ResultBox*, Plivarn::drawSize>& boxes)
    : m_boxes(boxes)
{
    m_preparing.setInterval(0);
    QObject::connect(&m_preparing, &QTimer::timeout, [this] { prepareSlice(); });
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->shareInks(&m_inks);
        // No accessible name: a label's name is its text, so a screen reader reads the number.
        m_boxes[i]->setAccessibleDescription(WindowTexts::resultBoxDescription(int(i) + 1));
    }
}

void ResultRow::show(const Plivarn::DrawResult& draw)
{
    const QFont font = fontForBound(draw.bound);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->setFont(font);
        m_boxes[i]->setText(QString::fromStdString(draw.texts[i]));
    }
}

QStringList ResultRow::texts() const
{
    QStringList texts;
    for (const ResultBox* box : m_boxes)
        texts << box->text();
    return texts;
}

QFont ResultRow::fontForBound(std::int16_t bound)
{
    const FontKey key = keyFor(bound);
    if (const auto found = m_fontForBound.constFind(key); found != m_fontForBound.constEnd())
        return *found;
    // What a slice of idle time has measured is kept: only the rest is measured now.
    m_inks.measureAll();
    return *m_fontForBound.insert(key, fitted(bound));
}

void ResultRow::prepare(std::int16_t bound)
{
    m_preparedBound = bound;
    if (Plivarn::distinctValueCount(bound) >= std::int32_t(Plivarn::drawSize))
        m_preparing.start();
    else
        m_preparing.stop(); // nothing to draw from
}

ResultRow::FontKey ResultRow::keyFor(std::int16_t bound) const
{
    const ResultBox* box = m_boxes.front();
    return { bound, { box->devicePixelRatio(), box->logicalDpiY() } };
}

QFont ResultRow::fitted(std::int16_t bound)
{
    const ResultBox* box = m_boxes.front();
    QStringList texts;
    for (const std::string& text : Plivarn::possibleNumberTexts(bound))
        texts << QString::fromStdString(text);
    return fittingFont(ResultBox::numberFont(), texts, box->inkSpace().size(), box,
        box->devicePixelRatio(), m_inks);
}

// The whole fitting again, every ink it has asked for before found kept, until the slice's time
// is spent: the inks asked for until then are the very ones a fitting without a deadline asks
// for, and the fitting that no longer runs out is that one, its size the same.
void ResultRow::prepareSlice()
{
    const FontKey key = keyFor(m_preparedBound);
    if (m_fontForBound.contains(key)) {
        m_preparing.stop();
        return;
    }
    m_inks.measureUntil(QDeadlineTimer(sliceTime));
    const QFont font = fitted(m_preparedBound);
    const bool complete = !m_inks.ranOut();
    m_inks.measureAll();
    if (complete) {
        m_fontForBound.insert(key, font);
        m_preparing.stop();
    }
}
