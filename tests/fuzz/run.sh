#!/bin/sh
# Fuzzes the work's reader for SECONDS seconds:  tests/fuzz/run.sh SECONDS [BUILD_DIR]
# Builds the target with clang (Debian packages clang-14 and libclang-rt-14-dev) unless BUILD_DIR
# already holds it, starts from the seed corpus, and keeps what it finds in BUILD_DIR/trouves.
# Exits non-zero on a crash, a leak or undefined behaviour; the faulty input is left in BUILD_DIR.
set -eu
secondes=${1:?usage: run.sh SECONDS [BUILD_DIR]}
ici=$(cd "$(dirname "$0")" && pwd)
construction=${2:-$ici/../../build-fuzz}
if [ ! -x "$construction/fuzz_travail" ]; then
    lanceur=
    command -v ccache >/dev/null && lanceur=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    CXX=${CXX:-clang++-14} cmake -S "$ici" -B "$construction" -DCMAKE_BUILD_TYPE=RelWithDebInfo $lanceur >/dev/null
    cmake --build "$construction" -j2 >/dev/null
fi
mkdir -p "$construction/trouves"
cd "$construction"
exec ./fuzz_travail -max_total_time="$secondes" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict="$ici/travail.dict" -print_final_stats=1 trouves "$ici/corpus"
