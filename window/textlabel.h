#pragma once

#include <QLabel>

// A label of Hebrew text in a window that is not mirrored: plain text, read from right to left,
// standing at the left of its place, and sized to its text.
class TextLabel : public QLabel {
    Q_OBJECT

public:
    explicit TextLabel(const QString& text, QWidget* parent = nullptr);

    // Sizes the label to its text, in a smaller font where the text would not fit room otherwise:
    // a wide interface font must not push it into its neighbours or out of the window.
    void sizeToText(const QSize& room);
};
