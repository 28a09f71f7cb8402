#include "platform.h"

#include "accessibilitybus.h"
#include "displayfailure.h"

#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>

namespace {

// What Qt says while it opens the display: shown once the display is open, but for what the
// platforms that failed said; dropped in favour of one plain line when none opens. A message
// handler is a plain function, hence the static store; it lives only while
// openPlatformApplication runs.
QList<QtMessage>& heldMessages()
{
    static QList<QtMessage> messages;
    return messages;
}

QStringList platformsTried()
{
    return qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QString why
            = whyNoDisplay(platformsTried(), heldMessages(), DisplayEnvironment::current());
        std::fprintf(stderr, "plivarn: no display could be opened: %s\n",
            qPrintable(why.isEmpty() ? text.section(u'\n', 0, 0) : why));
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
    const QList<QtMessage> worth
        = messagesWorthShowing(heldMessages(), platformsTried(), QGuiApplication::platformName());
    for (const QtMessage& message : worth) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages().clear();
    return application;
}

// Where David is missing, the culmus package brings it.
void preparePlatformApplication() { }

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
