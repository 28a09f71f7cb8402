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

// What the platforms read of the environment: DISPLAY, WAYLAND_DISPLAY, WAYLAND_SOCKET,
// XDG_RUNTIME_DIR.
struct DisplayEnvironment {
    QString display;
    QString waylandDisplay;
    QString runtimeFolder;
    QString waylandSocket;

    static DisplayEnvironment current();
};

// Whether platform can try for a display at all in environment. Wayland's library cannot find a
// compositor by name without XDG_RUNTIME_DIR (as from su, ssh or cron), and then says so on
// standard error itself, beside the program's own line: the program does not try it.
bool mayTry(const QString& platform, const DisplayEnvironment& environment);

// Why no display could be opened, from what Qt said trying each of platforms (QT_QPA_PLATFORM's
// list, in order): for each, no Qt platform plugin for it (and the Debian package that brings
// one), or nothing at the address it was given, or none to be named (a platform not tried).
QString whyNoDisplay(const QStringList& platforms, const QList<QtMessage>& messages,
    const DisplayEnvironment& environment);

// What is worth showing of messages once the application has opened on opened, one of platforms
// (in the order tried): not what the platforms tried before it said as they failed, which a
// start that works need not tell.
QList<QtMessage> messagesWorthShowing(
    const QList<QtMessage>& messages, const QStringList& platforms, const QString& opened);
