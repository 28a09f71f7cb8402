/*
 * Asks QFontInfo which family "David" really resolves to, since QFont would only repeat the name
 * asked for, and adds the carried font if it is another.
 */
#include "carriedfont.h"

#include <QFontDatabase>
#include <QFontInfo>

void addCarriedDavid()
{
    const QString resolved = QFontInfo(QFont(QStringLiteral("David"))).family();
    if (!resolved.startsWith(QStringLiteral("David")))
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DavidCLM-Medium.otf"));
}
