"""A screen reader user's session: Orca, the screen reader of Linux desktops, reads the real
program under a window manager, with speech-dispatcher's silent dummy voice; what Orca says is
read from its debug log. Runs inside run-in-session (its own X server, session bus and
accessibility bus); every process it starts ends by its PID. Orca refuses to start where it
finds another Orca of the same user (the user's own, or another test run's): it runs here in a
process namespace of its own, where it sees no other."""

import os
import re
import select
import subprocess
import tempfile
import threading
import tty
import unittest

import atspi
from gi.repository import Gio, GLib

from texts import TEXTS

from xsession import desktop_environment, start_window_manager, wait_for

BINARY = os.environ["PLIVARN_BINARY"]
LOGS = os.environ.get("PLIVARN_TEST_LOGS", tempfile.gettempdir())
HERE = os.path.dirname(os.path.abspath(__file__))
# What Orca says of the text box, as it says it of a text box: its name, then its role.
TEXT_BOX = f"{TEXTS['boundLabel']} text"


def alone(command):
    """command in a process namespace of its own, where it sees only what it starts; it ends with
    the unshare that starts it. Without root, in a user namespace that keeps the user's id."""
    user = [] if os.getuid() == 0 else ["--map-current-user"]
    return ["unshare", *user, "--pid", "--fork", "--mount-proc", "--kill-child", "--", *command]


class DebugLog:
    """What Orca writes to its debug file, as it writes it. Orca opens the file with Python's
    default buffering: a file on disk would hold its last lines back, a draw's announcement among
    them, until some kilobytes more came. The file is a terminal instead, which Python's files
    flush at every line; a thread reads it, so that Orca never waits for a reader, and keeps a
    copy beside the test's other files."""

    def __init__(self, copy):
        self._reader, self._writer = os.openpty()
        tty.setraw(self._writer)  # no line-ending translation
        self.path = os.ttyname(self._writer)
        self._text = []
        self._lock = threading.Lock()
        self._thread = threading.Thread(target=self._read, args=(copy,), daemon=True)
        self._thread.start()

    def _read(self, copy):
        with open(copy, "wb") as file:
            while True:
                try:
                    data = os.read(self._reader, 65536)
                except OSError:  # the terminal is closed
                    return
                if not data:
                    return
                file.write(data)
                with self._lock:
                    self._text.append(data)

    def text(self):
        with self._lock:
            return b"".join(self._text).decode("utf-8", errors="replace")

    def close(self):
        os.close(self._writer)
        self._thread.join(timeout=5)
        os.close(self._reader)


def spoken(utterance):
    """An utterance as the words spoken: Orca's releases differ in the full stops they end
    utterances with, and its log indents a message's later lines."""
    return " ".join(utterance.split()).removesuffix(".")


def draw_spoken(utterance):
    """The numbers of a draw that utterance speaks, or None: six whole numbers, after the word
    "notification" where Orca says its role in the same breath."""
    words = spoken(utterance).removeprefix("notification ").split(" ")
    return words if len(words) == 6 and all(re.fullmatch(r"-?\d+", word) for word in words) else None


def accessibility_listeners():
    """The events that clients of the session's accessibility bus listen to, as the bus's
    registry has them."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000,
                                None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                              "org.a11y.atspi.Registry", "GetRegisteredEvents", None,
                              GLib.VariantType("(a(ss))"), Gio.DBusCallFlags.NONE, 10000, None)
    finally:
        bus.close_sync(None)
    return {event.lower() for _, event in reply.unpack()[0]}


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "100", *keys], check=True)


class OrcaSession(unittest.TestCase):
    """Orca, listening under a window manager; what it says, and the programs a test starts."""

    @classmethod
    def start_orca(cls):
        # Class cleanups run even where setting up fails half-way.
        cls.work = tempfile.TemporaryDirectory()
        cls.addClassCleanup(cls.work.cleanup)
        work = cls.work.name
        # Orca's log, kept in the build's folder, where a failed run leaves it.
        cls.log_path = os.path.join(LOGS, f"orca-{cls.__name__}.log")
        cls.log = DebugLog(cls.log_path)
        cls.addClassCleanup(cls.log.close)
        cls.processes = []
        cls.addClassCleanup(cls.stop_all)

        cls.processes.append(start_window_manager())

        speech = os.path.join(work, "speech")
        os.makedirs(speech)
        with open(os.path.join(speech, "speechd.conf"), "w", encoding="utf-8") as conf:
            # The dummy voice, which says nothing, to ALSA's null device: no sound card needed.
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                       'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        socket = os.path.join(speech, "speechd.sock")
        cls.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speech,
                   "--socket-path", socket, "--log-dir", speech,
                   "--pid-file", os.path.join(speech, "speechd.pid")])
        wait_for(lambda: os.path.exists(socket), "speech-dispatcher")

        orca_env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=work, XDG_DATA_HOME=work,
                        SPEECHD_ADDRESS=f"unix_socket:{socket}")
        cls.start(alone(["orca", "--user-prefs", os.path.join(work, "orca"), "--debug-file",
                         cls.log.path]), env=orca_env)
        # The program starts once Orca listens for windows, as when a user starts the one, then
        # the other.
        wait_for(lambda: any(event.startswith("window:activate")
                             for event in accessibility_listeners()),
                 "Orca to listen for windows on the accessibility bus")

    @classmethod
    def stop_all(cls):
        for process in reversed(cls.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    @classmethod
    def start(cls, command, env=None):
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.processes.append(process)
        return process

    @staticmethod
    def active_window_is_plivarn():
        result = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                                capture_output=True, text=True)
        return result.stdout.strip() == "Plivarn"

    @classmethod
    def said(cls):
        """Everything Orca has said so far, one utterance an item."""
        return re.findall(r"SPEECH OUTPUT: '(.*?)'\s*[\[{]", cls.log.text(), re.DOTALL)

    @classmethod
    def wait_to_hear(cls, condition, what):
        try:
            return wait_for(lambda: condition(cls.said()), f"Orca to say {what}")
        except AssertionError as error:
            # What Orca was told of windows and focus, to say where the silence began.
            told = re.findall(r"EVENT MANAGER: ((?:window:\S+|object:state-changed:focused) .*)",
                              cls.log.text())
            raise AssertionError(f"{error}; it said: {cls.said()[-12:]}; "
                                 f"it was told: {told[-8:]}; its log: {cls.log_path}") from None

    def hear_after(self, count, kind, what):
        """The first utterance, after the first count, of kind (a test of what it says), and
        its place among all that Orca has said."""
        def heard(said):
            return next(((place, line) for place, line in enumerate(said)
                         if place >= count and kind(spoken(line))), None)
        return self.wait_to_hear(heard, what)

    def hear(self, count, kind, expected, what):
        """The first utterance, after the first count, of kind, which must say expected: one of
        that kind that says otherwise fails at once, with what Orca said. Its place and it."""
        place, line = self.hear_after(count, kind, what)
        if spoken(line) != spoken(expected):
            self.fail(f"Orca said {line!r} for {what}, not {expected!r}; it said: "
                      f"{self.said()[count:][-12:]}; its log: {self.log_path}")
        return place, line

    @staticmethod
    def shown_numbers():
        """The result boxes' texts, as the accessibility bus has them."""
        return atspi.shown_numbers(atspi.application())



