#!/usr/bin/env bash
# Takes the picture of the measuring station that README.md shows
# (docs/station.png): the Duane–Hunt series of the section "Measuring", five
# angle scans at 20, 23, 26, 29 and 32 kV, each started by a link as a
# worksheet gives it (velmora --state '…'), measured at "sofort" by real
# clicks and kept by the station over the program's restarts; then the
# station opened with Ctrl+M, its y axis logarithmic. With the argument
# "evaluation", the picture of the station's evaluation instead
# (docs/evaluation.png): "Auswertung …" clicked, Duane and Hunt's
# evaluation of the five. build/velmora on a screen of its own under
# openbox, with a data folder of its own. Run it after changing how the
# station or its evaluation looks and commit the picture.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != --on-own-screen ]; then
  picture=${1:-station}
  case "$picture" in station | evaluation) ;; *) echo "usage: $0 [station|evaluation]" >&2; exit 2 ;; esac
  scripts/setup.sh x11-apps netpbm  # xwd to grab the window, netpbm to write PNG
  cmake -S . -B build >/dev/null
  cmake --build build -j"$(nproc)" --target velmora
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --on-own-screen "$picture"
fi
picture=$2

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
openbox --startup "touch $work/started" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$work/started" ] && break; sleep 0.1; done

# A control of the station: its centre in the window, from the layout's
# places (form/layout.h: the panel's place plus the control's).
click() { xdotool mousemove --window "$station" "$1" "$2" click 1; sleep 0.3; }

seed=1
for kV in 20 23 26 29 32; do
  build/velmora --state "voltage=$kV&current=50&scan=angle&from=4&to=12&step=0.1&gate=2&seed=$seed" \
    >/dev/null 2>&1 &
  program=$!
  station=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora – Messplatz$' | head -1)
  sleep 1
  click 801 64   # "sofort"
  click 653 96   # "Start"
  sleep 1
  kill "$program"
  wait "$program" 2>/dev/null || true
  seed=$((seed + 1))
done

build/velmora >/dev/null 2>&1 &
pids+=($!)
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
sleep 2
xdotool windowfocus --sync "$main" key ctrl+m
station=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora – Messplatz$' | head -1)
sleep 1
if [ "$picture" = evaluation ]; then
  click 671 693  # "Auswertung …"
else
  click 787 645  # y axis "logarithmisch"
fi
sleep 1
xwd -id "$station" -silent | xwdtopnm 2>/dev/null | pnmtopng -compression 9 >"$work/$picture.png"
mv "$work/$picture.png" "docs/$picture.png"
echo "wrote docs/$picture.png"
