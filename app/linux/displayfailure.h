#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What Qt says while it opens a display.
struct QtMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What the platforms read of the environment: DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR.
struct DisplayEnvironment {
    QString display;
    QString waylandDisplay;
    QString runtimeFolder;

    static DisplayEnvironment current();
};

// Why no display could be opened, from what Qt said trying each of platforms (QT_QPA_PLATFORM's
// list, in order): for each, no Qt platform plugin for it (and the Debian package that brings
// one), or nothing at the address it was given.
QString whyNoDisplay(const QStringList& platforms, const QList<QtMessage>& messages,
    const DisplayEnvironment& environment);

// What is worth showing of messages once the application has opened on opened, one of platforms
// (in the order tried): not what the platforms tried before it said as they failed, which a
// start that works need not tell.
QList<QtMessage> messagesWorthShowing(
    const QList<QtMessage>& messages, const QStringList& platforms, const QString& opened);
