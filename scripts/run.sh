#!/usr/bin/env bash
# Sets up, builds and starts Velmora on the user's display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/velmora "$@"
