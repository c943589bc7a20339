#!/usr/bin/env bash
# Prints the web site's figures, measured in headless Chromium: by default the site's own
# (transfer, first frame, frame work, store writes); a second argument names another figure
# script of bench/web/ (made-level-figures.mjs: the levels made on the device).
#   figures.sh SITE_DIR [SCRIPT]
set -eu
[ $# -ge 1 ] && [ -f "$1/index.html" ] || { echo "usage: $0 SITE_DIR [SCRIPT] (a folder with index.html)" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
site=$(cd "$1" && pwd)
script=${2:-figures.mjs}
[ -f "$here/../../bench/web/$script" ] || { echo "$0: no figure script bench/web/$script" >&2; exit 2; }
# Lighthouse, for the page's audits, once into a cache folder of its own (the tests do not need it).
lighthouse=${XDG_CACHE_HOME:-$HOME/.cache}/quillora/lighthouse-12.2.3
if [ "$script" = figures.mjs ] && [ ! -f "$lighthouse/.complete" ]; then
  mkdir -p "$lighthouse"
  (cd "$lighthouse" && npm i -E --no-audit --no-fund --loglevel=error lighthouse@12.2.3) >&2
  touch "$lighthouse/.complete"
fi
NODE_PATH=$("$here/test-deps.sh") QUILLORA_SITE=$site QUILLORA_LIGHTHOUSE=$lighthouse/node_modules/lighthouse/cli/index.js \
  exec node "$here/../../bench/web/$script"
