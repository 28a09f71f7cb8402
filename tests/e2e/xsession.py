"""What the end-to-end tests share: waiting with a limit, the X clients they drive and judge the
program with (xdotool, xprop, xwininfo, screenshots), and a window manager. What the pixels of a
screenshot say is pixels.py's."""

import os
import re
import subprocess
import tempfile
import time

# Long enough for a loaded machine: every wait ends as soon as what it waits for happens.
TIMEOUT = 60.0


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def wait_for(condition, what, timeout=TIMEOUT):
    """condition's first true value within timeout seconds; fails the test otherwise."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def windows_named(name, pid=None):
    """The visible windows whose whole name matches name (a regular expression), of process pid
    where given. xdotool's search ends at a window that vanishes while it looks (BadWindow): it
    is asked again."""
    by_pid = [] if pid is None else ["--pid", str(pid)]
    command = ["xdotool", "search", "--all", "--onlyvisible", *by_pid, "--name", f"^{name}$"]
    for _ in range(20):
        result = subprocess.run(command, capture_output=True, text=True)
        if "BadWindow" not in result.stderr:
            break
    return result.stdout.split()


ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                   "plivarn.xpm")


def window_icons(window):
    """The icon that window gives window managers and task bars (_NET_WM_ICON), by size: each a
    list of its pixels, 0xRRGGBB, row by row, where fully opaque; None for a pixel that is not."""
    reply = run("xprop", "-notype", "-id", str(window), "-f", "_NET_WM_ICON", "32c", "=$0+",
                "_NET_WM_ICON")
    numbers = [int(number) for number in re.findall(r"\d+", reply.partition("=")[2])]
    icons = {}
    while len(numbers) >= 2:
        width, height = numbers[:2]
        pixels = numbers[2:2 + width * height]
        icons[(width, height)] = [pixel & 0xffffff if pixel >> 24 == 0xff else None
                                  for pixel in pixels]
        numbers = numbers[2 + width * height:]
    return icons


def art_pixels():
    """The program's icon art, 32 by 32, as window_icons gives pixels."""
    rgb = subprocess.run(["convert", ART, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return [rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2] for i in range(0, len(rgb), 3)]


def desktop_environment(**changes):
    """The environment of a program started from the session's desktop, with changes: not the
    tests' QT_QPA_PLATFORM, nor QT_LINUX_ACCESSIBILITY_ALWAYS_ON, which the program sets itself."""
    env = dict(os.environ, **changes)
    for variable in ("QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
        env.pop(variable, None)
    return env


def click(window, x, y):
    """A click of the mouse's first button at x, y in window."""
    run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")


def set_bound(window, text):
    """The bound typed into the text box of window, as a user replaces it."""
    from layout import TEXT_CENTRE
    click(window, *TEXT_CENTRE)
    run("xdotool", "key", "ctrl+a", "BackSpace")
    if text:
        run("xdotool", "type", "--", text)


def window_pixels(window):
    """What window shows, as raw pixels."""
    return subprocess.run(["import", "-window", str(window), "rgb:-"], check=True,
                          capture_output=True).stdout


def window_gray(window):
    """What window shows, as 8-bit grey pixels, a row after another."""
    return subprocess.run(["import", "-window", str(window), "-colorspace", "Gray", "-depth", "8",
                           "gray:-"], check=True, capture_output=True).stdout


def settled(shoot, what, timeout=TIMEOUT):
    """shoot()'s screenshot once two in a row agree: painted, not in the midst of it. Fails if
    what it shows of what keeps changing for timeout seconds."""
    deadline = time.monotonic() + timeout
    last = shoot()
    while (now := shoot()) != last:
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what} to stop changing")
        last = now
    return now


def settled_pixels(window):
    """What window shows, as raw pixels, once it has painted."""
    return settled(lambda: window_pixels(window), f"window {window}")


def start_window_manager():
    """Openbox, once it manages new windows; the caller ends it. It places new windows at the top
    left, not in the middle, as Debian's configuration has it: a window that failed to centre
    itself would sit centred all the same."""
    with open("/etc/xdg/openbox/rc.xml", encoding="utf-8") as rc:
        config = rc.read()
    assert "<center>yes</center>" in config, "Openbox's configuration has no centring to undo"
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False) as ours:
        ours.write(config.replace("<center>yes</center>", "<center>no</center>"))
    try:
        return start_managing(["openbox", "--config-file", ours.name], "Openbox")
    finally:
        os.remove(ours.name)


