"""The real program under the window managers and compositors people use (desktops.py), one a
run, named by PLIVARN_DESKTOP, in a session of its own (run-in-session): on X, that the window
maps centred, also beside a dock, keeps its size and its place whatever the window manager or
its user asks (a size, a corner dragged, full screen and maximised, twice, by request and by the
window manager's own keys), offers neither resizing nor maximising, and draws on a click; on
Wayland, what the program asks of the compositor (its name, its one size, the launcher's
activation token) and a draw."""

import os
import re
import subprocess
import tempfile
import unittest

import atspi
import pyatspi

from desktops import COMPOSITORS, WINDOW_MANAGERS
from layout import BUTTON_CENTRE, CLIENT
from xlib import Panel, handled_since, send_delete_window
from xsession import (click, desktop_environment, end, frame_extents, free_area, placed, run,
                      wait_for, wait_until_centred_with_frame, windows_named)

BINARY = os.environ["PLIVARN_BINARY"]
DESKTOP = os.environ["PLIVARN_DESKTOP"]
LARGER_STATES = {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                 "_NET_WM_STATE_MAXIMIZED_HORZ"}


def atoms(window, name):
    """The atoms of a window's property, by their names."""
    reply = run("xprop", "-id", str(window), name)
    return set(re.findall(r"[A-Z_]{3,}", reply.partition("=")[2]))


def wmctrl(state):
    return lambda window: run("wmctrl", "-i", "-r", str(window), "-b", f"add,{state}")


def press(key):
    return lambda window: run("xdotool", "windowactivate", "--sync", str(window), "key", key)


def resize(window):
    run("xdotool", "windowsize", str(window), "600", "300")


def drag_corner(window):
    """The frame's bottom right corner dragged outwards, as a user resizes a window."""
    x, y, width, height = placed("-id", str(window))
    _, right, _, bottom = frame_extents(window)
    corner_x, corner_y = x + width + right - 1, y + height + bottom - 1
    run("xdotool", "mousemove", str(corner_x), str(corner_y), "mousedown", "1",
        "mousemove", str(corner_x + 40), str(corner_y + 40),
        "mousemove", str(corner_x + 80), str(corner_y + 80), "mouseup", "1")


def drawn(app):
    """The six numbers the result boxes show, once all six show one."""
    shown = atspi.shown_numbers(app)
    return shown if len(shown) == 6 and all(shown) else None


