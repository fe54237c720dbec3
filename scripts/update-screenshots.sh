#!/usr/bin/env bash
# Makes the screenshot tests' reference pictures anew from what the game draws now, after a
# change of look on purpose. Look at every picture it writes before committing them.
#
#   scripts/update-screenshots.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset default > /dev/null
cmake --build --preset default -j8 --target murkholm_desktop_tests > /dev/null
# Through CTest, which runs each test in a process of its own, as the tests run: particles
# take their motion from the order in which a process builds its emitters.
MURKHOLM_UPDATE_SCREENSHOTS=1 ctest --preset default -R '^Screenshot\.'

git status --short tests/platform/sdl/screenshots
