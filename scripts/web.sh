#!/usr/bin/env bash
# The game in a browser. SDL2, SDL2_image, SDL2_ttf, libwebp, freetype, HarfBuzz, libogg and
# libvorbis are built once from Debian's source packages with Debian's emscripten and kept in
# the build tree; then the game, its pictures and sounds and our page make a folder that any
# static web server can serve.
#
#   bash scripts/web.sh build   # build/web-game/ for players, web-test/ and web-runs/ for tests
#   bash scripts/web.sh serve   # builds, then serves build/web-game/ on http://localhost:8080/
#   bash scripts/web.sh test    # builds, then plays the pages and the bots' whole runs in Chromium
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

libs=$root/build/web-libs          # sources, library builds and their install prefix
prefix=$libs/prefix
game_build=$root/build/web-build   # the game's own emscripten build
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

# Without this, optimised links fail for want of node's 'acorn' module.
export NODE_PATH=/usr/share/nodejs
# emcmake's default passes node a flag that node 20 refuses, which breaks configure checks that
# run what they compile.
node_runner='/usr/bin/node;--no-experimental-fetch'

log() { echo "web: $*"; }

# Runs a command of the browser build: pkg-config sees only our prefix, never the machine's own
# libraries, which are for its processor.
for_the_browser() {
  PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH='' "$@"
}

# Runs a step with its output in a log file, shown only when the step fails.
quietly() {
  local log_file=$1
  shift
  if ! "$@" >"$log_file" 2>&1; then
    tail -n 40 "$log_file" >&2
    echo "web: failed; the whole log is $log_file" >&2
    return 1
  fi
}

# --- Debian's source packages -------------------------------------------------------------

# A private APT setup whose sources repeat the machine's own package sources as deb-src, so
# that `apt-get source` works without touching /etc/apt.
apt_setup() {
  local apt=$libs/apt
  mkdir -p "$apt/sources.list.d" "$apt/state/lists/partial" "$apt/cache/archives/partial"
  : >"$apt/sources.list"
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$file" >>"$apt/sources.list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources.list.d/$(basename "$file")"
  done
  cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/sources.list.d";
Dir::State "$apt/state";
Dir::Cache "$apt/cache";
Debug::NoLocking "true";
APT::Sandbox::User "root";
EOF
  export APT_CONFIG=$apt/apt.conf
  quietly "$libs/apt-update.log" apt-get update
}

# Unpacks the source package `$1` under $libs/sources once; prints its folder.
source_of() {
  local package=$1 found
  found=$(find "$libs/sources" -mindepth 1 -maxdepth 1 -type d -name "$package-[0-9]*" 2>/dev/null |
          head -n 1)
  if [ -z "$found" ]; then
    [ -n "${APT_CONFIG:-}" ] || apt_setup
    mkdir -p "$libs/sources"
    (cd "$libs/sources" && quietly "$libs/source-$package.log" apt-get source "$package")
    found=$(find "$libs/sources" -mindepth 1 -maxdepth 1 -type d -name "$package-[0-9]*" |
            head -n 1)
  fi
  echo "$found"
}

# --- the libraries ------------------------------------------------------------------------

# Builds and installs one library with emcmake, unless the same source and options were built
# before. $1 is the name, $2 the source package, the rest are CMake options.
build_library() {
  local name=$1 package=$2
  shift 2
  local source
  source=$(source_of "$package")
  local recipe="$(basename "$source") $*"
  local stamp=$libs/stamps/$name
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then return; fi
  log "building $(basename "$source")"
  local build=$libs/build/$name
  rm -rf "$build"
  quietly "$libs/$name.configure.log" \
    for_the_browser emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$node_runner" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  quietly "$libs/$name.build.log" for_the_browser cmake --build "$build" -j"$jobs"
  quietly "$libs/$name.install.log" cmake --install "$build"
  mkdir -p "$libs/stamps"
  echo "$recipe" >"$stamp"
}

