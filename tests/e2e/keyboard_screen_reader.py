#!/usr/bin/env python3
"""The whole game with key presses only, heard as a screen-reader user hears it.

On a real X display and a private accessibility bus, a girl and a boy are made on both
families and every command is used, with xdotool key presses alone. Before each press the
focused control's name and description are read over the accessibility bus (AT-SPI), and every
control that takes the focus must be a button with both. Each screen's tree is dumped on first
sight, and what the program tells of its changes (instruction text, face, result labels, recap
panel) must have been heard by the end.

Usage: keyboard_screen_reader.py PROGRAM   (needs DISPLAY and a session D-Bus)
"""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

# The same deadline as the shell scripts' waits (tests/e2e/xdriver.sh).
DEADLINE = float(os.environ.get("BRASSOLIE_E2E_TIMEOUT", "60"))
CHARACTERS = ["cheveux", "yeux", "nez", "lèvres", "menton", "groupe sanguin", "rhésus"]

run_dir = tempfile.TemporaryDirectory(prefix="brassolie-e2e-")
log_path = os.path.join(run_dir.name, "program.log")
program = None
presses = 0


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("Last changes heard: %s" % heard.changes[-12:], file=sys.stderr)
    if program is not None:
        program.kill()
        program.wait()
        with open(log_path, encoding="utf-8", errors="replace") as f:
            said = f.read().strip()
        if said:
            print("The program said:\n" + said, file=sys.stderr)
    sys.exit(1)


class Heard:
    """What the bus told: the focused control, and every change, in order."""

    def __init__(self):
        self.focused = None
        self.focus_count = 0
        self.changes = []  # (kind, name, value)

    def on_event(self, event):
        try:
            kind = event.type
            if kind.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.focused = event.source
                    self.focus_count += 1
                return
            name = event.source.name or ""
            if kind.startswith("object:state-changed:showing"):
                self.changes.append(("showing" if event.detail1 else "hidden", name, event.source.description or ""))
            elif kind.startswith("object:property-change:accessible-name"):
                self.changes.append(("name", name, name))
            elif kind.startswith("object:property-change:accessible-description"):
                self.changes.append(("description", name, event.source.description or ""))
        except GLib.Error:
            pass  # the object went away meanwhile


heard = Heard()
context = GLib.MainContext.default()


def pump_until(done, what, deadline=DEADLINE):
    end = time.monotonic() + deadline
    while True:
        while context.pending():
            context.iteration(False)
        if done():
            return
        if time.monotonic() > end:
            fail("waited in vain for " + what)
        if program.poll() is not None:
            fail("the program ended while waiting for " + what)
        time.sleep(0.005)


def states(acc):
    try:
        return acc.getState()
    except GLib.Error:
        return None


def is_focused(acc):
    s = acc is not None and states(acc)
    return bool(s) and s.contains(pyatspi.STATE_FOCUSED)


def find_focused(root, depth=3):
    if root is None or depth < 0:
        return None
    if is_focused(root):
        return root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        s = states(child)
        if s is None or not s.contains(pyatspi.STATE_SHOWING):
            continue
        found = find_focused(child, depth - 1)
        if found is not None:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "brassolie":
            return app
    return None


def active_window(app):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        s = states(w)
        if s is not None and s.contains(pyatspi.STATE_ACTIVE):
            return w
    return None


app = None


def focused():
    """The control that has the focus, as the bus says; checked for what a pupil must hear."""
    acc = heard.focused
    if not is_focused(acc):
        window = active_window(app)
        acc = find_focused(window) if window is not None else None
        if acc is None:
            fail("no focused control")
        heard.focused = acc
    name, description, s = acc.name or "", acc.description or "", states(acc)
    if not name.strip() or not description.strip():
        fail("focused control without a name or a description: «%s» — «%s»" % (name, description))
    if acc.getRole() != pyatspi.ROLE_PUSH_BUTTON:
        fail("focused «%s» is a %s, not a button" % (name, acc.getRoleName()))
    for state in (pyatspi.STATE_SHOWING, pyatspi.STATE_SENSITIVE, pyatspi.STATE_FOCUSABLE):
        if not s.contains(state):
            fail("focused «%s» (%s) lacks the state %s" % (name, description, state))
    return acc, name, description


