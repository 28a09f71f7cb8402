#pragma once

#include <QObject>
#include <memory>

class QWidget;

// What a window of one fixed size asks of the platform's window system beyond what Qt asks
// (linux/, windows/): that window managers offer neither to resize nor to maximise it, and to
// hear when one has made it full screen or maximised all the same, wholly or along one edge,
// which is taken off again, or has framed it anew.
class PlatformWindow : public QObject {
    Q_OBJECT

public:
    explicit PlatformWindow(QWidget* window);
    ~PlatformWindow() override;

    // Before the window is mapped: its hints to window managers.
    void prepareToShow();
    // Whether it tells when a larger state is taken off again (largerStateTakenOff).
    bool followsStates() const;

signals:
    // A window manager gave the window a larger state; it has been asked to take it off.
    void largerStateRefused();
    // The window manager took the larger states it gave off again.
    void largerStateTakenOff();
    // A window manager framed the window anew: the frame's extents changed.
    void framed();

private:
    class Native;
    std::unique_ptr<Native> m_native;
};
