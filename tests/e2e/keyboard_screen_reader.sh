#!/usr/bin/env bash
# The whole game with key presses only, read through the accessibility bus: a private session
# bus for this run, on which the program and the reading script meet.
set -euo pipefail
here=$(dirname "$0")
. "$here/xdriver.sh"
require_display
if [ -n "${LSAN_OPTIONS:-}" ]; then
    supp=$run_dir/lsan.supp
    cat "$here/../reliability/lsan.supp" "$here/lsan-accessibility.supp" >"$supp"
    export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
fi
# Debian's own interpreter, which has the accessibility bindings (python3-pyatspi).
dbus-run-session -- /usr/bin/python3 "$here/keyboard_screen_reader.py" "$1"
