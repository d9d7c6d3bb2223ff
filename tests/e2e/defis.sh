#!/usr/bin/env bash
# Défis on a real display, both families, one fixed seed. Everything is read over the
# accessibility bus, as a screen reader would, and every click is a real one at the place the
# bus gives: an impossible target answered « C'est impossible »; a possible one whose hint is
# read, then made on the family screen with the alleles it needs; « fabriquer un autre enfant »
# keeps the défi; a question answered wrong, then right; « voir l'échiquier »; « changer de
# parents » forgets the score.
set -euo pipefail
here=$(dirname "$0")
. "$here/xdriver.sh"
accessibility_session "$0" "$@"
require_display
verdict() { reader describe "$defis" Verdict 2>/dev/null; }
verdict_is() { local v; v=$(verdict) && [[ "$v" == "$1"* ]]; }
no_verdict() { local v; v=$(verdict) && [ -z "$v" ]; }
verdict_changed() { local v; v=$(verdict) && [ -n "$v" ] && [ "$v" != "$1" ]; }
# Waits for a verdict other than the one shown; prints it.
next_verdict() {
    poll verdict_changed "$1" || fail "no new verdict after « $1 »"
    verdict
}
expect_verdict() { poll verdict_is "$1" || fail "verdict: want « $1… », have « $(verdict) »"; }
# Read whole before looking: grep -q would stop the reader mid-way.
score_is() { local seen; seen=$(reader dump "$defis" 2>/dev/null) && grep -qF $'label\t'"$1"$'\t' <<<"$seen"; }
expect_score() { poll score_is "$1" || fail "no « $1 »: $(reader dump "$defis" | grep Réussis)"; }
target() { reader describe "$defis" Cible 2>/dev/null; }

# Gives one allele of a parent on the family screen: opens that parent's pair of the character
# whose allele label reads SYMBOL, then clicks the label.
give() {
    local parent=$1 symbol=$2 label character
    label=$(poll reader find "$family" "allèle $symbol, " ", $parent") || fail "no allele $symbol of the $parent"
    character=${label#"allèle $symbol, "}
    character=${character%", $parent"}
    click_on "$family" "$character, $parent"
    click_on "$family" "$label"
}
give_sex() {
    click_on "$family" "sexe de l'enfant, mère"
    click_on "$family" "chromosome $1 de la mère"
    click_on "$family" "sexe de l'enfant, père"
    click_on "$family" "chromosome $2 du père"
}

start_program "$1" --graine=2026
for n in 1 2; do
    start=$(wait_window "La brassolie de l'hérédité:")
    if [ "$n" = 1 ]; then
        click_in "$start" 212 292; family="Famille1:"
    else
        click_in "$start" 604 308; family="Famille 2:"
    fi
    fam=$(wait_window "$family")
    click_on "$family" "défis"
    defis="Défis — Famille $n"
    wait_window "$defis" >/dev/null
    expect_score "Réussis : 0 sur 0"
    poll target >/dev/null || fail "no target on the bus"

    # « C'est impossible » until an impossible target is won that way, then until a possible
    # one answers with the alleles to choose.
    hint="" impossible=0 answered=0 won=0
    for _ in $(seq 40); do
        click_on "$defis" "C'est impossible"
        said=$(next_verdict "")
        answered=$((answered + 1))
        if [[ "$said" == "Défi réussi !"* ]]; then
            impossible=1 won=$((won + 1))
        elif [ "$impossible" = 1 ]; then
            hint=$said
            break
        fi
        click_on "$defis" "défi suivant"
        poll no_verdict || fail "« défi suivant » left the verdict"
    done
    [ -n "$hint" ] || fail "no impossible target then a possible one in 40 défis"
    [[ "$hint" == "Si, c'est possible : choisis "* ]] || fail "hint: $hint"
    look=$(target)
    read -r mother father < <(sed -E 's/.*choisis ([^ ]+) chez la mère et ([^ ]+) chez le père .*/\1 \2/' <<<"$hint")

    # The child of the target, made on the family screen.
    activate "$fam"
    case "$look" in
        fille | garçon) give_sex "$mother" "$father" ;;
        *) give_sex X X; give mère "$mother"; give père "$father" ;;
    esac
    # Made after « Si, c'est possible » told how: practice, it does not count.
    expect_verdict "Défi réussi !"
    expect_score "Réussis : $won sur $answered"

    # Another child: the défi stays, its verdict goes.
    activate "$fam"
    click_on "$family" "fabriquer un autre enfant"
    fam=$(wait_window "$family" "$fam")
    wait_window "$defis" >/dev/null
    poll no_verdict || fail "the verdict stayed for the new child"
    [ "$(target)" = "$look" ] || fail "the défi changed with the new child: $(target)"

    # « Quelle part ? »: a wrong share, then the right one the count tells.
    activate "$(wait_window "$defis")"
    click_on "$defis" "Quelle part ?"
    poll reader describe "$defis" Question >/dev/null || fail "no question on the bus"
    poll no_verdict || fail "the verdict stayed for the question"
    # What a screen reader hears while the pupil answers.
    heard=$run_dir/heard-$n
    # Started as itself, not through the reader function: $! must be the listener, which a
    # subshell around it would leave running once killed.
    /usr/bin/python3 "$here/atspi_dump.py" listen >"$heard" 2>/dev/null &
    listener=$!
    at_exit "kill $listener"
    poll grep -qx ready "$heard" || fail "the listener did not start"
    for _ in $(seq 20); do
        click_on "$defis" "0"
        said=$(next_verdict "")
        answered=$((answered + 1))
        [[ "$said" == "Pas encore : "* ]] && break
        won=$((won + 1))
        click_on "$defis" "défi suivant"
        poll no_verdict || fail "the verdict stayed for the next question"
    done
    [[ "$said" == "Pas encore : "* ]] || fail "every question's answer was 0"
    poll grep -qxF "Verdict"$'\t'"$said" "$heard" || fail "the verdict was not announced: $(cat "$heard")"
    kill "$listener"
    right=$(sed -E 's/.* : ([0-9/]+)\.$/\1/' <<<"$said")
    click_on "$defis" "$right"
    # The first answer decided: the right share after it is practice.
    expect_verdict "Défi réussi !"
    expect_score "Réussis : $won sur $answered"
    click_on "$defis" "voir l'échiquier"
    wait_window "Gamètes et échiquier — Famille $n" >/dev/null

    # Leaving the couple forgets the défis and the score.
    activate "$fam"
    click_on "$family" "changer de parents"
    wait_gone "$defis"
    start=$(wait_window "La brassolie de l'hérédité:")
    if [ "$n" = 1 ]; then click_in "$start" 212 292; else click_in "$start" 604 308; fi
    fam=$(wait_window "$family")
    click_on "$family" "défis"
    wait_window "$defis" >/dev/null
    expect_score "Réussis : 0 sur 0"
    activate "$fam"
    click_on "$family" "changer de parents"
    wait_gone "$defis"
done
echo "PASS"
