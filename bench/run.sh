#!/usr/bin/env bash
# Builds the benchmarks (Release), runs them all and prints the figures as a Markdown table,
# each beside its floor (the same measure on a bare Qt window).
#   bench/run.sh [--runs N] [--samples N] [--xvfb]
#     --runs N     process starts per program (default 30; sessions: a third of it)
#     --samples N  samples per in-process benchmark (default 200)
#     --xvfb       start a private Xvfb display with openbox for the process runs
# Process runs use the X display when DISPLAY is set (or with --xvfb), Qt's offscreen platform
# otherwise; the in-process benchmarks always use the offscreen platform.
# Build folder: $BRASSOLIE_BENCH_BUILD_DIR (default build-bench/ in the project).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BRASSOLIE_BENCH_BUILD_DIR:-$here/build-bench}
runs=30
samples=200
xvfb=0
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --samples) samples=$2; shift 2 ;;
        --xvfb) xvfb=1; shift ;;
        *) echo "usage: $0 [--runs N] [--samples N] [--xvfb]" >&2; exit 2 ;;
    esac
done
session_runs=$(( runs / 3 > 2 ? runs / 3 : 2 ))

packages=(g++ make cmake qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
          libgl-dev fonts-liberation libbenchmark-dev)
[ "$xvfb" = 1 ] && packages+=(xvfb openbox x11-utils)
"$here/scripts/packages.sh" "${packages[@]}"

echo "Building the benchmarks (Release) in $build" >&2
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRASSOLIE_BENCH=ON >/dev/null
cmake --build "$build" -j"${BRASSOLIE_JOBS:-2}" \
    --target bench_launch bench_floor bench_lessonfloor bench_start bench_session bench_screens bench_siblings bench_gametes bench_defis bench_tree bench_travail bench_workfile bench_maladie bench_bilan >/dev/null
bin=$build/bench

tmp=$(mktemp -d)
. "$here/scripts/xserver.sh"
cleanup() {
    xserver_stop
    rm -rf "$tmp"
}
trap cleanup EXIT
[ "$xvfb" = 1 ] && xserver_start
# Offscreen, the process runs get a screen of the X display's size (1024 x 768), which holds
# the session's zoom change to 125 %.
if [ -n "${DISPLAY:-}" ]; then
    platform=xcb
    qpa=xcb
else
    platform=offscreen
    echo '{"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}' >"$tmp/screen.json"
    qpa="offscreen:configfile=$tmp/screen.json"
fi
load=$(cut -d' ' -f1-3 /proc/loadavg)

# Raw figures, one line each: name, run, key, value.
raw=$tmp/raw.tsv
echo "Start-up: $runs runs each of the floor and the program, in turn ($platform)" >&2
QT_QPA_PLATFORM=$qpa "$bin/bench_launch" "$runs" 2 floor="$bin/bench_floor" start="$bin/bench_start" \
    2>"$tmp/launch.log" >>"$raw"
echo "Sessions: $session_runs runs with each family opened first ($platform)" >&2
for first in 1 2; do
    QT_QPA_PLATFORM=$qpa "$bin/bench_launch" "$session_runs" 1 "session$first=$bin/bench_session" -- "$first" \
        2>>"$tmp/launch.log" >>"$raw"
done
echo "The lesson's floor: $session_runs runs ($platform)" >&2
QT_QPA_PLATFORM=$qpa "$bin/bench_launch" "$session_runs" 1 "lessonfloor=$bin/bench_lessonfloor" \
    2>>"$tmp/launch.log" >>"$raw"
echo "Siblings window: $session_runs runs of $samples samples (offscreen)" >&2
for run in $(seq "$session_runs"); do
    QT_QPA_PLATFORM=offscreen "$bin/bench_siblings" "$samples" 2>>"$tmp/siblings.log" |
        awk -v run="$run" '{ printf "siblings\t%s\t%s\t%s\n", run, $1, $2 }' >>"$raw"
