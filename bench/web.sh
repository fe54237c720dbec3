#!/usr/bin/env bash
# Measures the game's page in headless Chromium: the bundle's size, what the page fetches before
# its first frame, and the start-up from a plain static server on loopback and on emulated
# connections (bench/web_startup.mjs); then what the page costs while the player does nothing,
# at the offers and in a fight, against a bare page that only clears and presents
# (bench/web_idle.mjs).
#
#   bench/web.sh            # RUNS=5
#   RUNS=9 bench/web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh build > /dev/null
node bench/web_startup.mjs build/web-game "${RUNS:-5}"
echo
node bench/web_idle.mjs build/web-test "${RUNS:-5}"
