#!/usr/bin/python3
# A technician who cannot see the screen sets up a display with the keyboard
# alone, hearing what a screen reader says: run by atspi_journey.sh beside
# journey_window, on a private session bus under Xvfb. It finds the display
# through "Find the display…" and hears the result, types message 1 in the
# character view, draws a character with the dots (hearing each dot's state),
# stores it, downloads, and reads the outcome box. What a screen reader says
# is taken from the accessibility events, as Orca takes it: the name, role,
# state and description of what gets the focus, and the changes of the name,
# description or checked state of what has it.
#   atspi_journey.py WINDOW_PROGRAM_NAME WORK_DIR
# The window program calls itself vez470-setup, as the tool does: that names
# it on the accessibility bus and titles its message boxes.
import json
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import find_application, nodes

work = sys.argv[2]
APPLICATION = "vez470-setup"
WINDOW_TITLE = "VEZ-470_setup_V2.3"
# Words that tell the language apart, whatever else the translation says.
LANGUAGE_WORDS = {"en": "display", "de": "Display", "fr": "afficheur", "es": "visor"}

heard = []
focus = {"now": None}
# Where what the last keys made the screen reader say begins.
since_keys = {"start": 0}


def key_of(accessible):
    try:
        return accessible.path
    except Exception:
        return None


def utterance(accessible):
    parts = [accessible.name, accessible.getRoleName()]
    states = accessible.getState()
    if accessible.getRoleName() == "check box":
        parts.append("checked" if states.contains(pyatspi.STATE_CHECKED) else "not checked")
    if accessible.description:
        parts.append(accessible.description)
    return ", ".join(part for part in parts if part)


def listen(event):
    try:
        source = event.source
        if event.type == "object:state-changed:focused":
            if event.detail1 == 1:
                focus["now"] = source
                heard.append(utterance(source))
            return
        if key_of(source) != key_of(focus["now"]):
            return
        if event.type == "object:state-changed:checked":
            heard.append("checked" if event.detail1 else "not checked")
        elif event.type == "object:property-change:accessible-name":
            heard.append(source.name)
        elif event.type == "object:property-change:accessible-description":
            heard.append(source.description)
    except Exception:
        pass  # an object gone meanwhile, as a closed dialog's


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def hear(predicate, what, timeout=10):
    """Waits until a screen reader, since the last keys, has said something
    that predicate accepts."""
    end = time.time() + timeout
    start = since_keys["start"]
    while time.time() < end:
        pump(0.05)
        for said in heard[start:]:
            if predicate(said):
                return said
    sys.exit("never heard %s; heard:\n  %s" % (what, "\n  ".join(heard[start:])))


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True).stdout.split()


def press(*keys):
    since_keys["start"] = len(heard)
    for key in keys:
        xdotool("key", key)
        pump(0.08)


def type_character(character):
    press("space" if character == " " else character)


def focus_window(title, timeout=10):
    """What a window manager does for a window that opens: it gets the keyboard."""
    end = time.time() + timeout
    while time.time() < end:
        windows = xdotool("search", "--onlyvisible", "--name", "^%s$" % title)
        if windows:
            xdotool("windowfocus", "--sync", windows[-1])
            pump(0.2)
            return
        pump(0.1)
    sys.exit("no window %r" % title)


def focused_name():
    pump(0.1)
    return focus["now"].name if focus["now"] is not None else ""


def press_until(key, name, limit=60):
    """Presses the key until the focus is on the control of that name."""
    for _ in range(limit):
        if focused_name() == name:
            return
        press(key)
    sys.exit("%s never reached %r; heard:\n  %s" % (key, name, "\n  ".join(heard[-10:])))


application = find_application(APPLICATION)
if application is None:
    sys.exit("the window did not show up on the accessibility bus")
pyatspi.Registry.registerEventListener(
    listen, "object:state-changed:focused", "object:state-changed:checked",
    "object:property-change:accessible-name", "object:property-change:accessible-description")
