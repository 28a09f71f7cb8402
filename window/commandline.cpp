/*
 * Decides from the arguments whether the program goes on to its window (no status), prints its
 * help or version (status 0) or refuses them (usageError). The whole list is compared, so an
 * option counts only when it stands alone.
 */
#include "commandline.h"

namespace {

constexpr int usageError = 2;
const QString helpOption = QStringLiteral("--help");
const QString versionOption = QStringLiteral("--version");

void printHelp(QTextStream& out)
{
    out << "Usage: plivarn [--help | --version]\n"
           "\n"
           "Opens a window that draws six different random whole numbers between 1 and a\n"
           "bound, as for a lottery ticket. Everything happens in the window: the program\n"
           "has no options, reads no files or settings and writes nothing.\n"
           "\n"
           "  --help      show this help and exit\n"
           "  --version   show the version and exit\n";
}

} // namespace

std::optional<int> answerCommandLine(
    const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The first entry is the program's own name.
    const QStringList given = arguments.mid(1);
    if (given.isEmpty())
        return std::nullopt;
    if (given == QStringList { helpOption }) {
        printHelp(out);
        return 0;
    }
    if (given == QStringList { versionOption }) {
        out << "plivarn " << PLIVARN_VERSION_TEXT << '\n';
        return 0;
    }
    // The first argument that cannot stand there: either option is known, but only alone.
    const bool known = given.first() == helpOption || given.first() == versionOption;
    // A known option standing alone was answered above, so at(1) exists here. "--help --version"
    // refuses "--version" as an unexpected argument, "-x" is an unknown option, and a lone "-" is
    // an unexpected argument.
    const QString& refused = known ? given.at(1) : given.first();
    const bool unknownOption = refused.startsWith(u'-') && refused.size() > 1
        && refused != helpOption && refused != versionOption;
    err << "plivarn: " << (unknownOption ? "unknown option" : "unexpected argument") << " '"
        << refused << "' (try 'plivarn --help')\n";
    return usageError;
}
