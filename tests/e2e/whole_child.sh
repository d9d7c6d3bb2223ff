#!/usr/bin/env bash
# A whole child on family 2 with real mouse events, the recap panel opened, shortened and
# closed, another child, back to the start screen, family 1, and the stop button.
set -euo pipefail
. "$(dirname "$0")/xdriver.sh"
require_display
start_program "$1"

start=$(wait_window "La brassolie de l'hérédité:")
click_in "$start" 604 308                            # Famille 2
fam=$(wait_window "Famille 2:")
wait_gone "La brassolie de l'hérédité:"

# The sex: the mother's X, then the father's X: a girl.
click_in "$fam" 208 256; click_in "$fam" 544 424     # LblSexeMere, ChrX1
click_in "$fam" 448 256; click_in "$fam" 648 424     # LblSexePere, ChrX3
# One allele from each parent for every character: way, label; way, label.
picks=(
  "124 64 544 384   364 72 696 384"     # hair: rx from the mother, Br from the father
  "136 128 544 400  376 136 648 400"    # eyes: bl, M
  "140 156 544 424  380 164 648 424"    # nose: Pt, lg
  "148 188 544 472  364 196 648 472"    # lips: Ep, m
  "144 212 592 456  368 220 648 456"    # chin: F, nf
  "48 256 544 368   288 256 648 368"    # blood group: A, B
  "128 256 544 488  368 256 648 488"    # Rhesus: +, +
)
for p in "${picks[@]}"; do
    set -- $p
    click_in "$fam" "$1" "$2"; click_in "$fam" "$3" "$4"
    click_in "$fam" "$5" "$6"; click_in "$fam" "$7" "$8"
done
expect_pixel "$fam" 276 380 "#FF8000" "girl's blood-group label"
expect_pixel "$fam" 284 308 "#FF8000" "girl's Rhesus label"
expect_not_pixel "$fam" 150 460 "#99C2F6" "girl's face"

click_in "$fam" 744 248                              # CmdRecap
expect_pixel "$fam" 60 40 "#FFE0C0" "recap panel"
click_in "$fam" 748 168                              # CmdVoir: 300 px high
expect_pixel "$fam" 276 380 "#FF8000" "child below the shortened panel"
click_in "$fam" 748 216                              # CmdCacher: full height
expect_pixel "$fam" 276 380 "#FFE0C0" "panel over the child"
click_in "$fam" 748 264                              # Command1: closed
expect_pixel "$fam" 276 380 "#FF8000" "child after the panel closed"

old=$fam
click_in "$fam" 740 148                              # Command2: another child
fam=$(wait_window "Famille 2:" "$old")
xdotool search --name "^La brassolie de l'hérédité:\$" >/dev/null || fail "start screen not open behind"
expect_not_pixel "$fam" 276 380 "#FF8000" "fresh screen after another child"

click_in "$fam" 740 92                               # CmdRetour
start=$(wait_window "La brassolie de l'hérédité:")
wait_gone "Famille 2:"
click_in "$start" 212 292                            # Famille 1
fam1=$(wait_window "Famille1:")
click_in "$fam1" 768 216                             # CmdFin
leave_without_saving                                 # the children are new work
wait_exit || fail "the program ended with an error"
[ -z "$(visible_titles)" ] || fail "windows remain: $(visible_titles)"
echo "PASS: whole child"
