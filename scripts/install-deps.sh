#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing Murkholm needs.
# Safe to run again: apt-get skips what is already there. Run as root (or through sudo).
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config git
  # the desktop backend
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev libvorbis-dev
  # the font of the interface
  fonts-ebgaramond
  # the asset pipeline: SVG rendering, WebP and Ogg Vorbis encoding, contact sheet
  librsvg2-bin webp vorbis-tools imagemagick
  # the Debian package (CPack reads the binary with file, its dependencies with
  # dpkg-shlibdeps) and the checks of its desktop entry and AppStream metainfo
  dpkg-dev file desktop-file-utils appstream
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libwebp-dev
  # the portability check of the game layer
  emscripten
)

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
