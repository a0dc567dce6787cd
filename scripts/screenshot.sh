#!/usr/bin/env bash
# Takes the picture of the window that README.md shows (docs/window.png):
# build/velmora started on a screen of its own, 1024 x 768 pixels as on many
# school computers, under the openbox window manager, grabbed a moment after
# its first diagram. Run it after changing how the window looks and commit
# the picture.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != --on-own-screen ]; then
  scripts/setup.sh x11-apps netpbm  # xwd to grab the screen, netpbm to write PNG
  cmake -S . -B build >/dev/null
  cmake --build build -j"$(nproc)" --target velmora
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-own-screen
fi

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
openbox --startup "touch $work/started" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$work/started" ] && break; sleep 0.1; done
build/velmora >/dev/null 2>&1 &
pids+=($!)
timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' >/dev/null
# Activation draws the first diagram; the window manager settles the frame.
sleep 2
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng -compression 9 >"$work/window.png"
mv "$work/window.png" docs/window.png
echo "wrote docs/window.png"
