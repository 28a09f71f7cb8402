/*
 * Runs the built program as a child process once for each data row and compares its exit status,
 * the stream it wrote to, the number of lines and the first line. A row's arguments, display and
 * platform go in; its other columns are what must come out. The display variables inherited from
 * the desktop are removed first, so that the row alone decides what the program finds. Every row
 * expects the program to end by itself, so a run that outlasts the time limit fails.
 */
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
};

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display"); // DISPLAY, or empty for none
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, or empty for the program's choice
    // In these rows 0 goes with help or version on standard output, 2 with a rejected argument and
    // 1 with a display that cannot be opened, both on standard error.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("onStandardOutput");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("firstLine");

    const QString none;
    QTest::newRow("--help without a display") << QStringList { "--help" } << none << none << 0
                                              << true << 8 << "Usage: plivarn [--help | --version]";
    QTest::newRow("-h, as QCommandLineParser takes it")
        << QStringList { "-h" } << none << none << 0 << true << 8
        << "Usage: plivarn [--help | --version]";
    QTest::newRow("--version without a display") << QStringList { "--version" } << none << none << 0
                                                 << true << 1 << "plivarn " PLIVARN_VERSION_TEXT;
    QTest::newRow("unknown option")
        << QStringList { "--frobnicate" } << none << none << 2 << false << 1
        << "plivarn: unknown option '--frobnicate' (try 'plivarn --help')";
    QTest::newRow("-v") << QStringList { "-v" } << none << none << 2 << false << 1
                        << "plivarn: unknown option '-v' (try 'plivarn --help')";
    // Only the option is named: with one line expected, its value "Foo" must not bring a second
    // message.
    QTest::newRow("Qt's window title option")
        << QStringList { "-qwindowtitle", "Foo" } << none << none << 2 << false << 1
        << "plivarn: unknown option '-qwindowtitle' (try 'plivarn --help')";
    QTest::newRow("Qt's style option")
        << QStringList { "-style", "fusion" } << none << none << 2 << false << 1
        << "plivarn: unknown option '-style' (try 'plivarn --help')";
    QTest::newRow("an argument") << QStringList { "45" } << none << none << 2 << false << 1
                                 << "plivarn: unexpected argument '45' (try 'plivarn --help')";
    // The first argument is valid alone, so the message must name the second.
    QTest::newRow("--help with more")
        << QStringList { "--help", "--version" } << none << none << 2 << false << 1
        << "plivarn: unexpected argument '--version' (try 'plivarn --help')";
    // %1: the runtime folder the test gives, where no compositor is.
    QTest::newRow("no display")
        << QStringList {} << none << none << 1 << false << 1
        << "plivarn: no display could be opened: no X display: DISPLAY is not set; no Wayland "
           "compositor at \"%1/wayland-0\"";
    QTest::newRow("a display that is not there")
        << QStringList {} << ":99.7" << none << 1 << false << 1
        << "plivarn: no display could be opened: no X server at display \":99.7\"; no Wayland "
           "compositor at \"%1/wayland-0\"";
    QTest::newRow("a display name that is no name")
        << QStringList {} << "garbage" << none << 1 << false << 1
        << "plivarn: no display could be opened: no X server at display \"garbage\"; no Wayland "
           "compositor at \"%1/wayland-0\"";
    // With the platform chosen, the message speaks of Wayland only; the rows that leave it open
    // list X as well.
    QTest::newRow("Wayland without a compositor")
        << QStringList {} << none << "wayland" << 1 << false << 1
        << "plivarn: no display could be opened: no Wayland compositor at \"%1/wayland-0\"";
    QTest::newRow("a platform Qt has no plugin for")
        << QStringList {} << none << "nosuch" << 1 << false << 1
        << "plivarn: no display could be opened: no Qt platform plugin \"nosuch\"";
    // As started from su, ssh or cron: no runtime folder, which Wayland's library needs.
    QTest::newRow("no display, no runtime folder")
        << QStringList {} << none << none << 1 << false << 1
        << "plivarn: no display could be opened: no X display: DISPLAY is not set; no Wayland "
           "compositor: XDG_RUNTIME_DIR is not set";
    QTest::newRow("Wayland, no runtime folder")
        << QStringList {} << none << "wayland" << 1 << false << 1
        << "plivarn: no display could be opened: no Wayland compositor: XDG_RUNTIME_DIR is not "
           "set";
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

    QTemporaryDir runtimeDir; // an empty XDG_RUNTIME_DIR: no Wayland compositor to be found
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is kept; a row puts back only those of these five that it needs.
    for (const char* name :
        { "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR" })
        environment.remove(QString::fromLatin1(name));
    // The row's name selects this case, so renaming a row to gain or lose these words changes what
    // it tests.
    if (!QString::fromLatin1(QTest::currentDataTag()).contains(u"no runtime folder"))
        environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PLIVARN_BINARY), arguments);
    if (!program.waitForFinished(20'000)) {
        program.kill();
        // Waits for the killed process to end, since QFAIL returns and destroys the QProcess.
        program.waitForFinished();
        QFAIL("the program did not end: it must have opened its window");
    }
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort, no core file
    QCOMPARE(program.exitCode(), status);

    const QString answer = QString::fromLocal8Bit(
        onStandardOutput ? program.readAllStandardOutput() : program.readAllStandardError());
    const QString silent = QString::fromLocal8Bit(
        onStandardOutput ? program.readAllStandardError() : program.readAllStandardOutput());
    // The other stream must stay empty; if it does not, its text becomes the failure message.
    QVERIFY2(silent.isEmpty(), qPrintable(silent));
    // The last character must be a newline for chopped(1) to take off nothing else. Left in place,
    // it would make split return an extra empty line: "a\n" would count as two.
    QVERIFY(answer.endsWith(u'\n'));
    const QStringList answerLines = answer.chopped(1).split(u'\n');
    QCOMPARE(answerLines.size(), lines);
    // Only a text with %1 goes through arg, which warns when there is no marker to replace. The
    // path filled in is the folder this run received.
    QCOMPARE(answerLines.first(),
        firstLine.contains(u"%1") ? firstLine.arg(runtimeDir.path()) : firstLine);
}

// Gives the test a QCoreApplication only, so it needs no display itself.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
