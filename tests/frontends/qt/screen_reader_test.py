#!/usr/bin/python3
"""What a screen reader hears of the window, read from outside the program
through the AT-SPI bus, as Orca reads it: under Xvfb, in a D-Bus session of
its own.

Usage: screen_reader_test.py MOVRA
"""

import os
import subprocess
import sys
import tempfile
import time

if os.environ.get("MOVRA_UNDER_XVFB") != "1":
    os.environ["MOVRA_UNDER_XVFB"] = "1"
    with_xvfb = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "with_xvfb.sh")
    os.execv(with_xvfb, [with_xvfb, "dbus-run-session", "--", sys.executable, *sys.argv])

import pyatspi  # noqa: E402 (only once on the bus)
from gi.repository import GLib  # noqa: E402


def wait_for(condition, seconds, what):
    """Takes the bus's events until condition() is true, and returns it."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        GLib.MainContext.default().iteration(False)
        found = condition()
        if found:
            return found
        time.sleep(0.01)
    raise AssertionError(f"no {what} within {seconds} s")


def listen_for(seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.01)


def movra_app():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == "Movra"), None)


def main(movra, home):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
               HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=home)
    # The accessibility bus starts as the first of the program and this asks for it.
    program = subprocess.Popen([movra], env=env)
    try:
        window = wait_for(movra_app, 20, "Movra on the bus")[0]
        pond = wait_for(lambda: window.childCount and window[0], 10, "pond")
        # The keyboard's focus, as a window manager gives it.
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Movra Ver0.61$", "windowfocus", "--sync"],
                       env=env, check=True)
        assert window.name == "Movra Ver0.61", window.name
        assert (pond.getRoleName(), pond.name) == ("canvas", "Movra pond"), (pond.getRoleName(), pond.name)
        assert pond.description.startswith("Arrow keys move the cursor"), pond.description
        wait_for(lambda: pond.getState().contains(pyatspi.STATE_FOCUSED), 10, "focus on the pond")

        heard = []
        def listen(event):
            if event.type == "object:state-changed:focused" and not event.detail1:
                return  # the cell before, losing the focus
            try:
                # Other programs join the bus too (a desktop portal's window).
                if event.source.getApplication().name != "Movra":
                    return
                heard.append(f"{event.type} {event.source.getRoleName()}: {event.source.name}")
            except GLib.GError as error:  # gone already
                heard.append(f"{event.type} {error.message}")
        pyatspi.Registry.registerEventListener(listen, "object", "focus")
        # Arrows; ten drops at once, by Space and Enter, and an eleventh
        # refused. Each key waits for its events, read as a screen reader
        # reads them, before the next one's cell replaces theirs.
        drop = "drop, column 15, row 15"
        keys = [("Right", "column 16, row 15"), ("Down", "column 16, row 16"), ("Left", "column 15, row 16"),
                ("Up", "column 15, row 15"), *[("space", drop)] * 9, ("Return", drop),
                ("space", "drop refused, column 15, row 15: ten ripples are busy")]
        expected = []
        for key, text in keys:
            expected += [f"{kind} table cell: {text}" for kind in ("object:state-changed:focused", "focus:")]
            subprocess.run(["xdotool", "key", key], env=env, check=True)
            wait_for(lambda: len(heard) >= len(expected), 5, f"event of the key {len(expected) // 2}, {key}")
        assert heard == expected, "\n".join(heard)
        # A second of ripples, ten ticks, is silent; the refusal stays the
        # pond's one child, focused.
        listen_for(1)
        assert heard == expected, "\n".join(heard[len(expected):])
        cell = pond[0]
        assert (cell.name, cell.getState().contains(pyatspi.STATE_FOCUSED)) == (text, True), cell.name
        # Where a magnifier looks: the cell's own 4 pixels, inside the pond's border.
        at, inside = (part.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for part in (cell, pond))
        assert (at.x - inside.x, at.y - inside.y, at.width, at.height) == (57, 57, 4, 4), at
        print(f"the pond's {len(keys)} keys, heard in {len(heard)} events")
    finally:
        program.terminate()
        program.wait()


with tempfile.TemporaryDirectory() as home:
    main(sys.argv[1], home)
