#!/usr/bin/python3
# What a screen reader gets from the running window over AT-SPI: run by
# atspi_check.sh beside the window, on a private session bus under Xvfb.
import re
import sys

import pyatspi

from atspi_tree import find_application, nodes


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


app = find_application(sys.argv[1])
if app is None:
    sys.exit("the window did not show up on the accessibility bus")
everything = list(nodes(app))
by_name = {}
for node in everything:
    by_name.setdefault(node.name, []).append(node)

# Each message cell says which message, which view and which position, and
# what it holds (start-up: the factory text in the hex view).
cell = by_name.get("Welcome Msg 1, Hex, position 5 of 20", [None])[0]
check(cell is not None and cell.getRoleName() == "text", "message 1, hex cell 5 is named")
if cell is not None:
    check(cell.description == "the letter D, code 44",
          "hex cell 5 describes its byte: %r" % cell.description)
check(len(by_name.get("Welcome Msg 2, ASCII, position 40 of 40", [])) == 1,
      "message 2, ASCII cell 40 is named once")
names = [node.name for node in everything]
check(len([n for n in names if n.startswith("Welcome Msg 1, ")]) == 40,
      "40 distinct cells of message 1")

# The position marks are decoration: no label reads out a bare number.
bare = [node.name for node in everything
        if node.getRoleName() == "label" and re.fullmatch(r"\d+", node.name or "")]
check(not bare, "labels with bare numbers: %s" % bare)

# The lists are labelled by their captions.
for value, label in [("USA/Europe  (Default)", " Character Type :"),
                     ("EPSON (Default)", "Command Mode :"),
                     ("Com 1", "Com Port Select :")]:
    boxes = [n for n in by_name.get(value, []) if n.getRoleName() == "combo box"]
    check(boxes and label in labelled_by(boxes[0]), "list %r labelled by %r" % (value, label))

# The dots say whether they are on, the slot buttons what they do.
dot = by_name.get("Dot, column 1, row 1", [None])[0]
check(dot is not None and dot.description == "off", "dot 1,1 says off")
check("Store this character, show the next one" in by_name, "the >> button says what it does")
check("Character code in hex, 20 to 7E" in by_name, "the code box is named")

# The window is a frame; each dot a check box, checked when lit; the grid
# reads the character; the preview is read-only text that Tab reaches.
check(app.getChildAtIndex(0).getRoleName() == "frame",
      "the window is a frame: %s" % app.getChildAtIndex(0).getRoleName())
if dot is not None:
    check(dot.getRoleName() == "check box", "a dot is a check box: %s" % dot.getRoleName())
    check(not dot.getState().contains(pyatspi.STATE_CHECKED), "dot 1,1 is not checked")
grid = by_name.get("Dots of the character", [None])[0]
check(grid is not None and grid.description == "No dot is on.", "the grid reads the character")
preview = by_name.get("Welcome Msg 1 as the display shows it", [None])[0]
check(preview is not None and preview.description == "VFD DISPLAY VEZ-470 "
      and preview.getState().contains(pyatspi.STATE_FOCUSABLE)
      and preview.getState().contains(pyatspi.STATE_READ_ONLY),
      "the preview is focusable read-only text with its line as description")

for failure in failures:
    print("FAIL:", failure)
print("%d checks failed" % len(failures) if failures else "all accessibility checks passed")
sys.exit(1 if failures else 0)
