#!/usr/bin/env bash
# Measures the game's page in headless Chromium: the bundle's size raw and compressed, what the
# page fetches before the opening banner, and the start-up to the first drawn frame on loopback
# and on an emulated 20 Mbit/s connection (bench/web_startup.mjs).
#
#   bench/web.sh            # RUNS=5
#   RUNS=9 bench/web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh build > /dev/null
node bench/web_startup.mjs build/web-game "${RUNS:-5}"
