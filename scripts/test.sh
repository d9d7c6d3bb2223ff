#!/usr/bin/env bash
# Sets everything up, builds, and runs every test twice: in the normal build, then in a build
# with AddressSanitizer and UndefinedBehaviorSanitizer (leak detection on). Unit and in-process
# screen tests use Qt's offscreen platform; the end-to-end tests run on a private Xvfb display
# with openbox, started here and stopped on exit. Extra arguments go to ctest.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BRASSOLIE_BUILD_DIR:-$here/build}
asan_build=${BRASSOLIE_ASAN_BUILD_DIR:-$here/build-asan}

"$here/scripts/setup.sh" --tests
BRASSOLIE_BUILD_DIR=$asan_build BRASSOLIE_CMAKE_ARGS="-DBRASSOLIE_SANITIZE=ON" \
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

echo "== Tests"
(cd "$build" && ctest --output-on-failure -j2 "$@")

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
supp=$here/tests/reliability/lsan.supp
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
[ -f "$supp" ] && export LSAN_OPTIONS=suppressions=$supp:print_suppressions=0
(cd "$asan_build" && ctest --output-on-failure -j2 "$@")
