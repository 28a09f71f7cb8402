/*
 * Puts into words why no display opened, and sifts Qt's messages when one did. Both work from the
 * list of platforms in the order asked for, the messages Qt gave while trying them, and a snapshot
 * of the environment. whyNoDisplay gathers one cause per platform where it can tell one, while
 * messagesWorthShowing drops what the platforms before the opened one said. Both recognise
 * messages by Qt's wording and categories, so a change in those changes the results.
 */
#include "displayfailure.h"

#include <QDir>
#include <algorithm>
#include <iterator>

namespace {

// Not for show alone: said and messagesWorthShowing look for names quoted this way in Qt's
// messages, so other quotation marks would stop them matching.
QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

bool isWayland(const QString& platform)
{
    // A prefix, so that variants such as wayland-egl count too.
    return platform.startsWith(u"wayland");
}

// Qt's loader says, of a platform plugin it has not got, "Could not find the Qt platform plugin
// "name" in ...", and of one it has that failed to start, "Could not load ...".
bool said(const QList<QtMessage>& messages, const QString& opening, const QString& platform)
{
    // The closing quotation mark belongs to the match: it keeps a message on "wayland-egl" from
    // counting as one on "wayland".
    const QString text = opening + QStringLiteral(" the Qt platform plugin ") + quoted(platform);
    return std::ranges::any_of(messages, [&](const QtMessage& message) {
        return message.category == "qt.qpa.plugin" && message.text.startsWith(text);
    });
}

QString noPlugin(const QString& platform)
{
    if (platform == u"xcb")
        return QStringLiteral(
            "no Qt platform plugin for X (xcb), which Debian's libqt6gui6 brings");
    if (isWayland(platform))
        return QStringLiteral(
            "no Qt platform plugin for Wayland, which Debian's qt6-wayland brings");
    return QStringLiteral("no Qt platform plugin ") + quoted(platform);
}

// Follows the way the platform looks for its display, to name the first thing missing on it.
QString nothingAt(const QString& platform, const DisplayEnvironment& environment)
{
    if (platform == u"xcb") {
        return environment.display.isEmpty()
            ? QStringLiteral("no X display: DISPLAY is not set")
            : QStringLiteral("no X server at display ") + quoted(environment.display);
    }
    if (isWayland(platform)) {
        // The name libwayland falls back on when WAYLAND_DISPLAY gives none.
        const QString name = environment.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0")
                                                                  : environment.waylandDisplay;
        // An absolute path needs no runtime folder, so this must come before the checks of that
        // folder. Otherwise the name is joined to it: wayland-0 in /run/user/1000 gives
        // "/run/user/1000/wayland-0".
        if (QDir::isAbsolutePath(name))
            return QStringLiteral("no Wayland compositor at ") + quoted(name);
        if (environment.runtimeFolder.isEmpty())
            return QStringLiteral("no Wayland compositor: XDG_RUNTIME_DIR is not set");
        if (!QDir::isAbsolutePath(environment.runtimeFolder))
            return QStringLiteral("no Wayland compositor: XDG_RUNTIME_DIR ")
                + quoted(environment.runtimeFolder) + QStringLiteral(" is no absolute path");
        return QStringLiteral("no Wayland compositor at ")
            + quoted(QDir(environment.runtimeFolder).filePath(name));
    }
    return QStringLiteral("the Qt platform ") + quoted(platform) + QStringLiteral(" did not start");
}

} // namespace

DisplayEnvironment DisplayEnvironment::current()
{
    // The values follow the order of the fields; all are strings, so a swap would still compile. A
    // variable that is not set reads as empty, the same as one set to nothing.
    return { qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
        qEnvironmentVariable("XDG_RUNTIME_DIR"), qEnvironmentVariable("WAYLAND_SOCKET") };
}

bool mayTry(const QString& platform, const DisplayEnvironment& environment)
{
    // As libwayland's wl_display_connect: a socket handed over, an absolute path, or a name in
    // an absolute runtime folder.
    return !isWayland(platform) || !environment.waylandSocket.isEmpty()
        || QDir::isAbsolutePath(environment.waylandDisplay)
        || environment.runtimeFolder.startsWith(u'/');
}

QString whyNoDisplay(const QStringList& platforms, const QList<QtMessage>& messages,
    const DisplayEnvironment& environment)
{
    QStringList causes;
    // mayTry is asked first, because Qt says nothing of a platform it was never given. A platform
    // with neither message adds no cause, so the result can be empty, and the caller needs words
    // of its own for that. With xcb failing to load and neither DISPLAY nor any Wayland variable
    // set, the two causes are joined by "; ".
    for (const QString& platform : platforms) {
        if (!mayTry(platform, environment))
            causes << nothingAt(platform, environment);
        else if (said(messages, QStringLiteral("Could not find"), platform))
            causes << noPlugin(platform);
        else if (said(messages, QStringLiteral("Could not load"), platform))
            causes << nothingAt(platform, environment);
    }
    return causes.join(QStringLiteral("; "));
}

QList<QtMessage> messagesWorthShowing(
    const QList<QtMessage>& messages, const QStringList& platforms, const QString& opened)
{
    // The platforms before the opened one: for xcb and wayland with wayland opened, just xcb. If
    // opened is not in the list, indexOf gives -1; raised to 0, it leaves failed empty and all
    // messages are kept. Passed on as -1, it would make mid return the whole list.
    const QStringList failed = platforms.mid(0, std::max(qsizetype(0), platforms.indexOf(opened)));
    const auto fromAFailedOne = [&](const QtMessage& message) {
        return std::ranges::any_of(failed, [&](const QString& platform) {
            // Its own category (qt.qpa.xcb, qt.qpa.wayland...), or the loader's word on it,
            // which names it quoted ("Qt platform plugin "xcb"") or not ("Qt xcb platform
            // plugin", of what it needs).
            const QByteArray own
                = "qt.qpa." + (isWayland(platform) ? "wayland" : platform.toLatin1());
            return message.category.startsWith(own)
                || (message.category == "qt.qpa.plugin"
                    && (message.text.contains(
                            QStringLiteral("Qt platform plugin ") + quoted(platform))
                        || message.text.contains(QStringLiteral("Qt ") + platform
                            + QStringLiteral(" platform plugin"))));
        });
    };
    QList<QtMessage> worth;
    // Keeps the messages in the order Qt gave them.
    std::ranges::copy_if(messages, std::back_inserter(worth),
        [&](const QtMessage& message) { return !fromAFailedOne(message); });
    return worth;
}
