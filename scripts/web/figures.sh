#!/usr/bin/env bash
# Prints the web site's figures (transfer, first frame, frame work, store writes), measured in
# headless Chromium.
#   figures.sh SITE_DIR
set -eu
[ $# -eq 1 ] && [ -f "$1/index.html" ] || { echo "usage: $0 SITE_DIR (a folder with index.html)" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
site=$(cd "$1" && pwd)
# Lighthouse, for the page's audits, once into a cache folder of its own (the tests do not need it).
lighthouse=${XDG_CACHE_HOME:-$HOME/.cache}/quillora/lighthouse-12.2.3
if [ ! -f "$lighthouse/.complete" ]; then
  mkdir -p "$lighthouse"
  (cd "$lighthouse" && npm i -E --no-audit --no-fund --loglevel=error lighthouse@12.2.3) >&2
  touch "$lighthouse/.complete"
fi
NODE_PATH=$("$here/test-deps.sh") QUILLORA_SITE=$site QUILLORA_LIGHTHOUSE=$lighthouse/node_modules/lighthouse/cli/index.js \
  exec node "$here/../../bench/web/figures.mjs"