build_libraries() {
  build_library ogg libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
  build_library vorbis libvorbis -DBUILD_TESTING=OFF
  build_library webp libwebp -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
    -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
    -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF \
    -DWEBP_BUILD_EXTRAS=OFF -DWEBP_ENABLE_SIMD=OFF -DWEBP_USE_THREAD=OFF
  build_library freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # The desktop's SDL2_ttf shapes text with HarfBuzz, which kerns it; the browser's does too.
  # The game runs on one thread there, so HarfBuzz needs no locks.
  build_library harfbuzz harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON -DCMAKE_CXX_FLAGS=-DHB_NO_MT
  build_library sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF
  # Only WebP: the game shows no other kind of picture (its PNG icon is the desktop window's).
  build_library sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_PNG=OFF \
    -DSDL2IMAGE_PNG_SAVE=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
  build_library sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DSDL2TTF_SAMPLES=OFF
}

# --- the game -----------------------------------------------------------------------------

build_game() {
  log "building the game for the browser"
  # Optimised for size: every byte of the game's code delays its first frame, and -Oz makes it
  # smaller than -O3 does (bench/README.md).
  quietly "$game_build.configure.log" \
    for_the_browser emcmake cmake -S . -B "$game_build" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS_RELEASE='-Oz -DNDEBUG' -DCMAKE_CXX_FLAGS_RELEASE='-Oz -DNDEBUG' \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$node_runner" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DMURKHOLM_WITH_SDL=ON -DMURKHOLM_WITH_ASSETS=OFF -DMURKHOLM_WITH_TESTS=OFF \
      -DMURKHOLM_WITH_BENCH=OFF
  quietly "$game_build.build.log" \
    for_the_browser cmake --build "$game_build" -j"$jobs" --target murkholm-web murkholm-web-test \
      murkholm-web-runs
}

# The pictures and sounds, made natively from art/ as for the desktop game.
build_assets() {
  log "making the pictures and sounds"
  quietly "$root/build/assets.configure.log" cmake --preset assets
  quietly "$root/build/assets.build.log" cmake --build --preset assets -j"$jobs"
}

# The players' folder and the test page's, each our page with its build of the game.
assemble() {
  node web/assemble.mjs "$game_build/murkholm-web" build/assets build/web-game
  node web/assemble.mjs "$game_build/murkholm-web-test" build/assets build/web-test
  node web/assemble.mjs "$game_build/murkholm-web-runs" build/assets build/web-runs
  log "build/web-game/ is ready to be served"
}

build_all() {
  bash scripts/install-deps.sh
  mkdir -p "$libs"
  build_libraries
  build_game
  build_assets
  assemble
}

# The browser test: the desktop build's pictures of the scenario's moments, then the players'
# page and the test page in headless Chromium against them.
run_test() {
  build_all
  log "building the desktop reference"
  quietly "$root/build/default.configure.log" cmake --preset default
  quietly "$root/build/default.reference.log" cmake --build --preset default -j"$jobs" \
    --target murkholm-web-reference murkholm-picture-difference
  local results=$root/build/web-test-results
  local scenario=tests/web/opening_fight.scenario
  rm -rf "$results"
  build/default/murkholm-web-reference "$scenario" build/assets "$results/desktop"
  log "playing the pages in headless Chromium"
  local status=0
  node tests/web/browser_test.mjs build/web-game build/web-test "$scenario" "$results/desktop" \
    "$results/browser" build/default || status=1
  log "the bots' whole runs in headless Chromium"
  node tests/web/whole_runs.mjs build/web-runs "$results/runs" || status=1
  return $status
}

case "${1:-}" in
  build) build_all ;;
  test) run_test ;;
  serve)
    build_all
    port=${PORT:-8080}
    log "open http://localhost:$port/ in a browser; Ctrl-C stops the server"
    exec node web/serve.mjs build/web-game "$port"
    ;;
  *)
    echo "usage: bash scripts/web.sh build|serve|test" >&2
    exit 2
    ;;
esac
