"""Times a real click, from the mouse button pressed (XTest) to the result boxes painted, the
last of the six (XDamage), in the program and in the bare Qt program with the same controls
(bench/bare_program.cpp): the first click after a bound is typed, a third of a second after the
last key as a person reaches for the button, and then a steady click. Each run starts the
program afresh. Run inside an X server, from the project's root, on a build with the benchmarks
(the ci or dev preset):

    tests/e2e/run-in-session /usr/bin/python3 bench/click_latency.py build/ci [--runs N]

N runs of each program for each bound (10 unless told), taken in turn; medians in milliseconds.
"""

import statistics
import subprocess
import time

# The end-to-end tests' helpers, which run-in-session puts within reach (PYTHONPATH).
from againstbare import programs_to_measure
from layout import BOXES, BUTTON_CENTRE, TEXT_CENTRE
from xscreen import Screen
from xsession import desktop_environment


def one_run(screen, binary, env, bound):
    """The first and the steady click's milliseconds, from the button pressed to the boxes
    painted."""
    process = subprocess.Popen([binary], env=env, stderr=subprocess.DEVNULL)
    try:
        window, _ = screen.next_map()
        screen.first_frame(window)
        screen.pointer_to(window, *TEXT_CENTRE)
        screen.click()
        for key in ("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace"):
            screen.key(key)
        for character in str(bound):
            screen.key("minus" if character == "-" else character)
            time.sleep(0.15)  # a person's pace
        screen.pointer_to(window, *BUTTON_CENTRE)
        screen.settle(0.33)  # a third of a second, as a person reaches
        times = []
        for _ in range(2):
            pressed = time.perf_counter()
            screen.click()
            painted = screen.damage_in(window, BOXES, 0.05, 10)
            if painted is None:
                raise RuntimeError("a click painted no box")
            times.append((painted - pressed) * 1e3)
            screen.settle(0.1)
        return times
    finally:
        process.terminate()
        process.wait()


def main():
    arguments, programs = programs_to_measure(__doc__.split("\n\n")[0], runs=10)
    env = desktop_environment()
    print(f"{arguments.runs} runs of each, in turn: the button pressed to the boxes painted, "
          "median (quartiles), ms")
    with Screen() as screen:
        for bound in (45, 999):
            results = {name: [] for name in programs}
            for _ in range(arguments.runs):
                for name, binary in programs.items():
                    results[name].append(one_run(screen, binary, env, bound))
            for name, runs in results.items():
                cells = []
                for which, title in ((0, "first"), (1, "steady")):
                    values = sorted(run[which] for run in runs)
                    quartiles = (statistics.quantiles(values, n=4) if len(values) > 1
                                 else values * 3)
                    cells.append(f"{title} {statistics.median(values):5.1f} "
                                 f"({quartiles[0]:.1f}-{quartiles[2]:.1f})")
                print(f"  bound {bound:<4} {name:16} {'   '.join(cells)}")


if __name__ == "__main__":
    main()
