#!/usr/bin/env bash
# The speed of autoplay on one core: whole runs a second of the sensible player and of the
# random presser, each played RUNS runs at a time, REPEAT times in turn; the table gives the
# median of each figure. A run of the sensible player goes down 25 levels on average, so its
# levels a second, divided by 50, are the 50-level runs a second it would play.
#
#   bench/autoplay.sh                  # RUNS=2000 REPEAT=5
#   RUNS=500 REPEAT=3 bench/autoplay.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-2000}
repeat=${REPEAT:-5}

cd "$root"
cmake --preset default > /dev/null
cmake --build --preset default -j"$(nproc)" --target murkholm-driver > /dev/null

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
field() { sed -n "s/.*\"$1\":\\([0-9.]*\\).*/\\1/p" "$2"; }
for round in $(seq "$repeat"); do
  for policy in player random; do
    echo "autoplay $runs $round $policy" | build/default/murkholm-driver > "$results/$policy.$round"
  done
done

# One figure of every round of a policy, as: runs/s levels/s presses/s frames/s.
rates() {
  for file in "$results/$1".*; do
    awk -v runs="$(field runs "$file")" -v wall="$(field wall_seconds "$file")" \
        -v turns="$(field turns_per_run "$file")" -v presses="$(field presses "$file")" \
        -v frames="$(field frames "$file")" \
        'BEGIN { printf "%.0f %.0f %.0f %.0f\n", runs / wall, runs * turns / wall, presses / wall, frames / wall }'
  done
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "autoplay speed, $(date +%Y-%m-%d), $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)," \
  "one core; medians of $repeat rounds of $runs runs"
printf '%-8s %10s %10s %14s %12s %12s\n' policy "runs/s" "levels/s" "50-level runs/s" "presses/s" "frames/s"
for policy in player random; do
  rates "$policy" > "$results/$policy.rates"
  col() { awk -v c="$1" '{ print $c }' "$results/$policy.rates" | median; }
  levels=$(col 2)
  printf '%-8s %10s %10s %14s %12s %12s\n' "$policy" "$(col 1)" "$levels" \
    "$(awk -v l="$levels" 'BEGIN { printf "%.0f", l / 50 }')" "$(col 3)" "$(col 4)"
done
