#!/usr/bin/env bash
# Builds build/trained/murkholm-driver, the driver optimised by profile feedback: built once
# with counters, it plays autoplay with each policy to fill them, then it is built again by
# what they counted (which branches go which way, which calls are hot). Long autoplay
# sessions and the balance report run faster on it than on the default build; what it plays
# is the same, run for run.
#
#   scripts/build-trained.sh           # then: build/trained/murkholm-driver
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/trained
profile=$build/profile
# Seeds apart from those the benchmarks play, so that the build is not tuned to their runs.
training="autoplay 400 101 player
autoplay 300 102 random
autoplay 100 103 hasty"

cd "$root"
build_driver() {
  cmake --preset trained -DMURKHOLM_PROFILE="$1" -DMURKHOLM_PROFILE_DIR="$profile" > /dev/null
  cmake --build --preset trained -j"$(nproc)" --target murkholm-driver > /dev/null
}

rm -rf "$profile"
build_driver generate
echo "$training" | "$build/murkholm-driver" > /dev/null
build_driver use
echo "built $build/murkholm-driver"
