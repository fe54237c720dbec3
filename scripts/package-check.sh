#!/usr/bin/env bash
# Builds the Debian package (the `package` preset) and checks it as a fresh Debian 12 machine
# would take it: the desktop entry and the AppStream metainfo validate, its dependencies
# resolve, and the game unpacked into an empty folder starts under Xvfb, finds every asset
# and draws its first screen.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset package >/dev/null
cmake --build --preset package -j"$(nproc)" >build/package.build.log 2>&1 ||
  { cat build/package.build.log; exit 1; }
rm -rf build/package/package
cpack --preset package >build/package.cpack.log 2>&1 || { cat build/package.cpack.log; exit 1; }
deb=$(echo build/package/package/murkholm_*.deb)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
# The tree check also looks for the desktop entry that the metainfo launches.
appstreamcli validate-tree --no-net "$root" >/dev/null ||
  { appstreamcli validate-tree --no-net "$root"; exit 1; }

# Everything the package depends on must be there to install, at the versions it asks for.
if ! apt_said=$(apt-get install --simulate "./$deb" 2>&1); then
  echo "$apt_said" >&2
  echo "package-check: $deb cannot be installed" >&2
  exit 1
fi

# The game reads no command line, so it runs until `timeout` ends it; still running then
# (status 124) is what a working start looks like.
errors="$root/stderr.txt"
shot="$root/screen.png"
status=0
xvfb-run -a -s "-screen 0 1600x900x24" sh -c '
  timeout 6 "$1" 2>"$2" &
  game=$!
  sleep 4
  import -window root "$3"
  wait "$game"' sh "$root/usr/games/murkholm" "$errors" "$shot" || status=$?
if [ "$status" -ne 124 ]; then
  echo "package-check: the installed game stopped with status $status:" >&2
  cat "$errors" >&2
  exit 1
fi
if grep -E "cannot load|no assets folder" "$errors" >&2; then
  echo "package-check: the installed game did not find its assets" >&2
  exit 1
fi
colours=$(convert "$shot" -format %k info:)
if [ "$colours" -lt 100 ]; then
  echo "package-check: the installed game's window shows $colours colours: nothing was drawn" >&2
  exit 1
fi
echo "package-check: $deb validates, installs and runs on its own assets"
