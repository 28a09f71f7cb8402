"""What the Windows tests share: starting the program, reading the result boxes from the screen.
They run inside scripts/wine-run --session, which gives them an X server and a Wine prefix of
their own."""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from layout import BOXES  # noqa: E402
from xsession import TIMEOUT, end, placed, run, wait_for, windows_named  # noqa: E402


def start_program(add_cleanup, program, *arguments, **options):
    """program started under Wine, ended by add_cleanup (a test's addCleanup or addClassCleanup);
    what Wine and the program write on standard error is kept for window_of to show."""
    log = tempfile.TemporaryFile()
    add_cleanup(log.close)
    process = subprocess.Popen(["wine", program, *arguments], stderr=log, **options)
    process.log = log
    add_cleanup(end, process)
    return process


def window_of(process, name="Plivarn"):
    """The window of that name, once it shows; if it does not, fails with what became of process
    and what it wrote on standard error."""
    try:
        shown = wait_for(lambda: process.poll() is not None or windows_named(name),
                         f"{name}'s window")
    except AssertionError:
        shown = None
    if shown is None or shown is True:
        state = ("still runs" if process.poll() is None
                 else f"ended with status {process.returncode}")
        process.log.seek(0)
        written = process.log.read()[-2000:].decode(errors="replace")
        raise AssertionError(f"no window {name}: the program {state}; it wrote: {written}")
    return int(shown[0])


def press(window, key):
    """key pressed in window, as a user would, once Wine has made it the active window. Quietly
    nothing where the window has gone or does not become active in time: callers press again."""
    try:
        subprocess.run(["xdotool", "windowactivate", "--sync", str(window), "key", key],
                       capture_output=True, timeout=20)
    except subprocess.TimeoutExpired:
        pass


def press_until(window, key, done, what, timeout=TIMEOUT):
    """done's first true value, key pressed in window until then, again every two seconds: a
    press Wine takes before the window is ready to answer it goes nowhere."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        press(window, key)
        try:
            return wait_for(done, what, timeout=2)
        except AssertionError:
            pass
    raise AssertionError(f"timed out waiting for {what}")


def click(window, x, y):
    run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")


def boxes(window):
    """For each result box, its inside as an image hash and a count of its colours."""
    shot = subprocess.run(["import", "-window", str(window), "png:-"], check=True,
                          capture_output=True).stdout
    result = []
    for left, top, width, height in BOXES:
        crop = f"{width - 4}x{height - 4}+{left + 2}+{top + 2}"
        info = subprocess.run(["convert", "png:-", "-crop", crop, "-format", "%# %k", "info:"],
                              input=shot, check=True, capture_output=True).stdout.split()
        result.append((info[0], int(info[1])))
    return result


def drawn(window, before):
    """The boxes, once all six show something and the row is not the one before; None until then.
    A new draw can put a number back in its box (one draw in eight at 45), never all six."""
    now = boxes(window)
    return now if now != before and all(colours > 1 for _, colours in now) else None


def empty(window):
    """The boxes, once all six are empty; None until then."""
    now = boxes(window)
    return now if all(colours == 1 for _, colours in now) else None


def message_button(box):
    """Where the one button of the message box window box stands on the screen: x, y, width,
    height. Judged from its pixels: what differs from the colour of the box's lower panel, in
    that panel."""
    left, top, width, height = placed("-id", str(box))

    def shot():
        return subprocess.run(["import", "-window", str(box), "-colorspace", "Gray", "-depth",
                               "8", "gray:-"], check=True, capture_output=True).stdout
    last = shot()
    while (grey := shot()) != last:  # painted, not in the midst of it
        last = grey
    panel = grey[(height - 2) * width + 1]
    inked = [(x, y) for y in range(height * 3 // 5, height) for x in range(width)
             if abs(grey[y * width + x] - panel) > 8]
    xs, ys = [x for x, _ in inked], [y for _, y in inked]
    return left + min(xs), top + min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
