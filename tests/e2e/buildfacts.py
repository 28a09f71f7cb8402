"""What a build says of itself: its build-facts file (cmake/BuildFacts.cmake), as a dict."""

import os


def build_facts(build):
    with open(os.path.join(build, "build-facts"), encoding="utf-8") as facts:
        return dict(line.rstrip("\n").split("=", 1) for line in facts if "=" in line)
