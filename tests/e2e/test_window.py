"""Drives the real program in a real X server, under a window manager (Openbox), from outside,
as a user would: by the mouse and the keyboard, reading what it shows through the
accessibility tree. Each test starts the program anew."""

import os
import subprocess
import unittest

import atspi
import pyatspi

from layout import BUTTON_CENTRE, CLIENT, TEXT_CENTRE
from pixels import button_faults, text_box_menu_faults
from texts import TEXTS
from xlib import Panel, handled_since, send_delete_window
from xsession import (art_pixels, click, desktop_environment, end, frame_extents, free_area,
                      placed, run, set_bound, start_window_manager, wait_for,
                      wait_until_centred_with_frame, window_icons, windows_named)

BINARY = os.environ["PLIVARN_BINARY"]


class Run:
    """A run of the program: its process, its window, framed, and the program on the
    accessibility bus."""

    def __init__(self, test):
        self.process = subprocess.Popen([BINARY], env=desktop_environment())
        test.addCleanup(end, self.process)
        self.window = int(wait_for(lambda: windows_named("Plivarn", self.process.pid),
                                   "the window")[0])
        wait_for(lambda: frame_extents(self.window), "the window manager to frame the window")
        self.app = wait_for(lambda: atspi.application(pid=self.process.pid),
                            "the program on the accessibility bus")

    def shown_numbers(self):
        return atspi.shown_numbers(self.app)

    def draw(self):
        """Clicks the button, and returns the six numbers then shown."""
        before = self.shown_numbers()
        click(self.window, *BUTTON_CENTRE)
        return wait_for(lambda: (lambda shown: shown if len(shown) == 6 and shown != before
                                 and all(shown) else None)(self.shown_numbers()), "six numbers")


class WindowTest(unittest.TestCase):
    """The program under a window manager, with a panel at the top of the screen as on a
    desktop: the window centres in the rest."""

    @classmethod
    def setUpClass(cls):
        cls.addClassCleanup(end, start_window_manager())
        screen = placed("-root")[2:]
        cls.enterClassContext(Panel(screen[0], 100))
        wait_for(lambda: free_area() == (0, 100, screen[0], screen[1] - 100),
                 "the window manager to leave the panel out of the free area")
        # No screen reader runs, and the desktop says none is wanted: the program joins the
        # accessibility bus all the same, for one that starts later.
        enabled = run("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                      "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
                      "string:org.a11y.Status", "string:IsEnabled")
        assert "boolean false" in enabled, f"the session wants accessibility: {enabled}"

    def find(self, app, role, predicate=lambda node: True):
        return atspi.find(app, role, predicate)

    def test_window_maps_centred_with_its_frame_at_its_fixed_size(self):
        program = Run(self)
        top_edge = wait_until_centred_with_frame(program.window, CLIENT)[2]
        self.assertGreater(top_edge, 0)  # a title bar

        # Its icon, for the title bar, the task bar and window switchers: at 32 pixels the art
        # itself, and the sizes up to 128 pixels, none larger.
        icons = window_icons(program.window)
        self.assertEqual(sorted(icons), [(size, size) for size in (16, 24, 32, 48, 64, 128)])
        self.assertEqual(icons[(32, 32)], art_pixels())

        hints = run("xprop", "-id", str(program.window), "WM_NORMAL_HINTS")
        self.assertIn("program specified minimum size: {} by {}".format(*CLIENT), hints)
        self.assertIn("program specified maximum size: {} by {}".format(*CLIENT), hints)

    def test_every_control_has_a_name(self):
        program = Run(self)
        self.assertEqual(program.shown_numbers(), [""] * 6)
        buttons = self.find(program.app, pyatspi.ROLE_PUSH_BUTTON)
        self.assertEqual([button.name for button in buttons], [TEXTS["drawButton"]])
        texts = self.find(program.app, pyatspi.ROLE_TEXT)
        self.assertEqual([text.name for text in texts], [TEXTS["boundLabel"]])
        self.assertEqual(texts[0].queryText().getText(0, -1), TEXTS["presetBound"])

    def test_typing_at_start_replaces_the_bound(self):
        program = Run(self)
        # The focus is in the text box and its text selected, as the window opens.
        run("xdotool", "type", "--window", str(program.window), "7")
        text = atspi.text_box(program.app).queryText()
        wait_for(lambda: text.getText(0, -1) == "7", "the typed bound")

    def test_the_text_box_menu_is_hebrew_from_the_right_and_whole(self):
        program = Run(self)
        self.assertEqual(text_box_menu_faults(program.window, TEXT_CENTRE), [])

    def test_a_click_draws_six_numbers(self):
        numbers = [int(text) for text in Run(self).draw()]
        self.assertEqual(len(set(numbers)), 6)
        self.assertTrue(all(1 <= number <= 45 for number in numbers), numbers)

    def test_a_bad_bound_is_explained_and_the_program_goes_on(self):
        program = Run(self)
        before = program.draw()
        set_bound(program.window, "abc")
        click(program.window, *BUTTON_CENTRE)
        wait_for(lambda: len(windows_named("Plivarn", program.process.pid)) == 2,
                 "the message box")
        # Its button, found by a screen reader's reading, judged from the screen.
        ok = wait_for(lambda: self.find(program.app, pyatspi.ROLE_PUSH_BUTTON,
                                        lambda node: node.name == TEXTS["okButton"]),
                      "the message's button")[0]
        extents = ok.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual(button_faults(extents.x, extents.y, extents.width, extents.height), [])
        run("xdotool", "key", "Return")
        wait_for(lambda: len(windows_named("Plivarn", program.process.pid)) == 1,
                 "the message box to close")
        self.assertIsNone(program.process.poll())
        self.assertEqual(program.shown_numbers(), before)

        # Set as on-screen keyboards and voice control set it, through the accessibility bus.
        text_box = atspi.text_box(program.app)
        self.assertTrue(text_box.queryEditableText().setTextContents("6"))
        self.assertEqual(text_box.queryText().getText(0, -1), "6")
        self.assertEqual(sorted(int(text) for text in program.draw()), [1, 2, 3, 4, 5, 6])

    def test_another_run_draws_anew(self):
        first = Run(self)
        wait_until_centred_with_frame(first.window, CLIENT)
        centred = placed("-id", str(first.window))
        first_draw = first.draw()
        # The first window moved away from the middle, as a user may: it stays there, active
        # again once the second run ends.
        run("xdotool", "windowmove", str(first.window), "40", "150")
        moved = wait_for(lambda: (lambda at: at if at[:2] != centred[:2] else None)(
            placed("-id", str(first.window))), "the window moved")
        # Two runs of the same program draw from the system's entropy, not from one sequence:
        # their first draws are the same by chance once in 5.8e9.
        second = Run(self)
        self.assertNotEqual(second.draw(), first_draw)
        send_delete_window(second.window)
        self.assertEqual(second.process.wait(timeout=10), 0)
        wait_for(lambda: run("xdotool", "getactivewindow").strip() == str(first.window),
                 "the first window active again")
        handled_since(first.window)
        self.assertEqual(placed("-id", str(first.window)), moved)

    def test_closing_the_window_ends_the_program(self):
        program = Run(self)
        send_delete_window(program.window)
        self.assertEqual(program.process.wait(timeout=10), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
