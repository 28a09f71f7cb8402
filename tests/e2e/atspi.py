"""The program as screen readers see it, over the accessibility bus (AT-SPI)."""

import warnings

import pyatspi

from texts import TEXTS

warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")


def application(pid=None, name="Plivarn"):
    """The program on the accessibility bus, by its name (and process, where given); None while
    it is not there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name and (pid is None or app.get_process_id() == pid):
            return app
    return None


def find(app, role, predicate=lambda node: True):
    """The descendants of app of role that satisfy predicate, in the tree's order."""
    return pyatspi.findAllDescendants(app, lambda node: node.getRole() == role and predicate(node))


# How the result boxes are described, from the first.
RESULT_BOXES = [TEXTS["resultBoxDescription"].replace("%1", str(position))
                for position in range(1, 7)]


def result_boxes(app):
    """The six result boxes, Label1 to Label6: labels described as results, in their order;
    none while the window's labels are not on the bus yet. Fails where they are, but not six of
    them are described so, as no wait for them would end."""
    labels = find(app, pyatspi.ROLE_LABEL)
    boxes = [label for label in labels if label.description in RESULT_BOXES]
    if labels and len(boxes) != 6:
        raise AssertionError(f"not six result boxes among the labels, described "
                             f"{[label.description for label in labels]}")
    return sorted(boxes, key=lambda node: RESULT_BOXES.index(node.description))


def shown_numbers(app):
    """What the result boxes show, from the first to the sixth."""
    return [box.name for box in result_boxes(app)]


def text_box(app):
    """The text box for the bound."""
    return find(app, pyatspi.ROLE_TEXT)[0]
