#include "resultrow.h"

#include "fittingfont.h"
#include "resultbox.h"
#include "windowtexts.h"

#include <chrono>

namespace {

// The most a slice of idle fitting measures for: well inside a frame of 60 Hz, with room for
// what the fitting does beside measuring and for the event loop's own work.
constexpr std::chrono::milliseconds sliceTime { 8 };

QStringList possibleTexts(std::int16_t bound)
{
    QStringList texts;
    for (const std::string& text : Plivarn::possibleNumberTexts(bound))
        texts << QString::fromStdString(text);
    return texts;
}

} // namespace

ResultRow::ResultRow(const std::array<ResultBox*, Plivarn::drawSize>& boxes, QObject* parent)
    : QObject(parent)
    , m_boxes(boxes)
{
    m_preparing.setInterval(0);
    connect(&m_preparing, &QTimer::timeout, this, [this] { fitSlice(QDeadlineTimer(sliceTime)); });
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
    // What slices of idle time have measured is kept: only the rest is measured now.
    const ResultBox* box = m_boxes.front();
    return *m_fontForBound.insert(key,
        fittingFont(ResultBox::numberFont(), possibleTexts(bound), box->inkSpace().size(), box,
            box->devicePixelRatio(), m_inks));
}

void ResultRow::prepare(std::int16_t bound)
{
    m_preparedBound = bound;
    if (Plivarn::distinctValueCount(bound) >= std::int32_t(Plivarn::drawSize))
        m_preparing.start();
    else
        m_preparing.stop(); // nothing to draw from
}

// The whole fitting again, every ink it has asked for before found kept, until the slice's time
// is spent.
bool ResultRow::fitSlice(QDeadlineTimer deadline)
{
    const FontKey key = keyFor(m_preparedBound);
    if (!m_fontForBound.contains(key)) {
        const ResultBox* box = m_boxes.front();
        const std::optional<QFont> fitted
            = fittingFontBy(deadline, ResultBox::numberFont(), possibleTexts(m_preparedBound),
                box->inkSpace().size(), box, box->devicePixelRatio(), m_inks);
        if (!fitted)
            return false;
        m_fontForBound.insert(key, *fitted);
    }
    m_preparing.stop();
    return true;
}

ResultRow::FontKey ResultRow::keyFor(std::int16_t bound) const
{
    const ResultBox* box = m_boxes.front();
    return { bound, { box->devicePixelRatio(), box->logicalDpiY() } };
}
