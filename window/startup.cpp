#include "startup.h"

#include "accessibility.h"
#include "carriedfont.h"
#include "windowicon.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What Qt says while it opens the display: shown once the display is open, dropped in favour
// of one plain line when it cannot be opened. A message handler is a plain function, hence the
// static store; it lives only while openApplication runs.
QList<HeldMessage>& heldMessages()
{
    static QList<HeldMessage> messages;
    return messages;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString displaysTried()
{
    QStringList tried;
    for (const QString& platform : qEnvironmentVariable("QT_QPA_PLATFORM").split(u';')) {
        if (platform == u"xcb") {
            const QString display = qEnvironmentVariable("DISPLAY");
            tried << (display.isEmpty() ? QStringLiteral("X display, but DISPLAY is not set")
                                        : QStringLiteral("X display ") + quoted(display));
        } else if (platform.startsWith(u"wayland")) {
            tried << QStringLiteral("Wayland display ")
                    + quoted(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
        } else {
            tried << QStringLiteral("platform ") + quoted(platform);
        }
    }
    return tried.join(QStringLiteral("; "));
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "plivarn: no display could be opened (tried %s)\n",
            qPrintable(displaysTried()));
        std::_Exit(1);
    }
    heldMessages().append({ type, context.category, text });
}

void setUp(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("Plivarn"));
    QApplication::setApplicationVersion(QStringLiteral(PLIVARN_VERSION_TEXT));
    QApplication::setDesktopFileName(QStringLiteral(PLIVARN_DESKTOP_ID));
    QApplication::setWindowIcon(windowIcon());
    loadQtHebrew(application);
    QAccessible::installFactory(accessibleInterface);
    addCarriedDavid();
}

} // namespace

void loadQtHebrew(QCoreApplication& application)
{
    const QString name = QStringLiteral("qtbase_he");
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || translator->load(name, QStringLiteral(":/translations"))) {
        QCoreApplication::installTranslator(translator.get());
        translator.release()->setParent(&application);
    }
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv)
{
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    // Qt 6.4 asks at start only whether a screen reader is on, and stays off the accessibility
    // bus for good if none is yet: a screen reader started later would never see the window.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
#endif

    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::as_const(heldMessages())) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages().clear();
    setUp(*application);
    return application;
}
