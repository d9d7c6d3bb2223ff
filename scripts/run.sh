#!/usr/bin/env bash
# Sets everything up, builds, and starts the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
BRASSOLIE_TARGET=brassolie "$here/scripts/setup.sh"
exec "${BRASSOLIE_BUILD_DIR:-$here/build}/app/brassolie"
