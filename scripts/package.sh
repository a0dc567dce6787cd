#!/usr/bin/env bash
# Builds the Debian package velmora_<version>_<arch>.deb into build/package/
# (or the folder given). The programs are built on their own, without tests
# or benchmarks, in build/package-build/, installed into a scratch tree with
# cmake --install, and packed with the runtime dependencies that
# dpkg-shlibdeps finds in the binaries. A web page built into
# build/web/velmora.html goes into /usr/share/velmora/ as well.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(realpath -m "${1:-build/package}")
build=build/package-build
scripts/setup.sh

# The same bytes from the same commit: dates in the changelog and the man
# pages, and the files' times in the package, are the commit's.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH

# Debian's hardening flags on top of the project's own (which keep the
# engine's arithmetic exact); they change no floating-point code.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# GoogleTest and Google Benchmark are hidden from the configure: the
# programs must not need them.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DVELMORA_BUILD_TESTS=OFF \
  --no-warn-unused-cli -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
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
