#!/usr/bin/env bash
# Keeps the game and platform layers portable to the browser: builds them, the headless
# backend and the script driver with Debian's emscripten, and runs a driver script under
# node, whose answers must match the native build's.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/web
# Without this, optimised links fail for want of node's 'acorn' module.
export NODE_PATH=/usr/share/nodejs
node_runner='/usr/bin/node;--no-experimental-fetch'

emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$node_runner" \
  -DMURKHOLM_WITH_SDL=OFF -DMURKHOLM_WITH_ASSETS=OFF -DMURKHOLM_WITH_TESTS=OFF \
  -DMURKHOLM_WITH_BENCH=OFF \
  -DCMAKE_EXE_LINKER_FLAGS="-sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1" \
  >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j"$(nproc)" --target murkholm-driver

script=tests/driver/descent.script
if ! diff <(node --no-experimental-fetch "$build/murkholm-driver.js" "$script") \
          tests/driver/descent.expected; then
  echo "web-check: the browser build answers $script differently" >&2
  exit 1
fi
echo "web-check: the game layer builds for the web and plays $script alike"
