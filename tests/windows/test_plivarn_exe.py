"""Drives the real Plivarn.exe under Wine from outside, as a user would: a window manager
(openbox) frames it, xdotool clicks and types, and screenshots show what it draws. Run inside
scripts/wine-run --session, which gives it an X server and a Wine prefix of its own."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from xsession import (end, run, start_window_manager, wait_for,  # noqa: E402
                      wait_until_centred_with_frame, windows_named)

PROGRAM = os.environ["PLIVARN_EXE"]
CLIENT = (446, 157)
BUTTON_CENTRE = (216 + 40, 96 + 16)
TEXT_CENTRE = (80 + 16, 104 + 9)
BOXES = [(8 + 72 * i, 16, 60, 67) for i in range(6)]


class PlivarnExeTest(unittest.TestCase):
    """One run of the program, step by step; the tests run in the order of their names."""

    @classmethod
    def setUpClass(cls):
        cls.addClassCleanup(end, start_window_manager())
        # Framed by the window manager, as on a desktop, rather than by Wine itself.
        run("wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed",
            "/d", "Y", "/f")
        cls.process = subprocess.Popen(["wine", PROGRAM], stderr=subprocess.DEVNULL)
        cls.addClassCleanup(end, cls.process)
        cls.window = int(wait_for(lambda: windows_named("Plivarn"), "the window")[0])

    def click(self, x, y):
        run("xdotool", "mousemove", "--window", str(self.window), str(x), str(y), "click", "1")

    def set_bound(self, text):
        self.click(*TEXT_CENTRE)
        run("xdotool", "key", "ctrl+a", "BackSpace")
        run("xdotool", "type", text)

    def boxes(self):
        """For each result box, its inside as an image hash and a count of its colours."""
        shot = subprocess.run(["import", "-window", str(self.window), "png:-"], check=True,
                              capture_output=True).stdout
        result = []
        for left, top, width, height in BOXES:
            crop = f"{width - 4}x{height - 4}+{left + 2}+{top + 2}"
            info = subprocess.run(["convert", "png:-", "-crop", crop, "-format", "%# %k", "info:"],
                                  input=shot, check=True, capture_output=True).stdout.split()
            result.append((info[0], int(info[1])))
        return result

    def drawn(self, before):
        boxes = self.boxes()
        changed = all(now != then for now, then in zip(boxes, before))
        return boxes if changed and all(colours > 1 for _, colours in boxes) else None

    def test_1_window_has_its_title_and_fixed_client_area_centred_with_its_frame(self):
        self.assertEqual(run("xdotool", "getwindowname", str(self.window)).strip(), "Plivarn")
        # The frame that Qt reads from Wine is Wine's own idea of one, which can differ from the
        # window manager's by a few pixels (2 at the top with Openbox); uncentred, the window
        # would sit half a title bar lower, about 10 pixels.
        wait_until_centred_with_frame(self.window, CLIENT, tolerance=3)

    def test_2_boxes_start_empty_and_a_click_fills_them(self):
        empty = wait_for(lambda: (lambda b: b if all(c == 1 for _, c in b) else None)(self.boxes()),
                         "six empty boxes")
        self.click(*BUTTON_CENTRE)
        wait_for(lambda: self.drawn(empty), "six numbers")

    def test_3_a_bad_bound_is_explained_and_the_program_goes_on(self):
        before = self.boxes()
        self.set_bound("3")
        self.click(*BUTTON_CENTRE)
        wait_for(lambda: len(windows_named("Plivarn")) == 2, "the message box")
        run("xdotool", "key", "Return")
        wait_for(lambda: len(windows_named("Plivarn")) == 1, "the message box to close")
        self.assertIsNone(self.process.poll())
        self.assertEqual(self.boxes(), before)

        self.set_bound("45")
        self.click(*BUTTON_CENTRE)
        wait_for(lambda: self.drawn(before), "a new draw")
        if os.environ.get("PLIVARN_SCREENSHOT"):
            run("import", "-frame", "-window", str(self.window), os.environ["PLIVARN_SCREENSHOT"])

    def test_4_closing_the_window_ends_the_program(self):
        run("wmctrl", "-i", "-c", str(self.window))
        self.assertEqual(self.process.wait(timeout=20), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
