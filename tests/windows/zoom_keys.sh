#!/usr/bin/env bash
# The zoom keys under Wine, as a pupil types them on a US keyboard and on a French AZERTY one
# (setxkbmap fr, set before Wine starts, which reads the layout then): on Windows the program
# reads the pressed key's place from its virtual key. On a 1920 x 1080 display of its own.
#   zoom_keys.sh RUN PROGRAM   (RUN: the build's Wine launcher)
set -euo pipefail
run=$1 program=$2
for tool in Xvfb openbox xdotool xwininfo setxkbmap /usr/bin/import wine; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
. "$(dirname "$0")/../e2e/xdriver.sh"
. "$(dirname "$0")/../../scripts/xserver.sh"
at_exit xserver_stop
BRASSOLIE_XSERVER_SCREEN=1920x1080x24 xserver_start || fail "no X display"

zoom=100


for layout in us fr; do
    setxkbmap "$layout"
    start_program "$run" "$program"
    start=$(wait_window "La brassolie de l'hérédité:")
    move_in "$start" 1800 1000 # on the bare ground: no button is highlighted
    xdotool windowactivate --sync "$start"
    zoom=100
    if [ "$layout" = us ]; then
        press_zoom ctrl+equal 125
        press_zoom ctrl+plus 150
        press_zoom ctrl+KP_Add 175
        press_zoom ctrl+minus 150
        press_zoom ctrl+KP_Subtract 125
        press_zoom ctrl+0 100
    else
        press_azerty_zoom_keys
    fi
    click_in "$start" 120 400                            # CmdFin
    wait_exit || fail "the program ended with an error"
done
echo "PASS: zoom keys under Wine"
