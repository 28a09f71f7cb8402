"""What the measurements of the real program share: their command line, and the two programs they
measure in turn, the program and the bare Qt program with the same controls
(bench/bare_program.cpp)."""

import argparse

from buildfacts import build_facts


def programs_to_measure(description, runs):
    """The command line's arguments (a build folder, --runs, runs unless told) and the programs
    of that build, by the names the reports give them."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("build", nargs="?", default="build/ci")
    parser.add_argument("--runs", type=int, default=runs)
    arguments = parser.parse_args()
    facts = build_facts(arguments.build)
    return arguments, {"plivarn": facts["program"], "bare Qt program": facts["bare_program"]}
