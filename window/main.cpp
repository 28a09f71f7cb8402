/*
 * Sets up the application, then shows the form and runs the event loop.
 */
#include "carriedfont.h"
#include "form1.h"
#include "windowicon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plivarn"));
    QApplication::setApplicationVersion(QStringLiteral(PLIVARN_VERSION_TEXT));
    QApplication::setDesktopFileName(QStringLiteral(PLIVARN_DESKTOP_ID));
    QApplication::setWindowIcon(windowIcon());
    // Done before the form, whose result boxes ask for David by name.
    addCarriedDavid();

    Form1 form;
    form.show();
    return QApplication::exec();
}
