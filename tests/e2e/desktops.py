"""The window managers and compositors that the desktop tests run the program under, as Debian
installs them, with their own settings: how each starts, and how a user asks it for full screen
and a maximised window. Started inside run-in-session, each in that session's X server, home,
runtime folder and session bus."""

import dataclasses
import os
import shutil
import subprocess
import tempfile

from xsession import start_managing, start_server, start_window_manager, wait_for


@dataclasses.dataclass(frozen=True)
class WindowManager:
    """An X window manager: its command, and the keys a user presses for a full screen and a
    maximised window (None where it has none by default), and whether a double click on the
    title bar maximises."""
    name: str
    command: tuple
    fullscreen_key: str = None
    maximise_key: str = None
    title_click_maximises: bool = True

    def missing(self):
        """Why this release has not the window manager, or None where it has it: GNOME's mutter
        runs no X session from 49 on (Debian unstable's)."""
        if self.name == "mutter":
            usage = subprocess.run(["mutter", "--help"], capture_output=True, text=True)
            if "--x11" not in usage.stdout:
                return "this release's mutter manages no X windows (GNOME 49 and later)"
        return None

    def start(self):
        """The window manager, once it manages new windows; the caller ends it."""
        if self.name == "openbox":
            return start_window_manager()
        # Qt's KWin takes the platform the tests may set for Qt programs.
        env = {key: value for key, value in os.environ.items() if key != "QT_QPA_PLATFORM"}
        return start_managing(list(self.command), self.name, env)


WINDOW_MANAGERS = {manager.name: manager for manager in (
    # Xfce's, without its compositor: no GPU here. Its keys are xfconf's defaults.
    WindowManager("xfwm4", ("xfwm4", "--compositor=off", "--sm-client-disable"),
                  fullscreen_key="alt+F11", maximise_key="alt+F10"),
    # KDE Plasma's on X. Its keys are kglobalaccel's, which a Plasma session runs: none here.
    WindowManager("kwin_x11", ("kwin_x11", "--replace")),
    # GNOME's on X; GNOME gives no key for full screen.
    WindowManager("mutter", ("mutter", "--x11", "--replace", "--sm-disable"),
                  maximise_key="alt+F10"),
    WindowManager("icewm", ("icewm",), fullscreen_key="alt+F11", maximise_key="alt+F10"),
    # A double click on Fluxbox's title bar shades the window, which keeps its size.
    WindowManager("fluxbox", ("fluxbox",), fullscreen_key="alt+F11", maximise_key="alt+F10",
                  title_click_maximises=False),
    WindowManager("openbox", ("openbox",)),
)}


@dataclasses.dataclass(frozen=True)
class Compositor:
    """A Wayland compositor, headless: its command for a socket of a name."""
    name: str
    command: tuple

    def start(self, socket):
        """The compositor, once its socket is there in the session's runtime folder; the caller
        ends it. KWin's program carries a file capability (CAP_SYS_RESOURCE) that a machine whose
        capability bounding set lacks it, as a container's may, refuses to run: it runs as a
        copy without it, which KWin needs only to raise its own limits."""
        runtime = os.environ["XDG_RUNTIME_DIR"]
        command = [part.format(socket=socket) for part in self.command]
        if command[0] == "kwin_wayland":
            copy = os.path.join(tempfile.mkdtemp(dir=runtime), "kwin_wayland")
            shutil.copy(shutil.which("kwin_wayland"), copy)
            command[0] = copy
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        path = os.path.join(runtime, socket)
        return start_server(command, "compositor", self.name, lambda ended: wait_for(
            lambda: ended() or os.path.exists(path), f"{self.name}'s socket"), env)


COMPOSITORS = {compositor.name: compositor for compositor in (
    Compositor("weston", ("weston", "--backend=headless-backend.so", "--socket={socket}",
                          "--idle-time=0", "--width=1024", "--height=768")),
    Compositor("mutter-wayland", ("mutter", "--wayland", "--headless", "--no-x11",
                                  "--wayland-display={socket}", "--virtual-monitor",
                                  "1024x768")),
    Compositor("kwin_wayland", ("kwin_wayland", "--virtual", "--socket", "{socket}", "--width",
                                "1024", "--height", "768", "--no-lockscreen")),
)}
