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

from atspi_common import check_screen, fail, failures, find_app, press

APP = sys.argv[1]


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
