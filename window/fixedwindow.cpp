#include "fixedwindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QResizeEvent>
#include <QScreen>

namespace {

// The platform's interface font, at no more than 9 points, whether given in points or pixels:
// at larger sizes the labels' texts would run into the button or out of the window.
QFont interfaceFont()
{
    QFont font = QApplication::font();
    if (QFontInfo(font).pointSizeF() > 9)
        font.setPointSizeF(9);
    return font;
}

} // namespace

FixedWindow::FixedWindow(QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setLayoutDirection(Qt::LeftToRight);
    setFont(interfaceFont());
}

void FixedWindow::setClientSize(const QSize& size)
{
    setFixedSize(size);
    centreOnScreen();
}

// The whole window, frame included, in the middle of the screen. Until a window manager has
// framed it, the frame is the window itself. Without a screen (a platform that found none) it
// stays where it is.
void FixedWindow::centreOnScreen()
{
    const QScreen* const onScreen = screen();
    if (!onScreen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(onScreen->availableGeometry().center());
    move(frame.topLeft());
}

bool FixedWindow::event(QEvent* event)
{
    // By the time the window is first active, a window manager has framed it: centre it again
    // with its frame.
    if (event->type() == QEvent::WindowActivate && !m_centredWithFrame) {
        m_centredWithFrame = true;
        if (frameGeometry() != geometry())
            centreOnScreen();
    }
    return QWidget::event(event);
}

// The window's size is fixed, but a window manager may resize it all the same (Weston's, for X
// windows): the window takes its size back, once for each size imposed, so that one that insists
// is not fought for ever.
void FixedWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size() == minimumSize() || event->size() == m_sizeResisted)
        return;
    m_sizeResisted = event->size();
    QMetaObject::invokeMethod(
        this, [this] { resize(minimumSize()); }, Qt::QueuedConnection);
}
