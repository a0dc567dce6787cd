#!/usr/bin/env bash
# Gathers the texts marked Msg("...") and MsgIn("context", "...") in the code into the template
# po/velmora.pot (xgettext) and brings every translation po/<language>.po up
# to date with it (msgmerge: new texts come untranslated, changed ones
# fuzzy, so that the catalogue's test names them until they are translated).
set -euo pipefail
cd "$(dirname "$0")/.."
# The rooms of rooms.txt whose code shows texts: the core's, the views' and
# the tools'.
mapfile -t rooms < <(awk '/^[a-z]/ && $2 != "check" { print $1 }' rooms.txt)
patterns=()
for room in "${rooms[@]}"; do patterns+=("$room/*.cpp" "$room/*.h"); done
mapfile -t sources < <(git ls-files "${patterns[@]}" | sort)
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Msg --keyword=MsgIn:1c,2 --no-wrap --sort-by-file \
  --package-name=Velmora --output=po/velmora.pot "${sources[@]}"
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap "$po" po/velmora.pot
done
