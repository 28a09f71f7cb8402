"""Drives the real program in a real X server, under a window manager (Openbox), from outside,
as a user would: by the mouse and the keyboard, reading what it shows through the
accessibility tree."""

import os
import subprocess
import unittest

import atspi
import pyatspi

from layout import BUTTON_CENTRE, CLIENT, TEXT_CENTRE
from xlib import Panel, handled_since, send_delete_window
from pixels import button_faults, text_box_menu_faults
from xsession import (art_pixels, click, desktop_environment, end, free_area, placed, run,
                      set_bound, start_window_manager, wait_for, wait_until_centred_with_frame,
                      window_icons, windows_named)

BINARY = os.environ["PLIVARN_BINARY"]


class WindowTest(unittest.TestCase):
    """One run of the program, step by step; the tests run in the order of their names."""

    @classmethod
    def setUpClass(cls):
        cls.addClassCleanup(end, start_window_manager())
        # A panel takes the top of the screen, as on a desktop: the window centres in the rest.
        screen = placed("-root")[2:]
        panel = Panel(screen[0], 100).__enter__()
        cls.addClassCleanup(panel.__exit__, None, None, None)
        wait_for(lambda: free_area() == (0, 100, screen[0], screen[1] - 100),
                 "the window manager to leave the panel out of the free area")
        # No screen reader runs, and the desktop says none is wanted: the program joins the
        # accessibility bus all the same, for one that starts later.
        enabled = run("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                      "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
                      "string:org.a11y.Status", "string:IsEnabled")
        assert "boolean false" in enabled, f"the session wants accessibility: {enabled}"
        cls.process = subprocess.Popen([BINARY], env=desktop_environment())
        cls.addClassCleanup(end, cls.process)
        cls.window = int(wait_for(lambda: windows_named("Plivarn"), "the window")[0])
        cls.app = wait_for(atspi.application, "the program on the accessibility bus")

    def find(self, role, predicate=lambda node: True):
        return atspi.find(self.app, role, predicate)

    def shown_numbers(self):
        shown = atspi.shown_numbers(self.app)
        self.assertEqual(len(shown), 6)
        return shown

    def click(self, x, y):
        click(self.window, x, y)

    def set_bound(self, text):
        set_bound(self.window, text)

    def wait_for_numbers(self, changed_from):
        return wait_for(lambda: (lambda shown: shown if shown != changed_from and all(shown)
                                 else None)(self.shown_numbers()), "six numbers")

    def test_1_window_maps_centred_with_its_frame_at_its_fixed_size(self):
        top_edge = wait_until_centred_with_frame(self.window, CLIENT)[2]
        self.assertGreater(top_edge, 0)  # a title bar
        WindowTest.centred = placed("-id", str(self.window))

        # Its icon, for the title bar, the task bar and window switchers: at 32 pixels the art
        # itself, and the sizes up to 128 pixels, none larger.
        icons = window_icons(self.window)
        self.assertEqual(sorted(icons), [(size, size) for size in (16, 24, 32, 48, 64, 128)])
        self.assertEqual(icons[(32, 32)], art_pixels())

        hints = run("xprop", "-id", str(self.window), "WM_NORMAL_HINTS")
        self.assertIn("program specified minimum size: {} by {}".format(*CLIENT), hints)
        self.assertIn("program specified maximum size: {} by {}".format(*CLIENT), hints)

    def test_2_every_control_has_a_name(self):
        self.assertEqual(self.shown_numbers(), [""] * 6)
        buttons = self.find(pyatspi.ROLE_PUSH_BUTTON)
        self.assertEqual([button.name for button in buttons], ["בחר"])
        texts = self.find(pyatspi.ROLE_TEXT)
        self.assertEqual([text.name for text in texts], ["מספרים בין 1 ל"])
        self.assertEqual(texts[0].queryText().getText(0, -1), "45")

    def test_3_typing_at_start_replaces_the_bound(self):
        # The focus is in the text box and its text selected, as the window opens.
        run("xdotool", "type", "--window", str(self.window), "7")
        text = atspi.text_box(self.app).queryText()
        wait_for(lambda: text.getText(0, -1) == "7", "the typed bound")
        run("xdotool", "key", "ctrl+a", "BackSpace")
        run("xdotool", "type", "45")
        wait_for(lambda: text.getText(0, -1) == "45", "the bound typed again")

    def test_4_the_text_box_menu_is_hebrew_from_the_right_and_whole(self):
        self.assertEqual(text_box_menu_faults(self.window, TEXT_CENTRE), [])

    def test_5_a_click_draws_six_numbers(self):
        self.click(*BUTTON_CENTRE)
        WindowTest.first_draw = self.wait_for_numbers([""] * 6)
        numbers = [int(text) for text in self.first_draw]
        self.assertEqual(len(set(numbers)), 6)
        self.assertTrue(all(1 <= number <= 45 for number in numbers), numbers)

    def test_6_a_bad_bound_is_explained_and_the_program_goes_on(self):
        before = self.shown_numbers()
        self.set_bound("abc")
        self.click(*BUTTON_CENTRE)
        wait_for(lambda: len(windows_named("Plivarn")) == 2, "the message box")
        # Its button, found by a screen reader's reading, judged from the screen.
        ok = wait_for(lambda: self.find(pyatspi.ROLE_PUSH_BUTTON,
                                        lambda node: node.name == "אישור"),
                      "the message's button")[0]
        extents = ok.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual(button_faults(extents.x, extents.y, extents.width, extents.height), [])
        run("xdotool", "key", "Return")
        wait_for(lambda: len(windows_named("Plivarn")) == 1, "the message box to close")
        self.assertIsNone(self.process.poll())
        self.assertEqual(self.shown_numbers(), before)

        # Set as on-screen keyboards and voice control set it, through the accessibility bus.
        text_box = atspi.text_box(self.app)
        self.assertTrue(text_box.queryEditableText().setTextContents("6"))
        self.assertEqual(text_box.queryText().getText(0, -1), "6")
        self.click(*BUTTON_CENTRE)
        numbers = self.wait_for_numbers(before)
        self.assertEqual(sorted(int(text) for text in numbers), [1, 2, 3, 4, 5, 6])

    def test_7_another_run_draws_anew(self):
        # The first window moved away from the middle, as a user may: it stays there, active
        # again once the second run ends.
        run("xdotool", "windowmove", str(self.window), "40", "150")
        moved = wait_for(lambda: (lambda at: at if at[:2] != self.centred[:2] else None)(
            placed("-id", str(self.window))), "the window moved")
        # Two runs of the same program draw from the system's entropy, not from one sequence:
        # their first draws are the same by chance once in 5.8e9.
        process = subprocess.Popen([BINARY], env=desktop_environment())
        self.addCleanup(end, process)
        window = wait_for(lambda: [w for w in windows_named("Plivarn") if int(w) != self.window],
                          "the second run's window")[0]
        app = wait_for(lambda: atspi.application(pid=process.pid),
                       "the second run on the accessibility bus")
        click(window, *BUTTON_CENTRE)

        def drawn():
            names = atspi.shown_numbers(app)
            return names if len(names) == 6 and all(names) else None
        self.assertNotEqual(wait_for(drawn, "the second run's numbers"), self.first_draw)
        send_delete_window(int(window))
        self.assertEqual(process.wait(timeout=10), 0)
        wait_for(lambda: run("xdotool", "getactivewindow").strip() == str(self.window),
                 "the first window active again")
        handled_since(self.window)
        self.assertEqual(placed("-id", str(self.window)), moved)

    def test_8_closing_the_window_ends_the_program(self):
        send_delete_window(self.window)
        self.assertEqual(self.process.wait(timeout=10), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
