#!/usr/bin/python3
"""The picture screens through a screen reader's eyes: AT-SPI, as Orca sees them.

Run by tests/access/run_atspi.sh as atspi_walk.py is:
atspi_pictures.py APP CATALOGUE_SERVER PICTURE_FOLDER. Starts the picture
catalogue server on a free loopback port over a fresh tree of the JPEGs of
PICTURE_FOLDER, then the app with that catalogue, and walks through AT-SPI
alone (no pointer event is sent): the photo screen from a saved row's photo
button and from the home screen's photo button, the stored photo's viewer,
the display settings with the picture strip, the background editor and the
picture catalogue. On each, every control a sighted user can press must be
there with a name and a press action.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from atspi_common import check_screen, controls, fail, failures, find_app, names, press, wait_for

APP, CATALOGUE, PICTURES = sys.argv[1], sys.argv[2], sys.argv[3]


def start_catalogue(root):
    # A folder of two pictures below the root, and one picture at the root.
    jpegs = sorted(f for f in os.listdir(PICTURES) if f.endswith(".jpg"))
    if len(jpegs) < 2:
        return None, None
    os.makedirs(os.path.join(root, "hills"))
    shutil.copy(os.path.join(PICTURES, jpegs[0]), os.path.join(root, "hills", "first.jpg"))
    shutil.copy(os.path.join(PICTURES, jpegs[1]), os.path.join(root, "hills", "second.jpg"))
    shutil.copy(os.path.join(PICTURES, jpegs[0]), os.path.join(root, "top.jpg"))
    server = subprocess.Popen([CATALOGUE, "--root", root, "--port", "0"],
                              stdout=subprocess.PIPE, text=True)
    for line in server.stdout:
        if line.startswith("SERVERPIC_FOLDER="):
            return server, line.strip().split("=", 1)[1]
    server.kill()
    return None, None


def press_where(app, label, pred):
    """Presses the first control whose name `pred` takes."""
    b, _ = controls(app)
    for c in b:
        if c.name and pred(c.name):
            act = c.queryAction()
            for k in range(act.nActions):
                if act.getName(k) == "Press":
                    act.doAction(k)
                    return c.name
    fail("%s: no such control among %s" % (label, names(b)))
    return None


def walk(app):
    check_screen(app, "privacy notice", ["ok"])
    press(app, "ok")
    check_screen(app, "tour", [">>", "cancel"], ["1/5"])
    press(app, ">>")
    check_screen(app, "tour page 2", [">>", "cancel"], ["2/5"])
    press(app, "cancel")
    check_screen(app, "home", ["store the position", "photo"])

    # A stored position without a photo: its row's photo button opens the
    # photo screen with a picture for that position.
    press(app, "store the position")
    check_screen(app, "saved list", ["photo", "rename"])
    press(app, "photo")
    check_screen(app, "photo screen from a saved row",
                 ["picture", "cancel", "turn the picture", "turn the caption", "OK"])
    # A press on the picture is a tap: the control column stays shown.
    press(app, "picture")
    check_screen(app, "photo screen after a tap on the picture", ["picture", "OK"])
    press(app, "OK")
    # The photo is stored and the list comes back; the row's photo button now shows it.
    check_screen(app, "saved list with the photo", ["photo", "rename"])
    press(app, "photo")
    check_screen(app, "stored photo", ["delete", "show in the map", "share"])
    press(app, "back")
    check_screen(app, "saved list after the photo", ["photo", "rename", "back"])
    press(app, "back")

    # The home screen's photo button: the camera road (the trial's picture stands in).
    check_screen(app, "home again", ["photo", "Settings"])
    press(app, "photo")
    check_screen(app, "photo screen from the home screen",
                 ["picture", "cancel", "turn the picture", "turn the caption", "OK"])
    press(app, "turn the picture")
    check_screen(app, "photo screen turned", ["picture", "cancel"])
    press(app, "cancel")

    # The display settings: the slider says its value; the strip's pictures.
    check_screen(app, "home after the photo screen", ["Settings"])
    press(app, "Settings")
    check_screen(app, "settings", ["design"])
    press(app, "design")
    b, _ = check_screen(app, "display settings", ["reset", "picture", "back"])
    if not any(n.endswith("%") for n in names(b)):
        fail("display settings: the darkening slider is not there (has %s)" % names(b))
    # The picture strip is made once the screen has slid in.
    time.sleep(1.5)
    press(app, "picture")
    check_screen(app, "picture strip", ["back", "device", "more pictures"])
    # The background editor with a picture from the device.
    press(app, "device")
    check_screen(app, "background editor", ["picture", "cancel", "turn the picture", "OK"])
    press(app, "turn the picture")
    check_screen(app, "background editor turned", ["picture", "OK"])
    press(app, "cancel")
    check_screen(app, "display settings after the editor", ["picture", "back"])
    time.sleep(1.5)

    # The picture catalogue.
    press(app, "picture")
    check_screen(app, "picture strip again", ["more pictures"])
    press(app, "more pictures")
    b, _ = wait_for(app, lambda b, t: "yes" in names(b) or "hills" in names(b) or
                    any("hills" in n for n in names(b) + names(t)), 15)
    if "yes" in names(b):
        press(app, "yes")
    check_screen(app, "picture catalogue", ["back", "install"], ["hills"])
    press_where(app, "picture catalogue", lambda n: "hills" in n)
    check_screen(app, "catalogue folder", ["back", "<", "install"])
    press(app, "<")
    check_screen(app, "catalogue root again", ["back", "install"], ["hills"])
    press(app, "back")
    check_screen(app, "display settings after the catalogue", ["picture", "back"])


def main():
    root = tempfile.mkdtemp()
    server, url = start_catalogue(root)
    if server is None:
        fail("the catalogue server did not start")
        shutil.rmtree(root, ignore_errors=True)
        return
    env = dict(os.environ)
    env["PINVALE_SERVERPIC_FOLDER"] = url
    proc = subprocess.Popen([APP], env=env)
    try:
        app = find_app()
        if app is None:
            fail("the app never appeared on the accessibility bus")
            return
        walk(app)
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
        server.terminate()
        server.wait(10)
        shutil.rmtree(root, ignore_errors=True)


main()
if failures:
    print("%d failure(s)" % len(failures))
    sys.exit(1)
print("the picture screens read and pressed through AT-SPI")
