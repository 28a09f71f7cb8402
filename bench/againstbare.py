"""What the measurements of the real program share: their command line, and the two programs they
measure in turn, the program and the bare Qt program with the same controls
(bench/bare_program.cpp)."""

import argparse
import subprocess

from buildfacts import build_facts


def commit_of(build):
    """The commit that build's source tree has checked out, short; else the build's folder."""
    answer = subprocess.run(["git", "-C", build, "rev-parse", "--short", "HEAD"],
                            capture_output=True, text=True, check=False)
    return answer.stdout.strip() if answer.returncode == 0 else build


def programs_to_measure(description, runs, others=False):
    """The command line's arguments (a build folder, --runs, runs unless told, and with others
    --against, other builds' programs to measure in turn with them) and the programs, by the
    names the reports give them."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("build", nargs="?", default="build/ci")
    parser.add_argument("--runs", type=int, default=runs)
    if others:
        parser.add_argument("--against", action="append", default=[], metavar="BUILD",
                            help="another build's program, another commit's say, measured too")
    arguments = parser.parse_args()
    facts = build_facts(arguments.build)
    programs = {"plivarn": facts["program"], "bare Qt program": facts["bare_program"]}
    for build in getattr(arguments, "against", []):
        programs[f"plivarn {commit_of(build)}"] = build_facts(build)["program"]
    return arguments, programs