done
echo "Gametes window: $session_runs runs of $samples samples (offscreen)" >&2
for run in $(seq "$session_runs"); do
    QT_QPA_PLATFORM=offscreen "$bin/bench_gametes" "$samples" 2>>"$tmp/gametes.log" |
        awk -v run="$run" '{ printf "gametes\t%s\t%s\t%s\n", run, $1, $2 }' >>"$raw"
done
echo "Défis window: $session_runs runs of $samples samples (offscreen)" >&2
for run in $(seq "$session_runs"); do
    QT_QPA_PLATFORM=offscreen "$bin/bench_defis" "$samples" 2>>"$tmp/defis.log" |
        awk -v run="$run" '{ printf "defis\t%s\t%s\t%s\n", run, $1, $2 }' >>"$raw"
done
echo "Family tree: $session_runs runs of $samples samples (offscreen)" >&2
for run in $(seq "$session_runs"); do
    QT_QPA_PLATFORM=offscreen "$bin/bench_tree" "$samples" 2>>"$tmp/tree.log" |
        awk -v run="$run" '{ printf "tree\t%s\t%s\t%s\n", run, $1, $2 }' >>"$raw"
done
echo "The work's file: $session_runs runs of $samples samples" >&2
for run in $(seq "$session_runs"); do
    "$bin/bench_travail" "$samples" 2>>"$tmp/travail.log" |
        awk -v run="$run" '{ printf "travail\t%s\t%s\t%s\n", run, $1, $2 }' >>"$raw"
done
echo "Disease trees: $session_runs runs of $samples samples" >&2
for run in $(seq "$session_runs"); do
    "$bin/bench_maladie" "$samples" 2>>"$tmp/maladie.log" |
        awk -v run="$run" '{ printf "maladie\t%s\t%s\t%s\n", run, $1, $2 }' >>"$raw"
done
echo "The class's results: $session_runs runs of $samples samples" >&2
for run in $(seq "$session_runs"); do
    "$bin/bench_bilan" "$samples" 2>>"$tmp/bilan.log" |
        awk -v run="$run" '{ printf "bilan\t%s\t%s\t%s\n", run, $1, $2 }' >>"$raw"
done
echo "The work's file in the program: $session_runs runs of $samples samples (offscreen)" >&2
for run in $(seq "$session_runs"); do
    QT_QPA_PLATFORM=offscreen "$bin/bench_workfile" "$samples" 2>>"$tmp/workfile.log" |
        awk -v run="$run" '{ printf "workfile\t%s\t%s\t%s\n", run, $1, $2 }' >>"$raw"
done
echo "In one process: $samples samples per benchmark (offscreen)" >&2
QT_QPA_PLATFORM=offscreen "$bin/bench_screens" --samples "$tmp/screens.tsv" \
    --benchmark_repetitions="$samples" --benchmark_color=false >"$tmp/screens.log" 2>&1 ||
    { cat "$tmp/screens.log" >&2; exit 1; }
sed -E 's#/iterations:1/manual_time##; s#/famille:#/#' "$tmp/screens.tsv" >>"$raw"
echo "Zoom changes: $samples samples per family (offscreen, 1920 x 1080 screen)" >&2
QT_QPA_PLATFORM=offscreen "$bin/bench_screens" --zoom --samples "$tmp/zoom.tsv" \
    --benchmark_repetitions="$samples" --benchmark_color=false >"$tmp/zoom.log" 2>&1 ||
    { cat "$tmp/zoom.log" >&2; exit 1; }
sed -E 's#/iterations:1/manual_time##; s#/famille:#/#' "$tmp/zoom.tsv" >>"$raw"

# name key -> n median q1 q3 min max (quantiles by linear interpolation)
sort -t"$(printf '\t')" -k1,1 -k3,3 -k4,4g "$raw" | awk -F'\t' '
    function q(p,   pos, lo) { pos = p * (n - 1); lo = int(pos); return v[lo] + (v[lo + (lo < n - 1)] - v[lo]) * (pos - lo) }
    function flush() { if (n) printf "%s %s %d %.4f %.4f %.4f %.4f %.4f\n", name, key, n, q(0.5), q(0.25), q(0.75), v[0], v[n - 1] }
    { if ($1 != name || $3 != key) { flush(); name = $1; key = $3; n = 0 } v[n++] = $4 }
    END { flush() }' >"$tmp/stats"