def is_managed(window):
    """Whether a window manager manages window: ICCCM's WM_STATE, which it sets on every window
    it takes on."""
    reply = subprocess.run(["xprop", "-id", str(window), "WM_STATE"], capture_output=True,
                           text=True)
    return "WM_STATE(WM_STATE)" in reply.stdout


def start_server(command, kind, name, until_ready, env=None):
    """A server of the session (a window manager, a compositor) started with command, once
    until_ready(ended) has waited for it to be ready or ended (ended() says whether it has).
    The caller ends it; one that ends or is never ready fails, with what it wrote."""
    log = tempfile.TemporaryFile()
    server = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL, env=env)
    try:
        until_ready(lambda: server.poll() is not None)
        if server.poll() is not None:
            raise AssertionError(f"{name} ended with status {server.returncode}")
    except AssertionError as error:
        end(server)
        log.seek(0)
        raise AssertionError(f"no {kind}: {error}; it wrote: "
                             f"{log.read()[-2000:].decode(errors='replace')}") from None
    finally:
        log.close()
    return server


def start_managing(command, name, env=None):
    """A window manager started with command, once it manages new windows, not only answers: a
    window of our own, mapped, is taken on. The caller ends it; one that ends or never manages
    fails, with what it wrote."""
    from xlib import ProbeWindow

    def until_managing(ended):
        with ProbeWindow() as probe:
            wait_for(lambda: ended() or is_managed(probe.window),
                     f"{name} to manage a new window")
    return start_server(command, "window manager", name, until_managing, env)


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


def free_area():
    """The part of the screen that panels leave to windows, as the window manager gives it
    (_NET_WORKAREA): x, y, width, height; the whole screen where it gives none."""
    reply = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], capture_output=True, text=True)
    found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", reply.stdout)
    return tuple(int(value) for value in found.groups()) if found else (0, 0, *placed("-root")[2:])


def wait_until_centred_with_frame(window, client, tolerance=1):
    """Waits for window, of client size, to sit with its frame in the middle of the screen's free
    area, and returns the frame's extents; fails with where it sits otherwise."""
    extents = wait_for(lambda: frame_extents(window), "the frame")
    left, right, top, bottom = extents
    area_x, area_y, area_width, area_height = free_area()
    frame = (client[0] + left + right, client[1] + top + bottom)
    centred = (area_x + (area_width - frame[0]) // 2 + left,
               area_y + (area_height - frame[1]) // 2 + top)

    def near_centre():
        x, y, width, height = placed("-id", str(window))
        return (abs(x - centred[0]) <= tolerance and abs(y - centred[1]) <= tolerance
                and (width, height) == tuple(client))
    try:
        wait_for(near_centre, "the window centred with its frame", timeout=10)
    except AssertionError:
        raise AssertionError(f"window at {placed('-id', str(window))}, expected {centred} "
                             f"and {tuple(client)}") from None
    return extents


def popup_of(window):
    """The window of the program that shows window which no window manager frames: a menu,
    once one is open."""
    pid = re.search(r"= (\d+)", run("xprop", "-id", str(window), "_NET_WM_PID")).group(1)
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", pid],
                           capture_output=True, text=True).stdout
    for window in found.split():
        # A window found may be gone by the time it is asked about: a menu closing.
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True)
        if "Override Redirect State: yes" in info.stdout:
            return int(window)
    return None
