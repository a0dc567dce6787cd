#!/usr/bin/env bash
# Takes the picture of a worksheet's page that README.md and the teacher's
# guide show (docs/worksheet.png): three states added one at a time as a
# teacher adds them, each started by its link (velmora --state '…'), the
# diagram's menu opened by a right click, "Zum Arbeitsblatt hinzufügen …"
# with its title and task typed in (the school page's address asked the
# first time); then "Arbeitsblatt …", "Als PDF speichern …", and the PDF's
# first page drawn at 75 dpi. build/velmora on a screen of its own under
# openbox, with a data folder of its own. Run it after changing how the
# worksheet looks and commit the picture.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != --on-own-screen ]; then
  scripts/setup.sh  # poppler-utils to draw the PDF's page
  cmake -S . -B build >/dev/null
  cmake --build build -j"$(nproc)" --target velmora
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --on-own-screen
fi

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
openbox --startup "touch $work/started" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$work/started" ] && break; sleep 0.1; done

# The diagram's menu opened by a right click on the diagram, and its entry
# `n` chosen by the arrow keys (1: "Diagramm kopieren", 8: "Zum Arbeitsblatt
# hinzufügen …", 9: "Arbeitsblatt …").
choose() {
  xdotool mousemove --window "$main" 368 268 click 3
  sleep 0.5
  xdotool key --delay 60 $(printf 'Down %.0s' $(seq "$1")) Return
  sleep 1
}

add() {  # state, title, task
  build/velmora --state "$1" >/dev/null 2>&1 &
  program=$!
  main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
  sleep 2
  choose 8
  xdotool type --delay 50 "$2"
  xdotool key Tab
  xdotool type --delay 50 "$3"
  if [ ! -e "$XDG_DATA_HOME/velmora/Arbeitsblatt.txt" ]; then
    xdotool key Tab
    xdotool type --delay 50 "https://schule.example/physik/velmora.html"
  else
    xdotool key shift+Tab
  fi
  xdotool key Return
  sleep 1
  kill "$program"
  wait "$program" 2>/dev/null || true
}

add "anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both" "Ein Filter für die Kupferanode" \
  "Warum verschwindet die Kβ-Linie hinter der Nickelfolie? Vergleiche die beiden Kurven."
add "anode=W&voltage=50" "Die kurzwellige Grenze" \
  "Lies die kleinste Wellenlänge ab und berechne daraus die Planck-Konstante."
add "anode=Mo&voltage=35&axis=energy" "Die Linien des Molybdäns" \
  "Bestimme die Energien der Kα- und der Kβ-Linie."

build/velmora >/dev/null 2>&1 &
pids+=($!)
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
sleep 2
choose 9
xdotool key alt+p
sleep 1
xdotool key ctrl+a
xdotool type --delay 10 "$work/worksheet.pdf"
xdotool key Return
for _ in $(seq 100); do [ -s "$work/worksheet.pdf" ] && break; sleep 0.1; done
sleep 1
pdftoppm -r 75 -f 1 -l 1 -png -singlefile "$work/worksheet.pdf" "$work/worksheet"
mv "$work/worksheet.png" docs/worksheet.png
echo "wrote docs/worksheet.png"
