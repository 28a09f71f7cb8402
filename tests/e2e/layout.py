"""Where the window's controls must stand and the size of its client area, in pixels:
tests/window/windowlayout.json, typed in twips apart from the program's own table."""

import json
import os

LAYOUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window",
                      "windowlayout.json")


def _read():
    with open(LAYOUT, encoding="utf-8") as file:
        layout = json.load(file)
    twips = layout["twipsPerPixel"]

    def pixels(values):
        if any(value % twips for value in values):
            raise RuntimeError(f"{LAYOUT}: {values} twips are not whole pixels")
        return tuple(value // twips for value in values)

    return ({name: pixels(place) for name, place in layout["controls"].items()},
            pixels(layout["clientArea"]))


PLACES, CLIENT = _read()


def centre(name):
    """The middle of the named control, in the window."""
    left, top, width, height = PLACES[name]
    return left + width // 2, top + height // 2


BUTTON_CENTRE = centre("Command1")
TEXT_CENTRE = centre("Text1")
BOXES = [PLACES[f"Label{number}"] for number in range(1, 7)]
