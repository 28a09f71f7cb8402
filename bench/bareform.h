#pragma once

#include <QWidget>
#include <array>

class QLabel;

// The yardstick for the window's cost: the same controls with the same texts, fonts and
// geometry in a plain QWidget, whose button does the least a draw must: set six numbers in its
// six 48-point boxes.
class BareForm : public QWidget {
public:
    explicit BareForm(QWidget* parent = nullptr);

private:
    void showNumbers();

    std::array<QLabel*, 6> m_boxes {};
    unsigned m_next = 1;
};
