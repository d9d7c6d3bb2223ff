# Shared helpers for driving the real program on an X display with real mouse events.
# Sourced by the end-to-end scripts; needs DISPLAY, xdotool, xprop, xwininfo and ImageMagick's import.
# Nothing waits a fixed time: every wait polls until what it waits for is there, up to a
# deadline of BRASSOLIE_E2E_TIMEOUT seconds (default 60, for a sanitizer build on a busy machine).
# A run keeps its files in a folder of its own, removed at the end; when a run fails, what the
# program printed is shown. The exit trap is this file's: a script adds its own clean-up with
# at_exit rather than replacing the trap, so that no failure goes unexplained.

e2e_timeout=${BRASSOLIE_E2E_TIMEOUT:-60}
xdriver_dir=$(dirname "${BASH_SOURCE[0]}")
program_pid=""
run_dir=$(mktemp -d)
exit_steps=()

fail() { echo "FAIL: $*" >&2; exit 1; }

e2e_dir=$(dirname "${BASH_SOURCE[0]}")

# What a screen reader sees: LSan is told of the accessibility bridge's own leaks, and Qt
# speaks to the bus even where no reader was started.
accessibility_on() {
    if [ -n "${LSAN_OPTIONS:-}" ]; then
        cat "$e2e_dir/../reliability/lsan.supp" "$e2e_dir/lsan-accessibility.supp" >"$run_dir/lsan.supp"
        export LSAN_OPTIONS="suppressions=$run_dir/lsan.supp:print_suppressions=0"
    fi
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Runs the calling script again on a private session bus of its own, on which the program and
# the reader meet; call as: accessibility_session "$0" "$@".
accessibility_session() {
    if [ -z "${BRASSOLIE_E2E_OWN_BUS:-}" ]; then
        rm -rf "$run_dir"
        BRASSOLIE_E2E_OWN_BUS=1 exec dbus-run-session -- "$@"
    fi
    accessibility_on
}

require_display() {
    if [ -z "${DISPLAY:-}" ]; then
        echo "SKIP: no X display (the test command starts Xvfb and openbox)"
        exit 77
    fi
    # A display named but gone would leave each wait to its deadline, and the accessibility
    # bus waiting on it until the test's own time limit.
    timeout 10 xprop -root >/dev/null 2>&1 || fail "the X display $DISPLAY does not answer"
}

program_running() {
    local state
    [ -n "$program_pid" ] && read -r _ _ state _ 2>/dev/null <"/proc/$program_pid/stat" && [ "$state" != Z ]
}

# Runs the command until it succeeds; false once the deadline has passed. Gives up at once if
# the program has ended, since nothing it shows can change any more.
poll() {
    local end=$((SECONDS + e2e_timeout))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        # Ended between the look and this check: the look once more decides.
        program_running || "$@" || fail "the program ended while waiting for: $*"
        sleep 0.05
    done
}

# A clean-up step for the end of the run, after the program is stopped and its words shown;
# the last one added runs first.
at_exit() { exit_steps=("$*" "${exit_steps[@]}"); }

finish_run() {
    local status=$? step
    [ "$BASHPID" = "$$" ] || return 0
    if program_running; then kill "$program_pid" 2>/dev/null || true; fi
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -s "$run_dir/program.log" ]; then
        echo "---- what the program printed:" >&2
        cat "$run_dir/program.log" >&2
    fi
    for step in "${exit_steps[@]}"; do eval "$step" || true; done
    rm -rf "$run_dir"
}
trap finish_run EXIT

# Starts the program in the background; a second start in the same run adds to the same log.
start_program() {
    "$@" >>"$run_dir/program.log" 2>&1 &
    program_pid=$!
}

# What a screen reader finds in the program's windows (see atspi_dump.py).
reader() { /usr/bin/python3 "$xdriver_dir/atspi_dump.py" "$@"; }

# A real click on what window TITLE shows under this name or description: `where`, or
# `where-starting` for a name that begins so; with a key (ctrl) held if a fourth word is given.
click_on() {
    local at x y how=${3:-where}
    at=$(poll reader "$how" "$1" "$2") || fail "nothing shown as « $2 » in « $1 »"
    read -r x y <<<"$at"
    if [ -n "${4:-}" ]; then
        xdotool mousemove --sync "$x" "$y" keydown "$4" click 1 keyup "$4"
    else
        xdotool mousemove --sync "$x" "$y" click 1
    fi
}

