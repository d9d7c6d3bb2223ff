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
tmp=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
    xserver_stop
    rm -rf "$tmp"
}
trap cleanup EXIT
BRASSOLIE_XSERVER_SCREEN=1920x1080x24 xserver_start || fail "no X display"

"$program" --zoom=fit >"$tmp/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)
on_failure() { echo "--- what the program said:" >&2; cat "$tmp/program.log" >&2; }
trap 'rc=$?; [ $rc -ne 0 ] && on_failure; cleanup; exit $rc' EXIT

zoom=175
z() { echo $(( ($1 * zoom + 50) / 100 )); } # a layout coordinate at the zoom

# Waits, up to five seconds, until a client-area pixel has this colour.
wait_pixel() {
    local id=$1 x=$2 y=$3 want=$4 what=$5 got=""
    for _ in $(seq 50); do
        got=$(pixel_in "$id" "$x" "$y")
        [ "${got^^}" = "${want^^}" ] && return 0
        sleep 0.1
    done
    fail "$what: pixel ($x,$y) is $got, expected $want"
}
# A click at layout coordinates, at the zoom.
tap() {
    local id=$1 x ox oy
    read -r ox oy < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
    xdotool mousemove --sync $((ox + $(z "$2"))) $((oy + $(z "$3"))) click 1
}

start=$(wait_window "La brassolie de l'hérédité:")
# The pointer rests on the bare ground, beyond the layout: no button is highlighted.
move_in "$start" 1800 1000
wait_pixel "$start" 238 490 "#000000" "Famille 1's frame"
read -r ox oy < <(xwininfo -id "$start" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
/usr/bin/import -silent -window root "$tmp/start.png"
# (136, 280, 153, 25), (104, 384, 33, 33) and (528, 296, 153, 25) at 175 %; the stop icon 56 px.
"$zoomcheck" "$tmp/start.png" $((ox + 238)) $((oy + 490)) 268 44 || fail "Famille 1 at 175 %"
"$zoomcheck" "$tmp/start.png" $((ox + 182)) $((oy + 672)) 58 58 icone-stop 56 || fail "stop button at 175 %"
"$zoomcheck" "$tmp/start.png" $((ox + 924)) $((oy + 518)) 268 44 || fail "Famille 2 at 175 %"

tap "$start" 604 308                                 # Famille 2
fam=$(wait_window "Famille 2:")
wait_pixel "$fam" "$(z 208)" "$(z 256)" "#8080FF" "the mother's sex label"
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
    wait_pixel "$fam" "$(z 80)" "$(z 388)" "#FF8000" "boy's blood-group label at $zoom %"
    wait_pixel "$fam" "$(z 88)" "$(z 316)" "#FF8000" "boy's Rhesus label at $zoom %"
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
wait_exit || fail "the program ended with an error"
echo "PASS: zoom fit"
