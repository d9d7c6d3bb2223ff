#!/usr/bin/env bash
# The whiteboard: on a 1920 x 1080 display of its own, `--zoom=fit` shows every screen at 175 %.
# The start screen's buttons stand at their zoomed rectangles, with icons rendered at that size;
# a child is made with the mouse at zoomed places; Ctrl+0 and Ctrl++ keep it.
#   zoom_fit.sh PROGRAM ZOOMCHECK
set -euo pipefail
program=$1 zoomcheck=$2
for tool in Xvfb openbox xdotool xwininfo /usr/bin/import; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
. "$(dirname "$0")/xdriver.sh"

. "$(dirname "$0")/../../scripts/xserver.sh"
at_exit xserver_stop
BRASSOLIE_XSERVER_SCREEN=1920x1080x24 xserver_start || fail "no X display"
start_program "$program" --zoom=fit
tmp=$run_dir

zoom=175

# A click at layout coordinates, at the zoom.
tap() { click_in "$1" "$(z "$2")" "$(z "$3")"; }

start=$(wait_window "La brassolie de l'hérédité:")
# The pointer rests on the bare ground, beyond the layout: no button is highlighted.
move_in "$start" 1800 1000
expect_pixel "$start" 238 490 "#000000" "Famille 1's frame"
read -r ox oy _ < <(geometry_of "$start")
/usr/bin/import -silent -window root "$tmp/start.png"
# (136, 280, 153, 25), (104, 384, 33, 33) and (528, 296, 153, 25) at 175 %; the stop icon 56 px.
"$zoomcheck" "$tmp/start.png" $((ox + 238)) $((oy + 490)) 268 44 || fail "Famille 1 at 175 %"
"$zoomcheck" "$tmp/start.png" $((ox + 182)) $((oy + 672)) 58 58 icone-stop 56 || fail "stop button at 175 %"
"$zoomcheck" "$tmp/start.png" $((ox + 924)) $((oy + 518)) 268 44 || fail "Famille 2 at 175 %"

tap "$start" 604 308                                 # Famille 2
fam=$(wait_window "Famille 2:")
expect_pixel "$fam" "$(z 208)" "$(z 256)" "#8080FF" "the mother's sex label"
tap "$fam" 208 256; tap "$fam" 592 424               # LblSexeMere, ChrX2
tap "$fam" 448 256; tap "$fam" 696 360               # LblSexePere, ChrY: a boy
# Each parent's way and the right-hand allele of the mother's pair, the left-hand one of the father's.
boy_picks=(
  "124 64 592 384   364 72 648 384"     # hair: rx, rx
  "136 128 592 400  376 136 648 400"    # eyes: bl, M
  "140 156 592 424  380 164 648 424"    # nose: lg, lg
  "148 188 592 472  364 196 648 472"    # lips: m, m
  "144 212 592 456  368 220 648 456"    # chin: F, nf
  "48 256 592 368   288 256 648 368"    # blood group: O, B
  "128 256 592 488  368 256 648 488"    # Rhesus: -, +
)
for p in "${boy_picks[@]}"; do
    set -- $p
    tap "$fam" "$1" "$2"; tap "$fam" "$3" "$4"
    tap "$fam" "$5" "$6"; tap "$fam" "$7" "$8"
done
move_in "$fam" 1800 1000
check_boy() {
    expect_pixel "$fam" "$(z 80)" "$(z 388)" "#FF8000" "boy's blood-group label at $zoom %"
    expect_pixel "$fam" "$(z 88)" "$(z 316)" "#FF8000" "boy's Rhesus label at $zoom %"
    expect_not_pixel "$fam" "$(z 375)" "$(z 460)" "#99C2F6" "boy's face at $zoom %"
}
check_boy
# BRASSOLIE_E2E_SHOTS=DIR keeps a screenshot of the whiteboard, for the documentation.
[ -z "${BRASSOLIE_E2E_SHOTS:-}" ] || /usr/bin/import -silent -window root "$BRASSOLIE_E2E_SHOTS/zoom-fit-boy.png"

xdotool windowactivate --sync "$fam" key ctrl+0
zoom=100 check_boy
xdotool key ctrl+plus
zoom=125 check_boy
xdotool key ctrl+0
zoom=100
tap "$fam" 744 200                                  # CmdFin, at 100 % again
leave_without_saving                                # the child is new work
wait_exit || fail "the program ended with an error"
echo "PASS: zoom fit"
