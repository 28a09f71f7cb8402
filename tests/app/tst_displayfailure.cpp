#include "displayfailure.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<QtMessage>)

namespace {

const QByteArray loader = "qt.qpa.plugin";

QtMessage notFound(const QString& platform)
{
    return { QtWarningMsg, loader,
        QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"").arg(platform) };
}

QtMessage notLoaded(const QString& platform)
{
    return { QtInfoMsg, loader,
        QStringLiteral(
            "Could not load the Qt platform plugin \"%1\" in \"\" even though it was found.")
            .arg(platform) };
}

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
    void aStartThatWorksTellsNothingOfThePlatformsThatFailed();
};

void TestDisplayFailure::whyNoDisplay_data()
{
    QTest::addColumn<QStringList>("platforms");
    QTest::addColumn<QList<QtMessage>>("messages");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("why");

    const QStringList both { "xcb", "wayland" };
    QTest::newRow("X server gone, no compositor")
        << both << QList { noXServer, notLoaded("xcb"), notLoaded("wayland") } << ":5"
        << ""
        << "no X server at display \":5\"; no Wayland compositor at \"/run/user/7/wayland-0\"";
    QTest::newRow("no DISPLAY, the compositor's socket named")
        << both << QList { notLoaded("xcb"), notLoaded("wayland") } << ""
        << "wayland-1"
        << "no X display: DISPLAY is not set; no Wayland compositor at \"/run/user/7/wayland-1\"";
    QTest::newRow("a Wayland session without Qt's Wayland plugin")
        << both << QList { notLoaded("xcb"), notFound("wayland") } << ""
        << "wayland-0"
        << "no X display: DISPLAY is not set; no Qt platform plugin for Wayland, which Debian's "
           "qt6-wayland brings";
    QTest::newRow("Qt's plugins out of reach")
        << both << QList { notFound("xcb"), notFound("wayland") } << ":0"
        << ""
        << "no Qt platform plugin for X (xcb), which Debian's libqt6gui6 brings; no Qt platform "
           "plugin for Wayland, which Debian's qt6-wayland brings";
    QTest::newRow("a compositor by its path")
        << QStringList { "wayland" } << QList { notLoaded("wayland") } << ""
        << "/tmp/w"
        << "no Wayland compositor at \"/tmp/w\"";
    QTest::newRow("another platform") << QStringList { "vnc" } << QList { notLoaded("vnc") } << ""
                                      << ""
                                      << "the Qt platform \"vnc\" did not start";
}

void TestDisplayFailure::whyNoDisplay()
{
    QFETCH(QStringList, platforms);
    QFETCH(QList<QtMessage>, messages);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, why);

    QCOMPARE(::whyNoDisplay(platforms, messages, { display, waylandDisplay, "/run/user/7" }), why);
}

// Opened on Wayland after X failed: what X and the loader said of X goes, the rest stays.
void TestDisplayFailure::aStartThatWorksTellsNothingOfThePlatformsThatFailed()
{
    const QtMessage waylandWarning { QtWarningMsg, "qt.qpa.wayland", QStringLiteral("a warning") };
    const QtMessage fontWarning { QtWarningMsg, "qt.text.font.db", QStringLiteral("no font") };
    const QList<QtMessage> worth
        = messagesWorthShowing({ noXServer, notLoaded("xcb"), waylandWarning, fontWarning },
            { "xcb", "wayland" }, QStringLiteral("wayland"));
    QCOMPARE(worth.size(), 2);
    QCOMPARE(worth[0].text, waylandWarning.text);
    QCOMPARE(worth[1].text, fontWarning.text);

    // Opened on the first platform: nothing failed, nothing goes.
    QCOMPARE(messagesWorthShowing(
                 { noXServer, fontWarning }, { "xcb", "wayland" }, QStringLiteral("xcb"))
                 .size(),
        2);
}

QTEST_APPLESS_MAIN(TestDisplayFailure)
#include "tst_displayfailure.moc"
