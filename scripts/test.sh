#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, stage by stage:
#   - set-up (Debian and npm packages);
#   - the build, configured as the Debian package's (scripts/package_options.sh),
#     so that the tested programs are the packed ones, and its tests: those
#     labelled "headless", then those labelled "xserver" on an Xvfb that this
#     script starts;
#   - beside these, in the background: the web page (WebAssembly module and
#     velmora.html), the sanitizer build (clang: AddressSanitizer,
#     UndefinedBehaviorSanitizer and libFuzzer's targets, one configure) and
#     the benchmarks, which the build leaves out, compiled (not run) so that
#     they keep compiling;
#   - the page in Chromium, Firefox and WebKit (label "browser") and the
#     WebAssembly build against the native one (label "web");
#   - the Debian package made from the tested build, then checked (lintian,
#     install, start, purge) in the background on an X server of its own;
#   - the suite under the sanitizers, the fuzzers beside it (label "fuzz").
# Each stage's time is printed as it ends, and all of them in a table at the
# end, so that whoever adds a stage sees what it costs.
#
# On two cores the time is the cores' work, not the stages' sum: the X
# server's tests and the browsers' wait for windows most of the time and
# leave the cores idle. So the builds that they do not need run beside
# them in the background at a low priority (nice), taking the cores the
# tests leave idle and giving way whenever a test or a browser wants them;
# the tests run at the normal priority.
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

# kill_tree PID: ends the process and everything it started (a background
# stage's build goes on otherwise after the script has ended).
kill_tree() {
  local child
  # Stopped first, so that it starts nothing new meanwhile.
  kill -STOP "$1" 2>/dev/null || return 0
  for child in $(ps -o pid= --ppid "$1"); do kill_tree "$child"; done
  kill -TERM "$1" 2>/dev/null || true
  kill -CONT "$1" 2>/dev/null || true
}

cleanup() {
  local status=$?
  for pid in "${background_pid[@]}"; do kill_tree "$pid"; done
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

# ctest's tests: in the build folder $1, with ctest's options $2...
run_tests() {
  local dir=$1
  shift
  (cd "$dir" && ctest --output-on-failure "$@")
}

package() {
  deb=$(scripts/package.sh build/package --from build | tail -n 1)
  echo "$deb"
}

stage "Set-up: Debian and npm packages" scripts/setup.sh
start_xvfb
source scripts/package_options.sh
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
stage "Build, configured as the Debian package's" scripts/build.sh build "${package_options[@]}"

# The builds that the tests of this build do not wait for, in the
# background: the web page first (nice 10), which the browser tests need
# next, then the rest at the lowest priority. The benchmarks are built on
# request only; compiling them here, against the libraries just built and
# tested, keeps them from rotting unseen.
web_page="The web page: WebAssembly module and velmora.html (also shipped in the package)"
sanitizer_build="Sanitizer build: clang with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer"
benchmarks="Benchmarks compiled (velmora-bench, not run)"
in_background "$web_page" nice -n 10 scripts/build-web.sh
# Optimised a little (-O1, as the sanitizers' documentation advises, and line
# tables only for the stack traces): every assert still holds the tests.
in_background "$sanitizer_build" \
  nice -n 19 env CC=clang CXX=clang++ scripts/build.sh build/sanitize -DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
in_background "$benchmarks" nice -n 19 cmake --build build --target velmora-bench

stage "Tests, headless" run_tests build -j2 -L headless
stage "Tests on Xvfb" run_tests build -L xserver --no-tests=ignore
await "$benchmarks"
await "$web_page"
# Three at a time on two cores: the browser tests spend much of their time
# waiting for a browser.
stage "The page in Chromium, Firefox and WebKit; the WebAssembly build against the native one" \
  run_tests build -j3 -L '^(browser|web)$'
stage "Debian package made from the tested build" package
# On an X server of its own (xvfb-run), away from the tests' windows.
package_check="Debian package checked: lintian, installed, started, purged"
in_background "$package_check" env -u DISPLAY scripts/check-package.sh "$deb" build
await "$sanitizer_build"

# The suite under the sanitizers: its X server's tests at the normal
# priority, beside them the fuzzers with a core to themselves (each runs
# for a fixed time, in which it tries the more inputs the more of a core it
# has) and the headless tests at a lower priority in what is left. Three
# ctest runs in one folder: the tests that GoogleTest lists when they are
# about to run (DISCOVERY_MODE PRE_TEST) are listed first, once, so that
# no two runs write the same list at once.
(cd build/sanitize && ctest -N >/dev/null)
fuzzing="Fuzzing the parsers of outside input: both command lines, the state text, the measurement record, the station's stored session, the teacher's worksheet, the measurement files' readers (libFuzzer)"
sanitized_headless="Tests under the sanitizers, headless"
in_background "$fuzzing" run_tests build/sanitize -L fuzz
in_background "$sanitized_headless" nice -n 10 bash -c "cd build/sanitize && ctest --output-on-failure -j2 -L headless"
stage "Tests under the sanitizers on Xvfb" run_tests build/sanitize -L xserver --no-tests=ignore
await "$sanitized_headless"
await "$fuzzing"
await "$package_check"
