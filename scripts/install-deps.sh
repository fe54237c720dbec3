#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing Murkholm needs; with
# `play`, only what building and playing the game needs.
# Safe to run again: apt-get skips what is already there. Run as root (or through sudo).
set -euo pipefail

for_playing=(
  # build
  build-essential cmake pkg-config git
  # the desktop backend
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev libvorbis-dev
  # the font of the interface
  fonts-ebgaramond
  # the asset pipeline: SVG rendering, WebP encoding, contact sheet (the sounds are encoded
  # with libvorbis above)
  librsvg2-bin webp imagemagick
)
for_testing=(
  # the Debian package (CPack reads the binary with file, its dependencies with
  # dpkg-shlibdeps) and the checks of its desktop entry and AppStream metainfo
  dpkg-dev file desktop-file-utils appstream
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libwebp-dev strace
  # the driver's fuzz test: clang and its libFuzzer
  clang libclang-rt-14-dev
  # the browser build (emscripten; dpkg-dev above unpacks the libraries' source packages; the
  # fonts are cut to the game's characters with fonttools) and its test in the machine's
  # Chromium
  emscripten fonttools chromium
)
packages=("${for_playing[@]}")
if [ "${1:-}" != play ]; then
  packages+=("${for_testing[@]}")
  # The browser test drives Chromium with playwright-core from npm, which comes with Node.js.
  command -v npm >/dev/null || packages+=(npm)
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "${1:-}" != play ] || exit 0

# playwright-core, as package-lock.json pins it, in the project's own folder; it downloads no
# browser of its own. Installed again only when the lock file changes.
browser_test=$(cd "$(dirname "$0")/../tests/web" && pwd)
installed_lock=$browser_test/node_modules/.installed-package-lock.json
if ! cmp -s "$browser_test/package-lock.json" "$installed_lock"; then
  npm ci --prefix "$browser_test" --no-audit --no-fund --loglevel=error
  cp "$browser_test/package-lock.json" "$installed_lock"
fi