# A whole child on family screen TITLE, every click a real one at the place the bus gives: the
# sex from the bars named (the father's X or Y), then for every character the first allele the
# bus finds on each parent's pair.
whole_child() {
    local family=$1 label character parent
    click_on "$family" "sexe de l'enfant, mère"
    click_on "$family" "chromosome X de la mère"
    click_on "$family" "sexe de l'enfant, père"
    click_on "$family" "chromosome $2 du père"
    for character in cheveux yeux nez lèvres menton "groupe sanguin" rhésus; do
        for parent in mère père; do
            click_on "$family" "$character, $parent"
            label=$(poll reader find "$family" "allèle " ", $character, $parent") ||
                fail "no allele of the $parent for $character"
            click_on "$family" "$label"
        done
    done
}

# In the tree window TITLE, the couple of two people named as a reading starts (« II-2, fille »):
# a click on the first, a Ctrl+click on the second, then « former un couple ».
form_couple() {
    click_on "$1" "$2" where-starting
    click_on "$1" "$3" where-starting ctrl
    click_on "$1" "former un couple"
}

# The tree's people in window TITLE as a screen reader reads them, one a line: generation by
# generation, left to right (« II-1, fille, …, fille de I-1 et I-2 »).
tree_people() { reader dump "$1" 2>/dev/null | awk -F'\t' '$2 ~ /^I+-[0-9]+, / { print $2 }'; }

# The title of the program's questions and messages.
message_title="La brassolie de l'hérédité"

# Leaving work not saved (STOP, the last screen's close box) asks « Enregistrer le travail ? »
# first: « Ne pas enregistrer », the button after the default « Enregistrer », from the keyboard.
leave_without_saving() {
    local box
    box=$(wait_window "$message_title") || fail "no « Enregistrer le travail ? » on leaving"
    activate "$box"
    xdotool key --clearmodifiers Tab space
}

# The program's exit status once it has ended by itself.
wait_exit() {
    local end=$((SECONDS + e2e_timeout))
    while program_running; do
        [ "$SECONDS" -lt "$end" ] || fail "the program did not exit"
        sleep 0.05
    done
    wait "$program_pid"
}

# The id of a visible window with exactly this title (other than SKIP), failing when none.
window_titled() {
    local title=$1 skip=${2:-} id
    for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
        [ "$id" != "$skip" ] && { echo "$id"; return 0; }
    done
    return 1
}

# Left, top, width and height of a window's client area on the screen.
geometry_of() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /^ *Width:/{w=$2} /^ *Height:/{h=$2} END{if (w) print x, y, w, h; else exit 1}'
}

# No longer at the size a screen has until it is maximised (312 x 213), and drawn: a bare
# window has one colour, a drawn one its pictures and antialiased captions. Other windows (the
# siblings, the help, the print dialog) open at sizes of their own.
painted() {
    local x y w h colours
    read -r x y w h < <(geometry_of "$1") || return 1
    [ "$w" -ne 312 ] || [ "$h" -ne 213 ] || return 1
    colours=$(import -silent -window "$1" -format '%k' info: 2>/dev/null) || return 1
    [ "${colours:-0}" -ge 50 ]
}

# A window that is retired while being looked at is searched for again.
drawn_window_titled() { local id; id=$(window_titled "$1" "${2:-}") && painted "$id" && echo "$id"; }

# Waits until a visible window with exactly this title (and, when given, another id than
# SKIP: a screen opened afresh) is at its working size and painted; prints its id.
wait_window() {
    local id
    id=$(poll drawn_window_titled "$1" "${2:-}") || fail "no window titled '$1' drawn"
    echo "$id"
}

no_window_titled() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# Waits until no visible window has this title.
wait_gone() {
    poll no_window_titled "$1" || fail "window '$1' is still there"
}

visible_titles() { xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sort -u | tr '\n' '|'; }

# A point of a window's client area, in screen coordinates.
screen_point() {
    local x y
    read -r x y _ < <(geometry_of "$1") || fail "window $1 is gone"
    echo "$((x + $2)) $((y + $3))"
}

