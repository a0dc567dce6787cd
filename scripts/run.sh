#!/usr/bin/env bash
# Sets up, builds and starts Velmora on the user's display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only the program itself: the tests and tools are the test command's.
cmake --build build -j"$(nproc)" --target velmora
exec build/velmora "$@"
