#!/usr/bin/env bash
# The family tree on a real display, every click a real one at the place the accessibility bus
# gives: two girls made in family 1 and two boys in family 2, the tree window opened from the
# family screen, a couple formed (a click, then Ctrl+click, then « former un couple »), four
# children made by chance, the whole tree read over the bus as a screen reader reads it, and a
# défi on the tree answered right.
set -euo pipefail
here=$(dirname "$0")
. "$here/xdriver.sh"
accessibility_session "$0" "$@"
require_display

# BRASSOLIE_E2E_ARGS adds options (--zoom=175); BRASSOLIE_E2E_SHOTS names a folder where the
# tree window is saved as arbre.png once its children are made (the README's pictures).
# shellcheck disable=SC2086 # options are words on purpose
start_program "$1" --graine=2026 ${BRASSOLIE_E2E_ARGS:-}
start=$(wait_window "La brassolie de l'hérédité:")
click_on "La brassolie de l'hérédité:" "Famille 1"
fam=$(wait_window "Famille1:")
whole_child "Famille1:" X
click_on "Famille1:" "fabriquer un autre enfant"
fam=$(wait_window "Famille1:" "$fam")
whole_child "Famille1:" X
click_on "Famille1:" "changer de parents"
start=$(wait_window "La brassolie de l'hérédité:")
click_on "La brassolie de l'hérédité:" "Famille 2"
fam=$(wait_window "Famille 2:")
whole_child "Famille 2:" Y
click_on "Famille 2:" "fabriquer un autre enfant"
fam=$(wait_window "Famille 2:" "$fam")
whole_child "Famille 2:" Y

click_on "Famille 2:" "arbre de famille"
tree="Arbre de famille"
wait_window "$tree" >/dev/null
poll reader where-starting "$tree" "II-4, garçon" >/dev/null || fail "the four children are not in the tree: $(reader dump "$tree")"
form_couple "$tree" "II-2, fille" "II-3, garçon"
click_on "$tree" "4 enfants"

# Read generation by generation, left to right; the new generation as the couple's children.
has_four() { [ "$(tree_people "$tree" | grep -c '^III-')" = 4 ]; }
poll has_four || fail "no four children in generation III: $(tree_people "$tree")"
people=$(tree_people "$tree")
expected_order=$(printf 'I-1\nI-2\nI-3\nI-4\nII-1\nII-2\nII-3\nII-4\nIII-1\nIII-2\nIII-3\nIII-4')
[ "$(cut -d, -f1 <<<"$people")" = "$expected_order" ] || fail "reading order: $people"
while IFS= read -r person; do
    [[ "$person" =~ ^III-[1-4],\ (fille,\ .*,\ fille|garçon,\ .*,\ fils)\ de\ II-2\ et\ II-3$ ]] ||
        fail "generation III read as: $person"
done < <(grep '^III-' <<<"$people")
grep -qx "II-1, fille, .*, fille de I-1 et I-2" <<<"$people" || fail "II-1 read as: $(grep '^II-1,' <<<"$people")"
if [ -n "${BRASSOLIE_E2E_SHOTS:-}" ]; then
    click_on "$tree" "III-3, " where-starting
    shown=$(drawn_window_titled "$tree") || fail "tree window not drawn"
    import -window "$shown" "$BRASSOLIE_E2E_SHOTS/arbre.png"
    click_on "$tree" "ouvrir les gamètes et l'échiquier"
    shown=$(poll drawn_window_titled "Gamètes et échiquier — II-2 et II-3") || fail "no gametes window for the couple"
    import -window "$shown" "$BRASSOLIE_E2E_SHOTS/gametes-du-couple.png"
fi

# A défi on the tree, in the défis window of the family screen still open.
activate "$fam"
click_on "Famille 2:" "défis"
defis="Défis — Famille 2"
wait_window "$defis" >/dev/null
click_on "$defis" "Arbre"
poll reader describe "$defis" Question >/dev/null || fail "no tree défi on the bus: $(reader dump "$defis")"
score() { reader dump "$defis" 2>/dev/null | awk -F'\t' '$2 ~ /^Réussis : / { print $2 }'; }
# Every answer button the défi shows, in order; the first one is tried.
answers() {
    reader dump "$defis" 2>/dev/null | awk -F'\t' '$1 == "push button" { print $2 }' |
        grep -vxF -e "défi suivant" -e "voir l'échiquier" -e "C'est impossible" || true
}
verdict() { reader describe "$defis" Verdict 2>/dev/null; }
has_verdict() { [ -n "$(verdict)" ]; }
no_verdict() { ! has_verdict; }
won=""
for _ in $(seq 30); do
    answer=$(answers | head -1)
    [ -n "$answer" ] || fail "no answer button: $(reader dump "$defis")"
    click_on "$defis" "$answer"
    poll has_verdict || fail "no verdict after « $answer »"
    if [[ "$(score)" == "Réussis : 1 sur "* ]]; then
        won=$(verdict)
        break
    fi
    click_on "$defis" "défi suivant"
    poll no_verdict || fail "« défi suivant » left the verdict"
done
[ -n "$won" ] || fail "no tree défi answered right in 30: $(score)"
echo "won: $won"

click_on "Famille 2:" "fin du programme"
leave_without_saving
wait_exit || fail "the program ended with an error"
echo "PASS: family tree"
