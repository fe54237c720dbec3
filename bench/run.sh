#!/usr/bin/env bash
# Measures the game's main screen in a desktop window beside a bare SDL2 window that only
# clears and presents, both under Xvfb: the time from process start to the first presented
# frame, the peak resident memory, and the processor time of a frame (median and 99th
# percentile). The two programs run RUNS times each, taking turns; the table shows the median
# over the runs of each figure, and the game's figure as a multiple of the bare window's.
#
#   bench/run.sh                     # RUNS=5 WARM_UP=60 FRAMES=600
#   RUNS=3 FRAMES=300 bench/run.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5}
warm_up=${WARM_UP:-60}
frames=${FRAMES:-600}
bin=$root/build/default

cd "$root"
# The game's figures mean something only with its own pictures and sounds, not placeholders.
cmake --preset default -DMURKHOLM_WITH_ASSETS=ON > /dev/null
cmake --build --preset default -j"$(nproc)" --target murkholm-bench-window murkholm-bench-bare \
  > /dev/null

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# Each run is stamped by the shell just before it starts the program, inside the Xvfb session,
# so the server's own start is not counted. OpenAL Soft's null output gives the game a mixer
# that runs as it would with a sound card.
ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  set -e
  for run in $(seq "$1"); do
    for program in bare window; do
      "$2/murkholm-bench-$program" --warm-up "$3" --frames "$4" --launched-at "$EPOCHREALTIME" \
        > "$5/$program.$run" 2> "$5/$program.err.$run"
    done
  done' run "$runs" "$bin" "$warm_up" "$frames" "$results"

# The median over the runs of one figure of one program.
median() {
  cat "$results/$2".[0-9]* | awk -v name="$1" '$1 == name { print $2 }' | sort -g |
    awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'
}

echo "Murkholm window benchmark, $(date +%Y-%m-%d), $(nproc) cores," \
  "$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)"
echo "Xvfb 1920x1080, window 1600x900, renderer: $(awk '$1 == "renderer" { print $2; exit }' \
  "$results/window.1"); medians of $runs runs of $frames frames after $warm_up to warm up"
echo
printf '%-38s %12s %12s %7s\n' "" "bare SDL2" "main screen" "ratio"
while IFS='|' read -r name label; do
  bare=$(median "$name" bare)
  game=$(median "$name" window)
  ratio=$(awk -v b="$bare" -v g="$game" 'BEGIN { if (b + 0 > 0) printf "%.1f", g / b; else print "-" }')
  printf '%-38s %12s %12s %7s\n' "$label" "$bare" "$game" "$ratio"
done <<'ROWS'
first_present_ms|start to cleared window, ms
first_frame_ms|start to first frame, ms
peak_rss_mib|peak resident memory, MiB
frame_cpu_median_ms|frame CPU, all threads, median ms
frame_cpu_p99_ms|frame CPU, all threads, p99 ms
frame_main_cpu_median_ms|frame CPU, game thread, median ms
frame_main_cpu_p99_ms|frame CPU, game thread, p99 ms
ROWS
