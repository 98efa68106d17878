#!/usr/bin/python3
"""The app through a screen reader's eyes: AT-SPI, as Orca sees it.

Run inside a private D-Bus session (tests/access/run_atspi.sh makes one,
with an X display and the accessibility bus). Starts the app, walks the
accessible tree of each screen of the main road, checks that every control a
sighted user can press is there with a name and a press action, and presses
them through AT-SPI only: no pointer event is sent.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = sys.argv[1]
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


def wait_for(app, pred, timeout=8.0):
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


def main():
    env = dict(os.environ)
    proc = subprocess.Popen([APP], env=env)
    try:
        app = find_app()
        if app is None:
            fail("the app never appeared on the accessibility bus")
            return
        # The first start: the privacy notice, then the home screen.
        check_screen(app, "privacy notice", ["ok", "more Info"], ["GOOGLE"])
        press(app, "ok")
        # The first start goes on to the feature tour: page on, then leave it.
        check_screen(app, "tour", [">>", "cancel"], ["1/5"])
        press(app, ">>")
        check_screen(app, "tour page 2", [">>", "cancel"], ["2/5"])
        press(app, "cancel")
        check_screen(app, "home", ["Settings", "search", "store the position", "share",
                                   "show in the map", "find the position again"],
                     ["lat:", "Pinvale Pro"])
        press(app, "search")
        check_screen(app, "place search", ["back"])
        press(app, "back")
        check_screen(app, "home again", ["Settings", "search"])
        press(app, "Settings")
        check_screen(app, "settings", ["language", "design", "back", "feature tour"])
        press(app, "design")
        check_screen(app, "display settings", ["picture", "back"])
        press(app, "back")
        check_screen(app, "home from the display settings", ["Settings", "search"])
        press(app, "Settings")
        check_screen(app, "settings again", ["language", "design"])
        press(app, "language")
        check_screen(app, "language picker", ["Deutsch - German"])
        press(app, "Deutsch - German")
        # The picker stays, now in German; back leads to the settings in German.
        check_screen(app, "language picker in German", ["zurück", "Deutsch - German"])
        press(app, "zurück")
        check_screen(app, "settings in German", ["Sprache", "zurück", "Design"], ["Einstellungen"])
        press(app, "zurück")
        # The picture buttons' names are in the chosen language too.
        check_screen(app, "home in German", ["Einstellungen", "Position speichern"],
                     ["Pinvale Pro"])
        # Storing through the reader: the saved list opens with the position first.
        press(app, "Position speichern")
        check_screen(app, "saved list", ["umbenennen", "löschen", "Kontaktkarte", "teilen"],
                     ["lat:"])
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()


main()
if failures:
    print("%d failure(s)" % len(failures))
    sys.exit(1)
print("all screens read and pressed through AT-SPI")
