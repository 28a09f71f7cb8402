#include "commandline.h"

namespace {

bool isHelp(const QString& argument)
{
    return argument == u"--help" || argument == u"-h";
}

bool isVersion(const QString& argument)
{
    return argument == u"--version";
}

QString refusal(const QStringList& given)
{
    // The first argument that cannot stand there: either option is known, but only alone.
    const bool known = isHelp(given.first()) || isVersion(given.first());
    const QString& refused = known ? given.at(1) : given.first();
    const bool unknownOption
        = refused.startsWith(u'-') && refused.size() > 1 && !isHelp(refused) && !isVersion(refused);
    return QStringLiteral("plivarn: %1 '%2' (try 'plivarn --help')")
        .arg(unknownOption ? QStringLiteral("unknown option")
                           : QStringLiteral("unexpected argument"),
            refused);
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    const QStringList given = arguments.mid(1);
    if (given.isEmpty())
        return {};
    if (given.size() == 1 && isHelp(given.first()))
        return { CommandLine::Request::Help, {} };
    if (given.size() == 1 && isVersion(given.first()))
        return { CommandLine::Request::Version, {} };
    return { CommandLine::Request::Refused, refusal(given) };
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
