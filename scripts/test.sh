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
BRASSOLIE_BUILD_DIR=$asan_build BRASSOLIE_CMAKE_ARGS="-DBRASSOLIE_SANITIZE=ON -DBRASSOLIE_FUZZ=OFF" \
    "$here/scripts/setup.sh" --tests

. "$here/scripts/xserver.sh"
trap xserver_stop EXIT
xserver_start

echo "== Tests"
(cd "$build" && ctest --output-on-failure -j2 "$@")

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
supp=$here/tests/reliability/lsan.supp
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$supp:print_suppressions=0
(cd "$asan_build" && ctest --output-on-failure -j2 "$@")