def double_click_title(window):
    x, y, width, _ = placed("-id", str(window))
    top = frame_extents(window)[2]
    run("xdotool", "mousemove", str(x + width // 2), str(y - top // 2), "click", "--repeat",
        "2", "--delay", "80", "1")


@unittest.skipUnless(DESKTOP in WINDOW_MANAGERS, f"{DESKTOP} is no X window manager")
class OnXTest(unittest.TestCase):
    """The window under an X window manager, with a dock along the top of the screen."""

    @classmethod
    def setUpClass(cls):
        cls.manager = WINDOW_MANAGERS.get(DESKTOP)
        if missing := cls.manager.missing():
            raise unittest.SkipTest(missing)
        cls.addClassCleanup(end, cls.manager.start())
        width, height = placed("-root")[2:]
        cls.enterClassContext(Panel(width, 60))
        wait_for(lambda: free_area()[1] >= 60, "the window manager to leave the dock out")

    def start_program(self):
        """A run of the program, its window centred with its frame."""
        process = subprocess.Popen([BINARY], env=desktop_environment())
        self.addCleanup(end, process)
        window = int(wait_for(lambda: windows_named("Plivarn", process.pid), "the window")[0])
        wait_until_centred_with_frame(window, CLIENT)
        return process, window

    def test_maps_centred_with_its_frame_beside_a_dock(self):
        # Every start: a window manager may frame it before or after it is first active.
        for _ in range(3):
            process, window = self.start_program()
            send_delete_window(window)
            self.assertEqual(process.wait(timeout=30), 0)

    def test_offers_neither_resizing_nor_maximising(self):
        _, window = self.start_program()
        hints = run("xprop", "-id", str(window), "WM_NORMAL_HINTS")
        self.assertIn("program specified minimum size: {} by {}".format(*CLIENT), hints)
        self.assertIn("program specified maximum size: {} by {}".format(*CLIENT), hints)
        offered = wait_for(lambda: atoms(window, "_NET_WM_ALLOWED_ACTIONS"),
                           "the actions the window manager allows")
        refused = {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                   "_NET_WM_ACTION_MAXIMIZE_VERT"}
        self.assertEqual(offered & refused, set(), offered)

    def test_keeps_its_size_and_place_whatever_is_asked(self):
        requests = [("a size", resize),
                    ("full screen", wmctrl("fullscreen")),
                    ("full screen again", wmctrl("fullscreen")),
                    ("maximised", wmctrl("maximized_vert,maximized_horz")),
                    ("maximised again", wmctrl("maximized_vert,maximized_horz")),
                    ("maximised vertically", wmctrl("maximized_vert")),
                    ("maximised horizontally", wmctrl("maximized_horz"))]
        if self.manager.title_click_maximises:
            requests.append(("a double click on the title", double_click_title))
        for key, what in ((self.manager.fullscreen_key, "full screen"),
                          (self.manager.maximise_key, "maximise")):
            if key:
                requests += [(f"the {what} key, {key}", press(key))] * 2
        _, window = self.start_program()
        # Away from the middle, as a user may have moved it: it comes back there.
        run("xdotool", "windowmove", str(window), "150", "200")
        place, _ = self.settled(window)
        for what, ask in requests:
            with self.subTest(what):
                ask(window)
                self.assertEqual(self.settled(window), (place, set()))
        # A frame's corner dragged: its size kept, wherever the window manager then moves it
        # (Fluxbox moves a window that it cannot resize).
        drag_corner(window)
        self.assertEqual(self.settled(window)[0][2:], CLIENT)

    @staticmethod
    def settled(window):
        """Where the window stands and its larger states, once it and the window manager have
        handled all that came before, and then all that that brought about: the same twice."""
        def now():
            handled_since(window)
            return placed("-id", str(window)), atoms(window, "_NET_WM_STATE") & LARGER_STATES
        previous, current = now(), now()
        for _ in range(8):
            if current == previous:
                return current
            previous, current = current, now()
        raise AssertionError(f"the window does not stand still: {previous}, then {current}")

    def test_a_click_draws(self):
        process, window = self.start_program()
        app = wait_for(lambda: atspi.application(pid=process.pid),
                       "the program on the accessibility bus")
        click(window, *BUTTON_CENTRE)
        numbers = [int(text) for text in wait_for(lambda: drawn(app), "a draw")]
        self.assertEqual(len(set(numbers)), 6)
        self.assertTrue(all(1 <= number <= 45 for number in numbers), numbers)


@unittest.skipUnless(DESKTOP in COMPOSITORS, f"{DESKTOP} is no Wayland compositor")
class OnWaylandTest(unittest.TestCase):
    """The program as a native Wayland window: what it asks of the compositor, as the protocol's
    own log (WAYLAND_DEBUG) has it, and a draw, as the accessibility bus tells it."""

    SOCKET = "wayland-plivarn"
    TOKEN = "plivarn-launcher-token"

    @classmethod
    def setUpClass(cls):
        cls.addClassCleanup(end, COMPOSITORS[DESKTOP].start(cls.SOCKET))
        cls.log = tempfile.NamedTemporaryFile(suffix=".log")
        cls.addClassCleanup(cls.log.close)
        # Started by a launcher that hands on its token as X's startup id, as GTK's do.
        env = desktop_environment(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=cls.SOCKET,
                                  WAYLAND_DEBUG="client", DESKTOP_STARTUP_ID=cls.TOKEN)
        env.pop("DISPLAY", None)
        env.pop("XDG_ACTIVATION_TOKEN", None)
        cls.process = subprocess.Popen([BINARY], env=env, stderr=cls.log)
        cls.addClassCleanup(end, cls.process)
        cls.app = wait_for(lambda: atspi.application(pid=cls.process.pid),
                           "the program on the accessibility bus")
        wait_for(lambda: cls.requests("wl_surface", "attach"), "the window's first frame")

    @classmethod
    def requests(cls, interface, request):
        """The arguments of each request of interface that the program made, in order.
        libwayland writes an object's id after @, or # from 1.23 on."""
        with open(cls.log.name, encoding="utf-8", errors="replace") as log:
            text = log.read()
        return re.findall(rf"-> {interface}[@#]\d+\.{request}\((.*)\)", text)

    @classmethod
    def globals(cls):
        with open(cls.log.name, encoding="utf-8", errors="replace") as log:
            return set(re.findall(r'wl_registry[@#]\d+\.global\(\d+, "(\w+)"', log.read()))

    def test_names_itself_and_asks_for_its_one_size(self):
        self.assertEqual(self.requests("xdg_toplevel", "set_app_id")[-1],
                         '"org.plivarn.Plivarn"')
        minimum = self.requests("xdg_toplevel", "set_min_size")[-1]
        self.assertEqual(self.requests("xdg_toplevel", "set_max_size")[-1], minimum)
        # The client area's size; or, where Qt draws the window's frame itself, from Qt 6.8 on,
        # the frame's, which its window geometry then holds.
        sizes = {"{}, {}".format(*CLIENT)}
        sizes |= {geometry.split(", ", 2)[2]
                  for geometry in self.requests("xdg_surface", "set_window_geometry")[-1:]}
        self.assertIn(minimum, sizes)

    def test_hands_the_launchers_token_on(self):
        if "xdg_activation_v1" not in self.globals():
            self.skipTest(f"{DESKTOP} offers no activation (xdg_activation_v1)")
        activations = wait_for(lambda: self.requests("xdg_activation_v1", "activate"),
                               "the window's activation")
        self.assertTrue(activations[0].startswith(f'"{self.TOKEN}"'), activations)

    def test_a_press_draws(self):
        button = atspi.find(self.app, pyatspi.ROLE_PUSH_BUTTON)[0]
        button.queryAction().doAction(0)
        numbers = [int(text) for text in wait_for(lambda: drawn(self.app), "a draw")]
        self.assertEqual(len(set(numbers)), 6)


if __name__ == "__main__":
    unittest.main(verbosity=2)
