#!/usr/bin/env bash
# The start under Wine: the cross-built program up to its start screen's first paint, beside the
# bare Qt window built with the same Qt for Windows (bench_floor), each started in turn through
# Wine on the X display, timed from outside from the process's creation to its exit (both quit
# right after their first paint), and from main() to the paint as each prints it.
#   bench/wine_start.sh BUILD RUNS   (BUILD: the Windows build folder, made with BRASSOLIE_BENCH=ON;
#                                     its CMAKE_CROSSCOMPILING_EMULATOR runs the programs)
set -euo pipefail
build=$1
runs=${2:-20}
run=$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$build/CMakeCache.txt")
exe() { find "$build" -maxdepth 2 -name "$1.exe" | head -n1; }
programs=(floor="$(exe bench_floor)" start="$(exe bench_start)")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$run" "$(exe bench_floor)" >/dev/null 2>&1 || true # Wine's own first start
for ((i = 0; i < runs; ++i)); do
    # Alternate the order, so that neither always runs first.
    if ((i % 2)); then order=(1 0); else order=(0 1); fi
    for k in "${order[@]}"; do
        name=${programs[k]%%=*} exe=${programs[k]#*=}
        t0=$(date +%s%N)
        "$run" "$exe" >"$tmp/out" 2>/dev/null
        t1=$(date +%s%N)
        main=$(sed -n 's/^main_ns //p' "$tmp/out" | tr -d '\r') paint=$(sed -n 's/^paint_ns //p' "$tmp/out" | tr -d '\r')
        echo "$name $(( (t1 - t0) / 1000 )) $(( (paint - main) / 1000 ))" >>"$tmp/times"
    done
done
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
printf '| program | process start to exit (ms, median) | main() to first paint (ms, median) |\n|---|---|---|\n'
for name in floor start; do
    whole=$(awk -v n=$name '$1 == n {print $2 / 1000}' "$tmp/times" | median)
    paint=$(awk -v n=$name '$1 == n {print $3 / 1000}' "$tmp/times" | median)
    printf '| %s | %s | %s |\n' "$name" "$whole" "$paint"
    eval "${name}_whole=$whole ${name}_paint=$paint"
done
awk -v a="$start_whole" -v b="$floor_whole" -v c="$start_paint" -v d="$floor_paint" \
    'BEGIN {printf "\nstart / floor: %.3f (process), %.3f (main to paint); %d runs each\n", a / b, c / d, '"$runs"'}'
