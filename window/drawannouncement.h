#pragma once

#include <QWidget>

// What a screen reader says after a draw: an invisible widget that is a notification to
// accessibility clients, named after the six numbers and shown anew for each draw; on Windows
// its value changes to them too. Screen readers speak a notification when it appears (Orca 43
// speaks nothing else for a draw: it ignores labels whose text changes), Windows' ones a
// notification event. It never takes the focus and paints nothing.
class DrawAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit DrawAnnouncement(QWidget* parent = nullptr);

    void announce(const QString& text);
};
