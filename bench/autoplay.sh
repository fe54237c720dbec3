#!/usr/bin/env bash
# The speed of autoplay on one core: whole runs a second of the sensible player and of the
# random presser, each played RUNS runs at a time, REPEAT times in turn; the table gives the
# median of each figure. Two figures stand for whole 50-level runs a second:
# - "won 50-level runs/s": the runs the sensible player wins go down all 50 levels; each is
#   timed from the end of the run before it (death screen, start over and start-up included)
#   to its victory, and this is the wins divided by the seconds they took;
# - "levels/s / 50": every level played, as if each run went down all 50. A run of the
#   sensible player goes down 25 levels on average, so this charges a 50-level run two
#   start-ups and the dying of the runs that end early: it is the stricter of the two.
# Both builds play, in turn round by round, so that they meet the machine alike: `default`
# and `trained`, the driver optimised by profile feedback (scripts/build-trained.sh).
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
scripts/build-trained.sh > /dev/null
builds="default trained"

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
field() { sed -n "s/.*\"$1\":\\([0-9.]*\\).*/\\1/p" "$2"; }
for round in $(seq "$repeat"); do
  for policy in player random; do
    for build in $builds; do
      echo "autoplay $runs $round $policy" | "build/$build/murkholm-driver" > "$results/$build-$policy.$round"
    done
  done
done

# One figure of every round of a policy, as:
# runs/s levels/s levels/s/50 won-runs/s presses/s frames/s (won runs/s 0 without a win).
rates() {
  for file in "$results/$1".*; do
    awk -v runs="$(field runs "$file")" -v wall="$(field wall_seconds "$file")" \
        -v turns="$(field turns_per_run "$file")" -v presses="$(field presses "$file")" \
        -v frames="$(field frames "$file")" -v wins="$(field wins "$file")" \
        -v won_wall="$(field won_wall_seconds "$file")" \
        'BEGIN { printf "%.0f %.0f %.0f %.0f %.0f %.0f\n", runs / wall, runs * turns / wall,
                 runs * turns / wall / 50, (wins > 0 ? wins / won_wall : 0), presses / wall, frames / wall }'
  done
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "autoplay speed, $(date +%Y-%m-%d), $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)," \
  "one core; medians of $repeat rounds of $runs runs"
row='%-8s %-8s %8s %9s %14s %20s %10s %10s\n'
printf "$row" build policy "runs/s" "levels/s" "levels/s / 50" "won 50-level runs/s" "presses/s" "frames/s"
for build in $builds; do
  for policy in player random; do
    # Named apart from the rounds' files, or the glob in `rates` would read it as a round.
    rates "$build-$policy" > "$results/rates-$build-$policy"
    col() { awk -v c="$1" '{ print $c }' "$results/rates-$build-$policy" | median; }
    won=$(col 4)
    [ "$won" = 0 ] && won=-
    printf "$row" "$build" "$policy" "$(col 1)" "$(col 2)" "$(col 3)" "$won" "$(col 5)" "$(col 6)"
  done
done
