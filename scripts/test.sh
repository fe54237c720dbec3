#!/usr/bin/env bash
# Installs what is needed, builds every preset and runs every test: the unit tests, the
# driver scripts, the asset checks and the installed tree (default preset) and the sanitizer
# build (asan preset), then the Debian package and the portability build for the browser.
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
echo "== package: the Debian package, installed and started"
bash scripts/package-check.sh || status=1
echo "== web: portability build"
bash scripts/web-check.sh || status=1
exit $status
