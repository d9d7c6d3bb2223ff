#!/usr/bin/env bash
# The siblings window with real mouse events: opened from each family screen, 100 children by
# chance, quick bursts of clicks on the chance buttons, Command2 and CmdFin while it is open,
# and closed with its family screen.
set -euo pipefail
. "$(dirname "$0")/xdriver.sh"
require_display
start_program "$1"

# A burst: the pointer on a point of the window, then quick clicks.
burst() {
    local id=$1 x=$2 y=$3 n=$4
    move_in "$id" "$x" "$y"
    xdotool click --repeat "$n" --delay 15 1
}
# Every click so far handled, and the program still running.
alive() { help_and_back; program_running || fail "the program stopped"; }

# Where the chance buttons are, in the window's client area.
one=(73 47); ten=(210 47); hundred=(354 47)

# From a family screen: « voir la fratrie » opens an empty gallery, one child by chance shows
# its portrait, then a hundred more. Sets $sib.
open_with_children() {
    local fam=$1 x=$2 title=$3
    click_in "$fam" "$x" 332                         # CmdFratrie
    sib=$(wait_window "$title")
    expect_pixel "$sib" 64 115 "#99C2F6" "$title starts with an empty gallery"
    click_in "$sib" "${one[@]}"
    expect_not_pixel "$sib" 64 115 "#99C2F6" "$title: the first child's portrait"
    click_in "$sib" "${hundred[@]}"
}

start=$(wait_window "La brassolie de l'hérédité:")
click_in "$start" 212 292                            # Famille 1
fam1=$(wait_window "Famille1:")
open_with_children "$fam1" 764 "Fratrie — Famille 1"
burst "$sib" "${ten[@]}" 12
burst "$sib" "${one[@]}" 12
burst "$sib" "${hundred[@]}" 4
alive

# Another child: the family screen opens again and brings the window back, children kept.
activate "$fam1"
# Command2 three times in a row, each click possibly landing while the screen reopens; spaced
# past the window manager's double-click time, since a double click on a screen's title bar
# while it is being maximised would restore it to its small size.
move_in "$fam1" 764 164
xdotool click --repeat 3 --delay 600 1
alive
fam1=$(wait_window "Famille1:" "$fam1")
sib=$(wait_window "Fratrie — Famille 1")
expect_not_pixel "$sib" 64 115 "#99C2F6" "the children kept after another child"

activate "$fam1"
click_in "$fam1" 764 116                             # CmdRetour: the couple is left
start=$(wait_window "La brassolie de l'hérédité:")
wait_gone "Fratrie — Famille 1"

click_in "$start" 604 308                            # Famille 2
fam2=$(wait_window "Famille 2:")
open_with_children "$fam2" 740 "Fratrie — Famille 2"
burst "$sib" "${one[@]}" 8
# Its family screen's close box: the window goes with it, and with the last screen the program.
xdotool windowactivate --sync "$fam2" key --clearmodifiers alt+F4
leave_without_saving                                 # the children are new work
wait_exit || fail "the program ended with an error"
[ -z "$(visible_titles)" ] || fail "windows remain: $(visible_titles)"

# Again, and stop the program from the family screen while the window is busy.
start_program "$1"
start=$(wait_window "La brassolie de l'hérédité:")
click_in "$start" 212 292
fam1=$(wait_window "Famille1:")
click_in "$fam1" 764 332
sib=$(wait_window "Fratrie — Famille 1")
burst "$sib" "${hundred[@]}" 5
activate "$fam1"
burst "$fam1" 768 216 3                              # CmdFin, three times quickly
leave_without_saving
wait_exit || fail "the program ended with an error"
[ -z "$(visible_titles)" ] || fail "windows remain: $(visible_titles)"
echo "PASS: siblings"
