#!/usr/bin/env bash
# Starts the installed program the way a desktop menu does: the Exec line of its menu entry, with
# the installed bin folder first on the PATH, from /. The start screen of that very program must
# show with its pictures; then the program is ended.
#   start.sh <installed /usr folder>
set -euo pipefail
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/../e2e/xdriver.sh"
require_display
usr=$(realpath "$1")
entry=$usr/share/applications/$APP_ID.desktop
[ -f "$entry" ] || fail "no menu entry $entry"
program=$usr/bin/brassolie
search_path="$usr/bin:$PATH"

try_exec=$(desktop_value TryExec "$entry")
if [ -n "$try_exec" ]; then
    [ "$(PATH=$search_path command -v "$try_exec")" = "$program" ] \
        || fail "TryExec '$try_exec' does not find the installed program: menus would hide the entry"
fi

# Without files to open, the field codes (%f, %U, ...) expand to nothing.
read -ra command <<<"$(desktop_value Exec "$entry" | sed -E 's/%[fFuUdDnNickvm]//g')"
[ ${#command[@]} -gt 0 ] || fail "empty Exec line"
start_program env -C / PATH="$search_path" QT_QPA_PLATFORM=xcb "${command[@]}"
pid=$program_pid
window=$(wait_window "$START_TITLE")

[ "$(xdotool getwindowpid "$window")" = "$pid" ] || fail "the start screen belongs to another process"
[ "$(readlink "/proc/$pid/exe")" = "$program" ] || fail "the menu entry started $(readlink "/proc/$pid/exe"), not $program"
wm_class=$(desktop_value StartupWMClass "$entry")
if [ -n "$wm_class" ]; then
    xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"\$" \
        || fail "StartupWMClass=$wm_class does not match the window's $(xprop -id "$window" WM_CLASS)"
fi

# The pictures are compiled into the program: the start screen shows its drawing, not a bare
# window, and nothing was reported about a missing picture.
colours() { import -silent -window "$window" -format '%k' info: 2>/dev/null || echo 0; }
drawn() { [ "$(colours)" -ge 1000 ]; }
poll drawn || fail "the start screen shows only $(colours) colours: its pictures are missing"
! grep -i -E "svg|resource|cannot|could not" "$run_dir/program.log" || fail "the program reported a problem"

kill "$pid"
wait "$pid" 2>/dev/null || true
echo "PASS: started from the menu entry in $usr"
