/*
 * Opens the application and gives it its names, icon, Hebrew texts and accessible interfaces.
 * openApplication works in two steps, since prepareApplication needs an application that is
 * already constructed.
 */
#include "startup.h"

#include "accessibility.h"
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
    // Once installed, the translator must outlive this function: the application becomes its
    // parent and deletes it. On the early return above, unique_ptr does.
    translator.release()->setParent(&application);
    return true;
}

void prepareApplication(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("Plivarn"));
    QApplication::setApplicationVersion(QStringLiteral(PLIVARN_VERSION_TEXT));
    QApplication::setDesktopFileName(QStringLiteral(PLIVARN_DESKTOP_ID));
    QApplication::setWindowIcon(windowIcon());
    loadQtHebrew(application);
    QAccessible::installFactory(accessibleInterface);
    preparePlatformApplication();
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv)
{
    auto application = openPlatformApplication(argc, argv);
    prepareApplication(*application);
    return application;
}
