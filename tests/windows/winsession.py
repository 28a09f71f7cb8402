"""What the Windows tests share: starting the program, reading the result boxes from the screen.
They run inside scripts/wine-run --session, which gives them an X server and a Wine prefix of
their own."""

import subprocess
import tempfile
import time

from layout import BOXES
from xsession import TIMEOUT, end, placed, settled, wait_for, window_gray, windows_named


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

    grey = settled(lambda: window_gray(box), "the message box")
    panel = grey[(height - 2) * width + 1]
    inked = [(x, y) for y in range(height * 3 // 5, height) for x in range(width)
             if abs(grey[y * width + x] - panel) > 8]
    xs, ys = [x for x, _ in inked], [y for _, y in inked]
    return left + min(xs), top + min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
