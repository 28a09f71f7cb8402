"""Starts the program, clicks its button once and saves the window as the screen shows it then:

    tests/e2e/run-in-session /usr/bin/python3 tests/e2e/screenshot.py <program> <output.png>
"""

import subprocess
import sys

from layout import BUTTON_CENTRE
from xsession import end, run, settled_pixels, wait_for, windows_named


def main():
    program, output = sys.argv[1:3]
    process = subprocess.Popen([program])
    try:
        window = wait_for(lambda: windows_named("Plivarn"), "the window")[0]
        empty = settled_pixels(window)
        run("xdotool", "mousemove", "--window", window, *map(str, BUTTON_CENTRE), "click", "1")
        wait_for(lambda: settled_pixels(window) != empty, "the numbers")
        run("import", "-window", window, output)
    finally:
        end(process)


if __name__ == "__main__":
    main()