def press(key, then, what):
    """Reads the focused control, presses one key, waits for its effect."""
    global presses
    _, name, description = focused()
    print("  [%s — %s] %s" % (name, description, key))
    presses += 1
    subprocess.run(["xdotool", "key", key], check=True)
    pump_until(then, what)


def tab(backward=False):
    count = heard.focus_count
    press("shift+Tab" if backward else "Tab", lambda: heard.focus_count > count, "the focus to move")


def go_to(want, what):
    """Tab until the focused control is the one wanted (by its name and description)."""
    for _ in range(60):
        _, name, description = focused()
        if want(name, description):
            return
        tab()
    fail("Tab never reached " + what)


def go_to_description(text):
    go_to(lambda n, d: d == text, "«%s»" % text)


def changes_since(mark):
    return heard.changes[mark:]


def heard_change(mark, kind, test):
    return any(k == kind and test(n, v) for k, n, v in changes_since(mark))


def act(key, until, what):
    press(key, until, what)


def choose(parent, character, chromosome=None):
    """The parent's way to a character's pair, then one of the alleles (or the sex chromosome)."""
    way = "sexe de l'enfant" if chromosome else character
    go_to_description("%s, %s" % (way, parent))
    mark = len(heard.changes)
    if chromosome:
        wanted = "chromosome %s %s" % (chromosome, "de la mère" if parent == "mère" else "du père")
        is_allele = lambda d: d == wanted  # noqa: E731
    else:
        suffix = ", %s, %s" % (character, parent)
        is_allele = lambda d: d.startswith("allèle ") and d.endswith(suffix)  # noqa: E731
    act("space", lambda: heard_change(mark, "showing", lambda n, d: is_allele(d)), "the %s's pair" % parent)
    go_to(lambda n, d: is_allele(d), "an allele of the pair")
    count = heard.focus_count
    act("space", lambda: heard.focus_count > count, "the focus to leave the chosen allele")


def child_face(girl):
    window = active_window(app)
    for i in range(window.childCount):
        c = window.getChildAtIndex(i)
        s = states(c)
        if c.getRole() == pyatspi.ROLE_IMAGE and s.contains(pyatspi.STATE_SHOWING) and c.name:
            return c
    fail("no face shown for the " + ("girl" if girl else "boy"))


def make_child(girl):
    mark = len(heard.changes)
    choose("mère", None, "X")
    choose("père", None, "X" if girl else "Y")
    face = "fille" if girl else "garçon"
    pump_until(lambda: heard_change(mark, "showing", lambda n, d: n == face), "the %s's face to be told" % face)
    for character in CHARACTERS:
        choose("mère", character)
        choose("père", character)
    described = child_face(girl).description
    print("  child: %s" % described)
    for word in ("cheveux", "yeux", "nez", "lèvres", "groupe sanguin", "groupe rhésus"):
        if word not in described:
            fail("the face's description lacks %s: %s" % (word, described))
    if not described.startswith(face + ", "):
        fail("the face is described as " + described)
    if not heard_change(mark, "description", lambda n, v: n == face and "cheveux" in v):
        fail("the face's changes were not told")
    if not heard_change(mark, "name", lambda n, v: v.startswith("Groupe Sanguin")):
        fail("the blood-group result was not told")
    if not heard_change(mark, "name", lambda n, v: v.startswith("Voici la paire de chromosomes")):
        fail("the instruction's new text was not told")


def panel_height():
    window = active_window(app)
    for i in range(window.childCount):
        c = window.getChildAtIndex(i)
        if c.name == "Récapitulation":
            return c.queryComponent().getExtents(pyatspi.WINDOW_COORDS).height
    fail("no recap panel")


