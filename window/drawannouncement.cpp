#include "drawannouncement.h"

#include <QAccessible>

DrawAnnouncement::DrawAnnouncement(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    hide();
}

void DrawAnnouncement::announce(const QString& text)
{
    // Shown anew, so that the screen readers of Linux's AT-SPI speak it (Orca).
    hide();
    setAccessibleName(text);
    show();
#ifdef Q_OS_WIN
    // Qt's UI Automation bridge raises nothing for an object shown, but a notification event
    // (UiaRaiseNotificationEvent, Windows 10 1709 on) for a value changed to a text, which
    // Narrator and NVDA speak. On Linux the same event has nothing to carry it: Qt would warn.
    QAccessibleValueChangeEvent event(this, text);
    QAccessible::updateAccessibility(&event);
#endif
}
