"""The real program started with Qt's standard options, as people, tools and desktops start any
Qt program: each reaches Qt, and the window keeps its size and layout whatever they ask."""

import hashlib
import os
import subprocess
import unittest

from layout import CLIENT
from xsession import end, placed, settled_pixels, wait_for, windows_named

BINARY = os.environ["PLIVARN_BINARY"]


class QtOptionsTest(unittest.TestCase):

    def shown(self, *options, title="Plivarn"):
        """What the window shows when the program starts with options: a digest of its pixels."""
        process = subprocess.Popen([BINARY, *options])
        self.addCleanup(end, process)
        window = wait_for(lambda: windows_named(title) or process.poll() is not None,
                          f"a window named {title}, started with {options}")
        self.assertIsNone(process.poll(), f"{options}: the program ended")
        self.assertEqual(placed("-id", window[0])[2:], CLIENT, options)
        pixels = hashlib.sha256(settled_pixels(window[0])).hexdigest()
        end(process)
        return pixels

    def test_each_opens_the_window(self):
        plain = self.shown()
        # The same window: Fusion is Debian's style already; Qt's Hebrew texts have made the
        # application right to left already, and the window is never mirrored.
        for options in (["-style", "Fusion"], ["--style=Fusion"], ["-platform", "xcb"],
                        ["-reverse"], ["-geometry", "800x600"], ["-qwindowgeometry", "100x50"],
                        # How Qt's session management restarts a program, when a desktop
                        # restores its session.
                        ["-session", "10c0ffee00174000000000000000000001_1700000000", "-name",
                         "plivarn"]):
            with self.subTest(options=options):
                self.assertEqual(self.shown(*options), plain, options)
        for options in (["-style", "Windows"], ["--style=Windows"]):
            with self.subTest(options=options):
                self.assertNotEqual(self.shown(*options), plain, f"{options} changed nothing")
        self.shown("-qwindowtitle", "Probe", title="Probe")


if __name__ == "__main__":
    unittest.main()
