#pragma once

#include <QLineEdit>

// The text box for the bound: it holds three characters at most, typed or pasted, and opens its
// menu (undo, cut, copy, paste...) in the application's direction, right to left with Qt's
// Hebrew texts, though the window around it is never mirrored. Left to itself the menu would
// take the box's own direction, left to right, while Qt paints its texts in the application's:
// Hebrew laid out from the left, and the shortcuts cut off at the right edge. Screen readers and
// the tools that type for people reach it through BoundEditInterface.
class BoundEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit BoundEdit(const QString& text, QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
