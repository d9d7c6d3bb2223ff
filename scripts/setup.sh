#!/usr/bin/env bash
# Installs whatever Debian packages are missing, then configures and builds the program.
#   scripts/setup.sh [--tests]   (--tests also installs what the test suite needs)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BRASSOLIE_BUILD_DIR:-$here/build}

packages=(g++ make cmake pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
          qt6-translations-l10n libgl-dev libxcb1-dev fonts-liberation)
if [ "${1:-}" = "--tests" ]; then
    packages+=(xvfb openbox xdotool x11-utils x11-xserver-utils imagemagick desktop-file-utils appstream dpkg-dev file
               xdg-utils libfile-mimeinfo-perl
               dbus-daemon at-spi2-core python3-pyatspi poppler-utils clang-14 libclang-rt-14-dev)
fi

"$here/scripts/packages.sh" "${packages[@]}"

werror=OFF
[ -n "${CI:-}" ] && werror=ON
# shellcheck disable=SC2086 # extra arguments are words on purpose
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRASSOLIE_WERROR=$werror ${BRASSOLIE_CMAKE_ARGS:-} >/dev/null
# BRASSOLIE_TARGET: build only that target (the program alone, for scripts/run.sh).
cmake --build "$build" -j"$(nproc)" ${BRASSOLIE_TARGET:+--target "$BRASSOLIE_TARGET"}
