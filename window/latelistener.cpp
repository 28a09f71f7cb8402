#include "latelistener.h"

#include <QWidget>

LateListener::LateListener(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    QAccessible::installActivationObserver(this);
}

LateListener::~LateListener()
{
    QAccessible::removeActivationObserver(this);
}

void LateListener::accessibilityActiveChanged(bool active)
{
    // Only what was missed: a window activated later is told of as it happens. Told once the
    // bridge that turned accessibility on is ready to pass events on, which it is not yet here.
    if (active && m_window->isActiveWindow())
        QMetaObject::invokeMethod(
            this, &LateListener::tellActivationAndFocus, Qt::QueuedConnection);
}

void LateListener::tellActivationAndFocus()
{
    if (!m_window->isActiveWindow())
        return;
    QAccessible::State activated;
    activated.active = true;
    QAccessibleStateChangeEvent activation(m_window, activated);
    QAccessible::updateAccessibility(&activation);
    if (QWidget* focus = m_window->focusWidget()) {
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}
