#!/usr/bin/env python3
"""Turns a translation's PO file into the core's table of texts.

Writes the entries as C++ initialisers {"msgid", "msgstr"}, sorted by the
msgid's UTF-8 bytes for text/text_catalogue.cpp's binary search; an entry
with a context stands under its context, a byte 4 and its msgid, as in
gettext's compiled catalogues. Entries
marked fuzzy or without a translation are left out, as msgfmt leaves them
out: the program then shows the German text, and the catalogue's test
names the entry.

  po_table.py po/en.po OUT.inc
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import po_file  # noqa: E402


def cxx_literal(text):
    out = ['"']
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif byte < 0x20:
            out.append("\\%03o" % byte)
        else:
            out.append(c)
    out.append('"')
    # Bytes beyond ASCII pass through as the UTF-8 they are.
    return "".join(out).encode("latin-1").decode("utf-8")


def main():
    source, target = sys.argv[1], sys.argv[2]
    entries = [e for e in po_file.read(source) if e.msgstr and not e.fuzzy]
    entries.sort(key=lambda e: e.key.encode("utf-8"))
    lines = [f"// Generated from {os.path.basename(source)} by po_table.py: do not edit.\n"]
    for e in entries:
        lines.append(f"    {{{cxx_literal(e.key)}, {cxx_literal(e.msgstr)}}},\n")
    text = "".join(lines)
    # Rewritten only when changed, so that a build after an unrelated edit
    # of the PO file's comments compiles nothing.
    if os.path.exists(target):
        with open(target, encoding="utf-8") as f:
            if f.read() == text:
                return
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
