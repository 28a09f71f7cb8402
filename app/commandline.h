#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for. The program takes no options of its own: everything happens in
// its window. --help (or -h) and --version, each alone, are answered instead. Qt's own options
// (-style, -platform, -session...) go to Qt, as in any Qt program: a desktop restores a session
// with them. Anything else is refused on Linux and ignored on Windows.
struct CommandLine {
    enum class Request { OpenWindow, Help, Version, Refused };

    Request request = Request::OpenWindow;
    QString refusal; // for Refused: why, in one line
    // For OpenWindow: where Qt's options stand in the arguments, each followed by its value's.
    QList<qsizetype> qtArguments;
};

// How a platform's users write options. Unix's as they are spelt; Windows' in any letter case,
// and help asked for by /? , -? and /h as well.
enum class OptionConventions { Unix, Windows };

// arguments: the program's name, then what follows it.
CommandLine readCommandLine(const QStringList& arguments, OptionConventions conventions);

// program: the name the user starts it by.
QString helpText(const QString& program);
QString versionText();

// text as a message box shows it, which wraps lines itself: each paragraph on one line, but for
// a list of options, whose lines start with a blank.
QString textForMessageBox(const QString& text);

// How the platform's users write options (linux/, windows/).
OptionConventions platformConventions();

// Answers a command line read with the platform's conventions as the platform expects (linux/,
// windows/): the exit status when the program should end at once, nothing when it should open
// its window.
std::optional<int> answerCommandLine(const CommandLine& commandLine);
