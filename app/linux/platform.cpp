#include "platform.h"

#include "accessibilitybus.h"
#include "displayfailure.h"

#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>

namespace {

// The opening of the display: the platforms asked for (QT_QPA_PLATFORM's list, in order) and
// what Qt says while it tries them, shown once the display is open, but for what the platforms
// that failed said; dropped in favour of one plain line when none opens. A message handler is a
// plain function, hence the static store; it lives only while openPlatformApplication runs.
struct Opening {
    QStringList platforms;
    QList<QtMessage> messages;
};

Opening& opening()
{
    static Opening opening;
    return opening;
}

[[noreturn]] void noDisplay(const QString& why)
{
    std::fprintf(stderr, "plivarn: no display could be opened: %s\n", qPrintable(why));
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QString why
            = whyNoDisplay(opening().platforms, opening().messages, DisplayEnvironment::current());
        noDisplay(why.isEmpty() ? text.section(u'\n', 0, 0) : why);
    }
    opening().messages.append({ type, context.category, text });
}

// The platforms asked for: by Qt's -platform option, which Qt prefers to QT_QPA_PLATFORM, taken
// out of argv so that the platforms tried are the ones set here; else QT_QPA_PLATFORM.
QString takePlatformOption(int& argc, char** argv)
{
    QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if ((argument == "-platform" || argument == "--platform") && i + 1 < argc)
            asked = QString::fromLocal8Bit(argv[++i]);
        else
            argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    argc = kept;
    return asked;
}

// A launcher hands the window a token by which the compositor lets it take the focus, where it
// would otherwise open behind the launcher's: XDG_ACTIVATION_TOKEN on Wayland, or, as X's
// startup notification has it, DESKTOP_STARTUP_ID, which GTK's launchers give Wayland's token in
// too. Qt 6.4's Wayland platform reads only the first; the X platform reads only the second.
void handOnActivationToken()
{
    if (qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN")
        && !qEnvironmentVariableIsEmpty("DESKTOP_STARTUP_ID"))
        qputenv("XDG_ACTIVATION_TOKEN", qgetenv("DESKTOP_STARTUP_ID"));
}

} // namespace

// Where an X display and, failing it, a Wayland one exist, the X display is taken (XWayland in a
// Wayland session), since only there can the window be centred; -platform or QT_QPA_PLATFORM
// chooses otherwise. Where no display can be opened, says so in one line on standard error and
// ends the program with status 1, where Qt would abort, or go on with no screen (linuxfb without
// a framebuffer).
std::unique_ptr<QApplication> openPlatformApplication(int& argc, char** argv)
{
    QString asked = takePlatformOption(argc, argv);
    if (asked.isEmpty())
        asked = QStringLiteral("xcb;wayland");
    opening().platforms = asked.split(u';', Qt::SkipEmptyParts);
    const DisplayEnvironment environment = DisplayEnvironment::current();
    QStringList tried = opening().platforms;
    tried.removeIf([&](const QString& platform) { return !mayTry(platform, environment); });
    if (tried.isEmpty())
        noDisplay(whyNoDisplay(opening().platforms, {}, environment));
    qputenv("QT_QPA_PLATFORM", tried.join(u';').toLocal8Bit());
    keepOnTheAccessibilityBus();
    handOnActivationToken();

    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    if (QGuiApplication::screens().isEmpty()) {
        const QString why = QStringLiteral("the Qt platform \"%1\" found no screen")
                                .arg(QGuiApplication::platformName());
        noDisplay(why);
    }
    const QList<QtMessage> worth = messagesWorthShowing(
        opening().messages, opening().platforms, QGuiApplication::platformName());
    for (const QtMessage& message : worth) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    opening() = {};
    return application;
}

// Where David is missing, the culmus package brings it.
void preparePlatformApplication() { }

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
