"""The installed program on a desktop: started as its menu entry starts it, under a window
manager, its window maps; a click of its button draws six different whole numbers from 1 to 45,
the preset bound, as the accessibility bus tells what the boxes show. Run by debian/tests/window,
in a desktop session of its own, with tests/e2e's helpers on the path."""

import configparser
import shlex
import subprocess
import sys
import tempfile

import atspi
from layout import BUTTON_CENTRE
from xsession import click, end, frame_extents, start_window_manager, wait_for, windows_named

ENTRY = "/usr/share/applications/org.plivarn.Plivarn.desktop"


def menu_command():
    """What the menu entry runs, as a menu runs it."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.read(ENTRY, encoding="utf-8")
    return shlex.split(entry["Desktop Entry"]["Exec"])


def main():
    manager = start_window_manager()
    # What Qt logs is told, not judged: its accessibility bridge warns of calls it does not
    # answer, in words that change between Qt's releases.
    said = tempfile.TemporaryFile(mode="w+")
    program = subprocess.Popen(menu_command(), stderr=said)
    try:
        window = wait_for(lambda: windows_named("Plivarn"), "the window to map")[0]
        wait_for(lambda: frame_extents(window), "the window manager to frame the window")
        app = wait_for(lambda: atspi.application(pid=program.pid),
                       "the program on the accessibility bus")
        before = atspi.shown_numbers(app)
        click(window, *BUTTON_CENTRE)
        shown = wait_for(lambda: (numbers := atspi.shown_numbers(app)) != before and numbers,
                         "a draw in the boxes")
        numbers = [int(text) for text in shown]
        if len(numbers) != 6 or len(set(numbers)) != 6 or not all(1 <= n <= 45 for n in numbers):
            sys.exit(f"the boxes show {shown}: not six different numbers from 1 to 45")
        print("drawn:", " ".join(shown))
    finally:
        end(program)
        end(manager)
        said.seek(0)
        if log := said.read().strip():
            print("the program said:", log, sep="\n")


if __name__ == "__main__":
    main()
