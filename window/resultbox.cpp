#include "resultbox.h"

#include "fittingfont.h"

#include <QPainter>

ResultBox::ResultBox(QWidget* parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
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
    const QRectF ink = inkRect(font(), text(), this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(inkSpace().center() - ink.center(), text());
}
