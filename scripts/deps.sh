#!/usr/bin/env bash
# Installs the Debian packages the build, the game and its tests need. A machine that
# already has all of them runs no apt at all.
set -eu
packages=(
  cmake ninja-build g++ make pkg-config git ca-certificates
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev fonts-dejavu-core
  libsqlite3-dev libcurl4-openssl-dev libsimdjson-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth xdotool libgl1-mesa-dri clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream dpkg-dev python3
)
exec "$(dirname "$0")/packages.sh" "${packages[@]}"
