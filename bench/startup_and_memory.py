"""Times the program's start, from exec to its window mapped, and reads its peak memory after
one click, against the bare Qt program with the same controls. Run it inside an X server:

    tests/e2e/run-in-session /usr/bin/python3 bench/startup_and_memory.py build/ci
"""

import ctypes
import statistics
import subprocess
import sys
import time

RUNS = 20
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
BUTTON_CENTRE = (216 + 40, 96 + 16)

xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("pad", ctypes.c_long * 18)]


def peak_resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def one_run(display, binary):
    """Seconds from exec to the window mapped, and peak memory in KiB after a click."""
    start = time.perf_counter()
    process = subprocess.Popen([binary], stderr=subprocess.DEVNULL)
    event = MapEvent()
    while True:
        xlib.XNextEvent(display, ctypes.byref(event))
        if event.type == MAP_NOTIFY:
            break
    mapped = time.perf_counter() - start
    subprocess.run(["xdotool", "mousemove", "--window", str(event.window), *map(str, BUTTON_CENTRE),
                    "click", "1"], check=True)
    time.sleep(0.3)
    memory = peak_resident_kib(process.pid)
    process.terminate()
    process.wait()
    return mapped, memory


def measure(display, binary):
    runs = [one_run(display, binary) for _ in range(RUNS)]
    return (statistics.median(seconds for seconds, _ in runs),
            statistics.median(memory for _, memory in runs))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/ci"
    display = xlib.XOpenDisplay(None)
    xlib.XSelectInput(display, xlib.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    xlib.XFlush(display)
    program = measure(display, f"{build}/window/plivarn")
    bare = measure(display, f"{build}/bench/bare_program")
    print(f"median of {RUNS} runs   exec to mapped window   peak resident memory")
    print(f"plivarn               {program[0] * 1e3:8.1f} ms        {program[1] / 1024:8.1f} MiB")
    print(f"bare Qt program       {bare[0] * 1e3:8.1f} ms        {bare[1] / 1024:8.1f} MiB")
    print(f"ratio                 {program[0] / bare[0]:8.3f}           {program[1] / bare[1]:8.3f}")


if __name__ == "__main__":
    main()
