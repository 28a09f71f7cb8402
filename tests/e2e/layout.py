"""Where the window's controls stand, as window/controlplaces.h has them: the table that the
program places its controls by, read by its lines' pattern."""

import os
import re

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "window",
                      "controlplaces.h")


def _read():
    with open(HEADER, encoding="utf-8") as header:
        text = header.read()
    places = {name: tuple(int(number) for number in numbers) for name, *numbers in
              re.findall(r'\{ "(\w+)", (\d+), (\d+), (\d+), (\d+) \}', text)}
    client = re.search(r"clientSize\((\d+), (\d+)\)", text)
    if len(places) != 10 or not client:
        raise RuntimeError(f"{HEADER} no longer reads as a table of ten places")
    return places, tuple(int(number) for number in client.groups())


PLACES, CLIENT = _read()


def centre(name):
    """The middle of the named control, in the window."""
    left, top, width, height = PLACES[name]
    return left + width // 2, top + height // 2


BUTTON_CENTRE = centre("Command1")
TEXT_CENTRE = centre("Text1")
BOXES = [PLACES[f"Label{number}"] for number in range(1, 7)]
