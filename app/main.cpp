#include "commandline.h"
#include "form1.h"
#include "startup.h"

#include <vector>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine commandLine = readCommandLine(argumentsOf(argc, argv), platformConventions());
    if (const auto status = answerCommandLine(commandLine))
        return *status;
    // Qt reads its own options and nothing else: the window reads no command line. Qt keeps
    // argv for the application's life.
    std::vector<char*> qtArgv { argv[0] };
    for (const qsizetype position : commandLine.qtArguments)
        qtArgv.push_back(argv[position]);
    int qtArgc = int(qtArgv.size());
    qtArgv.push_back(nullptr);
    const auto application = openApplication(qtArgc, qtArgv.data());

    Form1 form;
    form.show();
    return QApplication::exec();
}
