/*
 * Checks three functions on values made up here: whyNoDisplay(), which words the reasons for a
 * failed start; mayTry(), which says whether a platform is to be tried; and
 * messagesWorthShowing(), which picks the messages left to show after a start that worked.
 * Messages in Qt's wording and invented environments go in, and the results are compared with
 * exact texts or counts. The helpers build the plugin loader's two kinds of message, and the rows
 * combine them to stand for the state of a machine.
 */
#include "displayfailure.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<QtMessage>)
Q_DECLARE_METATYPE(DisplayEnvironment)

namespace {

const QByteArray loader = "qt.qpa.plugin";

// The plugin is missing. For xcb and wayland this outweighs the environment: the rows expect the
// Debian package to be named even where DISPLAY or WAYLAND_DISPLAY is set.
QtMessage notFound(const QString& platform)
{
    return { QtWarningMsg, loader,
        QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"").arg(platform) };
}

// The plugin is there but did not start, so the reason has to come from elsewhere, such as DISPLAY
// not being set.
QtMessage notLoaded(const QString& platform)
{
    return { QtInfoMsg, loader,
        QStringLiteral(
            "Could not load the Qt platform plugin \"%1\" in \"\" even though it was found.")
            .arg(platform) };
}

// Its text does not say xcb; only the category ties it to X.
const QtMessage noXServer { QtWarningMsg, "qt.qpa.xcb",
    QStringLiteral("could not connect to display :5") };

} // namespace

// What Qt says as it fails to open a display, put as what failed: no server at the address
// the platform was given, or no Qt plugin for the platform and the package that brings one.
class TestDisplayFailure : public QObject {
    Q_OBJECT

private slots:
    void whyNoDisplay_data();
    void whyNoDisplay();
    void waylandIsTriedWhereItsLibraryCanConnect_data();
    void waylandIsTriedWhereItsLibraryCanConnect();
    void aStartThatWorksTellsNothingOfThePlatformsThatFailed();
};

// A DisplayEnvironment is given in the order DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR,
// WAYLAND_SOCKET. The reasons are expected in the order of the platforms, joined by a semicolon
// and a space.
void TestDisplayFailure::whyNoDisplay_data()
{
    QTest::addColumn<QStringList>("platforms");
    QTest::addColumn<QList<QtMessage>>("messages");
    QTest::addColumn<DisplayEnvironment>("environment");
    QTest::addColumn<QString>("why");

    const QStringList both { "xcb", "wayland" };
    const QString runtime = QStringLiteral("/run/user/7");
    // With WAYLAND_DISPLAY empty the socket's name falls back to wayland-0, which gives
    // /run/user/7/wayland-0.
    QTest::newRow("X server gone, no compositor")
        << both << QList { noXServer, notLoaded("xcb"), notLoaded("wayland") }
        << DisplayEnvironment { ":5", "", runtime, "" }
        << "no X server at display \":5\"; no Wayland compositor at \"/run/user/7/wayland-0\"";
    QTest::newRow("no DISPLAY, the compositor's socket named")
        << both << QList { notLoaded("xcb"), notLoaded("wayland") }
        << DisplayEnvironment { "", "wayland-1", runtime, "" }
        << "no X display: DISPLAY is not set; no Wayland compositor at \"/run/user/7/wayland-1\"";
    QTest::newRow("a Wayland session without Qt's Wayland plugin")
        << both << QList { notLoaded("xcb"), notFound("wayland") }
        << DisplayEnvironment { "", "wayland-0", runtime, "" }
        << "no X display: DISPLAY is not set; no Qt platform plugin for Wayland, which Debian's "
           "qt6-wayland brings";
    QTest::newRow("Qt's plugins out of reach")
        << both << QList { notFound("xcb"), notFound("wayland") }
        << DisplayEnvironment { ":0", "", runtime, "" }
        << "no Qt platform plugin for X (xcb), which Debian's libqt6gui6 brings; no Qt platform "
           "plugin for Wayland, which Debian's qt6-wayland brings";
    // An absolute path is taken as it is; the runtime folder is not put before it.
    QTest::newRow("a compositor by its path")
        << QStringList { "wayland" } << QList { notLoaded("wayland") }
        << DisplayEnvironment { "", "/tmp/w", runtime, "" }
        << "no Wayland compositor at \"/tmp/w\"";
    QTest::newRow("another platform")
        << QStringList { "vnc" } << QList { notLoaded("vnc") }
        << DisplayEnvironment { "", "", runtime, "" } << "the Qt platform \"vnc\" did not start";
    // Started from su, ssh or cron: Wayland was not tried, and Qt said nothing of it.
    QTest::newRow("no runtime folder")
        << both << QList { notLoaded("xcb") } << DisplayEnvironment { "", "", "", "" }
        << "no X display: DISPLAY is not set; no Wayland compositor: XDG_RUNTIME_DIR is not set";
    // No message is given here, so the reason has to be drawn from the environment alone.
    QTest::newRow("a runtime folder that is no path")
        << QStringList { "wayland" } << QList<QtMessage> {}
        << DisplayEnvironment { "", "", "run", "" }
        << "no Wayland compositor: XDG_RUNTIME_DIR \"run\" is no absolute path";
}

