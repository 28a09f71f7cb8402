"""Whether the real program joins the accessibility bus, as the session bus sees it: it asks the
accessibility bus's launcher for the bus's address (org.a11y.Bus.GetAddress) to join it, for a
screen reader that starts later, unless QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 keeps it off; with the
desktop's accessibility off, as it is in this session. Judged from every call a dbus-monitor
sees, up to the moment the program's connection closes: nothing it sends can come later."""

import os
import re
import subprocess
import tempfile
import unittest

from xlib import send_delete_window
from xsession import end, run, wait_for, windows_named

BINARY = os.environ["PLIVARN_BINARY"]


class Monitor:
    """The session bus's calls to the accessibility bus's launcher, and its connections' comings
    and goings, as dbus-monitor prints them."""

    def __init__(self):
        self.log = tempfile.NamedTemporaryFile("w+", suffix=".log")
        self.process = subprocess.Popen(
            ["dbus-monitor", "--session", "type='method_call',destination='org.a11y.Bus'",
             "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged'"],
            stdout=self.log, stderr=subprocess.STDOUT)
        wait_for(lambda: "member=NameAcquired" in self.text(), "dbus-monitor")

    def close(self):
        end(self.process)
        self.log.close()

    def text(self):
        with open(self.log.name, encoding="utf-8", errors="replace") as log:
            return log.read()

    def messages(self):
        """Each message: its sender, member and string arguments."""
        found = []
        for block in re.split(r"\n(?=\S)", self.text()):
            header = re.match(r"(?:method call|signal) .*sender=(\S+) .*member=(\w+)", block)
            if header:
                found.append((header.group(1), header.group(2),
                              re.findall(r'^\s+string "(.*)"$', block, re.MULTILINE)))
        return found

    def connections(self):
        """The names of the connections that came, in order."""
        return [arguments[0] for _, member, arguments in self.messages()
                if member == "NameOwnerChanged" and arguments[1:] == ["", arguments[0]]]

    def gone(self, name):
        return any(member == "NameOwnerChanged" and arguments == [name, name, ""]
                   for _, member, arguments in self.messages())


def connection_pid(name):
    reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                            f"string:{name}"], capture_output=True, text=True).stdout
    found = re.search(r"uint32 (\d+)", reply)
    return int(found.group(1)) if found else None


class AccessibilityBusTest(unittest.TestCase):
    def test_joins_unless_told_not_to(self):
        enabled = run("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                      "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
                      "string:org.a11y.Status", "string:IsEnabled")
        self.assertIn("boolean false", enabled, "the session wants accessibility")
        for value, joins in ((None, True), ("0", False), ("1", True), (" 0 ", False)):
            with self.subTest(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=value):
                self.assertEqual(self.joined(value), joins)

    def joined(self, value):
        """Whether the program, started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON at value (None: not
        set), asked for the accessibility bus before its connection to the session bus closed."""
        env = {name: text for name, text in os.environ.items()
               if name not in ("QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")}
        if value is not None:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = value
        monitor = Monitor()
        self.addCleanup(monitor.close)
        process = subprocess.Popen([BINARY], env=env)
        self.addCleanup(end, process)
        window = int(wait_for(lambda: [w for w in windows_named("Plivarn")], "the window")[0])
        names = [name for name in monitor.connections() if connection_pid(name) == process.pid]
        self.assertTrue(names, "the program has no connection to the session bus")
        send_delete_window(window)
        self.assertEqual(process.wait(timeout=60), 0)
        wait_for(lambda: all(monitor.gone(name) for name in names), "its connections to close")
        calls = [(member, arguments) for sender, member, arguments in monitor.messages()
                 if sender in names]
        # Whatever it decides, the program looked: Qt asks whether the desktop wants
        # accessibility, or goes straight for the bus when told to keep on it.
        self.assertTrue(calls, "the program never asked about accessibility")
        return any(member == "GetAddress" for member, _ in calls)


if __name__ == "__main__":
    unittest.main(verbosity=2)
