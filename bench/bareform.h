#pragma once

#include <QWidget>

// The yardstick for the window's cost: the same controls with the same texts, fonts and
// geometry in a plain QWidget, with no drawing and no code behind them.
class BareForm : public QWidget {
public:
    explicit BareForm(QWidget* parent = nullptr);
};
