#!/usr/bin/env bash
# The Windows installer, end to end under Wine: a silent installation (/S) into a fresh Wine
# prefix, the files, the Start menu entries and the entry in the system's programs checked;
# the program started from its shortcut, « Famille 1 », a whole girl made with real clicks, the
# pixels checked, the page printed to a PDF file, STOP; then the silent uninstaller, and nothing of it left.
set -euo pipefail
. "$(dirname "$0")/../e2e/xdriver.sh"
require_display
setup=${1:-}
[ -n "$setup" ] && [ -f "$setup" ] || { echo "SKIP: no installer given (scripts/windows.sh makes it)"; exit 77; }
command -v wine >/dev/null || { echo "SKIP: wine is missing"; exit 77; }

export WINEPREFIX=$run_dir/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
at_exit 'wineserver -k 2>/dev/null'
wineboot -i >>"$run_dir/program.log" 2>&1 || fail "the Wine prefix could not be made"

product="La brassolie de l'hérédité"
dir="$WINEPREFIX/drive_c/Program Files/$product"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$product"
wine "$setup" /S >>"$run_dir/program.log" 2>&1 || fail "the installer failed"
for f in brassolie.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Svg.dll Qt6PrintSupport.dll \
         plugins/platforms/qwindows.dll desinstaller.exe LICENCE-Liberation-Sans-Narrow.txt; do
    [ -f "$dir/$f" ] || fail "not installed: $f"
done
for lnk in "$product.lnk" "$product — Tableau interactif.lnk"; do
    [ -f "$menu/$lnk" ] || fail "no Start menu entry « $lnk »: $(ls "$menu" 2>&1)"
done
# The entry in the system's programs.
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\brassolie'
wine reg query "$key" /v UninstallString 2>/dev/null | grep -q 'desinstaller.exe' ||
    fail "no entry in the system's programs"
wine reg query "$key" /v DisplayName 2>/dev/null | grep -q "La brassolie" ||
    fail "the entry in the system's programs has no name"
# A saved work opens with the program on a double click: the extension names our ProgID, whose
# command gives the file to the installed program.
classes='HKLM\Software\Classes'
wine reg query "$classes\.brassolie" /ve 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *brassolie\.travail$' ||
    fail ".brassolie is not given to brassolie.travail: $(wine reg query "$classes\.brassolie" 2>&1)"
opener=$(wine reg query "$classes\brassolie.travail\shell\open\command" /ve 2>/dev/null | tr -d '\r')
[[ $opener == *'REG_SZ    "C:\Program Files\La brassolie de l'*'\brassolie.exe" "%1"' ]] ||
    fail "the command that opens a saved work: $opener"
wine reg query "$classes\brassolie.travail\DefaultIcon" /ve 2>/dev/null | grep -q 'brassolie\.exe,0' ||
    fail "a saved work has not the program's icon"

# Started from its shortcut, as a pupil would. Windows' « start » opens the shortcut and
# returns: the program is then found among the processes.
wine start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$product\\$product.lnk" \
    >>"$run_dir/program.log" 2>&1 || fail "the shortcut could not be opened"
end=$((SECONDS + e2e_timeout))
until program_pid=$(pgrep -f 'brassolie\.exe' | head -n1) && [ -n "$program_pid" ]; do
    [ "$SECONDS" -lt "$end" ] || fail "the shortcut started no program"
    sleep 0.1
done
start=$(wait_window "$product:")
click_in "$start" 212 292                            # Famille 1
fam=$(wait_window "Famille1:")
wait_gone "$product:"

click_in "$fam" 216 256; click_in "$fam" 528 200     # LblSexeMere, ChrX1
click_in "$fam" 456 256; click_in "$fam" 632 200     # LblSexePere, ChrX3: a girl
# One allele from each parent for every character: zone, allele; zone, allele.
picks=(
  "130 60 528 144   370 70 680 144"     # hair: Br, bl
  "144 128 528 192  384 136 632 192"    # eyes: M, b
  "148 156 528 168  388 164 632 168"    # nose: Pt, lg
  "156 188 528 192  372 196 632 192"    # lips: Ep, m
  "152 212 528 240  376 220 680 240"    # chin: nf, F
  "56 256 528 136   296 256 632 136"    # blood group: A, O
  "136 256 528 136  376 256 632 136"    # Rhesus: +, -
)
for p in "${picks[@]}"; do
    set -- $p
    click_in "$fam" "$1" "$2"; click_in "$fam" "$3" "$4"
    click_in "$fam" "$5" "$6"; click_in "$fam" "$7" "$8"
done
expect_pixel "$fam" 276 328 "#FF8000" "girl's blood-group label"
expect_pixel "$fam" 276 368 "#FF8000" "girl's Rhesus label"
expect_not_pixel "$fam" 140 420 "$(pixel_in "$fam" 780 600)" "girl's face"

# Ctrl+P: Windows' own print dialog where there is a printer; Wine here has none, so the
# program asks where to write the page as a PDF file, in the system's file dialog. The file's
# text, read back by pdftotext, is the Linux sheet's.
xdotool key --clearmodifiers ctrl+p
dialog=$(poll window_titled "Enregistrer la page en PDF") || fail "Ctrl+P opened no dialog: $(visible_titles)"
activate "$dialog"
xdotool key --clearmodifiers End shift+Home BackSpace # the name proposed, replaced
xdotool type --delay 20 "Z:${run_dir//\//\\}\\fiche.pdf"
xdotool key --clearmodifiers Return
wait_gone "Enregistrer la page en PDF"
poll pdftotext -q "$run_dir/fiche.pdf" "$run_dir/fiche.txt" || fail "no PDF written: $(ls "$run_dir")"
text=$(tr -s ' \n' '  ' <"$run_dir/fiche.txt")
for line in "La brassolie de l'hérédité" "Famille 1 — " "X de la mère et X du père : fille" \
            "Br de la mère domine bl du père : cheveux bruns" "Nom :" "Classe :"; do
    [[ "$text" == *"$line"* ]] || fail "the page lacks « $line »: $text"
done

click_in "$fam" 768 216                              # CmdFin
leave_without_saving                                 # the child is new work
end=$((SECONDS + e2e_timeout))
while program_running; do
    [ "$SECONDS" -lt "$end" ] || fail "the program did not end after STOP"
    sleep 0.1
done
[ -z "$(visible_titles)" ] || fail "windows remain: $(visible_titles)"

# The uninstaller copies itself aside and returns at once: its work is waited for.
wine "C:\\Program Files\\$product\\desinstaller.exe" /S >>"$run_dir/program.log" 2>&1 ||
    fail "the uninstaller failed"
gone() { [ ! -e "$dir" ] && [ ! -e "$menu" ]; }
poll_removed() { local end=$((SECONDS + e2e_timeout)); until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1; sleep 0.2; done; }
poll_removed gone || fail "left after uninstalling: $(cd "$WINEPREFIX/drive_c" && find "Program Files/$product" "ProgramData/Microsoft/Windows/Start Menu/Programs/$product" 2>/dev/null | head)"
! wine reg query "$key" >/dev/null 2>&1 || fail "the entry in the system's programs is still there"
# The file type is removed last.
type_gone() { ! wine reg query "$classes\.brassolie" >/dev/null 2>&1 &&
              ! wine reg query "$classes\brassolie.travail" >/dev/null 2>&1; }
poll_removed type_gone || fail "the .brassolie file type is still there after uninstalling"
echo "PASS: the Windows installer"
