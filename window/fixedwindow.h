#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QWidget>

class PlatformWindow;

// A top-level window laid out by hand, in logical pixels: of one fixed size, its frame's edges
// not for dragging, with a title bar, a close and a minimise button and no other; never
// mirrored, every position counting from the left, whatever the application's direction; in the
// platform's interface font at no more than 9 points, so that its texts keep to their places.
// It stands in the middle of the screen, frame included, once its frame is known. It refuses to
// be full screen or maximised, as often as a window manager makes it so, and goes back to its
// size and to where it stood; a size merely imposed it takes back too, but not for ever.
class FixedWindow : public QWidget {
    Q_OBJECT

public:
    explicit FixedWindow(QWidget* parent = nullptr);

protected:
    // The size of the client area, for good; the window then centres itself on its screen.
    void setClientSize(const QSize& size);

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen();
    // Centres the window again with the frame that a window manager gave it, unless it has been
    // moved since it was centred.
    void centreWithFrame();
    void refuseLargerState();
    void largerStateTakenOff();
    // Back to its size and where it stood.
    void restore();
    void takeSizeBack();
    void recordPlace();
    bool isLarger() const;

    PlatformWindow* m_platform;
    QPoint m_centredAt; // where it was centred, until it is moved elsewhere
    bool m_centred = false;
    bool m_centredWithFrame = false;
    // Where it stood in its normal state, its client area's top left, and its frame there.
    QPoint m_place;
    QMargins m_placeMargins;
    bool m_placed = false;
    bool m_restoring = false; // from a larger state, until the window manager has taken it off
    bool m_askingStateOff = false;
    bool m_takingSizeBack = false;
    QElapsedTimer m_takingBack; // since the first size taken back of those in a row
    int m_sizesTakenBack = 0;
};
