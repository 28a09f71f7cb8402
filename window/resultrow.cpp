#include "resultrow.h"

#include "fittingfont.h"
#include "resultbox.h"

ResultRow::ResultRow(const std::array<ResultBox*, Plivarn::drawSize>& boxes)
    : m_boxes(boxes)
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->shareInks(&m_inks);
        // No accessible name: a label's name is its text, so a screen reader reads the number.
        m_boxes[i]->setAccessibleDescription(QStringLiteral("תוצאה %1 מתוך 6").arg(i + 1));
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
    const ResultBox* box = m_boxes.front();
    const qreal scale = box->devicePixelRatio();
    const auto key = std::pair(bound, std::pair(scale, box->logicalDpiY()));
    if (const auto found = m_fontForBound.constFind(key); found != m_fontForBound.constEnd())
        return *found;
    QStringList texts;
    for (const std::string& text : Plivarn::possibleNumberTexts(bound))
        texts << QString::fromStdString(text);
    const QFont fitted
        = fittingFont(ResultBox::numberFont(), texts, box->inkSpace().size(), box, scale, m_inks);
    return *m_fontForBound.insert(key, fitted);
}