class OrcaTest(OrcaSession):
    """One session, step by step; the tests run in the order of their names."""

    @classmethod
    def setUpClass(cls):
        cls.start_orca()
        cls.program = cls.start([BINARY], env=desktop_environment())
        wait_for(cls.active_window_is_plivarn, "the program's window, active")

    def test_1_the_bound_is_read_whole_at_start(self):
        # The text box has the focus, its text selected.
        self.hear(0, lambda line: line.endswith(" text"), TEXT_BOX, "the text box's name")
        self.hear(0, lambda line: line.endswith(" selected"), f"{TEXTS['presetBound']} selected",
                  "the text box's text")

    def test_2_each_draw_is_spoken_in_draw_order_once(self):
        key("Tab")
        spoken_draws = []
        for draw in range(3):
            count = len(self.said())
            key("space")
            numbers = draw_spoken(self.hear_after(count, draw_spoken,
                                                  f"the numbers of draw {draw + 1}")[1])
            self.assertEqual(numbers, self.shown_numbers())
            self.assertEqual(len(set(numbers)), 6)
            self.assertTrue(all(1 <= int(number) <= 45 for number in numbers), numbers)
            spoken_draws.append(numbers)
        # Once each: the program tells Orca of its draws in order, so that a draw said again
        # would be said before the next one.
        self.assertEqual([numbers for line in self.said() if (numbers := draw_spoken(line))],
                         spoken_draws)

    def test_3_a_message_is_read_in_full(self):
        key("shift+Tab", "3", "Tab")
        count = len(self.said())
        key("space")
        alert, _ = self.hear(count, lambda line: line.startswith("alert "),
                             f"alert {TEXTS['title']}", "the message box")
        # Then, before anything else, its text.
        self.hear(alert + 1, lambda line: True, TEXTS["tooFewValuesMessage"], "the message")
        key("Return")
        wait_for(self.active_window_is_plivarn, "the message box to close")
        self.assertIsNone(self.program.poll())


class LateToTheBusTest(OrcaSession):
    """The program joins the accessibility bus only after its window is active, as Qt does on a
    busy machine, where the bus answers late: here, started where its session bus knows no
    accessibility bus yet, which is made known once the window is active. Nor does the X server
    name one (at-spi-bus-launcher's AT_SPI_BUS on the root window, which Qt 6.4 reads at start):
    that property is taken off the session's own X server first."""

    @classmethod
    def setUpClass(cls):
        cls.start_orca()

    def test_the_window_is_read_once_the_program_joins(self):
        subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], check=True, timeout=60)
        # A session bus of the program's own, where org.a11y.Bus is not yet.
        address = f"unix:path={self.work.name}/session-bus"
        bus = self.start_reading(["dbus-daemon", "--session", "--nofork", f"--address={address}",
                                  "--print-address=1"])
        self.read_line(bus, "the program's session bus")
        self.start([BINARY], env=desktop_environment(DBUS_SESSION_BUS_ADDRESS=address))
        wait_for(self.active_window_is_plivarn, "the program's window, active")
        count = len(self.said())

        reply = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                                "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               capture_output=True, text=True, check=True, timeout=60)
        name = self.start_reading([os.path.join(HERE, "a11y-bus-name"), reply.stdout.strip()],
                                  env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address))
        self.assertEqual(self.read_line(name, "org.a11y.Bus on the program's bus"), "ready")
        self.hear(count, lambda line: line.endswith(" text"), TEXT_BOX, "the text box's name")

    @classmethod
    def start_reading(cls, command, env=None):
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        cls.processes.append(process)
        return process

    @staticmethod
    def read_line(process, what):
        wait_for(lambda: select.select([process.stdout], [], [], 0)[0], what)
        return process.stdout.readline().strip()


if __name__ == "__main__":
    unittest.main(verbosity=2)
