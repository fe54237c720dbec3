#!/usr/bin/env bash
# Installs what is needed, builds every preset and runs every test: the unit tests, the
# driver scripts, the asset checks and the installed tree (default preset) and the sanitizer
# build (asan preset), a minute of the driver's fuzz test, the driver optimised by profile
# feedback against the default one, then the Debian package, the portability build for the
# browser, and the game in the browser against the desktop's pictures of the same moments.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)
status=0
for preset in default asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j"$jobs" || status=1
done
echo "== fuzz: the driver fed generated scripts for a minute, under ASan and UBSan"
bash tests/fuzz/run.sh 60 || status=1
echo "== trained: the driver optimised by profile feedback plays the same runs"
# The report without its figures of the machine, the wall-clock seconds.
autoplay_report() {
  echo "autoplay 150 7 $2" | "build/$1/murkholm-driver" | sed -E 's/"(won_)?wall_seconds":[0-9.]*,//g'
}
if bash scripts/build-trained.sh; then
  for policy in player random; do
    played=$(autoplay_report default "$policy")
    if [ -z "$played" ] || [ "$played" != "$(autoplay_report trained "$policy")" ]; then
      echo "the trained driver played other $policy runs than the default one"
      status=1
    fi
  done
else
  status=1
fi
echo "== package: the Debian package, installed and started"
bash scripts/package-check.sh || status=1
echo "== web: portability build"
bash scripts/web-check.sh || status=1
echo "== web: the game in headless Chromium"
bash scripts/web.sh test || status=1
exit $status
