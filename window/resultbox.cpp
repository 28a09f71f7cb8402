#include "resultbox.h"

#include "inkmeasure.h"

#include <QPainter>

ResultBox::ResultBox(QWidget* parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setFont(numberFont());
}

QFont ResultBox::numberFont()
{
    QFont font(QStringLiteral("David"), 48);
    font.setFamilies({ QStringLiteral("David"), QStringLiteral("David CLM") });
    font.setWeight(QFont::Weight(350));
    font.setStyleHint(QFont::Serif);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Every other attribute as a font's own, none taken from the desktop's font, which a box
    // would otherwise inherit: letter spacing, stretch, capitals, hinting... The size is fitted
    // for this very font, and it is the one painted.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QRectF ResultBox::inkSpace() const
{
    return QRectF(contentsRect()).adjusted(inkMargin, inkMargin, -inkMargin, -inkMargin);
}

void ResultBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    if (text().isEmpty())
        return;
    // The scale painted at: the screen's pixel ratio, or that of an image rendered into.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF ink = m_inks->ink(font(), text(), this, toDevice.m11());
    // The text's start on a whole device pixel, as where its ink was measured.
    const QPointF start = toDevice.map(inkSpace().center() - ink.center());
    painter.setFont(font());
    // A number reads as written, its minus first, whatever the application's direction (right
    // to left with Qt's Hebrew texts), which a painter takes by default.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(logicalPointAt(start.toPoint(), toDevice), text());
}