# Clicks at client-area coordinates of a window, as a pupil would: the pointer moves there
# first, so the program sees the move, then the press and release, in this order.
click_in() {
    local x y
    read -r x y < <(screen_point "$1" "$2" "$3")
    xdotool mousemove --sync "$x" "$y" click 1
}

move_in() {
    local x y
    read -r x y < <(screen_point "$1" "$2" "$3")
    xdotool mousemove --sync "$x" "$y"
}

# The colour of one pixel of a window's client area, as #RRGGBB.
pixel_in() {
    local x y
    read -r x y < <(screen_point "$1" "$2" "$3")
    import -silent -window root -crop "1x1+$x+$y" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1
}

pixel_is() { local got; got=$(pixel_in "$1" "$2" "$3"); [ "${got^^}" = "${4^^}" ]; }
pixel_is_not() { local got; got=$(pixel_in "$1" "$2" "$3"); [ -n "$got" ] && [ "${got^^}" != "${4^^}" ]; }

# Has the keyboard and stands above every other window.
# Only the window's own tool windows (the défis window of a family screen) may stay above it.
is_in_front() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] || return 1
    local id above=0 w
    id=$(printf '0x%x' "$1")
    for w in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-f]*'); do
        if [ "$above" = 1 ]; then
            xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q "# $id\$" || return 1
        fi
        [ "$w" = "$id" ] && above=1
    done
    [ "$above" = 1 ]
}

# Brings a window in front and waits until it is there.
activate() {
    xdotool windowactivate "$1" 2>/dev/null || true
    poll is_in_front "$1" || fail "window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) did not come in front"
}

# F1 opens the help from whichever of the program's windows has the keyboard; Escape closes it.
# The key comes behind every click sent before it: once the help shows, those are handled.
# Clicks whose effect cannot be told from the outside are followed by this.
help_and_back() {
    local help
    xdotool key --clearmodifiers F1
    help=$(wait_window "Aide")
    activate "$help"
    xdotool key --clearmodifiers Escape
    wait_gone "Aide"
}

# Waits until a pixel takes a colour (a repaint can come late on a busy machine).
expect_pixel() {
    local id=$1 x=$2 y=$3 want=$4 what=$5
    poll pixel_is "$id" "$x" "$y" "$want" || fail "$what: pixel ($x,$y) is $(pixel_in "$id" "$x" "$y"), expected $want"
}

# Waits until a pixel no longer has a colour.
expect_not_pixel() {
    local id=$1 x=$2 y=$3 unwanted=$4 what=$5
    poll pixel_is_not "$id" "$x" "$y" "$unwanted" || fail "$what: pixel ($x,$y) is still $unwanted"
}

# The zoom, for the scripts that change it: a layout coordinate at the zoom in percent ($zoom).
zoom=100
z() { echo $(( ($1 * zoom + 50) / 100 )); }

# Presses the zoom keys on the start screen ($start), then waits until « Famille 1 » is framed
# at the step's place: its frame's top-left and bottom-right pixels, at (136, 280, 153, 25) in
# the layout. $layout names the keyboard in the messages.
press_zoom() {
    local keys=$1 want=$2
    xdotool key --clearmodifiers "$keys"
    zoom=$want
    expect_pixel "$start" "$(z 136)" "$(z 280)" "#000000" "$keys ($layout): Famille 1's top-left at $zoom %"
    expect_pixel "$start" $(($(z 289) - 1)) $(($(z 305) - 1)) "#000000" "$keys ($layout): its bottom-right at $zoom %"
}

# On a French AZERTY keyboard (setxkbmap fr), every way to the zoom keys from 100 % up to 175 %
# and back: where the layout puts =, + and 0, and the keypad's +, - and 0.
press_azerty_zoom_keys() {
    press_zoom ctrl+equal 125         # the unshifted = key
    press_zoom ctrl+plus 150          # Shift with it
    press_zoom ctrl+KP_Add 175
    press_zoom ctrl+minus 150         # the 6 key's unshifted -
    press_zoom ctrl+KP_Subtract 125
    press_zoom ctrl+agrave 100        # the unshifted 0 key
    press_zoom ctrl+plus 125
    press_zoom ctrl+shift+agrave 100  # the 0 key with Shift
    press_zoom ctrl+plus 125
    press_zoom ctrl+KP_0 100
}
