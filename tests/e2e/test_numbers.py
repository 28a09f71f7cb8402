"""The result boxes of the real program as the screen shows them, after real clicks, at pixel
ratios 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR), for bounds of one to three characters: every number
clear of its box's frame by 3 pixels and in the middle of its box, a negative one minus first,
and the row at one size for a bound from click to click. Judged from the window's pixels alone;
the accessibility bus tells the numbers shown and sets the bound, as tools that type for people
do."""

import math
import os
import subprocess
import unittest

import atspi

from layout import BOXES, BUTTON_CENTRE
from xsession import desktop_environment, end, run, wait_for, windows_named

BINARY = os.environ["PLIVARN_BINARY"]
RATIOS = (1, 1.25, 1.5, 2)
BOUNDS = ("45", "99", "100", "999", "-98")
CLICKS = 6
FRAME = 1  # a box's sunken frame, in logical pixels
MARGIN = 3  # the ink's distance from it


class Shot:
    """What a window shows, in device pixels."""

    def __init__(self, window):
        info = run("xwininfo", "-id", str(window))
        self.width = int(info.split("Width: ")[1].split()[0])
        self.pixels = subprocess.run(["import", "-window", str(window), "-depth", "8", "rgb:-"],
                                     check=True, capture_output=True).stdout

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return self.pixels[at:at + 3]


def ink(shot, box, ratio):
    """The ink in box (left, top, width, height in logical pixels) of shot: column by column of
    device pixels inside its frame, the rows whose pixels are not the box's own colour, the one
    most of them have."""
    left, top, width, height = (round(value * ratio) for value in box)
    frame = math.ceil(FRAME * ratio)
    columns = range(left + frame, left + width - frame)
    rows = range(top + frame, top + height - frame)
    pixels = [shot.pixel(x, y) for y in rows for x in columns]
    face = max(set(pixels), key=pixels.count)
    return {x: [y for y in rows if shot.pixel(x, y) != face] for x in columns}


def parts(columns):
    """The ink's parts, from the left: runs of inked columns between empty ones, each as
    (left, right, top, bottom) in device pixels."""
    found, part = [], None
    for x in sorted(columns):
        rows = columns[x]
        if not rows:
            part = None
            continue
        if part is None:
            part = [x, x, min(rows), max(rows)]
            found.append(part)
        part[1], part[2], part[3] = x, min(part[2], min(rows)), max(part[3], max(rows))
    return [tuple(part) for part in found]


def faults(text, columns, box, ratio):
    """What is wrong with the ink of text in box, columns as ink() gives them."""
    inked = {x: rows for x, rows in columns.items() if rows}
    if not inked:
        return [f"{text}: no ink"]
    left, right = min(inked), max(inked)
    top = min(min(rows) for rows in inked.values())
    bottom = max(max(rows) for rows in inked.values())
    inset = FRAME + MARGIN
    space = [box[0] + inset, box[1] + inset, box[0] + box[2] - inset, box[1] + box[3] - inset]
    space = [value * ratio for value in space]
    found = []
    if (left < math.floor(space[0]) or top < math.floor(space[1])
            or right + 1 > math.ceil(space[2]) or bottom + 1 > math.ceil(space[3])):
        found.append(f"{text}: ink in the margin")
    tolerance = 0.5 if ratio == int(ratio) else ratio
    off = ((left + right + 1) / 2 - (space[0] + space[2]) / 2,
           (top + bottom + 1) / 2 - (space[1] + space[3]) / 2)
    if abs(off[0]) > tolerance or abs(off[1]) > tolerance:
        found.append(f"{text}: off centre by {off[0]}, {off[1]} device pixels")
    if text.startswith("-"):
        heights = [bottom_row - top_row + 1 for _, _, top_row, bottom_row in parts(columns)]
        if len(heights) < 2 or heights[0] * 3 >= heights[-1]:
            found.append(f"{text}: not minus first, its parts from the left {heights} high")
    return found


class NumbersTest(unittest.TestCase):
    def test_every_number_shows_whole_centred_and_at_one_size_per_bound(self):
        for ratio in RATIOS:
            with self.subTest(ratio=ratio):
                self.check_at(ratio)

    def check_at(self, ratio):
        process = subprocess.Popen([BINARY], env=desktop_environment(QT_SCALE_FACTOR=str(ratio)))
        try:
            self.check_program(process, ratio)
        finally:
            end(process)

    def check_program(self, process, ratio):
        window = int(wait_for(lambda: windows_named("Plivarn"), "the window")[0])
        app = wait_for(lambda: atspi.application(pid=process.pid),
                       "the program on the accessibility bus")
        boxes = atspi.result_boxes(app)
        text_box = atspi.text_box(app).queryEditableText()
        found = []
        for bound in BOUNDS:
            self.assertTrue(text_box.setTextContents(bound))
            heights = {}  # each character's ink height, as often as it shows
            shown = [box.name for box in boxes]
            for _ in range(CLICKS):
                run("xdotool", "mousemove", "--window", str(window),
                    *(str(round(value * ratio)) for value in BUTTON_CENTRE), "click", "1")
                shown = wait_for(lambda: (lambda now: now if now != shown and all(now) else None)(
                    [box.name for box in boxes]), "six new numbers")
                shot = wait_for(lambda: self.settled(window), "the numbers painted")
                for text, box in zip(shown, BOXES):
                    columns = ink(shot, box, ratio)
                    found += [f"bound {bound}: {fault}"
                              for fault in faults(text, columns, box, ratio)]
                    pieces = parts(columns)
                    if len(pieces) == len(text):  # one part a character: none touch
                        for character, (_, _, top, bottom) in zip(text, pieces):
                            heights.setdefault(character, set()).add(bottom - top + 1)
            # One size for the bound: each character as high from click to click, but for a
            # row of pixels that antialiasing adds or leaves out.
            for character, seen in sorted(heights.items()):
                if max(seen) - min(seen) > 1:
                    found.append(f"bound {bound}: {character} is {sorted(seen)} pixels high "
                                 "from click to click")
        self.assertEqual(found, [], f"at {ratio}")

    @staticmethod
    def settled(window):
        """What window shows, once two screenshots in a row agree."""
        first, second = Shot(window), Shot(window)
        return second if first.pixels == second.pixels else None


if __name__ == "__main__":
    unittest.main(verbosity=2)
