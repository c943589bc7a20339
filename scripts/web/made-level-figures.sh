#!/usr/bin/env bash
# How long the web build takes to make a level: the figure program of bench/made-level-figures,
# built with the web build's em++ (WebAssembly, 32-bit) from the level generator's sources alone
# and run in node, whose engine is the browser's. Arguments go to the program (LEVELS YEAR SIZE).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${WEB_BUILD:-$root/build-web}/made-level-figures
"$root/scripts/packages.sh" emscripten
# emcc's JavaScript tools find their modules (acorn) through Debian's node folder.
export NODE_PATH=/usr/share/nodejs
mkdir -p "$out"
cd "$root"
# The pack generator and verifier run threads and read files; the maker needs neither.
sources=$(ls levelgen/lib/*.cpp hex/*.cpp | grep -v -e PackGenerator -e PackVerifier)
# shellcheck disable=SC2086
em++ -std=c++20 -O2 -Wno-deprecated-experimental-coroutine -I. $sources levels/LevelPack.cpp levels/LevelPacks.cpp bench/made-level-figures/main.cpp \
  -sALLOW_MEMORY_GROWTH -sENVIRONMENT=node -o "$out/figures.js"
# This emscripten's loader reads the module with fetch() where node has it, which node refuses
# for a file name.
node --no-experimental-fetch "$out/figures.js" "$@"
