"""Times the program's start, from exec to its window mapped and to its first frame complete (the
last of its first paints, as XDamage sees them on the screen), and reads its peak memory after
one click, against the bare Qt program with the same controls (bench/bare_program.cpp). The two
are started in turn, so that whatever else the machine does weighs on both alike; once with the
session bus of the session it runs in, and once without one. Run it inside an X server, from the
project's root, on a build with the benchmarks (the ci or dev preset):

    tests/e2e/run-in-session /usr/bin/python3 bench/startup_and_memory.py build/ci [--runs N] \
        [--against BUILD]...

N starts of each (20 unless told) in each setting; --against adds another build's program, of
another commit say, started in turn with the others.
"""

import statistics
import subprocess
import tempfile
import time

# The end-to-end tests' helpers, which run-in-session puts within reach (PYTHONPATH).
from againstbare import programs_to_measure
from layout import BUTTON_CENTRE
from xscreen import Screen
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


def one_run(screen, binary, env, button):
    """Seconds from exec to the window mapped and to its first frame complete, and peak memory
    in KiB after a click."""
    screen.park_pointer()
    start = time.perf_counter()
    process = subprocess.Popen([binary], env=env, stderr=subprocess.DEVNULL)
    try:
        window, mapped = screen.next_map()
        painted = screen.first_frame(window)
        if painted is None:
            raise RuntimeError("the window painted nothing")
        click_and_wait_for_numbers(window, button)
        memory = peak_resident_kib(process.pid)
    finally:
        process.terminate()
        process.wait()
    return mapped - start, painted - start, memory


def measure(screen, programs, env, runs, button):
    """For each of programs, the start times and peak memories of runs starts, taken in turn."""
    results = {name: [] for name in programs}
    for _ in range(runs):
        for name, binary in programs.items():
            results[name].append(one_run(screen, binary, env, button))
    return results


def summary(values):
    """A median, and its quartiles, of values in seconds, in milliseconds."""
    values = sorted(value * 1e3 for value in values)
    quartiles = statistics.quantiles(values, n=4) if len(values) > 1 else values * 3
    return statistics.median(values), quartiles[0], quartiles[2]


def report(title, results):
    print(title)
    print(f"  {'':16} {'exec to mapped window':26} {'exec to first frame':26} "
          "peak resident memory")
    medians = {}
    for name, runs in results.items():
        mapped, painted = summary(run[0] for run in runs), summary(run[1] for run in runs)
        memory = statistics.median(run[2] for run in runs)
        medians[name] = (mapped[0], painted[0], memory)
        print(f"  {name:16} {mapped[0]:6.1f} ms ({mapped[1]:.1f}-{mapped[2]:.1f})    "
              f"{painted[0]:6.1f} ms ({painted[1]:.1f}-{painted[2]:.1f})    "
              f"{memory / 1024:6.1f} MiB")
    bare = medians.pop("bare Qt program")
    for name, program in medians.items():
        ratios = [f"{ours / theirs:6.3f}" for ours, theirs in zip(program, bare)]
        label = "ratio" if len(medians) == 1 else f"ratio, {name.split()[-1]}"
        print(f"  {label:16} {ratios[0]:26} {ratios[1]:26} {ratios[2]}")


def main():
    arguments, programs = programs_to_measure(__doc__.split("\n\n")[0], runs=20, others=True)
    button = BUTTON_CENTRE  # both windows', where a click draws
    env = desktop_environment()
    print(f"{arguments.runs} starts of each, in turn")
    with Screen() as screen, tempfile.TemporaryDirectory() as nowhere:
        report("with a session bus", measure(screen, programs, env, arguments.runs, button))
        env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={nowhere}/no-bus"
        report("without a session bus", measure(screen, programs, env, arguments.runs, button))


if __name__ == "__main__":
    main()
