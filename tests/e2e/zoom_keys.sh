#!/usr/bin/env bash
# The zoom keys as a pupil types them, on a US keyboard and then on a French AZERTY one
# (setxkbmap fr): Ctrl+= and Ctrl++ (the main keys and the keypad's) zoom in, Ctrl+- and the
# keypad's zoom out, Ctrl+0 resets, which on AZERTY is Ctrl+à, Ctrl+Shift+à or the keypad's 0.
# Other keys typed with Ctrl change nothing, and « Aide » (F1) zooms with the keys as well.
# On a display of its own (Xvfb with openbox) of two monitors side by side, a 1366 x 768 laptop
# and a 1920 x 1080 projector: the steps go up to 125 % while the window is on the laptop, to
# 175 % once it is moved to the projector; the help opens on the projector too. (Moving back
# is left to test_zoom_fit: the window manager keeps a maximised window where it is.)
#   zoom_keys.sh PROGRAM
set -euo pipefail
program=$1
for tool in Xvfb openbox xdotool xwininfo setxkbmap xrandr /usr/bin/import; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
. "$(dirname "$0")/xdriver.sh"
. "$(dirname "$0")/../../scripts/xserver.sh"

tmp=$(mktemp -d)
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    xserver_stop
    rm -rf "$tmp"
}
trap 'rc=$?; if [ $rc -ne 0 ]; then echo "--- what the program said:" >&2; cat "$tmp/program.log" >&2; fi; cleanup; exit $rc' EXIT
BRASSOLIE_XSERVER_SCREEN=3286x1080x24 xserver_start || fail "no X display"
xrandr --setmonitor laptop 1366/361x768/203+0+0 screen >/dev/null
xrandr --setmonitor projector 1920/508x1080/286+1366+0 none >/dev/null
setxkbmap us

"$program" >"$tmp/program.log" 2>&1 &
program_pid=$!

zoom=100

start=$(wait_window "La brassolie de l'hérédité:")
move_in "$start" 1800 1000 # on the bare ground: no button is highlighted
xdotool windowactivate --sync "$start"


# The window opens on the laptop, the primary monitor.
layout=us
press_zoom ctrl+equal 125
press_zoom ctrl+plus 125          # the largest step that fits the laptop
press_zoom ctrl+0 100
# Moved to the projector (the window manager maximises it there again).
on_projector() { local x; read -r x _ < <(geometry_of "$start") && [ "$x" -ge 1366 ]; }
xdotool windowmove "$start" 1500 50
poll on_projector || fail "the start screen did not move to the projector: $(geometry_of "$start")"
press_zoom ctrl+equal 125
press_zoom ctrl+plus 150
press_zoom ctrl+KP_Add 175
press_zoom ctrl+plus 175          # the largest step that fits the projector
press_zoom ctrl+minus 150
press_zoom ctrl+KP_Subtract 125
press_zoom ctrl+0 100
press_zoom ctrl+minus 100

setxkbmap fr
layout=fr
press_azerty_zoom_keys
# Keys that are no zoom keys change nothing: the next Ctrl+= goes one step from where it was.
press_zoom ctrl+equal 125
xdotool key --clearmodifiers ctrl+p ctrl+Tab ctrl+eacute ctrl+parenright ctrl+egrave
press_zoom ctrl+equal 150

# « Aide » opens with F1 at the zoom and follows the keys typed in it.
xdotool key --clearmodifiers F1
help=$(wait_window "Aide")
read -r hx _ w150 h150 < <(geometry_of "$help")
[ "$hx" -ge 1366 ] || fail "the help opened at x = $hx, on the laptop, not beside the start screen on the projector"
xdotool windowactivate --sync "$help" key --clearmodifiers ctrl+agrave
help_at() { local w h; read -r _ _ w h < <(geometry_of "$help") && [ "$w" -eq "$1" ] && [ "$h" -eq "$2" ]; }
poll help_at 560 620 || fail "the help at 100 % is $(geometry_of "$help"), expected 560 x 620 (it was $w150 x $h150 at 150 %)"
[ "$w150" -eq 840 ] && [ "$h150" -eq 930 ] || fail "the help at 150 % was $w150 x $h150, expected 840 x 930"
xdotool key --clearmodifiers Escape
wait_gone "Aide"
zoom=100
expect_pixel "$start" "$(z 136)" "$(z 280)" "#000000" "after Ctrl+à in the help: Famille 1 at 100 %"

echo "PASS: zoom keys (us, fr) and screens"