stat() { # name key field(median|q1|q3|min|max|n)
    awk -v n="$1" -v k="$2" -v f="$3" '$1 == n && $2 == k {
        i = (f == "n") ? 3 : (f == "median") ? 4 : (f == "q1") ? 5 : (f == "q3") ? 6 : (f == "min") ? 7 : 8
        print $i; found = 1 } END { if (!found) print "nan" }' "$tmp/stats"
}
fmt() { printf "%.${2:-2}f" "$1"; }
# "median (q1–q3; min–max)" in the given unit divisor and decimals
cell() { # name key divisor decimals unit
    local d=$3 p=$4 u=$5
    local m q1 q3 lo hi
    m=$(awk -v x="$(stat "$1" "$2" median)" -v d="$d" 'BEGIN { print x / d }')
    q1=$(awk -v x="$(stat "$1" "$2" q1)" -v d="$d" 'BEGIN { print x / d }')
    q3=$(awk -v x="$(stat "$1" "$2" q3)" -v d="$d" 'BEGIN { print x / d }')
    lo=$(awk -v x="$(stat "$1" "$2" min)" -v d="$d" 'BEGIN { print x / d }')
    hi=$(awk -v x="$(stat "$1" "$2" max)" -v d="$d" 'BEGIN { print x / d }')
    echo "**$(fmt "$m" "$p") $u** ($(fmt "$q1" "$p")–$(fmt "$q3" "$p"); $(fmt "$lo" "$p")–$(fmt "$hi" "$p"), n=$(stat "$1" "$2" n))"
}
med() { stat "$1" "$2" median; }
verdict() { awk -v ok="$1" 'BEGIN { print (ok + 0) ? "met" : "**missed**" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
le() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? 1 : 0 }'; }

start_m=$(med start start_to_paint_ms); floor_m=$(med floor start_to_paint_ms)
start_r=$(ratio "$start_m" "$floor_m")
hwm_start=$(med start hwm_kb); hwm_floor=$(med floor hwm_kb)
hwm_session=$(awk -v a="$(med session1 hwm_kb)" -v b="$(med session2 hwm_kb)" 'BEGIN { print (a > b) ? a : b }')
hwm_lessonfloor=$(med lessonfloor hwm_kb)
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
delta_mb() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f", (a - b) / 1024 }'; }

cpu=$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)
qt=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo "?")
echo
echo "Measured $(date -u +%Y-%m-%d) on $(nproc) cores ($cpu), Qt $qt, Release build;"
echo "process runs on the $platform platform, in-process benchmarks offscreen; load average at start: $load."
echo "Figures: **median** (interquartile range; min–max, number of samples)."
echo
echo "| Figure | Program | Floor (bare Qt window) | Target | Result |"
echo "|---|---|---|---|---|"
echo "| Start to the first painted start screen | $(cell start start_to_paint_ms 1 1 ms) | $(cell floor start_to_paint_ms 1 1 ms) | ≤ 1.15 × floor | ${start_r} × floor: $(verdict "$(le "$start_r" 1.15)") |"
echo "| … of which before main() (loading the libraries) | $(cell start start_to_main_ms 1 1 ms) | $(cell floor start_to_main_ms 1 1 ms) | — | $(ratio "$(med start start_to_main_ms)" "$(med floor start_to_main_ms)") × floor |"
echo "| CPU time of the whole run (start screen painted, then quit) | $(cell start cpu_ms 1 1 ms) | $(cell floor cpu_ms 1 1 ms) | — | $(ratio "$(med start cpu_ms)" "$(med floor cpu_ms)") × floor |"
for f in 1 2; do
    m=$(med "session$f" cold_open_ms)
    # Against the bare window's own first opening on the same display: a cold maximized window
    # costs what the display makes it cost, whatever the program.
    limit=$(awk -v f="$(med "session$f" floor_open_ms)" 'BEGIN { printf "%.2f", f + 8 }')
    echo "| First opening of family $f from the start screen, cold picture cache ($platform) | $(cell "session$f" cold_open_ms 1 2 ms) | $(cell "session$f" floor_open_ms 1 2 ms) | median ≤ floor + 8 ms ($limit ms) | $(verdict "$(le "$m" "$limit")") |"
