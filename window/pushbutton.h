#pragma once

#include <QPushButton>

// A push button that, while it has the focus, Space presses, and Enter and Return too, as on
// Windows, though it is neither a window's default button nor one that becomes it.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
