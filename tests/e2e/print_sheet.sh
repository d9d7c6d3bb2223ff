#!/usr/bin/env bash
# The child's sheet printed from the system print dialog to a PDF file, with real keys: a
# child on family 2, Ctrl+P, the dialog's « Imprimer », then the file's text. On the way, F1
# opens the help on the start screen and on the family screen.
# With no printer to be found, the dialog prints to a PDF file named after the sheet in the
# current folder: the program runs in a folder of its own, which is also its home, and looks
# for printers at a print server that is not there.
set -euo pipefail
. "$(dirname "$0")/xdriver.sh"
require_display
command -v pdftotext >/dev/null || { echo "SKIP: pdftotext (poppler-utils) is missing"; exit 77; }
program=$(realpath "$1")
work=$run_dir/home
mkdir "$work"
cd "$work"
HOME=$work CUPS_SERVER=$work/no-print-server start_program "$program"

start=$(wait_window "La brassolie de l'hérédité:")
help_and_back
click_in "$start" 604 308                            # Famille 2
fam=$(wait_window "Famille 2:")
help_and_back
click_in "$fam" 208 256; click_in "$fam" 544 424     # LblSexeMere, ChrX1
click_in "$fam" 448 256; click_in "$fam" 696 360     # LblSexePere, ChrY
click_in "$fam" 124 64;  click_in "$fam" 544 384     # hair: rx from the mother
click_in "$fam" 364 72;  click_in "$fam" 696 384     #       Br from the father
click_in "$fam" 48 256;  click_in "$fam" 544 368     # blood group: A from the mother
click_in "$fam" 288 256; click_in "$fam" 648 368     #              B from the father

xdotool key --clearmodifiers ctrl+p
dialog=$(wait_window "Imprimer")
activate "$dialog"
xdotool key --clearmodifiers Return
wait_gone "Imprimer"

pdf=$work/fiche-famille-2.pdf
# Read once whole: a PDF file is readable only once its last part, the index, is written.
poll pdftotext -q "$pdf" "$run_dir/sheet.txt" ||
    fail "no sheet printed in $work: $(ls -A "$work" | tr '\n' ' ')"
text=$(tr -s ' \n' '  ' <"$run_dir/sheet.txt")
for line in "La brassolie de l'hérédité" "Famille 2 — " "X de la mère et Y du père : garçon" \
            "Br du père domine rx de la mère : cheveux bruns" "A et B sont codominants : groupe sanguin AB" \
            "pas encore choisi" "Nom :" "Classe :"; do
    [[ "$text" == *"$line"* ]] || fail "the sheet lacks « $line »: $text"
done

click_in "$fam" 744 200                              # CmdFin
leave_without_saving                                 # the child is new work
wait_exit || fail "the program ended with an error"
echo "PASS: print_sheet"
