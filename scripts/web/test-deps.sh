#!/usr/bin/env bash
# Installs what the web tests need from Debian where the machine lacks it: the browsers
# (Chromium, Firefox ESR, WebKitGTK's driver and browser), an X server for the two that draw
# WebGL only on a display, node and python3; and the tests' npm packages once into a cache
# outside the clone, in a folder named by the lock file, so a second run returns at once.
# Prints that folder's node_modules.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
lock_dir=$here/../../tests/web

packages=()
# A browser of the user's own, named by QUILLORA_CHROMIUM (QUILLORA_FIREFOX,
# QUILLORA_WEBKIT_DRIVER), takes the place of Debian's.
[ -n "${QUILLORA_CHROMIUM:-}" ] || command -v chromium >/dev/null 2>&1 || packages+=(chromium)
[ -n "${QUILLORA_FIREFOX:-}" ] || command -v firefox-esr >/dev/null 2>&1 || packages+=(firefox-esr)
# WebKitGTK's driver brings the engine's own MiniBrowser with it.
[ -n "${QUILLORA_WEBKIT_DRIVER:-}" ] || command -v WebKitWebDriver >/dev/null 2>&1 || packages+=(webkit2gtk-driver)
command -v Xvfb >/dev/null 2>&1 || packages+=(xvfb)
# emscripten brings Debian's node without npm: each is looked for on its own.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
command -v python3 >/dev/null 2>&1 || packages+=(python3)
[ ${#packages[@]} -eq 0 ] || "$here/../packages.sh" "${packages[@]}"

key=$(sha256sum "$lock_dir/package-lock.json" | cut -c1-16)
folder=${XDG_CACHE_HOME:-$HOME/.cache}/quillora/web-node-$key
if [ ! -f "$folder/.complete" ]; then
  echo "Installing the web tests' npm packages into $folder" >&2
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$lock_dir/package.json" "$lock_dir/package-lock.json" "$folder/"
  (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error) >&2
  touch "$folder/.complete"
fi
echo "$folder/node_modules"
