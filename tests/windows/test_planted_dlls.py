"""Plivarn.exe run from a folder that also holds DLLs under the names of system DLLs, as a
Downloads folder may: it loads none of them. Each planted DLL forwards every function to the
system's DLL of its name and leaves a file when it is loaded; Wine is told to prefer such
"native" DLLs (WINEDLLOVERRIDES=...=n,b), which is Windows' own order, as Windows has no
built-in DLLs. The program is started, draws, and is closed.

Wine's own user32 loads version.dll (Windows' does not import it) and, for a program whose
manifest asks for the common controls of today, uxtheme.dll, as the process starts, before the
program's first instruction. Those loads are measured with a bare program of the same manifest,
and are Wine's, not the program's. Run inside scripts/wine-run --session."""

import glob
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from winsession import drawn, empty, press_until, start_program, window_of
from layout import BUTTON_CENTRE
from xsession import click, end, run, start_window_manager, wait_for

PROGRAM = os.environ["PLIVARN_EXE"]
MANIFEST = os.environ["PLIVARN_MANIFEST"]
HERE = os.path.dirname(os.path.abspath(__file__))
WINE_DLLS = "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows"
MINGW = "x86_64-w64-mingw32-"
# What Wine's user32 loads as a process starts, before its first instruction: version.dll, which
# it imports, and uxtheme.dll, for a program that asks for the common controls of today.
WINES_OWN = {"version.dll", "uxtheme.dll"}


def known_dlls():
    with open(os.path.join(HERE, "knowndlls"), encoding="utf-8") as file:
        return {line.strip() for line in file if line.strip() and not line.startswith("#")}


def dll_names(program):
    """Every DLL the program names, as its imports, its delay-loaded imports or a name it may load
    by, apart from Windows' known DLLs and API sets, which never come from the program's folder."""
    names = set()
    for encoding in ("s", "l"):  # narrow and wide strings
        text = run("strings", "-n", "5", "-e", encoding, program)
        names |= {name.lower() for name in re.findall(r"^[A-Za-z0-9_.-]+\.dll$", text, re.M)}
    known = known_dlls()
    return sorted(name for name in names
                  if name[:-4] not in known and not name.startswith("api-ms-win-"))


def exports(dll):
    """The names that the system's DLL (Wine's) exports."""
    table = run(MINGW + "objdump", "-p", os.path.join(WINE_DLLS, dll)).split(
        "[Ordinal/Name Pointer] Table")[-1]
    return re.findall(r"^\s+\[\s*\d+\] (\S+)$", table, re.M)


def plant(folder, dll):
    base = dll[:-4]
    definition = os.path.join(folder, base + ".def")
    with open(definition, "w", encoding="utf-8") as file:
        file.write(f"LIBRARY {dll}\nEXPORTS\n")
        for name in exports(dll):
            file.write(f'    {name} = "C:\\windows\\system32\\{base}.{name}"\n')
    run(MINGW + "gcc", "-shared", "-o", os.path.join(folder, dll),
        os.path.join(HERE, "planted.c"), definition)
    os.remove(definition)


def loaded(folder):
    return sorted(os.path.basename(marker)[:-len(".loaded")].lower()
                  for marker in glob.glob(os.path.join(folder, "*.loaded")))


class PlantedDllTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Framed by a window manager, so that the window's inside is where the boxes are read.
        cls.addClassCleanup(end, start_window_manager())
        run("wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "Y",
            "/f")
        cls.work = tempfile.mkdtemp()
        cls.addClassCleanup(shutil.rmtree, cls.work)
        cls.names = dll_names(PROGRAM)
        planted = os.path.join(cls.work, "planted")
        os.mkdir(planted)
        for dll in cls.names:
            plant(planted, dll)
        cls.env = dict(os.environ, WINEDLLOVERRIDES=",".join(
            name[:-4] for name in cls.names) + "=n,b")

        cls.downloads = os.path.join(cls.work, "downloads")
        shutil.copytree(planted, cls.downloads)
        shutil.copy(PROGRAM, cls.downloads)

        # The same manifest, the same known DLLs, and nothing else.
        cls.bare = os.path.join(cls.work, "bare")
        shutil.copytree(planted, cls.bare)
        resource = os.path.join(cls.work, "manifest.rc")
        with open(resource, "w", encoding="utf-8") as file:
            file.write(f'1 24 "{MANIFEST}"\n')
        run(MINGW + "windres", resource, "-o", os.path.join(cls.work, "manifest.o"))
        run(MINGW + "gcc", "-mwindows", "-o", os.path.join(cls.bare, "bare.exe"),
            os.path.join(HERE, "bare.c"), os.path.join(cls.work, "manifest.o"))

    def test_the_program_loads_none_of_the_planted_dlls(self):
        self.assertIn("bcrypt.dll", self.names)  # what every draw uses
        process = start_program(self.addCleanup, os.path.join(self.downloads, "Plivarn.exe"),
                                env=self.env)
        window = window_of(process)
        before = wait_for(lambda: empty(window), "six empty boxes")
        click(window, *BUTTON_CENTRE)
        wait_for(lambda: drawn(window, before), "six numbers")
        press_until(window, "alt+F4", lambda: process.poll() is not None, "the program to end")
        self.assertEqual(process.returncode, 0)

        subprocess.run(["wine", os.path.join(self.bare, "bare.exe")], env=self.env, check=True)
        run("wineserver", "--wait")
        wines = loaded(self.bare)
        print(f"planted: {', '.join(self.names)}; loaded by Wine itself at start: {wines}")
        # The planting works (Wine's own start loads a planted DLL), and Wine's start loads no
        # more than its user32 does, which no program can keep from loading.
        self.assertTrue(wines, "no planted DLL loads at all: the test proves nothing")
        self.assertLessEqual(set(wines), WINES_OWN)
        self.assertEqual([dll for dll in loaded(self.downloads) if dll not in wines], [])
        # Nor does the program import them itself: they may come only from Wine.
        imports = re.findall(r"DLL Name: (\S+)", run(MINGW + "objdump", "-p", PROGRAM))
        self.assertEqual([dll for dll in imports if dll.lower() in WINES_OWN], [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
