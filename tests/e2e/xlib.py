"""What the end-to-end tests ask of the X server beyond what xdotool, xprop and xwininfo do:
the messages a window manager sends a client, and waiting for a client and a window manager to
have handled all that came before. Through libX11, by ctypes."""

import ctypes
import select
import time

_x = ctypes.cdll.LoadLibrary("libX11.so.6")
_x.XOpenDisplay.restype = ctypes.c_void_p
_x.XDefaultRootWindow.restype = ctypes.c_ulong
_x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x.XInternAtom.restype = ctypes.c_ulong
_x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                          ctypes.c_void_p]
_x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
_x.XPending.argtypes = [ctypes.c_void_p]
_x.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_x.XCreateSimpleWindow.restype = ctypes.c_ulong
_x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                   ctypes.c_ulong]
_x.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x.XFlush.argtypes = [ctypes.c_void_p]
_x.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                               ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]

CLIENT_MESSAGE = 33
MAP_NOTIFY = 19
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                ("pad", ctypes.c_long * 12)]  # an XEvent is 24 longs


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("pad", ctypes.c_long * 18)]


class Display:
    def __enter__(self):
        self.display = _x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display")
        self.root = _x.XDefaultRootWindow(self.display)
        return self

    def __exit__(self, *_):
        _x.XCloseDisplay(self.display)

    def atom(self, name):
        return _x.XInternAtom(self.display, name.encode(), 0)

    def send_protocol(self, window, protocol, *data):
        """A WM_PROTOCOLS message to window, as window managers send them."""
        event = ClientMessage(type=CLIENT_MESSAGE, window=window,
                              message_type=self.atom("WM_PROTOCOLS"), format=32)
        for i, value in enumerate((self.atom(protocol), *data)):
            event.data[i] = value
        _x.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        _x.XFlush(self.display)

    def watch_maps(self):
        """From now on, every top-level window mapped is an event: next_map."""
        _x.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        _x.XFlush(self.display)

    def next_map(self, timeout=60):
        """The next top-level window mapped, as soon as it is (woken by the X connection, not
        polling it: for timing it); fails after timeout seconds without one."""
        event = MapEvent()
        deadline = time.monotonic() + timeout
        while True:
            while _x.XPending(self.display):
                _x.XNextEvent(self.display, ctypes.byref(event))
                if event.type == MAP_NOTIFY:
                    return event.window
            left = deadline - time.monotonic()
            connection = _x.XConnectionNumber(self.display)
            if left <= 0 or not select.select([connection], [], [], left)[0]:
                raise AssertionError(f"timed out waiting for a window to map, {timeout} s")

    def next_event(self, matches, what, timeout):
        """The first event that matches, within timeout seconds."""
        event = ClientMessage()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while _x.XPending(self.display):
                _x.XNextEvent(self.display, ctypes.byref(event))
                if matches(event):
                    return event
            time.sleep(0.01)
        raise AssertionError(f"timed out waiting for {what}")


class OwnWindow:
    """A plain top-level window of our own, of width by height pixels at the screen's corner,
    mapped while the object is open; subclasses set its properties first (prepare)."""

    def __init__(self, width=40, height=40):
        self.width, self.height = width, height

    def __enter__(self):
        self.connection = Display().__enter__()
        display = self.connection
        self.window = _x.XCreateSimpleWindow(display.display, display.root, 0, 0, self.width,
                                             self.height, 0, 0, 0)
        self.prepare()
        _x.XMapWindow(display.display, self.window)
        _x.XFlush(display.display)
        return self

    def __exit__(self, *exception):
        _x.XDestroyWindow(self.connection.display, self.window)
        _x.XFlush(self.connection.display)
        self.connection.__exit__(*exception)

    def prepare(self):
        pass

    def _set(self, name, kind, values):
        data = (ctypes.c_long * len(values))(*values)
        _x.XChangeProperty(self.connection.display, self.window, self.connection.atom(name),
                           self.connection.atom(kind), 32, 0, data, len(values))


class ProbeWindow(OwnWindow):
    """A window for a window manager to show that it manages new windows."""


class Panel(OwnWindow):
    """A panel along the top of the screen, as a desktop's own: a dock window that keeps height
    pixels for itself (_NET_WM_STRUT_PARTIAL), which the window manager leaves out of the free
    area it gives others (_NET_WORKAREA). It lasts as long as the object is open."""

    def prepare(self):
        self._set("_NET_WM_WINDOW_TYPE", "ATOM",
                  [self.connection.atom("_NET_WM_WINDOW_TYPE_DOCK")])
        top = [0, 0, self.height, 0, 0, 0, 0, 0, 0, self.width - 1, 0, 0]
        self._set("_NET_WM_STRUT_PARTIAL", "CARDINAL", top)
        self._set("_NET_WM_STRUT", "CARDINAL", top[:4])


def send_delete_window(window):
    """What the close button of a window frame does: ask the client to close the window."""
    with Display() as display:
        display.send_protocol(window, "WM_DELETE_WINDOW")


def handled_since(window, timeout=60):
    """Returns once the client of window has handled all that reached it before, and then the
    window manager all that the client asked of it since: two pings (_NET_WM_PING) that the
    client answers, the second after its event loop has gone round once since the first; then a
    window of our own that the window manager maps, which it does after what it was asked
    before."""
    with Display() as display:
        _x.XSelectInput(display.display, display.root, STRUCTURE_NOTIFY_MASK)
        ping = display.atom("_NET_WM_PING")
        for _ in range(2):
            display.send_protocol(window, "_NET_WM_PING", 0, window)
            display.next_event(lambda event: event.type == CLIENT_MESSAGE
                               and event.data[0] == ping and event.data[2] == window,
                               "the client's answer to a ping", timeout)
        ours = _x.XCreateSimpleWindow(display.display, display.root, 0, 0, 10, 10, 0, 0, 0)
        _x.XSelectInput(display.display, ours, STRUCTURE_NOTIFY_MASK)
        _x.XMapWindow(display.display, ours)
        _x.XFlush(display.display)
        display.next_event(lambda event: event.type == MAP_NOTIFY
                           and ctypes.cast(ctypes.pointer(event),
                                           ctypes.POINTER(MapEvent)).contents.window == ours,
                           "the window manager to map a window", timeout)
        _x.XDestroyWindow(display.display, ours)
        _x.XFlush(display.display)
