/*
 * Feeds argument lists to readCommandLine() and checks the request it reads, whether it gives a
 * refusal and which arguments it leaves for Qt. The conventions are passed as a parameter, so the
 * Unix and the Windows rows both run on whichever platform the tests are built for. A last test,
 * without rows, compares the help and version texts as textForMessageBox() reshapes them.
 */
#include "commandline.h"

#include <QTest>

Q_DECLARE_METATYPE(CommandLine::Request)
Q_DECLARE_METATYPE(OptionConventions)

using namespace Qt::StringLiterals;

// What each platform's users may type, and what the program makes of it.
class TestReadCommandLine : public QObject {
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void qtOptions_data();
    void qtOptions();
    void helpInAMessageBox();
};

// The rows hold only what the user types; requests() puts a program name before it.
void TestReadCommandLine::requests_data()
{
    QTest::addColumn<OptionConventions>("conventions");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<CommandLine::Request>("request");

    using Request = CommandLine::Request;
    const auto unix = OptionConventions::Unix;
    const auto windows = OptionConventions::Windows;
    QTest::newRow("nothing") << unix << QStringList {} << Request::OpenWindow;
    QTest::newRow("--help") << unix << QStringList { "--help" } << Request::Help;
    QTest::newRow("-h") << unix << QStringList { "-h" } << Request::Help;
    QTest::newRow("--version") << unix << QStringList { "--version" } << Request::Version;
    // Case counts under Unix conventions; the same --HELP is accepted in the Windows rows below.
    QTest::newRow("--HELP, as Unix spells it")
        << unix << QStringList { "--HELP" } << Request::Refused;
    QTest::newRow("/? on Unix, a path") << unix << QStringList { "/?" } << Request::Refused;
    // Each alone is a valid request, but together neither is chosen over the other.
    QTest::newRow("both") << unix << QStringList { "--help", "--version" } << Request::Refused;

    QTest::newRow("nothing, on Windows") << windows << QStringList {} << Request::OpenWindow;
    // Each spelling becomes a row of its own, with the spelling in its name, so a failure tells
    // which one was misread.
    for (const char* help : { "/?", "-?", "/h", "/H", "--help", "--HELP", "-H", "--Help" })
        QTest::addRow("%s on Windows", help) << windows << QStringList { help } << Request::Help;
    for (const char* version : { "--version", "--VERSION", "--Version" })
        QTest::addRow("%s on Windows", version)
            << windows << QStringList { version } << Request::Version;
    // A raw string, so the path's backslashes are not read as escapes.
    QTest::newRow("a file, on Windows")
        << windows << QStringList { R"(C:\Users\dana\lotto.txt)" } << Request::Refused;
    QTest::newRow("/? with more, on Windows")
        << windows << QStringList { "/?", "--version" } << Request::Refused;
}

void TestReadCommandLine::requests()
{
    QFETCH(OptionConventions, conventions);
    QFETCH(QStringList, given);
    QFETCH(CommandLine::Request, request);

    // The list starts with the program's own name, as QCoreApplication::arguments() does; with
    // nothing after it the request is OpenWindow.
    const CommandLine read = readCommandLine(QStringList { "program" } + given, conventions);
    QCOMPARE(read.request, request);
    // A refusal text is there exactly when the request is Refused: for Help both sides are true,
    // for Refused both are false.
    QCOMPARE(read.refusal.isEmpty(), request != CommandLine::Request::Refused);
}

