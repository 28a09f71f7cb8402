"""Times the program's start, from exec to its window mapped, and reads its peak memory after one
click, against the bare Qt program with the same controls (bench/bare_program.cpp). The two are
started in turn, so that whatever else the machine does weighs on both alike; once with the
session bus of the session it runs in, and once without one. Run it inside an X server, from the
project's root, on a build with the benchmarks (the ci or dev preset):

    tests/e2e/run-in-session /usr/bin/python3 bench/startup_and_memory.py build/ci [--runs N]

N starts of each (20 unless told) in each setting.
"""

import statistics
import subprocess
import tempfile
import time

# The end-to-end tests' helpers, which run-in-session puts within reach (PYTHONPATH).
from againstbare import programs_to_measure
from layout import BUTTON_CENTRE
from xlib import Display
from xsession import desktop_environment, window_pixels

def peak_resident_kib(pid):
    with open(f"/proc/{pid}/status", encoding="utf-8") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def click_and_wait_for_numbers(window, button):
    """Clicks the button at button and waits, up to a minute, for the window to show something
    new: the six numbers."""
    before = window_pixels(window)
    subprocess.run(["xdotool", "mousemove", "--window", str(window), *map(str, button),
                    "click", "1"], check=True)
    deadline = time.monotonic() + 60
    while window_pixels(window) == before:
        if time.monotonic() > deadline:
            raise RuntimeError("the click showed nothing")


def one_run(display, binary, env, button):
    """Seconds from exec to the window mapped, and peak memory in KiB after a click."""
    start = time.perf_counter()
    process = subprocess.Popen([binary], env=env, stderr=subprocess.DEVNULL)
    window = display.next_map()
    mapped = time.perf_counter() - start
    try:
        click_and_wait_for_numbers(window, button)
        memory = peak_resident_kib(process.pid)
    finally:
        process.terminate()
        process.wait()
    return mapped, memory


def measure(display, programs, env, runs, button):
    """For each of programs, the start times and peak memories of runs starts, taken in turn."""
    results = {name: [] for name in programs}
    for _ in range(runs):
        for name, binary in programs.items():
            results[name].append(one_run(display, binary, env, button))
    return results


def report(title, results):
    print(title)
    print(f"  {'':16} {'exec to mapped window, median (quartiles)':44} peak resident memory")
    medians = {}
    for name, runs in results.items():
        seconds = sorted(run[0] * 1e3 for run in runs)
        quartiles = statistics.quantiles(seconds, n=4) if len(seconds) > 1 else seconds * 3
        medians[name] = (statistics.median(seconds), statistics.median(run[1] for run in runs))
        print(f"  {name:16} {medians[name][0]:6.1f} ms ({quartiles[0]:.1f}-{quartiles[2]:.1f} ms)"
              f"{'':22} {medians[name][1] / 1024:6.1f} MiB")
    (program, bare) = medians.values()
    print(f"  {'ratio':16} {program[0] / bare[0]:6.3f}{'':40} {program[1] / bare[1]:6.3f}")


def main():
    arguments, programs = programs_to_measure(__doc__.split("\n\n")[0], runs=20)
    button = BUTTON_CENTRE  # both windows', where a click draws
    env = desktop_environment()
    print(f"{arguments.runs} starts of each, in turn")
    with Display() as display, tempfile.TemporaryDirectory() as nowhere:
        display.watch_maps()
        report("with a session bus", measure(display, programs, env, arguments.runs, button))
        env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={nowhere}/no-bus"
        report("without a session bus", measure(display, programs, env, arguments.runs, button))


if __name__ == "__main__":
    main()
