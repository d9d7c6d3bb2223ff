# Shared helpers for driving the real program on an X display with real mouse events.
# Sourced by the end-to-end scripts; needs DISPLAY, xdotool and xwininfo.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits until a visible window with exactly this title exists; prints its id.
wait_window() {
    local title=$1 id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window titled '$title'"
}

# Waits until no visible window has this title.
wait_gone() {
    local title=$1
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$title' is still there"
}

visible_titles() { xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sort -u | tr '\n' '|'; }

# Clicks at client-area coordinates of a window, as a pupil would.
click_in() {
    local id=$1 x=$2 y=$3 ox oy
    read -r ox oy < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
    xdotool mousemove --sync $((ox + x)) $((oy + y))
    sleep 0.15
    xdotool click 1
    sleep 0.3
}

move_in() {
    local id=$1 x=$2 y=$3 ox oy
    read -r ox oy < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
    xdotool mousemove --sync $((ox + x)) $((oy + y))
    sleep 0.15
}

start_program() {
    "$1" >"${TMPDIR:-/tmp}/brassolie-e2e.log" 2>&1 &
    program_pid=$!
}

wait_exit() {
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || { wait "$program_pid"; return $?; }
        sleep 0.1
    done
    kill "$program_pid" 2>/dev/null
    fail "the program did not exit"
}

require_display() {
    if [ -z "${DISPLAY:-}" ]; then
        echo "SKIP: no X display (the test command starts Xvfb and openbox)"
        exit 77
    fi
}

# The colour of one pixel of a window's client area, as #RRGGBB.
pixel_in() {
    local id=$1 x=$2 y=$3 ox oy
    read -r ox oy < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
    /usr/bin/import -silent -window root -crop "1x1+$((ox + x))+$((oy + y))" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1
}

expect_pixel() {
    local id=$1 x=$2 y=$3 want=$4 what=$5 got
    got=$(pixel_in "$id" "$x" "$y")
    [ "${got^^}" = "${want^^}" ] || fail "$what: pixel ($x,$y) is $got, expected $want"
}

expect_not_pixel() {
    local id=$1 x=$2 y=$3 unwanted=$4 what=$5 got
    got=$(pixel_in "$id" "$x" "$y")
    [ "${got^^}" != "${unwanted^^}" ] || fail "$what: pixel ($x,$y) is still $got"
}
