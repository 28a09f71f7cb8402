#include "platform.h"

#include "accessibilitybus.h"

#include <QLibraryInfo>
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
// static store; it lives only while openPlatformApplication runs.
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

} // namespace

// Where an X display and, failing it, a Wayland one exist, the X display is taken (XWayland in a
// Wayland session), since only there can the window be centred; QT_QPA_PLATFORM chooses
// otherwise. Where no display can be opened, says so in one line on standard error and ends the
// program with status 1, where Qt would abort.
std::unique_ptr<QApplication> openPlatformApplication(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    keepOnTheAccessibilityBus();

    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::as_const(heldMessages())) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages().clear();
    return application;
}

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
