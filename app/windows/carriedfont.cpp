#include "carriedfont.h"

#include <QFontDatabase>
#include <QStringList>

void addCarriedDavid()
{
    // By the families there are, not by what "David" resolves to: a font that Windows substitutes
    // for "David" answers by that name.
    if (!QFontDatabase::families().contains(QStringLiteral("David CLM")))
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DavidCLM-Medium.otf"));
}