// Qt's standard options, as QGuiApplication's, QApplication's and the X platform's documentation
// gives them, go to Qt, each with its value, and nothing else does.
void TestReadCommandLine::qtOptions_data()
{
    QTest::addColumn<OptionConventions>("conventions");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<CommandLine::Request>("request");
    // The options meant for Qt with their values, in the order given; the program's own --help is
    // not among them.
    QTest::addColumn<QStringList>("toQt");

    using Request = CommandLine::Request;
    const auto unix = OptionConventions::Unix;
    const auto windows = OptionConventions::Windows;
    const QStringList none;
    QTest::newRow("-style Fusion") << unix << QStringList { "-style", "Fusion" }
                                   << Request::OpenWindow << QStringList { "-style", "Fusion" };
    QTest::newRow("--style=Fusion") << unix << QStringList { "--style=Fusion" }
                                    << Request::OpenWindow << QStringList { "--style=Fusion" };
    QTest::newRow("-platform xcb") << unix << QStringList { "-platform", "xcb" }
                                   << Request::OpenWindow << QStringList { "-platform", "xcb" };
    // What Qt gives a session manager to start the program again with.
    const QStringList restart { "-session", "10c0ffee00_1700000000", "-name", "plivarn" };
    QTest::newRow("a session's restart") << unix << restart << Request::OpenWindow << restart;
    // Mixes options whose value is the next argument, options with the value after an equals sign
    // and options without one, such as -reverse. Taking a value too many or too few would shift
    // the rest, and the list would not come back whole.
    const QStringList several { "-reverse", "--stylesheet=a.qss", "-qwindowgeometry", "10x10+0+0",
        "-qwindowtitle", "Plivarn", "-qwindowicon", "a.png", "-platformtheme", "gtk3", "-plugin",
        "evdevmouse", "-platformpluginpath", "/p", "-stylesheet", "b.qss", "-testability",
        "-widgetcount", "-qmljsdebugger=port:3768" };
    QTest::newRow("several") << unix << several << Request::OpenWindow << several;
    const QStringList onX { "-display", ":1", "-geometry", "+0+0", "-title", "T", "-icon", "i.png",
        "-visual", "0x21", "-nograb", "--dograb" };
    QTest::newRow("X's") << unix << onX << Request::OpenWindow << onX;
    QTest::newRow("--help beside them") << unix << QStringList { "-style", "Fusion", "--help" }
                                        << Request::Help << QStringList { "-style", "Fusion" };
    // The argument after -qwindowtitle is taken as its value whatever it looks like, so --version
    // becomes a title and no version is asked for.
    QTest::newRow("a value that looks like an option")
        << unix << QStringList { "-qwindowtitle", "--version" } << Request::OpenWindow
        << QStringList { "-qwindowtitle", "--version" };
    // An option that lacks its value is not handed on either, so nothing is left for Qt.
    QTest::newRow("-style without its value")
        << unix << QStringList { "-style" } << Request::Refused << none;
    QTest::newRow("-platform=xcb, which Qt does not read")
        << unix << QStringList { "-platform=xcb" } << Request::Refused << none;
    QTest::newRow("-Style, as Unix spells it")
        << unix << QStringList { "-Style", "Fusion" } << Request::Refused << none;
    // One dash or two are accepted before an option's name, as the rows above show, but not three.
    QTest::newRow("---style") << unix << QStringList { "---style", "Fusion" } << Request::Refused
                              << none;
    // What was read before the refused argument stays in the list: -reverse is there although the
    // request is Refused.
    QTest::newRow("Qt's option and an argument") << unix << QStringList { "-reverse", "45" }
                                                 << Request::Refused << QStringList { "-reverse" };

    QTest::newRow("-style Fusion, on Windows")
        << windows << QStringList { "-style", "Fusion" } << Request::OpenWindow
        << QStringList { "-style", "Fusion" };
    // The X row above accepts the same two arguments under Unix conventions.
    QTest::newRow("X's -display, on Windows")
        << windows << QStringList { "-display", ":1" } << Request::Refused << none;
}

void TestReadCommandLine::qtOptions()
{
    QFETCH(OptionConventions, conventions);
    QFETCH(QStringList, given);
    QFETCH(CommandLine::Request, request);
    QFETCH(QStringList, toQt);

    const QStringList arguments = QStringList { "program" } + given;
    const CommandLine read = readCommandLine(arguments, conventions);
    QCOMPARE(read.request, request);
    QStringList readForQt;
    // qtArguments holds positions in the full list, the program's name included, so they are
    // looked up in arguments and not in given. For "-style Fusion --help" positions 1 and 2 yield
    // -style and Fusion.
    for (const qsizetype position : read.qtArguments)
        readForQt << arguments.at(position);
    QCOMPARE(readForQt, toQt);
}

// Where there is no console (Windows, started from a shortcut): the box wraps the paragraphs,
// and the options stay one to a line.
void TestReadCommandLine::helpInAMessageBox()
{
    // Adjacent literals join into one string, so the u of the first and the _s of the last hold
    // for the whole. A newline is expected only where a paragraph or an option ends, since one
    // inside a paragraph would break the line before the box does.
    QCOMPARE(textForMessageBox(helpText(u"Plivarn.exe"_s)),
        u"Usage: Plivarn.exe [--help | --version]\n"
        "\n"
        "Opens a window that draws six different random whole numbers between 1 and a bound, as "
        "for a lottery ticket. Everything happens in the window: the program has no options, "
        "reads no files or settings and writes nothing.\n"
        "\n"
        "  -h, --help  show this help and exit\n"
        "  --version   show the version and exit\n"
        "\n"
        "Qt's standard options, such as -style, -platform and -session, are taken as in any Qt "
        "program."_s);
    // The version has no paragraphs to join: only the white space around it is expected to go.
    QCOMPARE(textForMessageBox(versionText()), versionText().trimmed());
}

QTEST_GUILESS_MAIN(TestReadCommandLine)
#include "tst_readcommandline.moc"
