#include "commandline.h"
#include "form1.h"
#include "startup.h"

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
    if (const auto status = answerCommandLine(argumentsOf(argc, argv)))
        return *status;
    // Qt's own options never reach the window: the program reads no command line.
    int qtArgc = 1;
    const auto application = openApplication(qtArgc, argv);

    Form1 form;
    form.show();
    return QApplication::exec();
}
