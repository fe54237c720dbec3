#!/usr/bin/env bash
# Installs what is needed, builds the game with its pictures and sounds, and starts it in a
# window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh play
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target murkholm
exec build/default/murkholm
