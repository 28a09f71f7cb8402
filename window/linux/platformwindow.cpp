#include "platformwindow.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace {

// The Motif hints (_MOTIF_WM_HINTS) by which X window managers offer a window's functions and
// draw its frame's parts. Qt always gives a window resizing and resize handles; these give
// moving, minimising and closing, and a border, a title, a menu and a minimise button alone.
struct MotifHints {
    std::uint32_t flags;
    std::uint32_t functions;
    std::uint32_t decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};

constexpr MotifHints fixedWindowHints {
    .flags = 0x1 | 0x2, // functions and decorations given
    .functions = 0x4 | 0x8 | 0x20, // move, minimise, close
    .decorations = 0x2 | 0x8 | 0x10 | 0x20, // border, title, menu, minimise
    .inputMode = 0,
    .status = 0,
};

// The X atoms that the window's X11 side reads and writes.
struct Atoms {
    xcb_atom_t motifHints;
    xcb_atom_t state;
    xcb_atom_t frameExtents;
    xcb_atom_t fullScreen;
    xcb_atom_t maximisedVertically;
    xcb_atom_t maximisedHorizontally;
};

// Every name asked for before any answer is waited for: one round trip to the X server, not
// one each, while the program starts.
Atoms atomsOf(xcb_connection_t* connection)
{
    constexpr std::array names { "_MOTIF_WM_HINTS", "_NET_WM_STATE", "_NET_FRAME_EXTENTS",
        "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
        "_NET_WM_STATE_MAXIMIZED_HORZ" };
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies {};
    std::ranges::transform(names, cookies.begin(), [&](const char* name) {
        return xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    });
    std::array<xcb_atom_t, names.size()> atoms {};
    std::ranges::transform(cookies, atoms.begin(), [&](xcb_intern_atom_cookie_t cookie) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    });
    return { atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5] };
}

} // namespace

// The window's X11 side, where Qt runs on X: the Motif hints, and the window's properties as the
// window manager sets them, heard before Qt handles them.
class PlatformWindow::Native : public QAbstractNativeEventFilter {
public:
    Native(PlatformWindow* owner, QWidget* window, xcb_connection_t* connection)
        : m_owner(owner)
        , m_window(window)
        , m_connection(connection)
        , m_atoms(atomsOf(connection))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~Native() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    void setHints()
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, xcbWindow(), m_atoms.motifHints,
            m_atoms.motifHints, 32, sizeof(MotifHints) / 4, &fixedWindowHints);
        xcb_flush(m_connection);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // Not winId(): an event that comes before the window is made must not make it.
        if (WId(change->window) != m_window->internalWinId())
            return false;
        if (change->atom == m_atoms.state)
            stateChanged();
        else if (change->atom == m_atoms.frameExtents)
            // Once Qt has read the new extents from the same event.
            QMetaObject::invokeMethod(m_owner, &PlatformWindow::framed, Qt::QueuedConnection);
        return false;
    }

private:
    xcb_window_t xcbWindow() const { return xcb_window_t(m_window->winId()); }

    // Full screen and maximised, wholly or along one edge, are asked to be taken off as soon as
    // a window manager sets them; and once they are off, the window manager is done with them.
    void stateChanged()
    {
        const std::vector<xcb_atom_t> states = statesSet();
        const auto isSet = [&](xcb_atom_t state) { return std::ranges::count(states, state) > 0; };
        const bool fullScreen = isSet(m_atoms.fullScreen);
        const bool vertically = isSet(m_atoms.maximisedVertically);
        const bool horizontally = isSet(m_atoms.maximisedHorizontally);
        if (fullScreen)
            askToTakeOff(m_atoms.fullScreen, xcb_atom_t(XCB_ATOM_NONE));
        // Both edges in one request, as Qt asks too: some window managers take one alone as a
        // maximising of the other.
        if (vertically || horizontally)
            askToTakeOff(vertically ? m_atoms.maximisedVertically : m_atoms.maximisedHorizontally,
                vertically && horizontally ? m_atoms.maximisedHorizontally
                                           : xcb_atom_t(XCB_ATOM_NONE));
        const bool larger = fullScreen || vertically || horizontally;
        if (larger)
            emit m_owner->largerStateRefused();
        else if (m_wasLarger)
            emit m_owner->largerStateTakenOff();
        m_wasLarger = larger;
    }

    // A client changes its own _NET_WM_STATE by a message to the root window, which the window
    // manager acts on; setting the property itself would go unheard.
    void askToTakeOff(xcb_atom_t state, xcb_atom_t alsoState)
    {
        xcb_client_message_event_t request {};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = xcbWindow();
        request.type = m_atoms.state;
        request.data.data32[0] = 0; // remove
        request.data.data32[1] = state;
        request.data.data32[2] = alsoState;
        request.data.data32[3] = 1; // from an application
        xcb_send_event(m_connection, 0, rootWindow(),
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char*>(&request));
        xcb_flush(m_connection);
    }

    std::vector<xcb_atom_t> statesSet() const
    {
        const xcb_get_property_cookie_t cookie
            = xcb_get_property(m_connection, 0, xcbWindow(), m_atoms.state, XCB_ATOM_ATOM, 0, 64);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        std::vector<xcb_atom_t> states;
        if (reply && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            states.assign(atoms, atoms + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return states;
    }

    xcb_window_t rootWindow() const
    {
        const xcb_query_tree_cookie_t cookie = xcb_query_tree(m_connection, xcbWindow());
        xcb_query_tree_reply_t* reply = xcb_query_tree_reply(m_connection, cookie, nullptr);
        const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        return root;
    }

    PlatformWindow* m_owner;
    QWidget* m_window;
    xcb_connection_t* m_connection;
    const Atoms m_atoms;
    bool m_wasLarger = false;
};

PlatformWindow::PlatformWindow(QWidget* window)
    : QObject(window)
{
    // On X alone: a Wayland compositor tells Qt of the window's states itself. (Qt's offscreen
    // platform answers for X too, where it has an X display for OpenGL, but without windows
    // there.)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection() && QGuiApplication::platformName() == u"xcb")
        m_native = std::make_unique<Native>(this, window, x11->connection());
}

PlatformWindow::~PlatformWindow() = default;

void PlatformWindow::prepareToShow()
{
    if (m_native)
        m_native->setHints();
}

bool PlatformWindow::followsStates() const
{
    return m_native != nullptr;
}
