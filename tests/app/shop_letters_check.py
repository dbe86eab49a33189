#!/usr/bin/python3
# A shop's text typed into the running window at the keyboard, under Xvfb:
# "Grüße €" in message 1's characters with USA/Europe; the lines below the
# messages are reached with Tab and done with the space bar; the settings go
# to the display emulator ($VEZ_EMULATOR) and come back, and the preview then
# reads "Grüße €". Run by shop_letters_check.sh beside the window, reading it
# as a screen reader does.
import os
import subprocess
import sys
import time

import pyatspi

from atspi_tree import find_application, nodes

TEXT = "Grüße €"


def wait_for(find, what, timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit("FAIL: %s" % what)


def named(app, name, role=None, inside=None):
    for node in nodes(app):
        if node.name == name and (role is None or node.getRoleName() == role):
            if inside is None or inside in ancestors(node):
                return node
    return None


def ancestors(node):
    names = []
    parent = node.parent
    while parent is not None:
        names.append(parent.name)
        parent = parent.parent
    return names


def focused(root):
    # The selected tab says it is focused too: the control is what counts.
    for node in nodes(root):
        if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() != "page tab":
            return node
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(names), check=True)
    time.sleep(0.3)


def type_character(character):
    subprocess.run(["xdotool", "type", "--delay", "120", character], check=True)
    time.sleep(0.3)


def focus(node):
    node.queryComponent().grabFocus()
    time.sleep(0.3)


def answer_message_box(app):
    # The outcome comes in a modal box: OK is its default button.
    wait_for(lambda: any(n.getRoleName() in ("dialog", "alert") for n in nodes(app)),
             "a message box appears")
    time.sleep(0.3)
    keys("Return")
    wait_for(lambda: not any(n.getRoleName() in ("dialog", "alert") for n in nodes(app)),
             "the message box closes")


app = find_application(sys.argv[1])
if app is None:
    sys.exit("the window did not show up on the accessibility bus")
# Without a window manager, the keyboard goes where the X server's focus is.
window = subprocess.run(["xdotool", "search", "--sync", "--name", "VEZ-470_setup_V2.3"],
                        capture_output=True, text=True, check=True).stdout.split()[0]
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
emulator = subprocess.Popen([os.environ["VEZ_EMULATOR"]], stdout=subprocess.PIPE, text=True)
try:
    device = emulator.stdout.readline().strip()

    # Message 1 in characters, emptied; the first cell has the focus.
    keys("ctrl+Tab")
    frame = "Welcome Msg 1"
    focus(wait_for(lambda: named(app, "ASCII", "radio button", frame), "message 1's ASCII option"))
    keys("space")
    focus(named(app, "Clear", "push button", frame))
    keys("space")
    focus(wait_for(lambda: named(app, "Welcome Msg 1, ASCII, position 1 of 20", "text"),
                   "message 1's first character cell"))
    for character in TEXT:
        type_character(character)
        keys("Tab")
    # The € is no character of the boxes: it waits for a user-defined character.
    typed = "".join(named(app, "Welcome Msg 1, ASCII, position %d of 20" % (i + 1), "text")
                    .queryText().getText(0, -1) for i in range(len(TEXT)))
    if typed != TEXT[:-1]:
        sys.exit("FAIL: typed %r, the cells hold %r" % (TEXT, typed))

    # The lines below the messages come after message 2 on the keyboard;
    # each is done with the space bar.
    lines = named(app, "Characters the display will not show as typed")
    focus(named(app, "Clear", "push button", "Welcome Msg 2 "))
    for caption in ("Switch to GERMANY", "Use a user-defined character"):
        for _ in range(10):
            node = focused(lines)
            if node is not None and node.name == caption:
                break
            keys("Tab")
        else:
            sys.exit("FAIL: Tab never reached %r" % caption)
        print("%s: %s" % (caption, node.description))
        keys("space")

    # Download to the emulator, read it back.
    # An editable box is named by its text: the port at start-up.
    port = wait_for(lambda: named(app, "Com 1", "combo box"), "the port box")
    focus(port)
    keys("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "30", device], check=True)
    focus(named(app, "Download Setting To VFD", "push button"))
    keys("space")
    answer_message_box(app)
    focus(named(app, "Set All Default", "push button"))
    keys("space")
    focus(named(app, "Get Setting From VFD", "push button"))
    keys("space")
    answer_message_box(app)

    preview = named(app, "Welcome Msg 1 as the display shows it")
    shown = preview.description if preview is not None else None
    print("the preview shows: %r" % shown)
    if not shown or not shown.startswith(TEXT):
        sys.exit("FAIL: the preview does not show %r" % TEXT)
    print("the window shows the shop's text after a read-back")
finally:
    emulator.terminate()
    emulator.wait()
