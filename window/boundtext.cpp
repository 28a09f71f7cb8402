#include "boundtext.h"

#include <QList>

std::string boundForDraw(const QString& typed)
{
    QString plain;
    plain.reserve(typed.size());
    // By code point: some scripts' digits, such as the mathematical ones, lie beyond U+FFFF.
    for (const char32_t c : typed.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Format || QChar::isSpace(c))
            plain += u' ';
        else if (QChar::category(c) == QChar::Number_DecimalDigit)
            plain += QChar(u'0' + QChar::digitValue(c));
        else if (c == U'\u2212')
            plain += u'-';
        else
            plain += QString::fromUcs4(&c, 1);
    }
    return plain.toStdString();
}
