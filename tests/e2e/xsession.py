"""What the end-to-end tests share: waiting, the X clients they judge the program with, and a
window manager."""

import re
import subprocess
import time


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def wait_for(condition, what, timeout=20.0):
    """condition's first true value within timeout seconds; fails the test otherwise."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def windows_named(name):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                            capture_output=True, text=True)
    return result.stdout.split()


def start_window_manager():
    """Openbox, once it manages the screen; the caller ends it."""
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: subprocess.run(["wmctrl", "-m"], capture_output=True).returncode == 0,
             "the window manager")
    return manager


def end(process):
    if process.poll() is None:
        process.kill()
    process.wait()


def placed(*which):
    """Where a window is on the screen, and its size; which as xwininfo takes it."""
    info = run("xwininfo", *which)
    return tuple(int(re.search(rf"{key}: +(-?\d+)", info).group(1))
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def frame_extents(window):
    """The window manager's frame around window: left, right, top, bottom."""
    reply = run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
    found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", reply)
    return tuple(int(value) for value in found.groups()) if found else None


def wait_until_centred_with_frame(window, client, tolerance=1):
    """Waits for window, of client size, to sit with its frame in the middle of the screen, and
    returns the frame's extents; fails with where it sits otherwise."""
    extents = wait_for(lambda: frame_extents(window), "the frame")
    left, right, top, bottom = extents
    screen = placed("-root")[2:]
    frame = (client[0] + left + right, client[1] + top + bottom)
    centred = ((screen[0] - frame[0]) // 2 + left, (screen[1] - frame[1]) // 2 + top)

    def near_centre():
        x, y, width, height = placed("-id", str(window))
        return (abs(x - centred[0]) <= tolerance and abs(y - centred[1]) <= tolerance
                and (width, height) == tuple(client))
    try:
        wait_for(near_centre, "the window centred with its frame", timeout=5)
    except AssertionError:
        raise AssertionError(f"window at {placed('-id', str(window))}, expected {centred} "
                             f"and {tuple(client)}") from None
    return extents
