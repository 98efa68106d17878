"""What the walks of the app through AT-SPI share: finding the app and its
view on the accessibility bus, reading the controls and texts of the screen
shown, checking them and pressing a control through AT-SPI alone.
"""
import time

import pyatspi
from gi.repository import GLib

failures = []


def fail(msg):
    failures.append(msg)
    print("FAIL:", msg, flush=True)


def find_app(timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name and a.name.lower().startswith("pinvale"):
                return a
        time.sleep(0.2)
    return None


def stage_of(app):
    # The app's window, then the view (a pane) whose children are the items.
    def walk(node, depth=0):
        if node is None or depth > 6:
            return None
        for i in range(node.childCount):
            c = node.getChildAtIndex(i)
            if c is None:
                continue
            if c.getRoleName() == "panel" and c.childCount and any(
                    c.getChildAtIndex(k) is not None and
                    c.getChildAtIndex(k).getRoleName() in ("push button", "label", "static")
                    for k in range(c.childCount)):
                return c
            found = walk(c, depth + 1)
            if found:
                return found
        return None
    return walk(app)


def controls(app):
    stage = stage_of(app)
    if stage is None:
        return [], []
    buttons, texts = [], []
    for i in range(stage.childCount):
        c = stage.getChildAtIndex(i)
        if c is None:
            continue
        if c.getRoleName() == "push button":
            buttons.append(c)
        else:
            texts.append(c)
    return buttons, texts


# Generous: a busy machine draws slowly, and a real fault still fails, only later.
def wait_for(app, pred, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        # A screen that is being replaced removes its items while they are
        # read; that read is simply taken again.
        try:
            b, t = controls(app)
            if pred(b, t):
                return b, t
        except GLib.GError:
            pass
        time.sleep(0.2)
    return controls(app)


def names(nodes):
    return [n.name for n in nodes]


def press(app, name):
    b, _ = controls(app)
    for c in b:
        if c.name == name:
            act = c.queryAction()
            for k in range(act.nActions):
                if act.getName(k) == "Press":
                    act.doAction(k)
                    return True
            fail("button %r has no press action" % name)
            return False
    fail("no button %r among %s" % (name, names(b)))
    return False


def check_screen(app, label, must_have_buttons, must_have_text=()):
    """Waits for the screen to show `must_have_buttons` and `must_have_text`,
    then checks that every control on it has a name and a press action."""
    # A control of the screen that is leaving can vanish between reading its
    # role and its name; such a read shows an unnamed button and is taken again.
    b, t = wait_for(app, lambda b, t: all(n in names(b) for n in must_have_buttons) and
                    all(any(m in x for x in names(t) + names(b)) for m in must_have_text) and
                    all(names(b)))
    print("%s: buttons %s; texts %s" % (label, names(b), names(t)), flush=True)
    for n in must_have_buttons:
        if n not in names(b):
            fail("%s: no button %r (has %s)" % (label, n, names(b)))
    for m in must_have_text:
        if not any(m in x for x in names(t) + names(b)):
            fail("%s: no text %r" % (label, m))
    for c in b:
        if not c.name:
            fail("%s: a button without a name" % label)
        elif "Press" not in [c.queryAction().getName(k) for k in range(c.queryAction().nActions)]:
            fail("%s: button %r cannot be pressed" % (label, c.name))
    return b, t
