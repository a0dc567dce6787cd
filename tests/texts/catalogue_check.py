#!/usr/bin/env python3
"""Checks the catalogue of texts (po/) against itself and against the code.

Fails, naming each case,
  - on a translation (po/<language>.po) whose msgids are not the template's
    (po/velmora.pot), with an entry marked fuzzy, or with one untranslated;
  - on a text marked for the catalogue (Msg("...") in C++, or
    MsgIn("context", "...") for one with a context) that the template
    lacks, and on a template entry no code marks any more;
  - on a German text in the code that is not marked: a string literal with
    an umlaut or sharp s, or with a German word of the list below, outside
    Msg() and outside the short list of places allowed, each with its
    reason.

  catalogue_check.py SOURCE_DIR
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "text_catalogue"))
import po_file  # noqa: E402

def source_folders(root):
    """The rooms of rooms.txt whose code may show texts to the user: all but the tests and benchmarks."""
    with open(os.path.join(root, "rooms.txt"), encoding="utf-8") as f:
        rows = [line.split() for line in f if re.match(r"[a-z]", line)]
    return [row[0] for row in rows if row[1] != "check"]


SOURCE_ENDINGS = (".cpp", ".h", ".js", ".html")

# Words of German sentences that English texts do not use.
GERMAN_WORDS = {
    "der", "die", "das", "den", "dem", "des", "und", "oder", "nicht", "ist", "sind", "ein", "eine", "einer",
    "einen", "kein", "keine", "mit", "ohne", "für", "von", "bis", "bei", "auf", "zu", "wird", "wurde", "nur",
    "noch", "als", "im", "Messung", "Messungen", "Diagramm", "Einstellung", "Datei", "Folie", "Anode",
    "Winkel", "Spannung", "Strom", "Dicke", "Grafik", "Zeichen", "Option", "Schritt", "Torzeit",
}

# Places where German text stays in the code, file and a part of the
# literal, with the reason.
ALLOWED = [
    # Names of the elements as the data tables spell them; the captions
    # the user reads are the layout's, through the catalogue.
    ("engine/material_data.h", "", "the German element names of the data table, used by the German CSV"),
    # File formats: the German dialect of the CSV files and measurement
    # records is read back by its headings, which must not change with the
    # program's language (text/csv_dialect.h chooses the dialect).
    ("lab/measurement_record.cpp", "", "the German measurement record's headings, a file format read back"),
    ("form/numbers_csv.cpp", "", "the German CSV's headings, a file format for spreadsheets"),
    # Other programs' measurement files name their columns and settings in
    # German: the words the readers know them by, file formats read.
    ("lab/import/file_words.h", "", "the words of other programs' measurement files, file formats read"),
    ("lab/import/imported_record.cpp", "", "the German record of a measured scan's headings, a file format read back"),
    *[("lab/import/report_page_reader.cpp", letter, "HTML's named umlauts, decoded as the page is read")
      for letter in ("ä", "ö", "ü")],
    ("form/scan_session.cpp", "Messung", "the station's stored session index, a file format read back"),
    ("engine/control_settings.h", "", "germanLabel: the German CSV's setting labels, a file format"),
    ("settings/scan_state_settings.h", "", "germanLabel: the German record's setting labels, a file format"),
    # What screen readers read beyond the captions: the lines' symbols.
    ("form/accessible_texts.cpp", "K", "the lines' symbols in the diagram's text alternative, alike in every language"),
    # The page's notices that show where the module, and with it the
    # catalogue, did not start: in both languages.
    ("web/page/start.js", "Velmora konnte nicht starten / Velmora could not start", "shown without the module"),
    ("web/page/page.html", "Velmora braucht JavaScript. / Velmora needs JavaScript.", "shown without script"),
    ("web/page/page.html", "eingebettet in diese Seite / embedded in this page", "the font's licence notice"),
]

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
JS_LITERAL = re.compile(r"'((?:[^'\\\n]|\\.)*)'|`((?:[^`\\]|\\.)*)`|\"((?:[^\"\\\n]|\\.)*)\"")
MARK = re.compile(r'\bMsg\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\)')
MARK_IN_CONTEXT = re.compile(r'\bMsgIn\(\s*("(?:[^"\\\n]|\\.)*")\s*,\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\)')


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def without_comments(text):
    """C++ and JavaScript text with comments blanked (line numbers kept)."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'`":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def looks_german(text):
    if re.search("[äöüÄÖÜß]", text):
        return True
    return any(word in GERMAN_WORDS for word in re.findall(r"[A-Za-zäöüÄÖÜß]+", text))


