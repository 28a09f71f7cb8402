#include "fittingfont.h"

#include <QFontMetrics>

QFont fittingFont(const QFont& font, const QString& text, int width)
{
    QFont fitted = font;
    for (int size = font.pointSize(); size > 1 && inkWidth(fitted, text) > width; --size)
        fitted.setPointSize(size - 1);
    return fitted;
}

int inkWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).tightBoundingRect(text).width();
}
