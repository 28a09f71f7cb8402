#pragma once

#include <QAccessible>
#include <QObject>

class QWidget;

// Tells assistive technology that starts listening after the window was activated which window
// is active and what has the focus, as it hears when it listens from the start. Qt 6.4 joins
// Linux's accessibility bus only once the bus has answered, on a busy machine after the window
// manager has activated the window, and passes on nothing from before: a screen reader would
// say nothing until the user pressed a key.
class LateListener : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit LateListener(QWidget* window);
    ~LateListener() override;

    void accessibilityActiveChanged(bool active) override;

private:
    void tellActivationAndFocus();

    QWidget* m_window;
};