def recap(close_with_escape, resize):
    mark = len(heard.changes)
    go_to(lambda n, d: n == "récapitulation des allèles", "the recap button")
    act("space", lambda: heard_change(mark, "showing", lambda n, d: n == "Récapitulation"), "the recap panel to open")
    if resize:
        go_to_description("raccourcir le tableau des allèles pour voir l'enfant")
        act("Return", lambda: panel_height() == 300, "the panel to be shortened")
        go_to_description("agrandir le tableau des allèles")
        act("space", lambda: panel_height() > 300, "the panel to be lengthened")
    mark = len(heard.changes)
    if close_with_escape:
        act("Escape", lambda: heard_change(mark, "hidden", lambda n, d: n == "Récapitulation"), "Escape to close it")
    else:
        go_to_description("fermer le tableau des allèles")
        act("space", lambda: heard_change(mark, "hidden", lambda n, d: n == "Récapitulation"), "the book to close it")


def window_titled(title):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        s = states(w)
        if w.name == title and s is not None and s.contains(pyatspi.STATE_ACTIVE):
            return w
    return None


def wait_window(title):
    pump_until(lambda: window_titled(title) is not None and find_focused(window_titled(title)) is not None,
               "the window «%s» with a focused control" % title)
    heard.focused = None


dumped = set()


def dump(title):
    """Every focusable control of the window shown, with its role and name: none may lack them."""
    if title in dumped:
        return
    dumped.add(title)
    print("tree of «%s»:" % title)

    def walk(node, depth):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            s = states(child)
            if s is None or not s.contains(pyatspi.STATE_SHOWING):
                continue
            if s.contains(pyatspi.STATE_FOCUSABLE):
                name, role = child.name or "", child.getRoleName()
                shut = "" if s.contains(pyatspi.STATE_SENSITIVE) else " (inactif)"
                print("  %s%s «%s» — %s%s" % ("  " * depth, role, name, child.description or "", shut))
                if not name.strip() or child.getRole() != pyatspi.ROLE_PUSH_BUTTON:
                    fail("focusable control without a name or not a button: %s «%s»" % (role, name))
            walk(child, depth + 1)

    walk(window_titled(title), 0)


def main():
    global program, app
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    started = time.monotonic()
    pyatspi.Registry.registerEventListener(
        heard.on_event, "object:state-changed:focused", "object:state-changed:showing",
        "object:property-change:accessible-name", "object:property-change:accessible-description")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    with open(log_path, "w") as out:
        program = subprocess.Popen([sys.argv[1]], stdout=out, stderr=subprocess.STDOUT, env=env)
    global app
    pump_until(lambda: application() is not None, "the program on the accessibility bus")
    app = application()

    start = "La brassolie de l'hérédité:"
    wait_window(start)
    dump(start)
    families = [("Famille 1", "Famille1:"), ("Famille 2", "Famille 2:")]
    for number, (button, title) in enumerate(families):
        go_to(lambda n, d: n == button, "«%s»" % button)
        act("Return", lambda: window_titled(title) is not None, "the family screen")
        wait_window(title)
        dump(title)
        print("%s: a girl" % title)
        make_child(girl=True)
        recap(close_with_escape=True, resize=True)
        go_to_description("recommencer avec les mêmes parents")
        count = heard.focus_count
        act("space", lambda: heard.focus_count > count, "another child")
        wait_window(title)
        print("%s: a boy" % title)
        make_child(girl=False)
        recap(close_with_escape=False, resize=number == 1)
        if number == 0:
            go_to_description("revenir à l'accueil pour choisir un autre couple")
            act("space", lambda: window_titled(start) is not None, "the start screen")
            wait_window(start)
    go_to_description("quitter le programme")
    # The children are work not saved: the program asks first, and a screen reader reads it.
    act("space", lambda: window_titled("La brassolie de l'hérédité") is not None, "« Enregistrer le travail ? »")
    go_to(lambda n, d: n == "Ne pas enregistrer", "«Ne pas enregistrer»")
    act("space", lambda: program.poll() is not None, "the program to end")
    if program.wait() != 0:
        fail("the program ended with status %d" % program.returncode)
    print("PASS: keyboard and screen reader, %d key presses in %.1f s" % (presses, time.monotonic() - started))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception as error:  # an unforeseen error still stops the program and shows its words
        fail("%s: %s" % (type(error).__name__, error))
