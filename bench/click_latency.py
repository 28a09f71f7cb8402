"""Times a real click, from the mouse button pressed (XTest) to the result boxes painted, the
last of the six (XDamage), in the program and in the bare Qt program with the same controls
(bench/bare_program.cpp): the first click after a bound is typed, a third of a second after the
last key as a person reaches for the button, and then a steady click. Each run starts the
program afresh. Run inside an X server, from the project's root, on a build with the benchmarks
(the ci or dev preset):

    tests/e2e/run-in-session /usr/bin/python3 bench/click_latency.py build/ci [--runs N]

N runs of each program for each bound (10 unless told), taken in turn; medians in milliseconds.
"""

import ctypes
import select
import statistics
import subprocess
import time

# The end-to-end tests' helpers, which run-in-session puts within reach (PYTHONPATH).
from againstbare import programs_to_measure
from layout import BOXES, BUTTON_CENTRE, TEXT_CENTRE
from xlib import Display, _x
from xsession import desktop_environment, placed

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
_x.XConnectionNumber.argtypes = [ctypes.c_void_p]

REPORT_RAW_RECTANGLES = 0


class DamageNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("pad", ctypes.c_long * 16)]


class Screen(Display):
    """The X display, driven as a person does through XTest, its windows' damage read."""

    def __enter__(self):
        super().__enter__()
        base, error = ctypes.c_int(), ctypes.c_int()
        if not _damage.XDamageQueryExtension(self.display, ctypes.byref(base),
                                             ctypes.byref(error)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.damage_event = base.value  # XDamageNotify is the extension's first event
        major, minor = ctypes.c_int(1), ctypes.c_int(1)
        _damage.XDamageQueryVersion(self.display, ctypes.byref(major), ctypes.byref(minor))
        return self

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

    def damage_in(self, rectangles, quiet, limit):
        """When the last damage that touches one of rectangles came, of those that come until
        quiet seconds pass without any after the first, within limit seconds; None for none."""
        return self._damage(rectangles, quiet, limit, None)

    def settle(self, quiet, limit=10):
        """Returns once the windows' damage has stopped for quiet seconds, within limit."""
        self._damage([(0, 0, 1 << 15, 1 << 15)], quiet, limit, time.perf_counter())

    def _damage(self, rectangles, quiet, limit, last):
        event = DamageNotify()
        deadline = time.perf_counter() + limit
        connection = _x.XConnectionNumber(self.display)
        while True:
            while _x.XPending(self.display):
                _x.XNextEvent(self.display, ctypes.byref(event))
                if event.type == self.damage_event and touches(event, rectangles):
                    last = time.perf_counter()
            now = time.perf_counter()
            wait = min(deadline, (last or now) + quiet) - now if last else deadline - now
            if wait <= 0 or not select.select([connection], [], [], wait)[0]:
                return last


def touches(event, rectangles):
    return any(event.x < x + width and x < event.x + event.width
               and event.y < y + height and y < event.y + event.height
               for x, y, width, height in rectangles)


def one_run(screen, binary, env, bound):
    """The first and the steady click's milliseconds, from the button pressed to the boxes
    painted."""
    process = subprocess.Popen([binary], env=env, stderr=subprocess.DEVNULL)
    try:
        window = screen.next_map()
        # Ends with the window.
        _damage.XDamageCreate(screen.display, window, REPORT_RAW_RECTANGLES)
        screen.settle(0.2)  # its first paint done
        screen.pointer_to(window, *TEXT_CENTRE)
        screen.click()
        for key in ("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace"):
            screen.key(key)
        for character in str(bound):
            screen.key("minus" if character == "-" else character)
            time.sleep(0.15)  # a person's pace
        screen.pointer_to(window, *BUTTON_CENTRE)
        screen.settle(0.33)  # a third of a second, as a person reaches
        times = []
        for _ in range(2):
            pressed = time.perf_counter()
            screen.click()
            painted = screen.damage_in(BOXES, 0.05, 10)
            if painted is None:
                raise RuntimeError("a click painted no box")
            times.append((painted - pressed) * 1e3)
            screen.settle(0.1)
        return times
    finally:
        process.terminate()
        process.wait()


def main():
    arguments, programs = programs_to_measure(__doc__.split("\n\n")[0], runs=10)
    env = desktop_environment()
    print(f"{arguments.runs} runs of each, in turn: the button pressed to the boxes painted, "
          "median (quartiles), ms")
    with Screen() as screen:
        screen.watch_maps()
        for bound in (45, 999):
            results = {name: [] for name in programs}
            for _ in range(arguments.runs):
                for name, binary in programs.items():
                    results[name].append(one_run(screen, binary, env, bound))
            for name, runs in results.items():
                cells = []
                for which, title in ((0, "first"), (1, "steady")):
                    values = sorted(run[which] for run in runs)
                    quartiles = (statistics.quantiles(values, n=4) if len(values) > 1
                                 else values * 3)
                    cells.append(f"{title} {statistics.median(values):5.1f} "
                                 f"({quartiles[0]:.1f}-{quartiles[2]:.1f})")
                print(f"  bound {bound:<4} {name:16} {'   '.join(cells)}")


if __name__ == "__main__":
    main()
