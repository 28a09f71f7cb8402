#include "platformwindow.h"

#include <QWidget>

// Windows offers no resizing or maximising of a window of a fixed size (Qt's
// MSWindowsFixedSizeDialogHint), nor makes it full screen: nothing to ask or to hear.
class PlatformWindow::Native { };

PlatformWindow::PlatformWindow(QWidget* window)
    : QObject(window)
{ }

PlatformWindow::~PlatformWindow() = default;

void PlatformWindow::prepareToShow() { }

bool PlatformWindow::followsStates() const
{
    return false;
}
