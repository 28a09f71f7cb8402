#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

// The program takes no options of its own: it opens its window. --help and --version are
// answered on out; anything else, Qt's own options included, is refused in one line on err.
// Returns the exit status when the program should end at once instead of opening its window.
std::optional<int> answerCommandLine(
    const QStringList& arguments, QTextStream& out, QTextStream& err);
