"""The program as screen readers see it, over the accessibility bus (AT-SPI)."""

import warnings

import pyatspi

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


def result_boxes(app):
    """The six result boxes, Label1 to Label6: labels described as results, in their order."""
    boxes = find(app, pyatspi.ROLE_LABEL, lambda node: node.description.startswith("תוצאה"))
    return sorted(boxes, key=lambda node: node.description)


def shown_numbers(app):
    """What the result boxes show, from the first to the sixth."""
    return [box.name for box in result_boxes(app)]


def text_box(app):
    """The text box for the bound."""
    return find(app, pyatspi.ROLE_TEXT)[0]
