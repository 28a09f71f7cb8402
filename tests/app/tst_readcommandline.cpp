/*
 * Runs readCommandLine over a table of argument lists and compares the request it makes of each.
 * Every row states its conventions, so the Unix and the Windows rules are both checked on whatever
 * system runs the test. The rows show the difference: Unix takes an option only as spelt, while
 * Windows ignores case and also knows forms such as /?.
 */
#include "commandline.h"

#include <QTest>

Q_DECLARE_METATYPE(CommandLine::Request)
Q_DECLARE_METATYPE(OptionConventions)

// What each platform's users may type, and what the program makes of it.
class TestReadCommandLine : public QObject {
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
};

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
    QTest::newRow("--HELP, as Unix spells it")
        << unix << QStringList { "--HELP" } << Request::Refused;
    QTest::newRow("/? on Unix, a path") << unix << QStringList { "/?" } << Request::Refused;
    // Each option is valid alone; together they are refused rather than one winning.
    QTest::newRow("both") << unix << QStringList { "--help", "--version" } << Request::Refused;

    QTest::newRow("nothing, on Windows") << windows << QStringList {} << Request::OpenWindow;
    // addRow formats the row's name, so each spelling is reported by itself, as in "/H on
    // Windows".
    for (const char* help : { "/?", "-?", "/h", "/H", "--help", "--HELP", "-H", "--Help" })
        QTest::addRow("%s on Windows", help) << windows << QStringList { help } << Request::Help;
    for (const char* version : { "--version", "--VERSION", "--Version" })
        QTest::addRow("%s on Windows", version)
            << windows << QStringList { version } << Request::Version;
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

    // The first entry stands for the program's name, as in argv, and is not an option: an empty
    // given list still reaches the function as one entry and must open the window.
    const CommandLine read = readCommandLine(QStringList { "program" } + given, conventions);
    QCOMPARE(read.request, request);
    // Checks both directions: a refusal must carry a text, and any other request must leave it
    // empty.
    QCOMPARE(read.refusal.isEmpty(), request != CommandLine::Request::Refused);
}

QTEST_GUILESS_MAIN(TestReadCommandLine)
#include "tst_readcommandline.moc"
