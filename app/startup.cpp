#include "startup.h"

#include "accessibility.h"
#include "carriedfont.h"
#include "platform.h"
#include "windowicon.h"

#include <QAccessible>
#include <QTranslator>

bool loadQtHebrew(QCoreApplication& application)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_he"), qtTranslationsFolder()))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator.release()->setParent(&application);
    return true;
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv)
{
    auto application = openPlatformApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plivarn"));
    QApplication::setApplicationVersion(QStringLiteral(PLIVARN_VERSION_TEXT));
    QApplication::setDesktopFileName(QStringLiteral(PLIVARN_DESKTOP_ID));
    QApplication::setWindowIcon(windowIcon());
    loadQtHebrew(*application);
    QAccessible::installFactory(accessibleInterface);
    addCarriedDavid();
    return application;
}
