"""Drives the real Plivarn.exe under Wine from outside, as a user would: a window manager
(openbox) frames it, xdotool clicks and types, and screenshots show what it draws. Run inside
scripts/wine-run --session, which gives it an X server and a Wine prefix of its own."""

import os
import pty
import re
import select
import subprocess
import tempfile
import unittest

from winsession import (boxes, drawn, empty, message_button, press_until, start_program,
                        window_of)
from buildfacts import build_facts
from layout import BUTTON_CENTRE, CLIENT, TEXT_CENTRE
from pixels import button_faults, text_box_menu_faults
from xsession import (art_pixels, click, end, placed, run, set_bound, start_window_manager,
                      wait_for, wait_until_centred_with_frame, window_icons, windows_named)

PROGRAM = os.environ["PLIVARN_EXE"]
VERSION = build_facts(os.environ["PLIVARN_BUILD"])["version"]
# The help, whole, as a console shows it.
HELP = """Usage: Plivarn.exe [--help | --version]

Opens a window that draws six different random whole numbers between 1 and a
bound, as for a lottery ticket. Everything happens in the window: the program
has no options, reads no files or settings and writes nothing.

  -h, --help  show this help and exit
  --version   show the version and exit

Qt's standard options, such as -style, -platform and -session, are taken as in
any Qt program.
"""
# The same in a message box, whose lines wrap where the box is wide enough.
HELP_IN_A_BOX = """Usage: Plivarn.exe [--help | --version]

Opens a window that draws six different random whole numbers between 1 and a bound, as for \
a lottery ticket. Everything happens in the window: the program has no options, reads no \
files or settings and writes nothing.

  -h, --help  show this help and exit
  --version   show the version and exit

Qt's standard options, such as -style, -platform and -session, are taken as in any Qt program."""
HERE = os.path.dirname(os.path.abspath(__file__))