done
for f in 1 2; do
    m=$(med "OpenFamily/$f" ms)
    echo "| Opening family $f from the start screen (offscreen, pictures cached) | $(cell "OpenFamily/$f" ms 1 2 ms) | $(cell FloorOpenWindow ms 1 2 ms) | median ≤ 1.5 ms | $(verdict "$(le "$m" 1.5)") |"
done
for f in 1 2; do
    m=$(med "ReopenCommand2/$f" ms)
    echo "| Reopening family $f through Command2 (offscreen, pictures cached) | $(cell "ReopenCommand2/$f" ms 1 2 ms) | $(cell FloorOpenWindow ms 1 2 ms) | median ≤ 2 ms | $(verdict "$(le "$m" 2)") |"
done
clicks=("ClickWayToPair:a way to a parent's hair pair"
        "ClickSexChromosome:the father's sex chromosome (sex decided)"
        "ClickAllele:the father's hair allele (hair decided)")
for entry in "${clicks[@]}"; do
    name=${entry%%:*}; what=${entry#*:}
    for f in 1 2; do
        ok=$(awk -v a="$(med "$name/$f" ms)" 'BEGIN { print a < 1 }')
        echo "| Click on $what, family $f (offscreen): controls changed; changed controls painted | $(cell "$name/$f" handled_ms 1 3 ms); $(cell "$name/$f" ms 1 3 ms) | $(cell FloorClick handled_ms 1 3 ms); $(cell FloorClick ms 1 3 ms) | < 1 ms | $(verdict "$ok") |"
    done
done
m=$(med siblings chance100_ms)
echo "| Siblings window: 100 children by chance, gallery and chart updated and painted (offscreen; median per run) | $(cell siblings chance100_ms 1 2 ms) | — | median ≤ 20 ms | $(verdict "$(le "$m" 20)") |"
m=$(med siblings open10000_ms)
echo "| Siblings window: opening it over 10 000 children (offscreen) | $(cell siblings open10000_ms 1 2 ms) | — | ≤ 30 ms | $(verdict "$(le "$m" 30)") |"
m=$(med siblings growth10000_kb)
echo "| Siblings window: resident memory growth from none to 10 000 children | $(cell siblings growth10000_kb 1024 2 MB) | — | ≤ 5 MB | $(verdict "$(le "$m" 5120)") |"
m=$(med travail save_ms)
echo "| Saving a work of 3 generations and 200 siblings per family (median per run) | $(cell travail save_ms 1 2 ms) | — | ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med travail open_ms)
echo "| Opening that work, checked whole (median per run) | $(cell travail open_ms 1 2 ms) | — | ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med travail refuse_ms)
echo "| Refusing a hostile work of 8 MB, millions of empty arrays (median per run) | $(cell travail refuse_ms 1 2 ms) | — | ≤ 50 ms | $(verdict "$(le "$m" 50)") |"
limits=("largest:the largest work the program makes (full tree, 10 000 siblings per family), opened"
        "size_text:a work holding one text up to the size limit, refused"
        "size_keys:a work holding one object of distinct keys up to the size limit, refused"
        "cap_zeros:a work holding zeros up to the value cap, refused"
        "cap_arrays:a work holding empty arrays up to the value cap, refused"
        "cap_texts:a work holding empty texts up to the value cap, refused"
        "cap_objects:a work holding small objects up to the value cap, refused"
        "depth:a work holding arrays 64 levels deep up to the value cap, refused")
for entry in "${limits[@]}"; do
    name=${entry%%:*}; what=${entry#*:}
    r=$(med travail "${name}_ratio")
    echo "| Reading $what, $(fmt "$(awk -v k="$(med travail "${name}_kb")" 'BEGIN { print k / 1024 }')" 1) MB: peak heap above idle, the file's bytes included; that over the file's size; time (median per run) | $(cell travail "${name}_peak_kb" 1024 1 MB); $(cell travail "${name}_ratio" 1 2 ×); $(cell travail "${name}_ms" 1 1 ms) | — | peak ≤ 10 × the file's size | $(verdict "$(le "$r" 10)") |"
done
m=$(med workfile save_ms)
echo "| In the program: saving 30 people, 200 siblings per family and a child, taken from the screens (offscreen; median per run) | $(cell workfile save_ms 1 2 ms) | — | ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med workfile open_ms)
echo "| In the program: opening that work, every screen replaced, to its screen's first paint (offscreen; median per run) | $(cell workfile open_ms 1 2 ms) | — | ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med workfile recent_ms)
echo "| « Fichiers récents »: from the click to the menu's first paint (offscreen; median per run) | $(cell workfile recent_ms 1 2 ms) | — | ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med gametes open_ms)
echo "| Gametes window: opening it from its button to its first paint (offscreen; median per run) | $(cell gametes open_ms 1 2 ms) | — | median ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med gametes grid2_ms)
echo "| Gametes window: switching to a grid of two characters, painted (offscreen; median per run) | $(cell gametes grid2_ms 1 2 ms) | — | median ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med defis open_ms)
echo "| Défis window: opening it from its button to its first paint (offscreen; median per run) | $(cell defis open_ms 1 2 ms) | — | median ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med defis next_ms)
echo "| Défis window: « défi suivant » to the new défi painted, every kind and level in turn (offscreen; median per run) | $(cell defis next_ms 1 2 ms) | — | median ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med tree layout_paint_ms)
echo "| Family tree: 3 generations and 30 people laid out and painted (offscreen; median per run) | $(cell tree layout_paint_ms 1 2 ms) | — | median ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med tree largest_layout_paint_ms)
echo "| Family tree: the largest the program makes (34 people, three couples of 6) laid out, narrowed and shrunk to its window's room at 1024 x 768, and painted (offscreen; median per run) | $(cell tree largest_layout_paint_ms 1 2 ms) | — | median ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med tree deduction_worst_ms)
echo "| Family tree of 30 people: what it proves for every person and character; median, worst sample (median per run) | $(cell tree deduction_ms 1 2 ms); $(cell tree deduction_worst_ms 1 2 ms) | — | worst ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med tree reasoning_worst_ms)
echo "| Family tree of 30 people: the reasoning of every défi it can ask (each dominance's hypotheses, each person's pairs, each couple's shares); median, worst sample (median per run) | $(cell tree reasoning_ms 1 2 ms); $(cell tree reasoning_worst_ms 1 2 ms) | — | worst ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med tree draw_worst_ms)
echo "| Family tree of 30 people: the slowest défi drawn with its smallest proof, 40 seeds of each kind (median per run) | $(cell tree draw_worst_ms 1 2 ms) | — | informative | — |"
m=$(med maladie reasoning40_worst_ms)
echo "| Disease tree of 40 people: each mode's possibility and smallest proof, every person's genotypes, every couple's risk; median, worst sample (median per run) | $(cell maladie reasoning40_ms 1 2 ms); $(cell maladie reasoning40_worst_ms 1 2 ms) | — | worst ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
m=$(med maladie draw3_worst_ms)
echo "| « Arbre au hasard » at niveau 3, 1,000 seeds of each disease; median, worst draw (median per run) | $(cell maladie draw3_ms 1 2 ms); $(cell maladie draw3_worst_ms 1 2 ms) | — | worst ≤ 50 ms | $(verdict "$(le "$m" 50)") |"
# The window's whole budget is 200 ms for 35 works and 3 s for 1,000, reading and painting
# included: the model's share is held to a tenth of it.
m=$(med bilan bilan35_ms)
echo "| « Bilan de la classe », model alone: the table of 35 pupils' works (~20 défis each), every cell's text and every row's text for a screen reader (median per run) | $(cell bilan bilan35_ms 1 3 ms) | — | ≤ 20 ms (a tenth of 200 ms) | $(verdict "$(le "$m" 20)") |"
m=$(med bilan bilan1000_ms)
echo "| « Bilan de la classe », model alone: the same for 1,000 pupils (median per run) | $(cell bilan bilan1000_ms 1 2 ms) | — | ≤ 300 ms (a tenth of 3 s) | $(verdict "$(le "$m" 300)") |"
m=$(med bilan tri1000_ms)
echo "| « Bilan de la classe »: sorting 1,000 rows by a column, the slowest column and order (median per run) | $(cell bilan tri1000_ms 1 2 ms) | — | ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
echo "| « Bilan de la classe »: « exporter », the file of 1,000 rows (median per run) | $(cell bilan csv1000_ms 1 2 ms) | — | informative | — |"
m=$(med tree open_ms)
echo "| Family tree window: opening it from the family screen's button to its first paint, 30 people (offscreen; median per run) | $(cell tree open_ms 1 2 ms) | — | median ≤ 16 ms | $(verdict "$(le "$m" 16)") |"
for f in 1 2; do
    m=$(med "ZoomChange/$f" ms)
    echo "| Zoom change between 150 % and 175 % (Ctrl+- / Ctrl++), family $f with a child half built (offscreen): key handled; screen repainted; processor time | $(cell "ZoomChange/$f" handled_ms 1 2 ms); $(cell "ZoomChange/$f" ms 1 2 ms); $(cell "ZoomChange/$f" cpu_ms 1 2 ms) | — | median ≤ 50 ms | $(verdict "$(le "$m" 50)") |"
done
echo "| Peak resident memory (VmHWM), start screen painted | $(cell start hwm_kb 1024 1 MB) | $(cell floor hwm_kb 1024 1 MB) | ≤ floor + 10 MB | $(delta_mb "$hwm_start" "$hwm_floor") MB: $(verdict "$(le "$(( ${hwm_start%.*} - ${hwm_floor%.*} ))" 10240)") |"
echo "| Peak resident memory (VmHWM), a whole lesson at 100 % (both families, four children, recap, sheet printed to PDF, siblings window with 100 children, help), family 1 first; family 2 first | $(cell session1 hwm_kb 1024 1 MB); $(cell session2 hwm_kb 1024 1 MB) | $(cell lessonfloor hwm_kb 1024 1 MB) (the lesson's floor, below) | ≤ lesson's floor + 12.5 MB | $(delta_mb "$hwm_session" "$hwm_lessonfloor") MB: $(verdict "$(le "$(( ${hwm_session%.*} - ${hwm_lessonfloor%.*} ))" 12800)") |"
echo "| … the lesson's floor: the bare window, one page printed to PDF through QPrinter, then a second window of the siblings window's size (880 x 560); what it asks of any Qt program | $(cell lessonfloor hwm_kb 1024 1 MB) (window $(mb "$(med lessonfloor window_hwm_kb)"), printed $(mb "$(med lessonfloor printed_hwm_kb)")) | $(cell floor hwm_kb 1024 1 MB) | — | $(delta_mb "$hwm_lessonfloor" "$hwm_floor") MB over the floor; the lesson $(delta_mb "$hwm_session" "$hwm_lessonfloor") MB over it |"
echo "| … and what the lesson's last step, 125 % and back, adds to that peak (zoomed pictures cost their size), family 1 first; family 2 first | $(cell session1 zoom_extra_kb 1024 1 MB); $(cell session2 zoom_extra_kb 1024 1 MB) | — | reported beside | — |"
echo
echo "Reproduce: \`bench/run.sh$([ "$xvfb" = 1 ] && echo " --xvfb") --runs $runs --samples $samples\`"
