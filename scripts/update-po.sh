#!/usr/bin/env bash
# Gathers the texts marked Msg("...") and MsgIn("context", "...") in the code into the template
# po/velmora.pot (xgettext) and brings every translation po/<language>.po up
# to date with it (msgmerge: new texts come untranslated, changed ones
# fuzzy, so that the catalogue's test names them until they are translated).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files 'base/*.cpp' 'base/*.h' 'text/*.cpp' 'text/*.h' 'engine/*.cpp' 'engine/*.h' 'lab/*.cpp' 'lab/*.h' 'settings/*.cpp' 'settings/*.h' 'form/*.cpp' 'form/*.h' 'render/*.cpp' 'render/*.h' \
  'ui/*.cpp' 'ui/*.h' 'web/*.cpp' 'tools/export/*.cpp' 'tools/overlay_pictures/*.cpp' | sort)
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Msg --keyword=MsgIn:1c,2 --no-wrap --sort-by-file \
  --package-name=Velmora --output=po/velmora.pot "${sources[@]}"
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap "$po" po/velmora.pot
done
