#!/usr/bin/env bash
# The balance report: the sensible player of the driver's autoplay plays RUNS whole runs
# (10,000 by default) and the script writes bench/balance.md, with the win rate, the turns a
# win takes and where runs end, and draws the chart of deaths by level, bench/deaths-by-level.svg,
# that the report shows. The player judges the game as it stands; nothing here tunes it.
#
#   bench/balance.sh                # RUNS=10000 SEED=1
#   RUNS=2000 SEED=7 bench/balance.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-10000}
seed=${SEED:-1}
report=$root/bench/balance.md
chart=$root/bench/deaths-by-level.svg

cd "$root"
cmake --preset default > /dev/null
cmake --build --preset default -j"$(nproc)" --target murkholm-driver > /dev/null
tally=$(echo "autoplay $runs $seed player" | build/default/murkholm-driver)

# A number, or a list of numbers, of the one-line JSON tally.
field() { sed -n "s/.*\"$1\":\\([0-9.]*\\).*/\\1/p" <<< "$tally"; }
list() { sed -n "s/.*\"$1\":\\[\\([0-9,]*\\)\\].*/\\1/p" <<< "$tally" | tr ',' ' '; }

played=$(field runs)
wins=$(field wins)
won_turns=$(field won_turns_median)
turns=$(field turns_per_run)
presses=$(field presses_per_run)
wall=$(field wall_seconds)
read -r -a by_level <<< "$(list deaths_by_level)"
read -r -a by_region <<< "$(list deaths_by_region)"
regions=("The Cellar" "Dark Cavern" "Decaying Forest" "Frozen Tundra" "Endless Sea")

# The chart: a bar for each level's deaths, the boss levels in red, the regions as bands.
awk -v counts="${by_level[*]}" -v runs="$played" -v names="$(IFS=,; echo "${regions[*]}")" '
BEGIN {
  n = split(counts, c, " "); split(names, region, ",")
  most = 1; for (i = 1; i <= n; i++) if (c[i] > most) most = c[i]
  step = 1; while (step * 10 <= most) step *= 10; if (most / step < 3 && step > 1) step /= 2
  top = step * (int(most / step) + 1)
  left = 60; bottom = 330; height = 260; bar = 16; width = left + n * bar + 20
  printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"380\" viewBox=\"0 0 %d 380\" font-family=\"sans-serif\" font-size=\"11\">\n", width, width
  printf "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n"
  printf "<text x=\"%d\" y=\"22\" font-size=\"15\" text-anchor=\"middle\">Where %d of %d runs of the sensible player died</text>\n", width / 2, total(c, n), runs
  for (r = 0; r < 5; r++) {
    x = left + r * 10 * bar
    printf "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", x, bottom - height, 10 * bar, height, r % 2 ? "#f2f2f2" : "#e6e6e6"
    printf "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\" fill=\"#555\">%s</text>\n", x + 5 * bar, bottom - height + 14, region[r + 1]
  }
  for (v = 0; v <= top; v += step) {
    y = bottom - v / top * height
    printf "<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" stroke=\"#bbb\" stroke-width=\"0.5\"/>\n", left, y, left + n * bar, y
    printf "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">%d</text>\n", left - 6, y + 4, v
  }
  for (i = 1; i <= n; i++) {
    h = c[i] / top * height
    printf "<rect x=\"%d\" y=\"%.1f\" width=\"%d\" height=\"%.1f\" fill=\"%s\"><title>level %d: %d deaths</title></rect>\n", left + (i - 1) * bar + 2, bottom - h, bar - 4, h, i % 10 ? "#4a6fa5" : "#c0392b", i, c[i]
    if (i % 5 == 0 || i == 1) printf "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">%d</text>\n", left + (i - 0.5) * bar, bottom + 16, i
  }
  printf "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"black\"/>\n", left, bottom, left + n * bar, bottom
  printf "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">level (boss levels in red)</text>\n", left + n * bar / 2, bottom + 36
  printf "<text x=\"16\" y=\"%d\" text-anchor=\"middle\" transform=\"rotate(-90 16 %d)\">deaths</text>\n", bottom - height / 2, bottom - height / 2
  print "</svg>"
}
function total(a, k,   s, j) { s = 0; for (j = 1; j <= k; j++) s += a[j]; return s }' > "$chart"

percent() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b ? 100 * a / b : 0 }'; }

# How many runs got as far as each region's boss, and how many of those beat it.
reach_rows() {
  local reached=$played
  for r in 0 1 2 3 4; do
    local before=0
    for l in $(seq $((r * 10)) $((r * 10 + 8))); do before=$((before + by_level[l])); done
    local at_boss=$((reached - before))
    local beaten=$((at_boss - by_level[r * 10 + 9]))
    echo "| ${regions[r]} | $at_boss ($(percent "$at_boss" "$played") %) | $beaten ($(percent "$beaten" "$at_boss") % of those) | ${by_region[r]} |"
    reached=$beaten
  done
}

# The levels where the most runs end.
worst_levels() {
  for l in "${!by_level[@]}"; do echo "$((l + 1)) ${by_level[l]}"; done | sort -k2,2nr -k1,1n | head -n 5 |
    while read -r level deaths; do
      echo "| $level | $deaths | $(percent "$deaths" "$played") % |"
    done
}

cat > "$report" <<REPORT
# Balance

How far the game's sensible player gets, from \`bench/balance.sh\`: the driver's
\`autoplay $runs $seed player\` on $(date +%Y-%m-%d), at commit $(git rev-parse --short HEAD).
The player is a fixed set of judgements, not a tuning tool: it takes the offer it reckons
best and survivable, fights with the strongest blow it can afford (Whirlwind, Double Strike,
Bash, else Quick Strike; Critical Strike when only criticals hurt), spends attribute points
first on the stamina its blows need and then on whatever helps most against the region's
boss, learns the skills in a set order (the chain to Whirlwind, then the passive chain to
Deadly Aura and Regenerator), takes loot and anvil upgrades that make the boss fight easier,
and never starts over. The game's tables and rules are as they stand.

## Figures

| figure | value |
|---|---:|
| runs | $played |
| won | $wins ($(percent "$wins" "$played") %) |
| turns a win takes, median ("Won in N turns", counted from the win before) | $won_turns |
| turns (descents) per run, mean | $turns |
| presses per run, mean | $presses |
| wall-clock seconds for the whole report's play | $wall |

## Where runs end

![Deaths by level](deaths-by-level.svg)

| region | runs that reached its boss | beat it | deaths in the region |
|---|---:|---:|---:|
$(reach_rows)

The levels where most runs end:

| level | deaths | of all runs |
|---:|---:|---:|
$(worst_levels)
REPORT
echo "wrote $report and $chart"
