#!/usr/bin/env bash
# Start screen -> Famille 1 -> back -> Famille 2 -> stop, with real mouse events.
set -euo pipefail
. "$(dirname "$0")/xdriver.sh"
require_display
start_program "$1"

start=$(wait_window "La brassolie de l'hérédité:")
click_in "$start" 212 292                         # CmdFam1
fam1=$(wait_window "Famille1:")
wait_gone "La brassolie de l'hérédité:"
[ "$(visible_titles)" = "Famille1:|" ] || fail "expected only Famille1:, saw $(visible_titles)"

click_in "$fam1" 764 116                          # CmdRetour
start=$(wait_window "La brassolie de l'hérédité:")
wait_gone "Famille1:"

click_in "$start" 604 308                         # CmdFam2
fam2=$(wait_window "Famille 2:")
wait_gone "La brassolie de l'hérédité:"

click_in "$fam2" 744 200                          # CmdFin
wait_exit || fail "the program ended with an error"
[ -z "$(visible_titles)" ] || fail "windows remain: $(visible_titles)"
echo "PASS: navigation"
