#!/usr/bin/env bash
# A private X display for the end-to-end tests and the benchmarks: Xvfb (1024 x 768, 24 bits,
# or BRASSOLIE_XSERVER_SCREEN) on a free display number, with openbox as the window manager.
# Needs xvfb, openbox, x11-utils.
#   scripts/xserver.sh COMMAND [ARG...]   runs COMMAND on the display, then stops both servers
# or, from a script:
#   . scripts/xserver.sh; trap xserver_stop EXIT; xserver_start    (exports DISPLAY)
# Each wait polls until the server answers, up to a deadline (BRASSOLIE_XSERVER_TIMEOUT seconds).

xserver_pids=()
xserver_dir=""

xserver_stop() {
    local p
    for p in "${xserver_pids[@]}"; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    xserver_pids=()
    [ -z "$xserver_dir" ] || rm -rf "$xserver_dir"
    xserver_dir=""
}

# Runs the command until it succeeds; false once the deadline has passed.
xserver_poll() {
    local end=$((SECONDS + ${BRASSOLIE_XSERVER_TIMEOUT:-30}))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}

xserver_failed() {
    echo "$1" >&2
    cat "$xserver_dir"/*.log >&2 2>/dev/null || true
    xserver_stop
    return 1
}

# A window manager announces itself with this property on the root window.
xserver_has_wm() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

xserver_start() {
    xserver_dir=$(mktemp -d)
    # Xvfb picks a free display number and writes it to fd 3 once it accepts connections.
    Xvfb -displayfd 3 -screen 0 "${BRASSOLIE_XSERVER_SCREEN:-1024x768x24}" -nolisten tcp 3>"$xserver_dir/display" >"$xserver_dir/xvfb.log" 2>&1 &
    xserver_pids+=($!)
    xserver_poll test -s "$xserver_dir/display" || { xserver_failed "Xvfb did not start"; return 1; }
    DISPLAY=":$(head -n1 "$xserver_dir/display")"
    export DISPLAY
    openbox >"$xserver_dir/openbox.log" 2>&1 &
    xserver_pids+=($!)
    xserver_poll xserver_has_wm \
        || { xserver_failed "openbox did not start on $DISPLAY"; return 1; }
    echo "X display $DISPLAY (Xvfb + openbox)" >&2
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    [ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
    trap xserver_stop EXIT
    xserver_start
    status=0
    "$@" || status=$?
    exit "$status"
fi
