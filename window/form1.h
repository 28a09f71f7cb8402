#pragma once

#include "generator.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Plivarn {
class DrawError;
}

// The program's only window: the bound, the button and six boxes for a draw's numbers. Its
// geometry is fixed, in logical pixels, and never mirrored: every position counts from the left.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void nameControls();
    void placeControls();
    void centreOnScreen();

    // Where a click reaches the draw: the one place that catches its errors.
    void dispatchClick();
    // Draws from Text1's bound and shows the numbers; throws Plivarn::DrawError for a bad bound.
    void Command1_Click();
    void showDrawError(const Plivarn::DrawError& error);

    std::array<QLabel*, 6> resultBoxes() const;

    Plivarn::Generator m_generator;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label8 = nullptr;
};
