#include "fixedwindow.h"

#include "platformwindow.h"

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

constexpr Qt::WindowStates largerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

constexpr Qt::WindowFlags fixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A window manager that imposes a size again whenever it is taken back, or a user who drags the
// frame's edge on and on, would be fought for ever: the window takes back three sizes imposed
// within ten seconds, and keeps the next, until ten seconds have passed since the first. A
// full screen or maximised state is another matter: it is refused as often as it is asked.
constexpr int sizesTakenBackInARow = 3;
constexpr qint64 aRow = 10'000; // milliseconds

// The frame around a window: how far its edges stand out from the client area's.
QMargins frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return { client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom() };
}

} // namespace

FixedWindow::FixedWindow(QWidget* parent)
    : QWidget(parent, fixedWindowFlags)
    , m_platform(new PlatformWindow(this))
{
    setLayoutDirection(Qt::LeftToRight);
    setFont(interfaceFont());
    connect(m_platform, &PlatformWindow::largerStateRefused, this, &FixedWindow::refuseLargerState);
    connect(
        m_platform, &PlatformWindow::largerStateTakenOff, this, &FixedWindow::largerStateTakenOff);
    connect(m_platform, &PlatformWindow::framed, this, &FixedWindow::centreWithFrame);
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
    m_centredAt = frame.topLeft();
    m_centred = true;
}

void FixedWindow::centreWithFrame()
{
    if (m_centred && pos() == m_centredAt && frameGeometry() != geometry() && !isLarger()) {
        centreOnScreen();
        m_centredWithFrame = true;
    }
}

// A larger state, as a window manager gave it: asked to be taken off (Qt asks on every
// platform; PlatformWindow asks on X for maximising along one edge too, which Qt does not see).
// Where PlatformWindow tells when it is off, what the window manager does until then is none
// of the window's own; elsewhere the window goes back at once.
void FixedWindow::refuseLargerState()
{
    m_restoring = m_platform->followsStates();
    m_askingStateOff = true;
    setWindowState(windowState() & ~largerStates);
    m_askingStateOff = false;
    if (!m_restoring)
        QMetaObject::invokeMethod(this, &FixedWindow::restore, Qt::QueuedConnection);
}

// Then back to its size and where it stood: window managers put a window elsewhere, in the
// screen's corner, once its full screen or maximised state is off.
void FixedWindow::largerStateTakenOff()
{
    if (!m_restoring)
        return;
    m_restoring = false;
    QMetaObject::invokeMethod(this, &FixedWindow::restore, Qt::QueuedConnection);
}

void FixedWindow::restore()
{
    if (m_placed)
        setGeometry(QRect(m_place, minimumSize()));
    else
        resize(minimumSize());
}

// A size imposed without a larger state, judged once the window system's events of the moment
// are handled, a larger state among them perhaps.
void FixedWindow::takeSizeBack()
{
    m_takingSizeBack = false;
    if (m_restoring || isLarger() || size() == minimumSize())
        return;
    if (!m_takingBack.isValid() || m_takingBack.elapsed() > aRow) {
        m_takingBack.start();
        m_sizesTakenBack = 0;
    }
    if (++m_sizesTakenBack <= sizesTakenBackInARow)
        restore();
}

// A window manager on its way to a full screen or a maximised window changes the frame first,
// before it says so in the window's state (Fluxbox): it takes the frame off, or its border,
// which moves the client area by as much. Neither is a place of the window's own.
void FixedWindow::recordPlace()
{
    if (m_restoring || isLarger() || size() != minimumSize())
        return;
    const QMargins margins = frameMargins(*this);
    const QPoint place = geometry().topLeft();
    if (m_placed && margins != m_placeMargins) {
        const auto frameCorner = [](QPoint client, const QMargins& frame) {
            return client - QPoint(frame.left(), frame.top());
        };
        const bool frameTakenOff = margins.isNull();
        const bool framedAnewWhereItStood
            = frameCorner(place, margins) == frameCorner(m_place, m_placeMargins);
        if (frameTakenOff || framedAnewWhereItStood)
            return;
    }
    m_place = place;
    m_placeMargins = margins;
    m_placed = true;
}

bool FixedWindow::isLarger() const
{
    return windowState() & largerStates;
}

bool FixedWindow::event(QEvent* event)
{
    // By the time the window is first active, a window manager has framed it, and says so on X
    // (PlatformWindow::framed) whenever it frames it anew.
    if (event->type() == QEvent::WindowActivate)
        centreWithFrame();
    return QWidget::event(event);
}

void FixedWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Not the state that the window set itself, but the one that the window system gives it.
    if (event->type() != QEvent::WindowStateChange || m_askingStateOff)
        return;
    if (isLarger())
        QMetaObject::invokeMethod(this, &FixedWindow::refuseLargerState, Qt::QueuedConnection);
    else
        largerStateTakenOff();
}

// Where it stands in its normal state and size is where it goes back to: wherever the user or
// the window manager put it, but on the way to a larger state or back. Its client area's place,
// once the window system's events of the moment are handled.
void FixedWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager may frame the window after it is first active and say so before: the
    // move that frames it is the first that finds the frame known.
    if (!m_centredWithFrame)
        QMetaObject::invokeMethod(this, &FixedWindow::centreWithFrame, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &FixedWindow::recordPlace, Qt::QueuedConnection);
}

// The window's size is fixed, but a window manager may resize it all the same (Weston's, for X
// windows): the window takes its size back, but for a window manager that insists.
void FixedWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size() == minimumSize() || m_takingSizeBack)
        return;
    m_takingSizeBack = true;
    QMetaObject::invokeMethod(this, &FixedWindow::takeSizeBack, Qt::QueuedConnection);
}

void FixedWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_platform->prepareToShow();
}
