# The running window's tree of accessible objects, as AT-SPI gives it.
import time

import pyatspi


def find_application(name, timeout=20):
    """The application of that name on the accessibility bus, or None."""
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def nodes(root):
    """Every object below root, root first."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:  # a child that went away while the tree was read
            continue
        yield node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
