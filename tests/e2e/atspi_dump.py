#!/usr/bin/env python3
"""What a screen reader finds in one window of the program, over the accessibility bus.

  atspi_dump.py dump TITLE         prints one line per named object: "ROLE<TAB>NAME<TAB>DESCRIPTION",
                                   and for each table its headers and cells: "column N<TAB>NAME",
                                   "row N<TAB>NAME", "cell R C<TAB>NAME"
  atspi_dump.py press TITLE NAME   does the first action of the object of that name (a tab, a button)
  atspi_dump.py describe TITLE NAME  prints the description of the object of that name
  atspi_dump.py where TITLE TEXT   prints "X Y", the screen point at the middle of the first object
                                   shown whose name or description is TEXT, for a real click there
  atspi_dump.py where-starting TITLE TEXT   the same for the first object whose name begins with TEXT
  atspi_dump.py listen              prints "ready", then "NAME<TAB>DESCRIPTION" for every change of
                                   description the program tells, as a screen reader hears them,
                                   until stopped
  atspi_dump.py find TITLE BEGIN END  prints the first description that begins with BEGIN and
                                   ends with END, shown or not

Exits 1 when the window or the object is not on the bus (yet): the caller polls.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402


def window(title):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != "brassolie":
            continue
        for j in range(app.childCount):
            w = app.getChildAtIndex(j)
            if w is not None and w.name == title:
                return w
    return None


def walk(acc, depth=0):
    if acc is None or depth > 12:
        return
    yield acc
    for i in range(acc.childCount):
        yield from walk(acc.getChildAtIndex(i), depth + 1)


def dump(root):
    for acc in walk(root):
        if acc.name:
            print("%s\t%s\t%s" % (acc.getRoleName(), acc.name, (acc.description or "").replace("\n", " | ")))
        if acc.getRole() == pyatspi.ROLE_TABLE:
            table = acc.queryTable()
            for c in range(table.nColumns):
                header = table.getColumnHeader(c)
                print("column %d\t%s" % (c, header.name if header else table.getColumnDescription(c)))
            for r in range(table.nRows):
                header = table.getRowHeader(r)
                print("row %d\t%s" % (r, header.name if header else table.getRowDescription(r)))
            for r in range(table.nRows):
                for c in range(table.nColumns):
                    print("cell %d %d\t%s" % (r, c, table.getAccessibleAt(r, c).name))


def listen():
    def heard(event):
        app = event.host_application
        if app is not None and app.name == "brassolie":
            print("%s\t%s" % (event.source.name, event.source.description or ""), flush=True)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
    print("ready", flush=True)
    pyatspi.Registry.start()


def main():
    if sys.argv[1] == "listen":
        listen()
        return 0
    try:
        root = window(sys.argv[2])
        if root is None:
            return 1
        if sys.argv[1] == "dump":
            dump(root)
            return 0
        for acc in walk(root):
            if sys.argv[1] == "find":
                text = acc.description or ""
                if text.startswith(sys.argv[3]) and text.endswith(sys.argv[4]):
                    print(text)
                    return 0
                continue
            if sys.argv[1] in ("where", "where-starting"):
                if sys.argv[1] == "where" and sys.argv[3] not in (acc.name, acc.description):
                    continue
                if sys.argv[1] == "where-starting" and not (acc.name or "").startswith(sys.argv[3]):
                    continue
                if not acc.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if box.width <= 0 or box.height <= 0:
                    continue
                print("%d %d" % (box.x + box.width // 2, box.y + box.height // 2))
                return 0
            if acc.name != sys.argv[3]:
                continue
            if sys.argv[1] == "describe":
                print(acc.description or "")
            else:
                acc.queryAction().doAction(0)
            return 0
        return 1
    except GLib.Error:
        return 1  # the window changed while being read


sys.exit(main())
