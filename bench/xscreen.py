"""The X display as the measurements drive and watch it: through XTest as a person's mouse and
keys, and through XDamage for when windows are painted, each window's damage followed from its
creation, before it first paints. The end-to-end tests' xlib.py opens it."""

import ctypes
import select
import time

# The end-to-end tests' helpers, which run-in-session puts within reach (PYTHONPATH).
from xlib import Display, _x
from xsession import placed

_damage = ctypes.cdll.LoadLibrary("libXdamage.so.1")
_damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
_damage.XDamageCreate.restype = ctypes.c_ulong
_damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
_damage.XDamageQueryVersion.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                        ctypes.POINTER(ctypes.c_int)]
_test = ctypes.cdll.LoadLibrary("libXtst.so.6")
_test.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_ulong]
_test.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]
_test.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_x.XStringToKeysym.restype = ctypes.c_ulong
_x.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x.XKeysymToKeycode.restype = ctypes.c_ubyte
_x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]

REPORT_RAW_RECTANGLES = 0
CREATE_NOTIFY = 16
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
EVERYWHERE = [(0, 0, 1 << 15, 1 << 15)]


class Event(ctypes.Structure):
    """An XEvent, 24 longs, read as the events wanted here lay out their fields: CreateNotify's
    and MapNotify's window, XDamageNotify's drawable and area."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("first", ctypes.c_ulong), ("second", ctypes.c_ulong),
                ("pad", ctypes.c_long * 18)]


class DamageNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("pad", ctypes.c_long * 16)]


class Screen(Display):
    """The X display, driven as a person does through XTest, its top-level windows' creation,
    mapping and damage watched from the time it opens."""

    def __enter__(self):
        super().__enter__()
        base, error = ctypes.c_int(), ctypes.c_int()
        if not _damage.XDamageQueryExtension(self.display, ctypes.byref(base),
                                             ctypes.byref(error)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.damage_event = base.value  # XDamageNotify is the extension's first event
        major, minor = ctypes.c_int(1), ctypes.c_int(1)
        _damage.XDamageQueryVersion(self.display, ctypes.byref(major), ctypes.byref(minor))
        _x.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        _x.XFlush(self.display)
        self.maps = []  # (window, when), as they come
        self.damages = {}  # by window: (when, x, y, width, height), as they come
        return self

    def park_pointer(self):
        """The pointer in the screen's bottom right corner, away from the windows: without a
        window manager, a window under it would take the focus, and paint again for it."""
        width, height = placed("-root")[2:]
        _test.XTestFakeMotionEvent(self.display, -1, width - 1, height - 1, 0)
        _x.XFlush(self.display)

    def pointer_to(self, window, x, y):
        left, top = placed("-id", str(window))[:2]
        _test.XTestFakeMotionEvent(self.display, -1, left + x, top + y, 0)
        _x.XFlush(self.display)

    def click(self):
        for pressed in (1, 0):
            _test.XTestFakeButtonEvent(self.display, 1, pressed, 0)
        _x.XFlush(self.display)

    def key(self, name):
        code = _x.XKeysymToKeycode(self.display, _x.XStringToKeysym(name.encode()))
        for pressed in (1, 0):
            _test.XTestFakeKeyEvent(self.display, code, pressed, 0)
        _x.XFlush(self.display)

    def next_map(self, timeout=60):
        """The next top-level window mapped, and when (woken by the X connection, not polling
        it: for timing it)."""
        deadline = time.perf_counter() + timeout
        while not self.maps:
            if not self._handle_events(deadline - time.perf_counter()):
                raise RuntimeError(f"no window mapped within {timeout} s")
        return self.maps.pop(0)

    def first_frame(self, window, quiet=0.2, limit=10):
        """When the window's first frame was complete: its last damage since its creation,
        once quiet seconds pass without more."""
        return self._last_damage(window, 0, EVERYWHERE, quiet, limit)

    def damage_in(self, window, rectangles, quiet, limit):
        """When the last damage of window that touches one of rectangles came, of those that
        come from now until quiet seconds pass without any after the first, within limit
        seconds; None for none."""
        return self._last_damage(window, len(self.damages.get(window, [])), rectangles, quiet,
                                 limit)

    def settle(self, quiet, limit=10):
        """Returns once the windows' damage has stopped for quiet seconds, within limit."""
        deadline = time.perf_counter() + limit
        last = time.perf_counter()
        while time.perf_counter() < min(deadline, last + quiet):
            if self._handle_events(min(deadline, last + quiet) - time.perf_counter()):
                last = time.perf_counter()

    def _last_damage(self, window, since, rectangles, quiet, limit):
        deadline = time.perf_counter() + limit
        while True:
            touching = [when for when, *area in self.damages.get(window, [])[since:]
                        if touches(area, rectangles)]
            last = touching[-1] if touching else None
            now = time.perf_counter()
            wait = min(deadline, last + quiet) - now if last else deadline - now
            if wait <= 0:
                return last
            self._handle_events(wait)

    def _handle_events(self, wait):
        """Takes the events that are there, or that come within wait seconds; whether any
        came."""
        connection = _x.XConnectionNumber(self.display)
        if not _x.XPending(self.display) and (
                wait <= 0 or not select.select([connection], [], [], wait)[0]):
            return False
        now = time.perf_counter()
        event = Event()
        while _x.XPending(self.display):
            _x.XNextEvent(self.display, ctypes.byref(event))
            if event.type == CREATE_NOTIFY:
                # From before its first paint; it ends with the window.
                _damage.XDamageCreate(self.display, event.second, REPORT_RAW_RECTANGLES)
            elif event.type == MAP_NOTIFY:
                self.maps.append((event.second, now))
            elif event.type == self.damage_event:
                damage = ctypes.cast(ctypes.pointer(event), ctypes.POINTER(DamageNotify)).contents
                self.damages.setdefault(damage.drawable, []).append(
                    (now, damage.x, damage.y, damage.width, damage.height))
        _x.XFlush(self.display)
        return True


def touches(area, rectangles):
    left, top, width, height = area
    return any(left < x + w and x < left + width and top < y + h and y < top + height
               for x, y, w, h in rectangles)
