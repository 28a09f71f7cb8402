#include "boundtext.h"

std::string boundForDraw(const QString& typed)
{
    QString plain;
    plain.reserve(typed.size());
    for (const QChar c : typed) {
        if (c.category() == QChar::Other_Format || c.isSpace())
            plain += u' ';
        else if (c.category() == QChar::Number_DecimalDigit)
            plain += QChar(u'0' + c.digitValue());
        else if (c == QChar(0x2212))
            plain += u'-';
        else
            plain += c;
    }
    return plain.toStdString();
}
