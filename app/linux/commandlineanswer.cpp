/*
 * Turns the request that readCommandLine found into printed text and an exit status, or into
 * nothing when the window should open.
 */
#include "commandline.h"

#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

OptionConventions platformConventions()
{
    return OptionConventions::Unix;
}

// As Unix programs do: answers on standard output, refusals on standard error with status 2.
std::optional<int> answerCommandLine(const CommandLine& commandLine)
{
    switch (commandLine.request) {
    case CommandLine::Request::OpenWindow:
        return std::nullopt;
    case CommandLine::Request::Help:
        print(stdout, helpText(QStringLiteral("plivarn")));
        return 0;
    case CommandLine::Request::Version:
        print(stdout, versionText());
        return 0;
    case CommandLine::Request::Refused:
        // The refusal carries no line end of its own, unlike the help and version texts.
        print(stderr, commandLine.refusal + u'\n');
        return 2;
    }
    // Every request returns above; a new one needs its own case.
    Q_UNREACHABLE();
}
