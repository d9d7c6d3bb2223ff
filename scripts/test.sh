#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: the unit and in-process screen tests
# (Qt's offscreen platform) and the end-to-end tests on a private Xvfb display with openbox.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BRASSOLIE_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh" --tests

tmp=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"
openbox >"$tmp/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

cd "$build"
ctest --output-on-failure -j2 "$@"
