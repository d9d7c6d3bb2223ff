#!/usr/bin/env bash
# The whole game with key presses only, read through the accessibility bus: a private session
# bus for this run, on which the program and the reading script meet.
set -euo pipefail
here=$(dirname "$0")
. "$here/xdriver.sh"
require_display
accessibility_on
# Debian's own interpreter, which has the accessibility bindings (python3-pyatspi).
dbus-run-session -- /usr/bin/python3 "$here/keyboard_screen_reader.py" "$1"
