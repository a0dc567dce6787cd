#!/usr/bin/env bash
# Builds the Debian package velmora_<version>_<arch>.deb into build/package/
# (or the folder given). The programs are built on their own, without tests
# or benchmarks, in build/package-build/, installed into a scratch tree with
# cmake --install, and packed with the runtime dependencies that
# dpkg-shlibdeps finds in the binaries. A web page built into
# build/web/velmora.html goes into /usr/share/velmora/ as well.
#
#   scripts/package.sh [OUT] [--from BUILD]
#
# --from BUILD packs the programs of a build folder configured with the
# package's options (scripts/package_options.sh), as scripts/test.sh's own
# build is, so that the tested programs are the packed ones and are
# compiled once; the configuration without GoogleTest and Google Benchmark
# is then checked by a configure alone.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(realpath -m build/package)
build=build/package-build
from=""
while [ $# -gt 0 ]; do
  case $1 in
    --from) from=$2; shift 2 ;;
    *) out=$(realpath -m "$1"); shift ;;
  esac
done
scripts/setup.sh
source scripts/package_options.sh

# GoogleTest and Google Benchmark are hidden from the configure: the
# programs must not need them.
without_tests=(-DVELMORA_BUILD_TESTS=OFF --no-warn-unused-cli -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
if [ -n "$from" ] && ! grep -qx "CMAKE_INSTALL_PREFIX:PATH=/usr" "$from/CMakeCache.txt" 2>/dev/null; then
  echo "$from is not configured with scripts/package_options.sh (install prefix /usr)" >&2
  exit 1
fi
cmake -S . -B "$build" "${package_options[@]}" "${without_tests[@]}" >/dev/null
if [ -n "$from" ]; then build=$from; fi
cmake --build "$build" -j"$(nproc)" --target velmora velmora-export velmora-man-pages

# dpkg-shlibdeps and dpkg-gencontrol work in a source-like folder, with the
# package's tree in debian/velmora/.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/debian/velmora"
umask 022
DESTDIR="$tree" cmake --install "$build" >/dev/null
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$tree"/usr/bin/*
if [ -f build/web/velmora.html ]; then
  install -D -m 644 build/web/velmora.html "$tree/usr/share/velmora/velmora.html"
fi

# Debian keeps the licences in the copyright file: the project's own
# paragraphs, then the fonts' licence text from COPYING.fonts.
doc="$tree/usr/share/doc/velmora"
rm "$doc/COPYING" "$doc/COPYING.fonts"
{
  cat packaging/debian/copyright
  echo
  echo "License: OFL-1.1"
  sed -e 's/^$/./' -e 's/^/ /' COPYING.fonts
} >"$doc/copyright"
gzip -9n -c "$build/packaging/debian/changelog" >"$doc/changelog.gz"
gzip -9n "$tree"/usr/share/man/man1/*.1

cp packaging/debian/control "$build/packaging/debian/changelog" "$work/debian/"
cd "$work"
mkdir -p debian/velmora/DEBIAN  # marks the package's tree for dpkg-shlibdeps
dpkg-shlibdeps -Tdebian/velmora.substvars debian/velmora/usr/bin/*
dpkg-gencontrol -pvelmora -Pdebian/velmora -Tdebian/velmora.substvars -fdebian/files
(cd debian/velmora && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum >DEBIAN/md5sums)
find debian/velmora -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

version=$(dpkg-parsechangelog -S Version)
deb="$out/velmora_${version}_$(dpkg --print-architecture).deb"
mkdir -p "$out"
dpkg-deb --root-owner-group -Zxz --build debian/velmora "$deb" >/dev/null
cd "$root"
echo "$deb"
