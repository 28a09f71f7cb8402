/*
 * Sorts the arguments after the program's name into a request and composes the texts that answer
 * it. readCommandLine picks out a help or version option standing alone and hands what is left to
 * refusal, which words the reason. Nothing is printed and no state is kept here: the conventions
 * passed in decide spelling and letter case.
 */
#include "commandline.h"

namespace {

// Whether argument is one of names, as conventions read it.
bool isOneOf(const QString& argument, const QStringList& names, OptionConventions conventions)
{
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

// Needs at least one argument, and not a known option alone, for which given.at(1) would be out of
// range; readCommandLine has ruled out both before it calls.
QString refusal(const QStringList& given, OptionConventions conventions)
{
    const auto known = [&](const QString& argument) {
        return isHelp(argument, conventions) || isVersion(argument, conventions);
    };
    // The first argument that cannot stand there: either option is known, but only alone.
    const QString& refused = known(given.first()) ? given.at(1) : given.first();
    // A lone "-" counts as an argument. After "--help", "-x" is refused as an unknown option, but
    // "--version", being known, as an unexpected argument.
    const bool unknownOption = refused.startsWith(u'-') && refused.size() > 1 && !known(refused);
    // One call of arg fills in both texts, so a %1 within the user's argument stays as typed.
    return QStringLiteral("plivarn: %1 '%2' (try 'plivarn --help')")
        .arg(unknownOption ? QStringLiteral("unknown option")
                           : QStringLiteral("unexpected argument"),
            refused);
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments, OptionConventions conventions)
{
    const QStringList given = arguments.mid(1);
    if (given.isEmpty())
        return {};
    if (given.size() == 1 && isHelp(given.first(), conventions))
        return { CommandLine::Request::Help, {} };
    if (given.size() == 1 && isVersion(given.first(), conventions))
        return { CommandLine::Request::Version, {} };
    return { CommandLine::Request::Refused, refusal(given, conventions) };
}

QString helpText(const QString& program)
{
    return QStringLiteral("Usage: %1 [--help | --version]\n").arg(program)
        + QStringLiteral(
            "\n"
            "Opens a window that draws six different random whole numbers between 1 and a\n"
            "bound, as for a lottery ticket. Everything happens in the window: the program\n"
            "has no options, reads no files or settings and writes nothing.\n"
            "\n"
            "  -h, --help  show this help and exit\n"
            "  --version   show the version and exit\n");
}

QString versionText()
{
    return QStringLiteral("plivarn " PLIVARN_VERSION_TEXT "\n");
}
