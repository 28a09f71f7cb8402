/*
 * Starts the built binary as a child process, once per data row, and judges it from outside: by
 * its streams, its exit status and whether it ends at all. Each test first clears the display
 * variables it inherited and sets only what its row calls for, so that the result does not hang on
 * the session the tests run in. One test covers answers and refusals; the other goes through Qt's
 * platforms and also accepts a program that keeps running. The expected texts are the program's
 * exact words, so a change of wording there has to be made here too.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real program, started as a user would start it: what it answers, on which stream, with
// which exit status, and that it opens no window where it must not.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void everyPlatform_data();
    void everyPlatform();
};

// Rows are filled by position: each << has to follow the order and type of the addColumn calls.
// Status 2 marks a command line that was refused, 1 a display that could not be opened, 0 an
// answer given.
void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display"); // DISPLAY, or empty for none
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, or empty for the program's choice
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("onStandardOutput");
    // Counted without the newline that ends the answer. Only the first line's text is compared, so
    // the rest of the help is checked by number alone.
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<bool>("runtimeFolder"); // XDG_RUNTIME_DIR, empty, or none at all

    // An empty string leaves the variable unset in answers(), rather than set to nothing.
    const QString none;
    // A line added to the help changes the 11 here and in the two other rows that ask for help.
    QTest::newRow("--help without a display")
        << QStringList { "--help" } << none << none << 0 << true << 11
        << "Usage: plivarn [--help | --version]" << true;
    QTest::newRow("-h, as QCommandLineParser takes it")
        << QStringList { "-h" } << none << none << 0 << true << 11
        << "Usage: plivarn [--help | --version]" << true;
    QTest::newRow("--version without a display")
        << QStringList { "--version" } << none << none << 0 << true << 1
        << "plivarn " PLIVARN_VERSION_TEXT << true;
    QTest::newRow("unknown option")
        << QStringList { "--frobnicate" } << none << none << 2 << false << 1
        << "plivarn: unknown option '--frobnicate' (try 'plivarn --help')" << true;
    QTest::newRow("-v") << QStringList { "-v" } << none << none << 2 << false << 1
                        << "plivarn: unknown option '-v' (try 'plivarn --help')" << true;
    QTest::newRow("Qt's option without its value")
        << QStringList { "-style" } << none << none << 2 << false << 1
        << "plivarn: option '-style' needs a value (try 'plivarn --help')" << true;
    QTest::newRow("Qt's option as Qt does not spell it")
        << QStringList { "-platform=xcb" } << none << none << 2 << false << 1
        << "plivarn: unknown option '-platform=xcb' (try 'plivarn --help')" << true;
    // -style takes the argument after it as its value, so Fusion is not refused as a stray
    // argument and --help is still answered.
    QTest::newRow("--help beside Qt's options")
        << QStringList { "-style", "Fusion", "--help" } << none << none << 0 << true << 11
        << "Usage: plivarn [--help | --version]" << true;
    QTest::newRow("an argument") << QStringList { "45" } << none << none << 2 << false << 1
                                 << "plivarn: unexpected argument '45' (try 'plivarn --help')"
                                 << true;
    // Neither request is answered: answers() also demands that standard output stays empty here.
    QTest::newRow("--help with more")
        << QStringList { "--help", "--version" } << none << none << 2 << false << 1
        << "plivarn: unexpected argument '--version' (try 'plivarn --help')" << true;
    // %1: the runtime folder the test gives, where no compositor is.
    QTest::newRow("no display")
        << QStringList {} << none << none << 1 << false << 1
        << "plivarn: no display could be opened: no X display: DISPLAY is not set; no Wayland "
           "compositor at \"%1/wayland-0\""
        << true;
    QTest::newRow("a display that is not there")
        << QStringList {} << ":99.7" << none << 1 << false << 1
        << "plivarn: no display could be opened: no X server at display \":99.7\"; no Wayland "
           "compositor at \"%1/wayland-0\""
        << true;
    QTest::newRow("a display name that is no name")
        << QStringList {} << "garbage" << none << 1 << false << 1
        << "plivarn: no display could be opened: no X server at display \"garbage\"; no Wayland "
           "compositor at \"%1/wayland-0\""
        << true;
    QTest::newRow("Wayland without a compositor")
        << QStringList {} << none << "wayland" << 1 << false << 1
        << "plivarn: no display could be opened: no Wayland compositor at \"%1/wayland-0\"" << true;
    // The environment asks for xcb and names a display, yet the reason speaks of Wayland alone:
    // the option wins over QT_QPA_PLATFORM.
    QTest::newRow("Wayland by Qt's option, without a compositor")
        << QStringList { "-platform", "wayland" } << ":99.7"
        << "xcb" << 1 << false << 1
        << "plivarn: no display could be opened: no Wayland compositor at \"%1/wayland-0\"" << true;
    // Qt goes on without a screen there, and aborts as the window shows.
    QTest::newRow("linuxfb without a framebuffer")
        << QStringList {} << none << "linuxfb:fb=/nonexistent/fb0" << 1 << false << 1
        << "plivarn: no display could be opened: the Qt platform \"linuxfb\" found no screen"
        << true;
    // The message names the platform without what follows the colon: linuxfb:fb=/nonexistent/fb0
    // is told as linuxfb.
    QTest::newRow("linuxfb by Qt's option, without a framebuffer")
        << QStringList { "--platform", "linuxfb:fb=/nonexistent/fb0" } << none << none << 1 << false
        << 1 << "plivarn: no display could be opened: the Qt platform \"linuxfb\" found no screen"
        << true;
    QTest::newRow("a platform Qt has no plugin for")
        << QStringList {} << none << "nosuch" << 1 << false << 1
        << "plivarn: no display could be opened: no Qt platform plugin \"nosuch\"" << true;
    // As started from su, ssh or cron: no runtime folder, which Wayland's library needs.
    QTest::newRow("no display, no runtime folder")
        << QStringList {} << none << none << 1 << false << 1
        << "plivarn: no display could be opened: no X display: DISPLAY is not set; no Wayland "
           "compositor: XDG_RUNTIME_DIR is not set"
        << false;
    QTest::newRow("Wayland, no runtime folder")
        << QStringList {} << none << "wayland" << 1 << false << 1
        << "plivarn: no display could be opened: no Wayland compositor: XDG_RUNTIME_DIR is not "
           "set"
        << false;
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(bool, onStandardOutput);
    QFETCH(int, lines);
    QFETCH(QString, firstLine);
    QFETCH(bool, runtimeFolder);

    QTemporaryDir runtimeDir; // an empty XDG_RUNTIME_DIR: no Wayland compositor to be found
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any of these left over from the tester's session could lead the program to a real display,
    // where it would open its window and not end.
    for (const char* name :
        { "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR" })
        environment.remove(QString::fromLatin1(name));
    if (runtimeFolder)
        environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PLIVARN_BINARY), arguments);
    // Each row expects the program to end, so twenty seconds without an end count as an open
    // window. It is killed and waited for first because QFAIL returns from the function, which
    // destroys the QProcess.
    if (!program.waitForFinished(20'000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end: it must have opened its window");
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort, no core file
    // exitCode() means something only after a normal exit, hence the check before it.
    QCOMPARE(program.exitCode(), status);

    const QString answer = QString::fromLocal8Bit(
        onStandardOutput ? program.readAllStandardOutput() : program.readAllStandardError());
    const QString silent = QString::fromLocal8Bit(
        onStandardOutput ? program.readAllStandardError() : program.readAllStandardOutput());
    // The stream not meant for the answer has to be empty; if it is not, its text is shown as the
    // failure's message.
    QVERIFY2(silent.isEmpty(), qPrintable(silent));
    // Also guards the next step, which cuts off the last character whatever it is: "a\nb\n"
    // becomes "a\nb" and splits into two lines, while an empty answer already fails here.
    QVERIFY(answer.endsWith(u'\n'));
    const QStringList answerLines = answer.chopped(1).split(u'\n');
    QCOMPARE(answerLines.size(), lines);
    // arg() is called only where there is a %1 to fill, as QString warns of a missing marker
    // otherwise. "%1/wayland-0" becomes this run's temporary folder followed by /wayland-0.
    QCOMPARE(answerLines.first(),
        firstLine.contains(u"%1") ? firstLine.arg(runtimeDir.path()) : firstLine);
}

// Every platform Debian's Qt has, where it has no screen or cannot work, as on a machine without
// a framebuffer or a GPU: one line of the program's and status 1, or the program runs; never a
// signal.
void TestCommandLine::everyPlatform_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("firstLine"); // empty: it runs

    // With the platform named, only its own reason is expected, without the Wayland part that the
    // "no display" row of answers() has.
    QTest::newRow("xcb") << "xcb"
                         << "plivarn: no display could be opened: no X display: DISPLAY is not set";
    QTest::newRow("wayland") << "wayland"
                             << "plivarn: no display could be opened: no Wayland compositor: "
                                "XDG_RUNTIME_DIR is not set";
    QTest::newRow("linuxfb") << "linuxfb:fb=/nonexistent/fb0"
                             << "plivarn: no display could be opened: the Qt platform "
                                "\"linuxfb\" found no screen";
    // The DRM device named by the test's KMS configuration is not there.
    QTest::newRow("eglfs") << "eglfs"
                           << "plivarn: no display could be opened: Could not open DRM device";
    // Qt lets it go on where a window is no Vulkan surface.
    QTest::newRow("vkkhrdisplay") << "vkkhrdisplay" << QString();
    QTest::newRow("minimal") << "minimal" << QString();
    QTest::newRow("offscreen") << "offscreen" << QString();
    QTest::newRow("vnc") << "vnc:port=0" << QString(); // on a port of the system's choosing
}

void TestCommandLine::everyPlatform()
{
    QFETCH(QString, platform);
    QFETCH(QString, firstLine);

    QTemporaryDir folder;
    const QString kmsConfiguration = folder.filePath("kms.json");
    QFile kms(kmsConfiguration);
    QVERIFY(kms.open(QIODevice::WriteOnly));
    kms.write(R"({ "device": "/nonexistent/dri/card0" })");
    // Closing writes out QFile's buffer, so the configuration is on disk before the program
    // starts.
    kms.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM needs no removal, as insert() below replaces whatever was inherited.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR" })
        environment.remove(QString::fromLatin1(name));
    environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("QT_QPA_EGLFS_KMS_CONFIG", kmsConfiguration);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PLIVARN_BINARY));
    // A program that runs is recognised by outlasting these three seconds, so each of the four
    // rows that expect it takes that long.
    const bool ended = program.waitForFinished(3'000);
    if (!ended) {
        // Killed whatever the row expects; ended keeps whether it stopped by itself, since after
        // the kill exitStatus() would report a crash.
        program.kill();
        program.waitForFinished();
    }
    if (firstLine.isEmpty()) {
        QVERIFY2(!ended, qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
        return;
    }
    QVERIFY2(ended, "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // The whole of standard error is compared, so a further warning from Qt beside the program's
    // line fails the row.
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), firstLine + u'\n');
}

// The test itself has only a QCoreApplication, so it needs no display of its own.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
