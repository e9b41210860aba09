"""Reads the program's windows as a screen reader does, through AT-SPI.

Run with the system's python3 (python3-pyatspi) on the session bus that
start_accessibility in lib.sh set up:
  a11y.py ping                        the accessibility registry answers
  a11y.py name WINDOW ROLE            the name of the first shown object of
                                      ROLE (an AT-SPI role name such as
                                      "status bar"; a title bar is a "text")
                                      in the shown windows named
                                      WINDOW; fails when there is none
  a11y.py dump FILE WINDOW            the shown objects of that window, one a
                                      line: role, name, states, value
  a11y.py alert WINDOW                the texts of the shown message window
                                      (an "alert") named WINDOW, a line each
  a11y.py digits WINDOW               the digits the shown digit pictures of
                                      that window read, in order
  a11y.py press WINDOW NAME           runs the first action (a button's press)
                                      of the shown object named NAME there
  a11y.py watch-status FILE SHOWN     appends each text the main window's
                                      status line shows to FILE and each time
                                      the main window starts or stops showing
                                      to SHOWN, until killed (see watch_status)
"""
import sys

import pyatspi
from gi.repository import GLib

PROGRAM = "Tallowick"
MAIN_WINDOW = "Tallowick"
STATES = {
    pyatspi.STATE_SELECTED: "selected",
    pyatspi.STATE_PRESSED: "pressed",
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_READ_ONLY: "read-only",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_CHECKED: "checked",
}


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            # Every read asks the program, so a reader that polls sees
            # each change.
            app.set_cache_mask(pyatspi.Atspi.Cache.NONE)
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def windows(name):
    """The shown windows named so: a message and the window it comes with
    may share their name."""
    for top in program() or []:
        if top is not None and top.name == name and showing(top):
            yield top


def window(name):
    return next(windows(name), None)


def shown_nodes(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None and showing(child):
            yield from shown_nodes(child, depth + 1)


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def describe(node):
    states = [text for state, text in STATES.items() if node.getState().contains(state)]
    line = "[%s] %r" % (node.getRoleName(), node.name)
    if states:
        line += " " + ",".join(states)
    value = value_of(node)
    if value is not None:
        line += " value=%g" % value
    return line


def name(window_name, role):
    for top in windows(window_name):
        for node, _ in shown_nodes(top):
            if node.getRoleName() == role:
                print(node.name)
                return 0
    return 1


def alert(window_name):
    for top in windows(window_name):
        if top.getRoleName() == "alert":
            for node, _ in shown_nodes(top):
                if node.getRoleName() == "label" and node.name:
                    print(node.name)
            return 0
    return 1


def dump(path, window_name):
    top = window(window_name)
    if top is None:
        print("no shown window named %r" % window_name, file=sys.stderr)
        return 1
    with open(path, "w") as out:
        for node, depth in shown_nodes(top):
            out.write("  " * depth + describe(node) + "\n")
    return 0


def digit_labels(window_name):
    top = window(window_name)
    if top is None:
        return []
    return [node for node, _ in shown_nodes(top)
            if node.getRoleName() in ("label", "image") and len(node.name) == 1 and node.name.isdigit()]


def digits(window_name):
    """What the shown digit pictures read, or None when there are none."""
    return "".join(node.name for node in digit_labels(window_name)) or None


class DigitReader:
    """Reads the same digit pictures again and again, quickly: they are
    looked up once, then only their names are asked for."""

    def __init__(self, window_name):
        self.window_name = window_name
        self.labels = []

    def read(self):
        try:
            if self.labels:
                return "".join(node.name for node in self.labels)
        except GLib.Error:
            pass
        self.labels = digit_labels(self.window_name)
        return "".join(node.name for node in self.labels) or None


def print_digits(window_name):
    found = digits(window_name)
    if not found:
        return 1
    print(found)
    return 0


def press(window_name, object_name):
    top = window(window_name)
    if top is None:
        return 1
    for node, _ in shown_nodes(top):
        if node.name == object_name and node is not top:
            return 0 if node.queryAction().doAction(0) else 1
    return 1


def watch_status(path, shown_path):
    """Writes the status line's text when it is first found and at each
    change the program announces, in the order announced. The toolkit's
    announcement names the status line but not its new text, which is read
    at once; a text the program replaced at once is gone by then and is not
    written. "shown N" or "hidden N" goes to SHOWN_PATH when the main
    window starts or stops showing, N being the number of texts written by
    then."""
    last = [None]
    written = [0]

    def write(text):
        if text != last[0]:
            last[0] = text
            written[0] += 1
            with open(path, "a") as out:
                out.write(text + "\n")

    def from_program(node):
        return node.getApplication().name == PROGRAM

    def on_name(event):
        try:
            # The name first: the later it is asked for, the likelier the
            # program has shown another text meanwhile.
            text = event.source.name
            if event.source.getRoleName() == "status bar" and from_program(event.source):
                write(text)
        except GLib.Error:
            pass  # an object that is gone by now

    def on_showing(event):
        try:
            source = event.source
            if source.getRoleName() == "frame" and source.name == MAIN_WINDOW and from_program(source):
                with open(shown_path, "a") as out:
                    out.write("%s %d\n" % ("shown" if event.detail1 else "hidden", written[0]))
        except GLib.Error:
            pass

    def find():
        # The status line is a child of the main window, built when the
        # window is first shown; its first text is written unless an
        # announcement came first.
        try:
            app = program()
            for top in app or []:
                if top is not None and top.name == MAIN_WINDOW:
                    for child in top:
                        if child is not None and child.getRoleName() == "status bar":
                            if written[0] == 0:
                                write(child.name)
                            return False
        except GLib.Error:
            pass
        return True

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.timeout_add(200, find)
    pyatspi.Registry.start()
    return 0


def main(args):
    commands = {
        "ping": (0, lambda: 0 if pyatspi.Registry.getDesktop(0) is not None else 1),
        "name": (2, name),
        "dump": (2, dump),
        "alert": (1, alert),
        "press": (2, press),
        "digits": (1, print_digits),
        "watch-status": (2, watch_status),
    }
    if not args or args[0] not in commands or len(args) - 1 != commands[args[0]][0]:
        sys.exit(__doc__)
    return commands[args[0]][1](*args[1:])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
