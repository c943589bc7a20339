#!/usr/bin/env bash
# Prints the web site's figures (transfer, first frame, frame work, store writes), measured in
# headless Chromium.
#   figures.sh SITE_DIR
set -eu
[ $# -eq 1 ] && [ -f "$1/index.html" ] || { echo "usage: $0 SITE_DIR (a folder with index.html)" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
site=$(cd "$1" && pwd)
NODE_PATH=$("$here/test-deps.sh") QUILLORA_SITE=$site exec node "$here/../../bench/web/figures.mjs"
