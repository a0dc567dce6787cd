# Sourced by scripts/package.sh and scripts/test.sh: how a build that the
# Debian package is made from is configured.
#
# The same bytes from the same commit: dates in the changelog and the man
# pages, and the files' times in the package, are the commit's.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
# Debian's hardening flags on top of the project's own (which keep the
# engine's arithmetic exact); they change no floating-point code. No debug
# information: the package's programs are stripped anyway, and it makes a
# file's compile about a third slower (measured on a window test).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CFLAGS_MAINT_STRIP=-g DEB_CXXFLAGS_MAINT_STRIP=-g
package_options=(
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DCMAKE_INSTALL_PREFIX=/usr
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
)
