#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, stage by stage:
#   - set-up (Debian and npm packages);
#   - the build, configured as the Debian package's (scripts/package_options.sh),
#     so that the tested programs are the packed ones, and its tests: those
#     labelled "headless", then those labelled "xserver" on an Xvfb that this
#     script starts; beside them the benchmarks, which that build leaves out,
#     are compiled (not run), so that they keep compiling;
#   - the web page (WebAssembly module and velmora.html);
#   - the Debian package made from that build, then checked (lintian,
#     install, start, purge) in the background on an X server of its own;
#   - the sanitizer build (clang: AddressSanitizer, UndefinedBehaviorSanitizer
#     and libFuzzer's targets, one configure) and the suite under it;
#   - the fuzzers, in the background (label "fuzz");
#   - the page in Chromium, Firefox and WebKit (label "browser") and the
#     WebAssembly build against the native one (label "web").
# Each stage's time is printed as it ends, and all of them in a table at the
# end, so that whoever adds a stage sees what it costs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
logs=$(mktemp -d)

xvfb_pid=""
declare -A background_pid
stage_names=()
stage_times=()
began=$SECONDS

minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

report() {
  echo "== Stage times (m:ss)"
  for i in "${!stage_names[@]}"; do
    printf '  %6s  %s\n' "$(minutes "${stage_times[$i]}")" "${stage_names[$i]}"
  done
  printf '  %6s  %s\n' "$(minutes $((SECONDS - began)))" "in all"
}

cleanup() {
  local status=$?
  for pid in "${background_pid[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  report
  rm -rf "$logs"
  exit "$status"
}
trap cleanup EXIT

# stage NAME COMMAND...: runs the command as one stage and notes its time.
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  stage_names+=("$name")
  stage_times+=($((SECONDS - start)))
  echo "-- $name: $(minutes $((SECONDS - start)))"
}

# in_background NAME COMMAND...: starts a stage that runs beside the next
# ones (it waits for little but itself); its output is kept for await.
in_background() {
  local name=$1 log=$logs/$1
  shift
  echo "== $name (in the background)"
  (
    start=$SECONDS
    status=0
    "$@" >"$log.out" 2>&1 || status=$?
    echo $((SECONDS - start)) >"$log.time"
    exit "$status"
  ) &
  background_pid[$name]=$!
}

# await NAME: waits for a background stage, shows its output and notes its time.
await() {
  local name=$1 log=$logs/$1 status=0
  wait "${background_pid[$name]}" || status=$?
  unset "background_pid[$name]"
  echo "== $name (ended)"
  cat "$log.out"
  stage_names+=("$name (beside the others)")
  stage_times+=("$(cat "$log.time")")
  echo "-- $name: $(minutes "$(cat "$log.time")")"
  return "$status"
}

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

package() {
  deb=$(scripts/package.sh build/package --from build | tail -n 1)
  echo "$deb"
}

stage "Set-up: Debian and npm packages" scripts/setup.sh
start_xvfb
source scripts/package_options.sh
stage "Build, configured as the Debian package's" scripts/build.sh build "${package_options[@]}"
# The benchmarks are built on request only; compiling them here, against
# the libraries just built and tested, keeps them from rotting unseen. The
# tests leave the cores idle for much of their time (the X server's tests
# mostly wait), which this compile takes at the lowest priority.
in_background "Benchmarks compiled (velmora-bench, not run)" \
  nice -n 19 cmake --build build --target velmora-bench
stage "Tests, headless and on Xvfb" run_suite build
await "Benchmarks compiled (velmora-bench, not run)"
stage "The web page: WebAssembly module and velmora.html (also shipped in the package)" scripts/build-web.sh
stage "Debian package made from the tested build" package
# On an X server of its own (xvfb-run), away from the tests' windows.
in_background "Debian package checked: lintian, installed, started, purged" \
  env -u DISPLAY scripts/check-package.sh "$deb" build

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Optimised a little (-O1, as the sanitizers' documentation advises, and line
# tables only for the stack traces): every assert still holds the tests.
stage "Sanitizer build: clang with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer" \
  env CC=clang CXX=clang++ scripts/build.sh build/sanitize -DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
stage "Tests under the sanitizers" run_suite build/sanitize
await "Debian package checked: lintian, installed, started, purged"

in_background "Fuzzing the parsers of outside input: both command lines, the state text, the measurement record, the station's stored session (libFuzzer)" \
  bash -c "cd build/sanitize && ctest --output-on-failure -L fuzz"
# Three at a time on two cores: the browser tests spend much of their time
# waiting for a browser.
stage "The page in Chromium, Firefox and WebKit; the WebAssembly build against the native one" \
  bash -c "cd build && ctest --output-on-failure -j3 -L '^(browser|web)$'"
await "Fuzzing the parsers of outside input: both command lines, the state text, the measurement record, the station's stored session (libFuzzer)"
