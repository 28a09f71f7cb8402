#include "platformannouncement.h"

#include <QAccessible>
#include <QWidget>

// Qt's UI Automation bridge raises nothing for an object shown, but a notification event
// (UiaRaiseNotificationEvent, Windows 10 1709 on) for a value changed to a text, which Narrator
// and NVDA speak.
void announceToPlatform(QWidget* announcement, const QString& text)
{
    QAccessibleValueChangeEvent event(announcement, text);
    QAccessible::updateAccessibility(&event);
}
