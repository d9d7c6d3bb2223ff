#!/usr/bin/env bash
# The gametes-and-grid window on a real display: opened by the family screen's button, read
# over the accessibility bus (its three cells, its grid as a table with this child's box told
# apart even where the mother's two X are alike), back by itself after « fabriquer un autre
# enfant », gone with the couple. Ctrl+P, on the French layout too, asks where to print.
set -euo pipefail
here=$(dirname "$0")
. "$here/xdriver.sh"
accessibility_session "$0" "$@"
require_display
title="Gamètes et échiquier — Famille 1"
# The window as the bus shows it holds this line.
bus_shows() { local seen; seen=$(reader dump "$title" 2>/dev/null) && grep -qxF "$1" <<<"$seen"; }
expect_heard() { poll bus_shows "$1" || { reader dump "$title" >&2 || true; fail "not on the bus: $1"; }; }

start_program "$1"
start=$(wait_window "La brassolie de l'hérédité:")
click_in "$start" 212 292                            # Famille 1
fam=$(wait_window "Famille1:")
click_in "$fam" 216 256; click_in "$fam" 528 200     # LblSexeMere, ChrX1 (her left-hand X)
click_in "$fam" 456 256; click_in "$fam" 680 120     # LblSexePere, ChrY
click_in "$fam" 130 60;  click_in "$fam" 528 144     # ImgChxMere, AllBr
click_in "$fam" 370 70;  click_in "$fam" 680 144     # ImgChxPere, AllChxBl3 (his right-hand bl)
click_in "$fam" 764 388                              # CmdEchiquier
wait_window "$title" >/dev/null

expect_heard $'image\tOvule\tX, Br, ?, ?, ?, ?, ?, ?'
expect_heard $'image\tSpermatozoïde\tY, bl, ?, ?, ?, ?, ?, ?'
expect_heard $'image\tCellule-œuf\tX Y, Br bl, ?, ?, ?, ?, ?, ?'

poll reader press "$title" "L'échiquier" || fail "no tab « L'échiquier » to press"
expect_heard $'combo box\tCaractère\tSexe'
expect_heard $'combo box\tavec\taucun'
expect_heard $'column 0\tovule X'
expect_heard $'column 1\tovule X'
expect_heard $'row 1\tspermatozoïde Y'
expect_heard $'cell 1 0\tX Y : garçon — cet enfant'
expect_heard $'cell 1 1\tX Y : garçon'
seen=$(reader dump "$title")
[ "$(grep -c '^cell .*cet enfant' <<<"$seen")" = 1 ] || fail "more than one box is this child's"

# Ctrl+P asks where to print, on the French layout as on the US one.
for layout in fr us; do
    setxkbmap "$layout"
    gam=$(wait_window "$title")
    xdotool windowactivate --sync "$gam" key --clearmodifiers ctrl+p
    dialog=$(wait_window "Imprimer")
    xdotool windowactivate --sync "$dialog" key --clearmodifiers Escape
    wait_gone "Imprimer"
done

# The family screen in front of the window, to reach its buttons.
xdotool windowactivate --sync "$fam"
click_in "$fam" 764 164                              # Command2: another child
fam=$(wait_window "Famille1:" "$fam")
wait_window "$title" >/dev/null
expect_heard $'image\tOvule\t?, ?, ?, ?, ?, ?, ?, ?'
xdotool windowactivate --sync "$fam"
click_in "$fam" 764 116                              # CmdRetour: the couple is left
wait_gone "$title"
wait_window "La brassolie de l'hérédité:" >/dev/null
echo "PASS"