void TestDisplayFailure::whyNoDisplay()
{
    QFETCH(QStringList, platforms);
    QFETCH(QList<QtMessage>, messages);
    QFETCH(DisplayEnvironment, environment);
    QFETCH(QString, why);

    // The :: reaches the function under test; without it the name would find this slot, which
    // takes no arguments.
    QCOMPARE(::whyNoDisplay(platforms, messages, environment), why);
}

void TestDisplayFailure::waylandIsTriedWhereItsLibraryCanConnect_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<DisplayEnvironment>("environment");
    QTest::addColumn<bool>("tried");

    // X is tried even with DISPLAY unset, unlike Wayland, which needs one of the things the rows
    // below set.
    QTest::newRow("X") << "xcb" << DisplayEnvironment {} << true;
    QTest::newRow("a runtime folder")
        << "wayland" << DisplayEnvironment { "", "", "/run/user/7", "" } << true;
    QTest::newRow("no runtime folder") << "wayland" << DisplayEnvironment {} << false;
    QTest::newRow("a runtime folder that is no path")
        << "wayland" << DisplayEnvironment { "", "", "run", "" } << false;
    QTest::newRow("a compositor by its path")
        << "wayland" << DisplayEnvironment { "", "/tmp/w", "", "" } << true;
    // A socket that is already open needs neither a name nor a runtime folder.
    QTest::newRow("a socket handed over")
        << "wayland" << DisplayEnvironment { "", "", "", "5" } << true;
    // The rule for wayland holds for this platform name too: with nothing set, it is not tried.
    QTest::newRow("Wayland's EGL platform") << "wayland-egl" << DisplayEnvironment {} << false;
}

void TestDisplayFailure::waylandIsTriedWhereItsLibraryCanConnect()
{
    QFETCH(QString, platform);
    QFETCH(DisplayEnvironment, environment);
    QFETCH(bool, tried);

    QCOMPARE(mayTry(platform, environment), tried);
}

// Opened on Wayland after X failed: what X and the loader said of X goes, the rest stays.
void TestDisplayFailure::aStartThatWorksTellsNothingOfThePlatformsThatFailed()
{
    const QtMessage waylandWarning { QtWarningMsg, "qt.qpa.wayland", QStringLiteral("a warning") };
    const QtMessage fontWarning { QtWarningMsg, "qt.text.font.db", QStringLiteral("no font") };
    // Qt 6.8's, whether libxcb-cursor0 is there or not.
    const QtMessage xcbCursor { QtWarningMsg, "qt.qpa.plugin",
        QStringLiteral("From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb "
                       "platform plugin.") };
    // xcb stands before wayland in the list and wayland opened, so xcb had failed: its three
    // messages go, and of the five two remain, in the order they came.
    const QList<QtMessage> worth = messagesWorthShowing(
        { noXServer, xcbCursor, notLoaded("xcb"), waylandWarning, fontWarning },
        { "xcb", "wayland" }, QStringLiteral("wayland"));
    // Checked first because a failed QCOMPARE returns, which keeps the indexing below from running
    // past the end of a shorter list.
    QCOMPARE(worth.size(), 2);
    QCOMPARE(worth[0].text, waylandWarning.text);
    QCOMPARE(worth[1].text, fontWarning.text);

    // Opened on the first platform: nothing failed, nothing goes.
    QCOMPARE(messagesWorthShowing(
                 { noXServer, fontWarning }, { "xcb", "wayland" }, QStringLiteral("xcb"))
                 .size(),
        2);
}

// No application object is made: the functions get what they work on as arguments.
QTEST_APPLESS_MAIN(TestDisplayFailure)
#include "tst_displayfailure.moc"
