#pragma once

#include <QSize>
#include <QWidget>

// A top-level window laid out by hand, in logical pixels: of one fixed size, its frame's edges
// not for dragging, with a title bar, a close and a minimise button and no other; never
// mirrored, every position counting from the left, whatever the application's direction; in the
// platform's interface font at no more than 9 points, so that its texts keep to their places.
// It stands in the middle of the screen, frame included, and takes its size back from a window
// manager that imposes another.
class FixedWindow : public QWidget {
    Q_OBJECT

public:
    explicit FixedWindow(QWidget* parent = nullptr);

protected:
    // The size of the client area, for good; the window then centres itself on its screen.
    void setClientSize(const QSize& size);

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void centreOnScreen();

    bool m_centredWithFrame = false;
    QSize m_sizeResisted; // the last size imposed on the window and taken back
};
