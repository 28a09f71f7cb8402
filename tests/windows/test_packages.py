"""The Windows zip and installer, made from the build and tried as Windows users meet them, under
Wine with a window manager: the zip's contents; the installer refused on Windows 7, in the user's
language; installed silently, its Start-menu shortcut starting the program, its entry in
installed apps, the desktop shortcut only when chosen; installed through its pages, which end by
starting the program; and every install undone by the uninstaller, which leaves nothing behind.
The installer is a 32-bit program, which needs Wine's 32-bit side (wine32). Run inside
scripts/wine-run --session with the build folder:

    test_packages.py <build folder>
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

from winsession import empty, press, press_until
from buildfacts import build_facts
from xsession import end, run, start_window_manager, wait_for, windows_named

BUILD = sys.argv.pop(1)
FACTS = build_facts(BUILD)
PREFIX = os.environ["WINEPREFIX"]
INSTALLED = os.path.join(PREFIX, "drive_c/Program Files/Plivarn")
START_MENU_LINK = os.path.join(
    PREFIX, "drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Plivarn.lnk")
DESKTOP_LINK = os.path.join(PREFIX, "drive_c/users/Public/Desktop/Plivarn.lnk")
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Plivarn"
DOCUMENTS = ["DavidCLM-LICENSE.txt", "LICENSE.txt", "README.txt", "THIRD-PARTY-NOTICES.txt"]
ERROR_OLD_WIN_VERSION = 1150
MINGW = "x86_64-w64-mingw32-"


def windows_text_faults(name, data):
    """What keeps data, a text file of the packages, from reading as Windows expects: UTF-8 with a
    byte-order mark, lines ending in CRLF."""
    faults = []
    if not data.startswith(b"\xef\xbb\xbf"):
        faults.append(f"{name} has no UTF-8 byte-order mark")
    if re.search(rb"(?<!\r)\n", data):
        faults.append(f"{name} has lines ending in LF alone")
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as error:
        faults.append(f"{name} is not UTF-8: {error}")
    return faults


def licence_texts(copyright_file):
    """The licence texts of a Debian copyright file: each stand-alone License paragraph's text,
    its lines as they read."""
    with open(copyright_file, encoding="utf-8") as file:
        paragraphs = file.read().split("\n\n")
    texts = []
    for paragraph in paragraphs:
        lines = paragraph.splitlines()
        if lines and lines[0].startswith("License:") and len(lines) > 1:
            texts.append([line.strip() for line in lines[1:] if line.strip() not in ("", ".")])
    return texts


def wine_text(escaped):
    """A text as Wine's traces write it, \\XXXX for a character beyond ASCII."""
    return re.sub(r"\\([0-9a-f]{4})", lambda match: chr(int(match.group(1), 16)), escaped)


def registry_values(key):
    """The values of a registry key, by name; empty where the key is missing."""
    result = subprocess.run(["wine", "reg", "query", key, "/reg:64"], capture_output=True,
                            text=True)
    values = {}
    for line in result.stdout.replace("\r", "").splitlines():
        found = re.match(r"^    (\S+)    (REG_\w+)    (.*)$", line)
        if found:
            values[found.group(1)] = found.group(3)
    return values


def set_windows_version(version):
    run("wine", "reg", "add", r"HKCU\Software\Wine", "/v", "Version", "/d", version, "/f")


