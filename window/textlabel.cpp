/*
 * Shrinks the font of right-to-left text by quarter points until the size hint fits or about one
 * point is reached.
 */
#include "textlabel.h"

#include <QFontInfo>

TextLabel::TextLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setLayoutDirection(Qt::RightToLeft);
    // Without AlignAbsolute, Qt would mirror AlignLeft to the right here.
    setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void TextLabel::sizeToText(const QSize& room)
{
    const auto tooLarge = [&] {
        const QSize size = sizeHint();
        return size.width() > room.width() || size.height() > room.height();
    };
    QFont smaller = font();
    // Counted here, not read back: the matched font rounds to whole pixels.
    for (qreal size = QFontInfo(smaller).pointSizeF(); tooLarge() && size > 1;) {
        size -= 0.25;
        smaller.setPointSizeF(size);
        // Must precede the next tooLarge(), as sizeHint() measures with the label's own font.
        setFont(smaller);
    }
    adjustSize();
}
