#include "bareform.h"

#include <QApplication>

// A bare Qt program with the window's controls, to set the program's start and memory against.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareForm form;
    form.show();
    return QApplication::exec();
}
