/*
 * Splits the command line into Qt's own options and the program's arguments, and judges the
 * request by the latter alone. readCommandLine asks qtOption about one argument after another,
 * keeps the positions of Qt's options and their values, and gathers the rest. That rest must be
 * empty, or a lone help or version option; otherwise refusal words the complaint. The functions at
 * the end supply the texts that the platform's answerCommandLine shows.
 */
#include "commandline.h"

#include <algorithm>

namespace {

// Whether argument is one of names, as conventions read it.
bool isOneOf(const QString& argument, const QStringList& names, OptionConventions conventions)
{
    // Whole arguments are compared, so --helpme is no match for --help; under Windows' conventions
    // --HELP is.
    const Qt::CaseSensitivity sensitivity
        = conventions == OptionConventions::Windows ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return names.contains(argument, sensitivity);
}

bool isHelp(const QString& argument, OptionConventions conventions)
{
    QStringList names { QStringLiteral("--help"), QStringLiteral("-h") };
    if (conventions == OptionConventions::Windows)
        names << QStringLiteral("/?") << QStringLiteral("-?") << QStringLiteral("/h");
    return isOneOf(argument, names, conventions);
}

bool isVersion(const QString& argument, OptionConventions conventions)
{
    return isOneOf(argument, { QStringLiteral("--version") }, conventions);
}

// given must not be empty, nor a known option alone: given.at(1) relies on readCommandLine having
// answered that case already. For "--help foo" the refused argument is foo; for "foo --help" it is
// foo as well.
QString refusal(const QStringList& given, OptionConventions conventions)
{
    const auto known = [&](const QString& argument) {
        return isHelp(argument, conventions) || isVersion(argument, conventions);
    };
    // The first argument that cannot stand there: either option is known, but only alone.
    const QString& refused = known(given.first()) ? given.at(1) : given.first();
    // A lone "-" counts as an argument, not an option. In "--help --version" the second is
    // refused, yet it is known, so it is called unexpected rather than unknown.
    const bool unknownOption = refused.startsWith(u'-') && refused.size() > 1 && !known(refused);
    // Both values go into one arg call, which fills the places in a single pass: a "%1" typed by
    // the user is shown as it is. Chained calls would replace it.
    return QStringLiteral("plivarn: %1 '%2' (try 'plivarn --help')")
        .arg(unknownOption ? QStringLiteral("unknown option")
                           : QStringLiteral("unexpected argument"),
            refused);
}

// How many arguments an option takes up: Alone is one, WithValue is that one and the next.
// "-style=fusion" is Alone, since its value stands in the same argument.
enum class QtOption { None, Alone, WithValue };

// Whether argument is one of Qt's own options, as QGuiApplication, QApplication and the X
// platform read them in Qt 6.4: spelt exactly so, after one dash or two; a few also take their
// value after "=". Those of the X platform are Qt's only where X is.
QtOption qtOption(const QString& argument, OptionConventions conventions)
{
    if (!argument.startsWith(u'-'))
        return QtOption::None;
    // Drops one of two dashes, so that the lists need only one spelling: "--style" becomes
    // "-style". With three dashes two remain, and nothing matches.
    const QString name = argument.startsWith(QStringLiteral("--")) ? argument.mid(1) : argument;
    static const QStringList alone { "-reverse", "-testability", "-widgetcount", "-qdevel",
        "-qdebug" };
    static const QStringList withValue { "-platform", "-platformpluginpath", "-platformtheme",
        "-plugin", "-qwindowgeometry", "-qwindowtitle", "-qwindowicon", "-session", "-style",
        "-stylesheet", "-qmljsdebugger" };
    static const QStringList valueAfterEquals { "-style=", "-stylesheet=", "-qmljsdebugger=" };
    static const QStringList aloneOnX { "-nograb", "-dograb" };
    static const QStringList withValueOnX { "-display", "-geometry", "-title", "-icon", "-name",
        "-visual" };
    // Under Windows' conventions an option such as -title is therefore not Qt's and ends up among
    // the program's own arguments.
    const bool onX = conventions == OptionConventions::Unix;
    const auto hasValueAfterEquals = [&](const QString& start) { return name.startsWith(start); };
    if (alone.contains(name) || (onX && aloneOnX.contains(name))
        || std::ranges::any_of(valueAfterEquals, hasValueAfterEquals))
        return QtOption::Alone;
    if (withValue.contains(name) || (onX && withValueOnX.contains(name)))
        return QtOption::WithValue;
    return QtOption::None;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments, OptionConventions conventions)
{
    CommandLine read;
    QStringList given; // the program's own
    // Starts at 1 to pass over the program's name; an empty list leaves the loop unentered and the
    // request at OpenWindow.
    for (qsizetype position = 1; position < arguments.size(); ++position) {
        const QtOption option = qtOption(arguments.at(position), conventions);
        if (option == QtOption::None) {
            given << arguments.at(position);
            continue;
        }
        // Must come before the positions are stored, as it keeps the ++position below inside the
        // list. With "plivarn -style", position is 1 and size 2, so the option is refused.
        if (option == QtOption::WithValue && position + 1 == arguments.size()) {
            return { CommandLine::Request::Refused,
                QStringLiteral("plivarn: option '%1' needs a value (try 'plivarn --help')")
                    .arg(arguments.last()),
                {} };
        }
        read.qtArguments << position;
        // The value is taken without a look at it: in "-style --help", --help is the style's value
        // and not a request. "-style fusion foo" stores positions 1 and 2 and leaves foo in given.
        if (option == QtOption::WithValue)
            read.qtArguments << ++position;
    }
    if (given.isEmpty())
        return read;
    if (given.size() == 1 && isHelp(given.first(), conventions)) {
        read.request = CommandLine::Request::Help;
    } else if (given.size() == 1 && isVersion(given.first(), conventions)) {
        read.request = CommandLine::Request::Version;
    } else {
        // read keeps the positions of Qt's options here, so a platform that opens the window
        // despite the refusal can still pass them on.
        read.request = CommandLine::Request::Refused;
        read.refusal = refusal(given, conventions);
    }
    return read;
}

QString helpText(const QString& program)
{
    // This line's closing newline and the next text's opening one make the blank line at which
    // textForMessageBox parts the paragraphs. The option lines must keep their leading blanks, or
    // it would run them together.
    return QStringLiteral("Usage: %1 [--help | --version]\n").arg(program)
        + QStringLiteral(
            "\n"
            "Opens a window that draws six different random whole numbers between 1 and a\n"
            "bound, as for a lottery ticket. Everything happens in the window: the program\n"
            "has no options, reads no files or settings and writes nothing.\n"
            "\n"
            "  -h, --help  show this help and exit\n"
            "  --version   show the version and exit\n"
            "\n"
            "Qt's standard options, such as -style, -platform and -session, are taken as in\n"
            "any Qt program.\n");
}

QString textForMessageBox(const QString& text)
{
    // trimmed also takes blanks off the very start, so a list of options is recognised only after
    // another paragraph.
    QStringList paragraphs = text.trimmed().split(QStringLiteral("\n\n"));
    for (QString& paragraph : paragraphs) {
        if (!paragraph.startsWith(u' '))
            paragraph.replace(u'\n', u' ');
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString versionText()
{
    // The literals are joined at compile time, so PLIVARN_VERSION_TEXT must be a string literal
    // itself.
    return QStringLiteral("plivarn " PLIVARN_VERSION_TEXT "\n");
}