words = json.load(open(work + "/words.json", encoding="utf-8"))
language = words["language"]
focus_window(WINDOW_TITLE)

# Find the display: from the port box, its list's last entry opens the dialog;
# Enter searches (the default button), the focus goes to what the search found,
# Enter again takes it (now the default button is Use).
press_until("shift+Tab", "Com 1")  # a box is named by its text, labelled by its caption
press("alt+Down")
hear(lambda said: said.endswith("list item"), "the open list")
press("End")
hear(lambda said: said.startswith(words["findEntry"]), "the entry that finds the display")
press("Return")
focus_window(words["findTitle"])
hear(lambda said: said.startswith(words["portsToSearch"]) or words["device"] in said,
     "the dialog's port list")
press("Return")
result = hear(lambda said: said.startswith(words["found"]) and words["device"] in said,
              "the search's result")
if LANGUAGE_WORDS[language] not in result:
    sys.exit("the result is not in %s: %r" % (language, result))
press("Return")
focus_window(WINDOW_TITLE)

# Message 1 in the character view: the ASCII option, Clear, then a character
# in each cell from the first on; each cell says what it holds.
press("ctrl+Tab")
press_until("Tab", "ASCII")
press("space")
press_until("Tab", words["clear"])
press("space")
press_until("shift+Tab", words["asciiCell1"])
hear(lambda said: said.endswith(words["empty"]), "the first cell empty")
message = "SHOP 7"
for index, character in enumerate(message):
    type_character(character)
    hear(lambda said: said.endswith("%02X" % ord(character)) or said.endswith(
        "%02x" % ord(character)), "cell %d holding %r" % (index + 1, character))
    press("Tab")

# A character: its code, then a T with the dots, one by one, by the arrow keys.
press("ctrl+Tab")
press_until("Tab", words["codeBox"])
for character in "41":
    press(character)
press("Tab", "Tab")  # past ">>" to the first dot
dot_name = words["dotName"]
drawn = [(column, 1) for column in range(1, 6)] + [(3, row) for row in range(2, 8)]
position = (1, 1)
for column, row in drawn:
    while position != (column, row):
        if position[0] < column:
            press("Right")
            position = (position[0] + 1, position[1])
        elif position[0] > column:
            press("Left")
            position = (position[0] - 1, position[1])
        else:
            press("Down")
            position = (position[0], position[1] + 1)
        name = dot_name.replace("%1", str(position[0])).replace("%2", str(position[1]))
        hear(lambda said: said.startswith(name), "dot %d, %d" % position)
    press("space")
    hear(lambda said: said == "checked", "dot %d, %d turned on" % position)

# Stored by ">>", which then says the slot it shows.
press_until("shift+Tab", words["nextButton"])
press("space")
hear(lambda said: said == words["onSlot2"], "the slot after >>")

# Downloaded to the display; the outcome box is read, then closed.
press_until("shift+Tab", words["downloadButton"])
press("space")
focus_window(APPLICATION, timeout=15)
box = next((node for node in nodes(application)
            if node.getRoleName() in ("dialog", "alert") and node.name == APPLICATION), None)
if box is None:
    sys.exit("no outcome box")
# A label's plain text has ordinary spaces where the message has non-breaking ones.
texts = [node.name.replace("\u00a0", " ") for node in nodes(box)
         if node.getRoleName() == "label" and node.name]
if words["downloaded"].replace("\u00a0", " ") not in texts:
    sys.exit("the outcome box says %r, not %r" % (texts, words["downloaded"]))
press("Return")

record = open(work + "/display.vfd", "rb").read()
if record[6:6 + len(message)] != message.encode():
    sys.exit("the display holds message 1 %r" % record[6:26])
if list(record[68:74]) != [0x41, 0x01, 0x01, 0x7F, 0x01, 0x01]:  # file offset 68: slot 1
    sys.exit("the display holds character 1 as %s" % record[68:74].hex())
print("What a screen reader said, in order:\n  " + "\n  ".join(heard))
print("the journey in %s holds" % language)
