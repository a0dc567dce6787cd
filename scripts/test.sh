#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: first the normal build, then
# the Debian package and its checks, then the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer.
# Tests labelled "xserver" run against an Xvfb that this script starts.
# Then the web page is built and tested in headless Chromium (label
# "browser"); last, the WebAssembly build is compared with the native one
# (label "web").
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/setup.sh

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT

start_xvfb() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  # Taller than the window's restored outer height of 1205 pixels, so that
  # the window manager in the start-up test has no reason to shrink it.
  Xvfb ":$n" -screen 0 1920x1440x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
  done
  export DISPLAY=":$n"
}

run_suite() {
  local dir=$1
  (cd "$dir" && ctest --output-on-failure -j2 -L headless)
  (cd "$dir" && ctest --output-on-failure -L xserver --no-tests=ignore)
}

start_xvfb

echo "== Tests"
scripts/build.sh build
run_suite build

echo "== The web page: WebAssembly module and velmora.html (also shipped in the package)"
scripts/build-web.sh

echo "== Debian package: built without tests, linted, installed, started, purged"
deb=$(scripts/package.sh build/package | tail -n 1)
scripts/check-package.sh "$deb" build

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scripts/build.sh build/sanitize -DVELMORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
run_suite build/sanitize

echo "== Fuzzing the parsers of outside input: both command lines, the state text, the measurement record, the station's stored session (libFuzzer, 8 s each)"
CC=clang CXX=clang++ scripts/build.sh build/fuzz -DVELMORA_FUZZ=ON
(cd build/fuzz && ctest --output-on-failure)

echo "== The web page in a real browser (headless Chromium)"
(cd build && ctest --output-on-failure -j2 -L browser)

echo "== The WebAssembly build against the native build"
(cd build && ctest --output-on-failure -j2 -L web)