def start_through(link):
    """What a click on the shortcut does; the program's output goes nowhere, as there."""
    subprocess.run(["wine", "start", "/unix", link], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def wait_for_the_program_and_close_it():
    window = int(wait_for(lambda: windows_named("Plivarn"), "the program's window")[0])
    wait_for(lambda: empty(window), "the program's six empty boxes")
    press_until(window, "alt+F4", lambda: not windows_named("Plivarn"), "the program to close")


class PackagesTest(unittest.TestCase):
    """One Windows machine, step by step; the tests run in the order of their names."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.addClassCleanup(cls.work.cleanup)
        for generator in ("ZIP", "NSIS"):
            subprocess.run(["cpack", "-G", generator, "-B", cls.work.name], cwd=BUILD, check=True,
                           stdout=subprocess.DEVNULL)
        cls.zip, cls.setup = (os.path.join(cls.work.name, name)
                              for name in FACTS["packages"].split())
        cls.addClassCleanup(end, start_window_manager())
        run("wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "Y",
            "/f")

    def install(self, *options):
        subprocess.run(["wine", self.setup, "/S", *options], check=True)
        run("wineserver", "--wait")

    def uninstall_leaves_nothing(self):
        """Uninstalls as Settings' installed apps does, by the entry's own command line, and
        checks that nothing is left."""
        entry = registry_values(UNINSTALL_KEY)
        uninstaller = r"C:\Program Files\Plivarn\Uninstall.exe"
        self.assertEqual(entry["UninstallString"], f'"{uninstaller}"')
        self.assertEqual(entry["QuietUninstallString"], f'"{uninstaller}" /S')
        subprocess.run(["wine", uninstaller, "/S"], check=True)
        run("wineserver", "--wait")
        self.assertFalse(os.path.exists(INSTALLED))
        self.assertFalse(os.path.exists(START_MENU_LINK))
        self.assertFalse(os.path.exists(DESKTOP_LINK))
        # No key or value that names the program, anywhere in the machine's or the user's registry.
        for registry in ("system.reg", "user.reg"):
            with open(os.path.join(PREFIX, registry), encoding="utf-8", errors="replace") as file:
                self.assertNotIn("plivarn", file.read().lower(), registry)

    def zipped(self, name):
        return subprocess.run(["unzip", "-p", self.zip, name], check=True,
                              capture_output=True).stdout

    def test_1_the_installer_says_what_it_is(self):
        # Its version block, as Explorer reads it.
        block = subprocess.run([MINGW + "windres", "-i", self.setup, "-O", "rc"], check=True,
                               capture_output=True, text=True, errors="replace").stdout
        numbers = ", ".join(FACTS["version_numbers"].split("."))
        for line in (f"FILEVERSION {numbers}", f"PRODUCTVERSION {numbers}",
                     'VALUE "ProductName", "Plivarn"',
                     f'VALUE "ProductVersion", "{FACTS["version"]}"',
                     f'VALUE "FileVersion", "{FACTS["version"]}"',
                     'VALUE "FileDescription", "Plivarn Setup"',
                     'VALUE "CompanyName", "Plivarn developers"',
                     'VALUE "LegalCopyright", L"\\251 2026 The Plivarn developers"'):
            self.assertIn(line, block)

    def test_1_the_zip_holds_the_program_and_its_documents(self):
        listed = sorted(run("unzip", "-Z1", self.zip).split())
        self.assertEqual(listed, sorted(["Plivarn.exe", *DOCUMENTS]))
        for document in DOCUMENTS:
            self.assertEqual(windows_text_faults(document, self.zipped(document)), [])
        # The notices of what is built into the program, and the licence texts of MinGW-w64's
        # runtime, as Debian's copyright file has them.
        notices = self.zipped("THIRD-PARTY-NOTICES.txt").decode("utf-8-sig")
        for component in ("Qt 6.4.2", "Freetype 2", "HarfBuzz", "PCRE2", "LibJPEG-turbo",
                          "LibPNG", "(zlib)", "Double-Conversion", "MinGW-w64"):
            self.assertIn(component.lower(), notices.lower())
        noticed = [line.strip() for line in notices.splitlines()]
        for text in licence_texts("/usr/share/doc/mingw-w64-x86-64-dev/copyright"):
            self.assertTrue(all(line in noticed for line in text), text[:2])
        # Where the source is: beside the packages, in their folder, each file by name.
        readme = self.zipped("README.txt").decode("utf-8-sig")
        self.assertIn("Windows 10 or later, 64-bit", readme)
        self.assertRegex(readme, r"revision\s+[0-9a-f]{40}")
        for source in FACTS["sources"].split():
            self.assertIn(source, readme)
            self.assertTrue(os.path.isfile(os.path.join(self.work.name, source)), source)

    def test_2_windows_7_is_refused_in_the_users_language(self):
        set_windows_version("win7")
        self.addCleanup(set_windows_version, "win10")
        status = subprocess.run(["wine", self.setup, "/S"]).returncode
        self.assertEqual(status, ERROR_OLD_WIN_VERSION % 256)  # Unix keeps the low byte
        self.assertFalse(os.path.exists(INSTALLED))
        self.assertEqual(registry_values(UNINSTALL_KEY), {})

        for language, message in (
                ("en_GB.UTF-8", "Plivarn needs Windows 10 or later, 64-bit. Setup will now close."),
                ("he_IL.UTF-8", "פליברן דורש Windows 10 ואילך, בגרסת 64 סיביות. ההתקנה תיסגר כעת.")):
            env = dict(os.environ, LC_ALL=language, LANGUAGE=language[:2], WINEDEBUG="+msgbox")
            trace = tempfile.TemporaryFile()
            self.addCleanup(trace.close)
            installer = subprocess.Popen(["wine", self.setup], env=env, stderr=trace)
            # Ended with the test, or the next installs would wait for it.
            self.addCleanup(end, installer)
            box = int(wait_for(lambda: windows_named(".*Plivarn.*"), "the message")[0])
            press_until(box, "Return",
                        lambda: installer.poll() is not None and not windows_named(".*Plivarn.*"),
                        "Setup and its message to close")
            trace.seek(0)
            said = [wine_text(text) for text in
                    re.findall(r'MSGBOX_OnInit L"(.*)"', trace.read().decode(errors="replace"))]
            self.assertEqual(said, [message])

    def test_3_a_silent_install_makes_a_start_menu_shortcut_and_an_entry(self):
        self.install()
        self.assertEqual(sorted(os.listdir(INSTALLED)),
                         sorted(["Plivarn.exe", "Uninstall.exe", *DOCUMENTS]))
        for document in DOCUMENTS:
            with open(os.path.join(INSTALLED, document), "rb") as file:
                self.assertEqual(windows_text_faults(document, file.read()), [])
        self.assertTrue(os.path.exists(START_MENU_LINK))
        self.assertFalse(os.path.exists(DESKTOP_LINK))  # only when chosen
        entry = registry_values(UNINSTALL_KEY)
        self.assertEqual(entry["DisplayName"], "Plivarn")
        self.assertEqual(entry["DisplayVersion"], FACTS["version"])
        self.assertEqual(entry["Publisher"], "Plivarn developers")
        self.assertEqual(entry["DisplayIcon"], r"C:\Program Files\Plivarn\Plivarn.exe")
        self.assertEqual(entry["InstallLocation"], r"C:\Program Files\Plivarn")
        size = sum(os.path.getsize(os.path.join(INSTALLED, name)) for name in os.listdir(INSTALLED))
        self.assertAlmostEqual(int(entry["EstimatedSize"], 16), size / 1024, delta=8)

    def test_4_the_start_menu_shortcut_starts_the_program(self):
        start_through(START_MENU_LINK)
        wait_for_the_program_and_close_it()

    def test_5_installed_over_itself_it_replaces_what_was_there(self):
        # As a newer installer over an older one: asked, silently, to remove what is there first.
        self.install()
        self.assertEqual(sorted(os.listdir(INSTALLED)),
                         sorted(["Plivarn.exe", "Uninstall.exe", *DOCUMENTS]))
        self.assertEqual(registry_values(UNINSTALL_KEY)["DisplayVersion"], FACTS["version"])
        start_through(START_MENU_LINK)
        wait_for_the_program_and_close_it()

    def test_6_the_uninstaller_leaves_nothing(self):
        self.uninstall_leaves_nothing()

    def test_7_a_desktop_shortcut_when_chosen(self):
        self.install("/DESKTOP")
        self.assertTrue(os.path.exists(DESKTOP_LINK))
        start_through(DESKTOP_LINK)
        wait_for_the_program_and_close_it()
        self.uninstall_leaves_nothing()

    def test_8_installed_through_its_pages_it_ends_by_starting_the_program(self):
        # Enter takes each page's default: the licence agreed, no desktop shortcut, Program
        # Files, then Finish with "Run Plivarn" ticked.
        installer = subprocess.Popen(["wine", self.setup], stderr=subprocess.DEVNULL)
        self.addCleanup(end, installer)

        def started():
            if windows_named("Plivarn"):
                return True
            pages = windows_named("Plivarn Setup ?")
            if pages:
                press(pages[0], "Return")
            return False
        wait_for(started, "the program, started from the last page", timeout=60)
        self.assertEqual(installer.wait(timeout=20), 0)
        self.assertTrue(os.path.exists(os.path.join(INSTALLED, "Plivarn.exe")))
        self.assertFalse(os.path.exists(DESKTOP_LINK))
        wait_for_the_program_and_close_it()
        self.uninstall_leaves_nothing()


if __name__ == "__main__":
    unittest.main(verbosity=2)
