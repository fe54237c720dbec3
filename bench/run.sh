#!/usr/bin/env bash
# Measures the game in a desktop window beside a bare SDL2 window that only clears and
# presents, both under Xvfb, in three scenes of murkholm-bench-window:
#   offers  the start-up, then idle at the three offers: processor time per wall time, the
#           start-up times and the resident memory;
#   fight   the busiest fight frame (bench/busy_fight.h): the processor time of a frame;
#   assets  every picture and sound of a region loaded: the peak resident memory.
# Each run starts the bare window and the three scenes in turn; the table shows the median
# over the runs of each figure, and the game's figure as a multiple of the bare window's.
#
#   bench/run.sh                     # RUNS=5 FRAMES=600
#   RUNS=3 FRAMES=300 bench/run.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5}
frames=${FRAMES:-600}
bin=$root/build/default

cd "$root"
# The game's figures mean something only with its own pictures and sounds, not placeholders.
cmake --preset default -DMURKHOLM_WITH_ASSETS=ON > /dev/null
cmake --build --preset default -j8 --target murkholm-bench-window murkholm-bench-bare > /dev/null

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# Each program is stamped by the shell just before it starts, inside the Xvfb session, so
# the server's own start is not counted. OpenAL Soft's null output gives the game a mixer
# that runs as it would with a sound card. The offers come up 3 s after the start; the fight
# is set up at 3.5 s and its opening (the enemy coming in, the burst of fog) is over by 7 s,
# so those scenes warm up for 4 and 8 s.
ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  set -e
  bin=$1 frames=$2 out=$3
  for run in $(seq "$4"); do
    "$bin/murkholm-bench-bare" --warm-up 60 --frames "$frames" --launched-at "$EPOCHREALTIME" \
      > "$out/bare.$run" 2> "$out/bare.err.$run"
    "$bin/murkholm-bench-window" --scene offers --warm-up 240 --frames "$frames" \
      --launched-at "$EPOCHREALTIME" > "$out/offers.$run" 2> "$out/offers.err.$run"
    "$bin/murkholm-bench-window" --scene fight --warm-up 480 --frames "$frames" \
      > "$out/fight.$run" 2> "$out/fight.err.$run"
    "$bin/murkholm-bench-window" --scene assets --warm-up 60 --frames 60 \
      > "$out/assets.$run" 2> "$out/assets.err.$run"
  done' run "$bin" "$frames" "$results" "$runs"

# The median over the runs of one figure of one program or scene.
median() {
  cat "$results/$2".[0-9]* | awk -v name="$1" '$1 == name { print $2 }' | sort -g |
    awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'
}

echo "Murkholm window benchmark, $(date +%Y-%m-%d), $(nproc) cores," \
  "$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)"
echo "Xvfb 1920x1080, window 1600x900, renderer: $(awk '$1 == "renderer" { print $2; exit }' \
  "$results/offers.1"); medians of $runs runs, $frames ticks measured in the offers and the fight"
echo
printf '%-52s %10s %10s %7s\n' "" "bare SDL2" "game" "ratio"
while IFS='|' read -r scene name label; do
  bare=$(median "$name" bare)
  game=$(median "$name" "$scene")
  ratio=$(awk -v b="$bare" -v g="$game" \
    'BEGIN { if (b + 0 > 0 && g != "-") printf "%.2f", g / b; else print "-" }')
  printf '%-52s %10s %10s %7s\n' "$label" "$bare" "$game" "$ratio"
done <<'ROWS'
offers|cpu_percent|idle at the offers, cpu % of one core
offers|ticks_per_second|idle at the offers, frames run per second
offers|presented|idle at the offers, frames presented
offers|first_present_ms|start to cleared window, ms
offers|first_frame_ms|start to first drawn frame, ms
offers|peak_rss_mib|peak resident memory at the offers, MiB
assets|peak_rss_mib|peak resident memory, a region's every asset, MiB
fight|frame_cpu_median_ms|busy fight frame CPU, all threads, median ms
fight|frame_cpu_p99_ms|busy fight frame CPU, all threads, p99 ms
fight|frame_main_cpu_median_ms|busy fight frame CPU, game thread, median ms
fight|frame_main_cpu_p99_ms|busy fight frame CPU, game thread, p99 ms
fight|cpu_percent|busy fight, cpu % of one core
ROWS
echo "autoplay, full 50-level runs per second on one core: bench/autoplay.sh"
