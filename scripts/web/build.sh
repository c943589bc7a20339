#!/usr/bin/env bash
# make web: the game for the browser as a static site in build-web/site. Installs what the
# machine lacks, builds the libraries once into a prefix outside the clone, then builds only
# what changed of the game and its site (each of the site's steps is the build's own, see
# cmake/Web.cmake).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${QUILLORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillora}
build=${WEB_BUILD:-$root/build-web}
jobs=${JOBS:-$(nproc)}

"$root/scripts/packages.sh" emscripten tcl dpkg-dev xz-utils fonttools python3 cmake ninja-build \
  fonts-dejavu-core ca-certificates zopfli
"$root/scripts/web/apt-sources.sh"
# emcc's JavaScript tools find their modules (acorn) through Debian's node folder, also when
# the machine's node is not Debian's.
export NODE_PATH=/usr/share/nodejs
prefix=$("$root/scripts/web/build-deps.sh" "$cache")

emcmake cmake 2>/dev/null -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DQUILLORA_WERROR="$([ "${CI:-}" = true ] && echo ON || echo OFF)" \
  -DQUILLORA_WEB_PREFIX="$prefix" >/dev/null
# Quiet unless it fails, and then with the compiler's own words.
cmake --build "$build" -j "$jobs" >"$build/compile.log" || { cat "$build/compile.log" >&2; exit 1; }

echo "$build/site"