def allowed(path, text):
    return any(path == p and part in text for p, part, _ in ALLOWED)


def main():
    root = sys.argv[1]
    problems = []
    template = po_file.read(os.path.join(root, "po", "velmora.pot"))
    msgids = {e.key for e in template}
    german_texts = {e.msgid for e in template}
    for name in sorted(os.listdir(os.path.join(root, "po"))):
        if not name.endswith(".po"):
            continue
        path = os.path.join("po", name)
        entries = po_file.read(os.path.join(root, path))
        ids = {e.key for e in entries}
        problems += [f"{path}: no entry for {m!r}" for m in sorted(msgids - ids)]
        problems += [f"{path}: {m!r} is not in the template" for m in sorted(ids - msgids)]
        for e in entries:
            if e.fuzzy:
                problems.append(f"{path}:{e.line}: fuzzy: {e.msgid!r}")
            if not e.msgstr:
                problems.append(f"{path}:{e.line}: untranslated: {e.msgid!r}")

    marked = set()
    for folder in source_folders(root):
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for file in sorted(files):
                if not file.endswith(SOURCE_ENDINGS):
                    continue
                full = os.path.join(directory, file)
                path = os.path.relpath(full, root)
                with open(full, encoding="utf-8") as f:
                    code = without_comments(f.read())
                if file.endswith(".html"):
                    code = re.sub(r"<[^>]*>", "\n", code)
                    literals = [(m.start(), m.group(0).strip()) for m in re.finditer(r"[^\n]+", code)]
                    marks = []
                elif file.endswith(".js"):
                    literals = [(m.start(), next(g for g in m.groups() if g is not None))
                                for m in JS_LITERAL.finditer(code)]
                    marks = []
                else:
                    marks = [(m, None) for m in MARK.finditer(code)]
                    marks += [(m, unescape(m.group(1)[1:-1])) for m in MARK_IN_CONTEXT.finditer(code)]
                    literals = [(m.start(), m.group(1)) for m in LITERAL.finditer(code)]
                inside = set()
                for m, context in marks:
                    texts = m.group(1) if context is None else m.group(2)
                    text = "".join(unescape(x) for x in LITERAL.findall(texts))
                    key = text if context is None else context + po_file.CONTEXT_SEPARATOR + text
                    marked.add(key)
                    inside.update(range(m.start(1), m.end(m.lastindex)))
                    if key not in msgids:
                        line = code.count("\n", 0, m.start()) + 1
                        mark = f"Msg({text!r})" if context is None else f"MsgIn({context!r}, {text!r})"
                        problems.append(f"{path}:{line}: {mark} is not in po/velmora.pot")
                for start, text in literals:
                    if start in inside:
                        continue
                    text = unescape(text)
                    if allowed(path, text):
                        continue
                    if text in german_texts and not file.endswith((".js", ".html")):
                        line = code.count("\n", 0, start) + 1
                        problems.append(f"{path}:{line}: catalogue text without Msg(): {text!r}")
                    elif looks_german(text):
                        line = code.count("\n", 0, start) + 1
                        problems.append(f"{path}:{line}: German text outside the catalogue: {text!r}")
    problems += [f"po/velmora.pot: {m!r} is marked nowhere in the code" for m in sorted(msgids - marked)]
    for p in problems:
        print(p)
    print(f"{len(msgids)} texts in the catalogue, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
