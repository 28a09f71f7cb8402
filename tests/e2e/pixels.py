"""Judging what the screen shows from its pixels: a button's label, the text box's menu."""

import subprocess

from xsession import placed, popup_of, run, settled, wait_for, window_gray


def screen_gray(x, y, width, height):
    """That part of the screen, as 8-bit grey pixels, row by row."""
    return subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                           "-colorspace", "Gray", "-depth", "8", "gray:-"], check=True,
                          capture_output=True).stdout


def ink_spans(columns, gap):
    """The runs of columns, given in order, a run ending where a gap of gap columns begins."""
    spans = []
    for column in columns:
        if spans and column - spans[-1][1] < gap:
            spans[-1][1] = column
        else:
            spans.append([column, column])
    return [tuple(span) for span in spans]


def button_faults(x, y, width, height, frame=3):
    """What is wrong with the push button at x, y (on the screen) of width and height, as it shows:
    its label one piece of ink, no icon apart from it, in the middle of the button to 2 pixels,
    inside the button's frame (frame pixels each side)."""
    grey = screen_gray(x, y, width, height)
    inside = [grey[row * width + column] for row in range(frame, height - frame)
              for column in range(frame, width - frame)]
    face = max(set(inside), key=inside.count)
    columns = [column for column in range(frame, width - frame)
               if any(abs(grey[row * width + column] - face) > 40
                      for row in range(frame, height - frame))]
    spans = ink_spans(columns, 4)
    if len(spans) != 1:
        return [f"the button shows {len(spans)} pieces, not its label alone: {spans} in {width}"]
    left, right = spans[0][0] - frame, width - frame - 1 - spans[0][1]
    if abs(left - right) > 2:
        return [f"the label stands {left} pixels from the left, {right} from the right"]
    return []


def menu_entries(window):
    """A menu's entries as the screen shows them, once it has painted: for each, the spans of
    columns that hold its ink, from left to right, a span ending where a gap of 10 pixels
    begins, and the ink that starts its leftmost span (its first 24 columns, as points from the
    span's top left, where the ink is half as dark as the span's darkest, or more); and the
    menu's width. Judged from the pixels inside the menu's frame; separators are not entries."""
    width, height = placed("-id", str(window))[2:]

    grey = settled(lambda: window_gray(window), "the menu")
    background = max(set(grey), key=grey.count)

    def ink(row, column):
        return abs(grey[row * width + column] - background)

    inside = range(2, width - 2)
    rows = [row for row in range(2, height - 2) if any(ink(row, x) > 40 for x in inside)]
    bands = []  # rows a blank row or two apart belong together: accents, underlined mnemonics
    for row in rows:
        if bands and row - bands[-1][-1] <= 3:
            bands[-1].append(row)
        else:
            bands.append([row])
    entries = []
    for band in bands:
        spans = ink_spans([x for x in inside if any(ink(row, x) > 40 for row in band)], 10)
        separator = len(band) <= 4 and len(spans) == 1 and spans[0][1] - spans[0][0] > width / 2
        if separator:
            continue
        left = spans[0][0]
        columns = range(left, min(left + 24, spans[0][1] + 1))
        darkest = max(ink(row, x) for row in band for x in columns)
        start = frozenset((x - left, row - band[0]) for row in band for x in columns
                          if ink(row, x) * 2 >= darkest)
        entries.append((spans, start))
    return entries, width


def right_to_left_menu_faults(entries, width):
    """What is wrong with a Hebrew menu of the text box's seven entries (six with a shortcut),
    as menu_entries read it: each text at the right, its shortcut at the left, nothing cut at
    the frame. Which part is the shortcut the pixels tell: every shortcut starts with Ctrl+,
    drawn alike, where the texts each start otherwise."""
    faults = []
    if len(entries) != 7:
        faults.append(f"{len(entries)} entries, not 7: {[spans for spans, _ in entries]}")
    for number, (spans, _) in enumerate(entries, 1):
        if spans[0][0] <= 2 or spans[-1][1] >= width - 3:
            faults.append(f"entry {number} runs into the frame: {spans} in {width} pixels")
        if spans[-1][0] < width / 2:
            faults.append(f"entry {number}'s text is not at the right: {spans}")
        if len(spans) > 1 and spans[0][1] > width / 2:
            faults.append(f"entry {number}'s shortcut is not at the left: {spans}")
    starts = [start for spans, start in entries if len(spans) > 1]
    if len(starts) != 6:
        faults.append(f"not six shortcuts: {[spans for spans, _ in entries]}")
    for number, start in enumerate(starts[1:], 2):
        alike = len(start & starts[0]) / max(1, len(start | starts[0]))
        if alike < 0.6:
            faults.append(f"shortcut {number}'s left part starts unlike the first's, as no two "
                          f"Ctrl+ do ({alike:.2f} alike): a text, not a shortcut, at the left")
    return faults


def text_box_menu_faults(window, text_box):
    """Opens the menu of the text box at text_box (a point in window) with a right click, reads
    it from the screen, closes it, and says what is wrong with it as a Hebrew menu."""
    run("xdotool", "mousemove", "--window", str(window), *map(str, text_box), "click", "3")
    menu = wait_for(lambda: popup_of(window), "the text box's menu")
    entries, width = menu_entries(menu)
    run("xdotool", "key", "Escape")
    wait_for(lambda: popup_of(window) is None, "the menu to close")
    return right_to_left_menu_faults(entries, width)