def setUpModule():
    unittest.addModuleCleanup(end, start_window_manager())
    # Framed by the window manager, as on a desktop, rather than by Wine itself.
    run("wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "Y", "/f")


class CommandLineTest(unittest.TestCase):
    """A Windows program reads no command line: only --help and --version are answered, on
    standard output where it has one, else in a message box."""

    def test_version_is_printed_on_standard_output(self):
        result = subprocess.run(["wine", PROGRAM, "--version"], capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, f"plivarn {VERSION}\r\n".encode())

    def test_help_as_windows_users_ask_for_it(self):
        for asked in ("/?", "-?", "/h", "--HELP"):
            with self.subTest(asked=asked):
                result = subprocess.run(["wine", PROGRAM, asked], capture_output=True, timeout=60)
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout.startswith(b"Usage: Plivarn.exe"), result.stdout)

    def on_a_terminal(self, *command):
        """What command writes to Wine's console on a terminal, once it ends, as the terminal
        shows it: Wine's cursor controls taken out, lines ended by newlines. Fails where a
        message box shows instead."""
        master, terminal = pty.openpty()
        process = subprocess.Popen(["wine", *command], stdin=terminal, stdout=terminal,
                                   stderr=terminal, close_fds=True)
        os.close(terminal)
        self.addCleanup(end, process)
        written = b""
        while select.select([master], [], [], 60)[0]:
            try:
                chunk = os.read(master, 4096)
            except OSError:  # the terminal's other end closed: all is written
                break
            if not chunk:
                break
            written += chunk
        os.close(master)
        self.assertEqual(windows_named("Plivarn"), [], "a message box instead of the console")
        self.assertEqual(process.wait(timeout=60), 0)
        return re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]", b"", written).replace(b"\r", b"").decode()

    def test_help_from_a_console_is_written_there(self):
        # Started from the Command Prompt in a console (Wine's, on a terminal), its output handed
        # on: the help goes to the console, and the program ends, with no message box to wait for.
        written = self.on_a_terminal("cmd", "/c", PROGRAM, "--help")
        self.assertTrue(written.startswith(HELP), written)

    def test_help_typed_at_the_command_prompt_is_written_to_its_console(self):
        # As the Command Prompt starts a program for the Windows subsystem whose name is typed:
        # with no standard output of its own (Wine's cmd hands its own on; its start /wait does
        # not), so that the program writes to the console of the program that started it. The
        # prompt does not wait for such a program on Windows: the help starts on a line of its
        # own. Only a real Windows shows the prompt and the help interleaved as a user sees them.
        program = run("winepath", "--windows", PROGRAM).strip()  # start reads /... as options
        written = self.on_a_terminal("cmd", "/c", "start", "/wait", program, "--help")
        self.assertTrue(written.startswith("\n" + HELP), written)

    def test_help_without_standard_output_is_shown_in_a_message_box(self):
        # Closed, as for a program started from Explorer or a shortcut.
        process = subprocess.Popen(["wine", PROGRAM, "--help"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, close_fds=True,
                                   preexec_fn=lambda: os.close(1))
        self.addCleanup(end, process)
        box = int(wait_for(lambda: windows_named("Plivarn"), "the message box")[0])
        self.assertNotEqual(run("xdotool", "getwindowgeometry", str(box)).split()[-1],
                            f"{CLIENT[0]}x{CLIENT[1]}")
        # Its text as the box shows it, read by a program of Windows' own kind: paragraphs whole,
        # for the box to wrap. Wine's box wraps them its own way; only a real Windows shows the
        # lines where its users see them.
        with tempfile.TemporaryDirectory() as work:
            reader = os.path.join(work, "boxtext.exe")
            run("x86_64-w64-mingw32-gcc", "-municode", "-o", reader,
                os.path.join(HERE, "boxtext.c"))
            shown = run("wine", reader, "Plivarn")
        self.assertEqual(shown.replace("\r\n", "\n"), HELP_IN_A_BOX)
        press_until(box, "Return", lambda: process.poll() is not None, "the box to close")
        self.assertEqual(process.returncode, 0)

    def test_a_file_given_opens_the_window(self):
        # As when a file is dropped on the program, or opened with it.
        process = start_program(self.addCleanup, PROGRAM, r"C:\windows\win.ini")
        window = window_of(process)
        wait_for(lambda: empty(window), "six empty boxes")
        press_until(window, "alt+F4", lambda: process.poll() is not None, "the program to end")
        self.assertEqual(process.returncode, 0)


class PlivarnExeTest(unittest.TestCase):
    """One run of the program, step by step; the tests run in the order of their names."""

    @classmethod
    def setUpClass(cls):
        cls.process = start_program(cls.addClassCleanup, PROGRAM)
        cls.window = window_of(cls.process)

    def click(self, x, y):
        click(self.window, x, y)

    def set_bound(self, text):
        set_bound(self.window, text)

    def boxes(self):
        return boxes(self.window)

    def drawn(self, before):
        return drawn(self.window, before)

    def test_1_window_has_its_title_and_fixed_client_area_centred_with_its_frame(self):
        self.assertEqual(run("xdotool", "getwindowname", str(self.window)).strip(), "Plivarn")
        # The frame that Qt reads from Wine is Wine's own idea of one, which can differ from the
        # window manager's by a few pixels (2 at the top with Openbox); uncentred, the window
        # would sit half a title bar lower, about 10 pixels.
        wait_until_centred_with_frame(self.window, CLIENT, tolerance=3)
        # Its icon as Wine hands it to the window manager: the program's own, the art at 32.
        icons = window_icons(self.window)
        self.assertIn((32, 32), icons)
        self.assertEqual(icons[(32, 32)], art_pixels())

    def test_2_boxes_start_empty_and_a_click_fills_them(self):
        before = wait_for(lambda: empty(self.window), "six empty boxes")
        self.click(*BUTTON_CENTRE)
        wait_for(lambda: self.drawn(before), "six numbers")

    def test_3_the_text_box_menu_is_hebrew_from_the_right_and_whole(self):
        # Qt's Hebrew texts, carried by the program, make the menu Hebrew and right to left.
        self.assertEqual(text_box_menu_faults(self.window, TEXT_CENTRE), [])

    def test_4_a_bad_bound_is_explained_and_the_program_goes_on(self):
        before = self.boxes()
        self.set_bound("3")
        self.click(*BUTTON_CENTRE)
        wait_for(lambda: len(windows_named("Plivarn")) == 2, "the message box")
        message = next(int(w) for w in windows_named("Plivarn") if int(w) != self.window)
        wait_for(lambda: placed("-id", str(message))[2] > 0, "the message box's size")
        self.assertEqual(button_faults(*message_button(message)), [])
        run("xdotool", "key", "Return")
        wait_for(lambda: len(windows_named("Plivarn")) == 1, "the message box to close")
        self.assertIsNone(self.process.poll())
        self.assertEqual(self.boxes(), before)

        self.set_bound("45")
        self.click(*BUTTON_CENTRE)
        wait_for(lambda: self.drawn(before), "a new draw")
        if os.environ.get("PLIVARN_SCREENSHOT"):
            run("import", "-frame", "-window", str(self.window), os.environ["PLIVARN_SCREENSHOT"])

    def test_5_closing_the_window_ends_the_program(self):
        run("wmctrl", "-i", "-c", str(self.window))
        self.assertEqual(self.process.wait(timeout=20), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
