#!/usr/bin/env bash
# The pupil's work saved and opened again on a real display: a girl made in family 1 and a boy
# in family 2, by real clicks at the places the accessibility bus gives; in the tree window a
# couple of them and one child of theirs; Ctrl+S on a French AZERTY keyboard and Qt's own file
# dialog, the file's full path typed into its name field; STOP, which quits at once since
# nothing is new; then the program started again with the file, which opens on the tree, read
# over the bus as a screen reader reads it, alleles shown: the same people, read the same, in the
# same order.
# Once saved, and once opened, the windows' titles name the file; before, they are bare.
#   save_open.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
. "$here/xdriver.sh"
accessibility_session "$0" "$@"
require_display
command -v setxkbmap >/dev/null || { echo "SKIP: setxkbmap is missing"; exit 77; }
program=$1

# The program's settings (the folder of the last file) stay in the run's folder; the work goes
# to a fresh folder the file dialog has never shown.
export XDG_CONFIG_HOME=$run_dir/config
mkdir -p "$run_dir/travaux"
file=$run_dir/travaux/essai.brassolie
tree="Arbre de famille"
named=" — essai.brassolie" # what the titles add once the work has its file
before=$run_dir/arbre-avant.txt
after=$run_dir/arbre-apres.txt

# Whatever fails, the tree as the bus read it before and after.
passed=""
show_trees() {
    local dump
    [ -z "$passed" ] || return 0
    for dump in "$before" "$after"; do
        [ -s "$dump" ] && { echo "---- $(basename "$dump"):" >&2; cat "$dump" >&2; }
    done
    return 0
}
at_exit show_trees

# The display is shared with the other tests: its keyboard goes back as it was.
layout=$(setxkbmap -query | awk '$1 == "layout:" { print $2 }')
at_exit "setxkbmap '${layout:-us}'"

# The tree in window TITLE read with every person's alleles for the character shown (the eyes).
alleles_shown() { tree_people "$1" | grep -q '^III-1, .*, allèles '; }
read_tree_with_alleles() {
    click_on "$1" "montrer les allèles"
    poll alleles_shown "$1" || fail "no alleles read in the tree: $(tree_people "$1")"
    tree_people "$1"
}

# Windows titled so, each waited for; none left with its bare title.
expect_titles() {
    local title
    for title in "$@"; do
        poll window_titled "$title$named" >/dev/null || fail "no window titled « $title$named »: $(visible_titles)"
        wait_gone "$title"
    done
}

# STOP with nothing new quits at once: the program ends and never asks « Enregistrer le travail ? ».
ended_or_asked() { ! program_running || window_titled "$message_title" >/dev/null; }
stop_at_once() {
    click_on "$1" "fin du programme"
    poll ended_or_asked || fail "STOP did not end the program"
    ! program_running || fail "STOP asked « Enregistrer le travail ? » although nothing was new"
    wait_exit || fail "the program ended with an error"
}

start_program "$program" --graine=2026
wait_window "La brassolie de l'hérédité:" >/dev/null
click_on "La brassolie de l'hérédité:" "Famille 1"
wait_window "Famille1:" >/dev/null
whole_child "Famille1:" X
click_on "Famille1:" "changer de parents"
wait_window "La brassolie de l'hérédité:" >/dev/null
click_on "La brassolie de l'hérédité:" "Famille 2"
fam=$(wait_window "Famille 2:")
whole_child "Famille 2:" Y
click_on "Famille 2:" "arbre de famille"
wait_window "$tree" >/dev/null
poll reader where-starting "$tree" "II-2, garçon" >/dev/null ||
    fail "the two children are not in the tree: $(reader dump "$tree")"
form_couple "$tree" "II-1, fille" "II-2, garçon"
click_on "$tree" "un enfant"
has_child() { tree_people "$tree" | grep -q '^III-1, '; }
poll has_child || fail "no child of the couple in the tree: $(tree_people "$tree")"
read_tree_with_alleles "$tree" >"$before"
[ "$(wc -l <"$before")" = 7 ] || fail "the tree does not hold its 7 people"

# Ctrl+S from the tree window, the layout French.
setxkbmap fr
activate "$(wait_window "$tree")"
xdotool key --clearmodifiers ctrl+s
dialog=$(wait_window "Enregistrer le travail")
activate "$dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$file"
xdotool key --clearmodifiers Return
poll test -s "$file" || fail "no file $file after the file dialog"
wait_gone "Enregistrer le travail"
grep -q '"ecran": "arbre"' "$file" || fail "the file was not saved with the tree in front: $(head -c 300 "$file")"
expect_titles "$tree" "Famille 2:"

activate "$fam"
stop_at_once "Famille 2:$named"

# Started again with the file: the tree in front, as it was saved.
start_program "$program" --graine=2026 "$file"
wait_window "$tree$named" >/dev/null
# Behind the tree, the start screen shows only the plain colour beyond its pictures.
start=$(poll window_titled "La brassolie de l'hérédité:$named") || fail "no start screen: $(visible_titles)"
expect_titles "$tree" "La brassolie de l'hérédité:"
poll reader where-starting "$tree$named" "III-1, " >/dev/null || fail "no tree on the bus: $(reader dump "$tree$named")"
read_tree_with_alleles "$tree$named" >"$after"
cmp -s "$before" "$after" || fail "the tree read after opening differs: $(diff "$before" "$after" || true)"

activate "$start"
stop_at_once "La brassolie de l'hérédité:$named"
passed=1
echo "PASS: saved and opened again"
