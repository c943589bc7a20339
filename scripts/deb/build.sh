#!/usr/bin/env bash
# Builds the Debian package from BUILD with dpkg-buildpackage and the source tree's debian/
# folder: debian/rules installs BUILD (made with Debian's flags, see debian/buildflags.mk)
# instead of compiling the game again, and debhelper does the rest (strip, compress, md5sums,
# Depends from the libraries the program links, the changelog and the copyright file).
# scripts/deb/build.sh BUILD   writes BUILD/quillora_<version>_<arch>.deb and prints its path
set -eu
build=$(realpath "$1")
source_dir=$(realpath "$(dirname "$0")/../..")
# shellcheck source=/dev/null
. "$build/deb/package.env"
deb=$build/quillora_${VERSION}_$(dpkg --print-architecture).deb

# The changelog's entry is the release CMake names; the two are written apart, so a release
# that changes one of them only is stopped here.
changelog() { dpkg-parsechangelog -l "$source_dir/debian/changelog" -S "$1"; }
if [ "$(changelog Version)" != "$VERSION" ] ||
  [ "$(date -u -d "$(changelog Date)" +%F)" != "$RELEASE_DATE" ]; then
  echo "debian/changelog's top entry is $(changelog Version) of $(changelog Date)," \
    "CMakeLists.txt's release $VERSION of $RELEASE_DATE" >&2
  exit 1
fi

# dpkg-buildpackage works in a copy of debian/ inside BUILD, so that what it writes stays in the
# build folder: the package lands beside the copy's folder, in BUILD.
work=$build/deb
rm -rf "$work/debian" "$deb"
cp -r "$source_dir/debian" "$work/debian"
log=$work/dpkg-buildpackage.log
(cd "$work" && QUILLORA_BUILD=$build dpkg-buildpackage --build=binary --no-sign >"$log" 2>&1) ||
  { cat "$log" >&2; exit 1; }
echo "$deb"
