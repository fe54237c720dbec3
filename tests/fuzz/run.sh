#!/usr/bin/env bash
# The driver's fuzz test: builds the fuzz preset (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) and feeds the driver generated scripts for SECONDS (60 by
# default), starting from the scripts in tests/fuzz/seeds and tests/driver. Exits non-zero on
# a finding: a crash, a sanitizer report, a leak or an input that runs past its time-out; the
# input that did it is left in build/fuzz/findings/. Run it again with a finding as its only
# argument after SECONDS to replay it:  tests/fuzz/run.sh 0 build/fuzz/findings/crash-...
#
# clang 14 cannot build the game's coroutines with both coverage counters and
# -fsanitize=function, so the preset leaves that one check of UBSan out.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"${JOBS:-8}" --target murkholm-driver-fuzz
fuzz=build/fuzz/murkholm-driver-fuzz
if [ $# -ge 2 ]; then
  exec "$fuzz" "${@:2}"
fi

corpus=build/fuzz/corpus
mkdir -p "$corpus" build/fuzz/findings
cp tests/fuzz/seeds/*.script tests/driver/*.script "$corpus"/
"$fuzz" "$corpus" -dict=tests/fuzz/driver.dict -max_len=4096 -timeout=60 -rss_limit_mb=4096 \
  -max_total_time="$seconds" -artifact_prefix=build/fuzz/findings/ -print_final_stats=1
