#!/usr/bin/env bash
# Checks the Debian package as an administrator and a teacher meet it:
# lintian reports no error, the desktop entry and the AppStream metadata
# validate, apt-get installs it, the installed velmora started from its
# desktop entry's Exec line shows its first diagram (read back through the
# clipboard), the installed velmora-export writes a CSV, and apt-get purge
# removes every file again. The machine is left as it was found, also when a
# check fails.
#
#   scripts/check-package.sh build/package/velmora_<version>_<arch>.deb [build]
#
# Needs root (or sudo), and an X server in DISPLAY (without one it runs
# itself under xvfb-run). The build folder (build/) holds the helper
# velmora-same-diagram of the test build.
set -euo pipefail
self=$(realpath "$0")
checkout=$(dirname "$(dirname "$self")")
deb=$(realpath "$1")
build=$(realpath "${2:-build}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1440x24" "$self" "$deb" "$build"
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=300)
installed() { [ "$(dpkg-query -W -f='${db:Status-Abbrev}' velmora 2>/dev/null)" = "ii " ]; }
if dpkg-query -W velmora >/dev/null 2>&1; then
  echo "velmora is already known to dpkg on this machine; this check installs and purges it." >&2
  exit 1
fi

work=$(mktemp -d)
chmod 755 "$work"
app_pid=""
wm_pid=""
we_installed=false
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  if $we_installed && dpkg-query -W velmora >/dev/null 2>&1; then
    "${apt[@]}" purge velmora >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

step() { echo "-- $1"; SECONDS=0; }
took() { echo "   ($SECONDS s)"; }

step "lintian"
lintian --fail-on error --info --tag-display-limit 0 "$deb"
took

step "desktop-file-validate and appstreamcli validate"
dpkg-deb -x "$deb" "$work/contents"
desktop-file-validate "$work"/contents/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/contents/usr/share/metainfo/*.metainfo.xml
took

# Every file and folder on the system's own file systems, apart from the
# caches that the installed package's triggers rebuild in place, and the
# checkout itself, wherever it lies: the test command builds in it while
# this check runs beside it.
snapshot() {
  find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp -o -path /var/tmp \
    -o -path /var/cache -o -path /var/log -o -path /root -o -path /home -o -path /work \
    -o -path "$checkout" \) -prune -o -print |
    LC_ALL=C sort
}

step "apt-get install"
snapshot >"$work/before"
cp "$deb" "$work/"
we_installed=true
"${apt[@]}" install "$work/$(basename "$deb")" >/dev/null
installed
took

step "velmora from its desktop entry, first diagram through the clipboard"
desktop=$(dpkg -L velmora | grep '^/usr/share/applications/.*\.desktop$')
command=$(sed -n 's/^Exec=//p' "$desktop")
command=${command//%[a-zA-Z]/}
marker="$work/openbox-started"
openbox --startup "touch $marker" >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do [ -e "$marker" ] && break; sleep 0.1; done
cd "$work"
env PATH=/usr/local/bin:/usr/bin:/bin sh -c "exec $command" >"$work/velmora.log" 2>&1 &
app_pid=$!
/usr/bin/velmora-export --png expected.png
# Button1, "Diagramm Clipboard", is 113 x 25 pixels at (24, 16) in Panel7,
# which stands at (840, 542) in the window (the layout table, form/layout.h).
copy=(mousemove --window WINDOW 920 570 click 1)
shown=false
for _ in $(seq 60); do
  window=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1 || true)
  if [ -n "$window" ]; then
    xdotool "${copy[@]/WINDOW/$window}"
    sleep 0.3
    if xclip -selection clipboard -t image/png -o >clipboard.png 2>/dev/null &&
      "$build/velmora-same-diagram" clipboard.png expected.png 2>/dev/null; then
      shown=true
      break
    fi
  fi
  sleep 0.5
done
if ! $shown; then
  echo "the installed velmora did not show its first diagram" >&2
  "$build/velmora-same-diagram" clipboard.png expected.png || true
  cat "$work/velmora.log" >&2
  exit 1
fi
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
took

step "velmora-export writes a CSV"
/usr/bin/velmora-export --anode W --axis energy --csv spectrum.csv
head -n 1 spectrum.csv | grep -q '^step,axis_value,'
[ "$(wc -l <spectrum.csv)" -gt 100 ]
cd /
took

step "apt-get purge"
"${apt[@]}" purge velmora >/dev/null
if dpkg-query -W velmora >/dev/null 2>&1; then
  echo "dpkg still knows velmora after the purge" >&2
  exit 1
fi
snapshot >"$work/after"
if ! diff "$work/before" "$work/after"; then
  echo "the purge left the machine different from before the install (above)" >&2
  exit 1
fi
took
