#!/usr/bin/env bash
# The whole game with key presses only, read through the accessibility bus: a private session
# bus for this run, on which the program and the reading script meet.
set -euo pipefail
. "$(dirname "$0")/xdriver.sh"
require_display
# Debian's own interpreter, which has the accessibility bindings (python3-pyatspi).
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/keyboard_screen_reader.py" "$1"
